// Sarvinel — upper and lower case of Portuguese text.
#pragma once

#include <QString>

// Character by character, so the result always has the length of the input
// (positions found in a folded text are positions in the original).
namespace PtCase {
QString upper(const QString &text);
QString lower(const QString &text);
QChar lower(QChar c);
} // namespace PtCase
