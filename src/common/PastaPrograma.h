// Sarvinel — the program folder and the data files beside the program.
#pragma once

#include <QString>

namespace PastaPrograma {

// The folder of the program's data without a trailing separator ("/" becomes "", so that
// folder + "/Velho.txt" is always a valid path): PastaDosDados of the executable's folder.
QString Caminho();
// The data beside the executable (the build folder, where "version.ini" lies next to the
// programs), else the installed data folder, "share/sarvinel" of the same prefix
// (/usr/bin/sarvinel reads /usr/share/sarvinel), else the executable's folder itself.
QString PastaDosDados(const QString &pastaDoExecutavel);
// Tests and the command-line tool may point the program at another folder.
void Define(const QString &folder);
// Strips the trailing separators of a folder text.
QString SemSeparadorFinal(const QString &folder);

// The path of a program-folder file given as the data files are named, with a leading
// backslash ("\Velho.txt", "\Dados\config.dat"). Each component is matched without regard to
// letter case, as the names are spelt both ways; a file that does not exist yet keeps the
// given spelling for the missing components.
QString Arquivo(const QString &name);

// The same case-insensitive lookup under any folder.
QString ResolveSemCaixa(const QString &folder, const QString &relative);

// What the program writes for the user (the quiz's asked list, the ranking, the last difficulty)
// lives in the user's data folder, "Sarvinel" under the generic data location, since the program
// folder may be read-only. The path of a file there; the folder is made when \a cria is true.
QString ArquivoDoUsuario(const QString &name, bool cria = false);

} // namespace PastaPrograma
