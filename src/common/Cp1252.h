// Sarvinel — Windows-1252 text, as every data and user file of the program is stored.
#pragma once

#include <QByteArray>
#include <QString>

namespace Cp1252 {

// Every byte maps to one UTF-16 unit; the five codes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, so any
// byte sequence survives decode + encode unchanged.
QString decode(const QByteArray &bytes);
QChar decodeByte(uchar byte);

// Characters with no Windows-1252 code become '?' unless \a ok is given, which is then
// set to false.
QByteArray encode(const QString &text, bool *ok = nullptr);
// -1 when the character has no code.
int encodeChar(QChar c);

} // namespace Cp1252
