// Sarvinel — Windows-1252 text.
#include "common/Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

namespace Cp1252 {

QChar decodeByte(uchar byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHigh[byte - 0x80]);
    return QChar(byte);
}

QString decode(const QByteArray &bytes)
{
    // One test per byte and no call: the verse selection decodes thousands of lines at once.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const uchar *src = reinterpret_cast<const uchar *>(bytes.constData());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const uchar b = src[i];
        // The mask keeps the top three bits, which equal 0x80 exactly for 0x80..0x9F. Byte 0x93
        // passes and reads kHigh[19], U+201C; 0xE9 fails and is widened as it is.
        dst[i] = (b & 0xE0) == 0x80 ? kHigh[b - 0x80] : char16_t(b);
    }
    return out;
}

int encodeChar(QChar c)
{
    const char16_t u = c.unicode();
    // Units 0x80..0x9F are left out here because they must go through the table: U+0081 is found
    // there and returns 0x81, while U+0080 is not and returns -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u)
            return 0x80 + i;
    }
    return -1;
}

QByteArray encode(const QString &text, bool *ok)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    bool all = true;
    // Works by UTF-16 unit, so the result is as long as the text and a surrogate pair gives two
    // '?'. The '?' is written whether or not ok is passed.
    for (const QChar c : text) {
        const int code = encodeChar(c);
        if (code < 0)
            all = false;
        *dst++ = char(code < 0 ? '?' : code);
    }
    if (ok)
        *ok = all;
    return out;
}

} // namespace Cp1252
