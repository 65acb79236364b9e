// Sarvinel — RTF for notes, editor files and the clipboard: the subset a StyledText holds
// (fonts, sizes, bold, italic, underline, colours, paragraphs and their indents, any character).
#pragma once

#include <QByteArray>

class StyledText;

namespace Rtf {

// Paragraphs are written with \par between them; characters outside ASCII as \'xx
// (Windows-1252) or \uN.
QByteArray Escreve(const StyledText &text);

// What reading a document met beyond what a StyledText holds.
struct Leitura {
    // Pictures, tables, alignment, strike-through, highlight and other formatting that was
    // left out: writing the text back would lose them.
    bool perdeConteudo = false;
    // The document ends before its groups close (a cut file): what follows the cut is gone.
    bool incompleto = false;
};

// Reads what Escreve writes and ordinary word-processor RTF: font and colour tables,
// \pard, \plain, \par, \'xx in the document's \ansicpg or the font's \fcharset code page,
// \uN with \ucN fallbacks; unknown control words are ignored and unknown or \* destinations
// skipped. Each paragraph ends with CR LF. False when \a rtf is not RTF at all. Linear in
// the size of \a rtf.
bool Le(const QByteArray &rtf, StyledText *out, Leitura *info = nullptr);

} // namespace Rtf
