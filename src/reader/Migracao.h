// Sarvinel — the notes folder: moving notes kept beside the program by earlier releases into
// the documents folder once, and the advice on backing it up.
#pragma once

#include <QString>

namespace Migracao {

// Prepares documents folder + "Radudo/Notas": when it does not exist yet, the old "Notas"
// folder of the program folder (any letter case) is copied there if it holds notes, else the
// folders are created empty. \a error receives CopiaPasta's failure, if any.
void PreparaPastaNotas(QString *error = nullptr);

// Copies \a source, with everything in it, into \a destinationParent (which then holds a
// folder of the source's name). False with a description on failure; a partial copy is
// removed again, so the destination never holds half a folder.
bool CopiaPasta(const QString &source, const QString &destinationParent, QString *error);
// "Following error occurd while copying folder " + source + CR LF + description.
QString MensagemDeErro(const QString &source, const QString &description);

// The backup advice shown by the main window's menu.
// The folder that holds every note and highlight: documents folder + "Radudo".
QString PastaDeBackup();
QString ConselhoDeBackup();

} // namespace Migracao
