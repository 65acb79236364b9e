// Sarvinel — the system clipboard: plain text, or rich text with a plain alternative.
#pragma once

#include <QString>

class QMimeData;
class StyledText;

namespace Clipboard {

void Limpa();
void PoeTexto(const QString &text);
// "text/rtf" (our RTF) plus "text/plain", so editors paste formatting and plain fields text.
void PoeRTF(const StyledText &text);
// The mime data PoeRTF puts (also used by drag and drop).
QMimeData *DadosRTF(const StyledText &text);

} // namespace Clipboard
