// Sarvinel — the line that holds a position of a text.
#pragma once

#include <QString>

// "line#start#end#": the line's text without its line end, the position of its first character
// and the position of the CR (or LF) that ends it, or the end of the text. Empty when \a pos is
// outside the text or the line is empty.
QString LinhaNaPosicao(const QString &text, qsizetype pos);
