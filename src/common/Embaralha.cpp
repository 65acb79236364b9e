// Sarvinel — the character shift that scrambles the program's ".dat" data files.
#include "common/Embaralha.h"

namespace {
constexpr int K = EmbaralhaDeslocamento;
}

QByteArray Embaralha(const QByteArray &plain)
{
    QByteArray out(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const int c = uchar(plain[i]) + K;
        out[i] = char(c < 256 ? c : c - 255);
    }
    return out;
}

QByteArray Desembaralha(const QByteArray &scrambled)
{
    QByteArray out(scrambled.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < scrambled.size(); ++i) {
        const int d = uchar(scrambled[i]) - K;
        out[i] = char(d >= 0 ? d : d + 255);
    }
    return out;
}

bool PodeEmbaralhar(const QByteArray &plain)
{
    for (const char ch : plain) {
        const int c = uchar(ch);
        if (c == 255 || c == 10 - K || c == 13 - K)
            return false;
    }
    return true;
}
