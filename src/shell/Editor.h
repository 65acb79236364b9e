// Sarvinel — temporary files that open a pane's content in the user's own text editor.
#pragma once

#include <QString>

namespace Editor {

// The program's temporary folder, with a trailing separator: a private folder (mode 0700) of
// this user and run, made inside $TEMP when set, else the user's runtime folder, else the
// system's; removed when the program ends.
QString PastaTemp();
// The file of the n-th use in this run: TEMP + "temp" + n + ".rtf".
QString ArquivoTemporario(int n);
// Counts the uses of this run and returns the new count (1, 2, ...).
int ProximoNumero();
// The notice marker: "richtxt.oca" in the program's system folder.
QString ArquivoDoAviso();
// False when the marker says the notice is not shown any more.
bool DeveAvisar();
// "Não exibir mais este aviso": "aviso"=1 under "system".
bool NaoAvisarMais();

} // namespace Editor
