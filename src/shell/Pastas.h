// Sarvinel — the folders the program writes into. Every path ends with "/".
#pragma once

#include <QString>

enum class PastaSistema { ArquivosDeProgramas, Documentos, DocumentosComuns, DadosComuns, AreaDeTrabalho };

// A system folder, or the empty text when the system has none.
QString PastaEspecial(PastaSistema id);

// The user's documents folder, the first existing of: the system's documents folder; the
// "Personal" value of the shell-folders key; the home folder; the program folder.
QString PastaDocumentos();

// The folder shared by all users for the audio files, the first existing folder the user can
// write into (the files are downloaded there) of: the
// administrator-made "/var/lib/sarvinel"; the common data folder; the common documents
// folder; the user's documents folder; the program folder.
QString PastaAudio();

// The program's own settings folder (where system-wide markers of the program live).
QString PastaDoSistema();

// Appends the separator unless present.
QString ComSeparador(const QString &folder);
