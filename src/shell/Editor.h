// Sarvinel — temporary files that open a pane's content in the user's own text editor.
#pragma once

#include <QString>

namespace Editor {

// The temporary folder, with a trailing separator: $TEMP when set, else the system's.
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
