// Sarvinel — passages of the text named by references: the structured ones of the topical
// lists ("SALMOS,13,1,X,13,6,V"), single verses ("Salmos 125:1") and the short ones written in
// entries and tables ("Gn.1:1", "Mt.5:3-5", "Sl.23").
#pragma once

#include <QString>

#include <utility>

namespace Passagem {

struct Bloco {
    QString texto;  // heading, a blank line, then the verses with a blank line between them
    QString titulo; // "SALMOS 13"
};

// Start book, chapter, verse, end book (or "X"), chapter, verse, testament ("V"/"VELHO",
// "N"/"NOVO"), upper or lower case. Both texts empty when any part is missing or not found.
Bloco ExtraiPassagem(const QString &ref);
// "SALMOS,23,1,V": the verse's text without its number (its line's CR kept), or empty.
QString TextoDoVersiculo(const QString &ref);
// "Salmos 125:1" → "Salmos,125,1,v"; empty when the name is not a book's display name.
QString ConverteReferencia(const QString &ref);

// The passage of a short reference, headed by its expanded form; empty when it names nothing.
// \a ref is normalised in place: one final "." dropped, blanks trimmed, the first "e" after the
// book's dot written "/" (Mt.5:3e9 → Mt.5:3/9).
QString TextoDaReferencia(QString &ref);
// "Gn.1:1" → "Gênesis 1:1"; empty when the part before the dot is no abbreviation.
QString ExpandeReferencia(const QString &ref);
// The book ordinal and chapter a pop-up's caption ("1Sm.3:4") names, or {0, 0}.
std::pair<int, int> CapituloDaLegenda(const QString &caption);

} // namespace Passagem
