// Sarvinel — small text routines shared by every window.
#pragma once

#include <QString>

// The n-th field (from 1) of \a text split at \a separator. The text is read as if it began
// and ended with the separator, so a leading or trailing separator makes no empty field.
// Empty when the field is empty or does not exist.
QString PegaCampo(const QString &text, const QString &separator, int n);

// Every occurrence of \a find replaced, scanning from the left.
QString TrocaTexto(const QString &text, const QString &find, const QString &replacement);

// The whole number the text begins with (leading blanks and a sign allowed), 0 when none:
// "12:3" → 12, " 5" → 5, "Gn" → 0. A number beyond the range of an int gives that limit,
// never a wrapped value.
int ValorNumerico(const QString &text);

// Lower case without accents ("Êxodo" → "exodo"), for matching what users type without them.
QString SemAcentos(const QString &text);

// At most \a max characters of an outside text fit to be shown in a message: control
// characters and line breaks become blanks, runs of blanks one, and a cut text ends in "…".
QString TrechoLegivel(const QString &text, int max = 300);
