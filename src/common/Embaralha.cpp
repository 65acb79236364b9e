// Sarvinel — the character shift that scrambles the program's ".dat" data files.
#include "common/Embaralha.h"

#include "common/Gravacao.h"
#include "common/LeLinhas.h"

namespace {
constexpr int K = EmbaralhaDeslocamento;
}

QByteArray Embaralha(const QByteArray &plain)
{
    QByteArray out(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // The uchar cast keeps codes above 127 from going negative where char is signed. 'A' (65)
        // becomes 72; 250 gives 257, which wraps to 2.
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
        // Undoes the wrap: 2 gives -5, then 250. Scrambled 7 gives 0.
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

bool EmbaralhaArquivo(const QString &plainFile, const QString &scrambledFile, QString *error)
{
    auto falha = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    QList<QByteArray> lines;
    if (!LeLinhas(plainFile, &lines))
        return falha(QStringLiteral("não foi possível ler ") + plainFile);
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i) {
        // Each line is checked before it is scrambled, and the file is written only after the
        // loop, so a refused character leaves the target untouched. The message counts lines from
        // 1.
        if (!PodeEmbaralhar(lines[i]))
            return falha(QStringLiteral("%1:%2: caractere que não pode ser embaralhado (ÿ ou controle)").arg(plainFile).arg(i + 1));
        // The CR LF is added after the shift, so line ends stay plain and the result can still be
        // split into lines.
        out += Embaralha(lines[i]) + "\r\n";
    }
    // falha runs only when the write fails, and its false becomes the result.
    return GravaArquivo(scrambledFile, out) || falha(QStringLiteral("não foi possível gravar ") + scrambledFile);
}
