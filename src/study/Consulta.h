// Sarvinel — what lies under the pointer in a text: a word, a short reference, a selection
// title; and whether a text is a reference.
#pragma once

#include <QString>

namespace Consulta {

// Digits, the ASCII letters and the 22 accented letters of Portuguese words.
bool EhLetraDePalavra(QChar c);
// Those and ":", "-" and ".".
bool EhLetraDeReferencia(QChar c);

// The maximal run of word (or reference) characters through position \a pos of \a text, or
// empty when the character there is not one.
QString PalavraEm(const QString &text, qsizetype pos);
QString ReferenciaEm(const QString &text, qsizetype pos);
// A reference written with a blank, as the book introductions cite ("(Gn 1:1)", "Mt 5:3-12"),
// that covers \a pos, in the short form the look-ups take ("Gn.1:1"); empty when none.
QString ReferenciaComEspacoEm(const QString &text, qsizetype pos);
// The text between two middle dots "·" on the line through \a pos, dots included, or empty
// (also on a dot, or with nothing between them).
QString TituloEm(const QString &text, qsizetype pos);

// True for a short reference whose book abbreviation exists: "Gn.12:3", "2Rs.6:25", "Sl.23".
bool EhReferencia(const QString &text);

} // namespace Consulta
