// Sarvinel — RTF for notes, editor files and the clipboard: the subset a StyledText holds
// (fonts, sizes, bold, italic, underline, colours, paragraphs and their indents, any character).
#pragma once

#include <QByteArray>

class StyledText;

namespace Rtf {

// Paragraphs are written with \par between them; characters outside ASCII as \'xx
// (Windows-1252) or \uN.
QByteArray Escreve(const StyledText &text);

// Reads what Escreve writes and ordinary word-processor RTF: font and colour tables,
// \pard, \plain, \par, \'xx, \uN with \ucN fallbacks; unknown control words are ignored and
// unknown or \* destinations skipped. Each paragraph ends with CR LF. False when \a rtf is
// not RTF at all.
bool Le(const QByteArray &rtf, StyledText *out);

} // namespace Rtf
