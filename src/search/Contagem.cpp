// Sarvinel — counting occurrences.
#include "search/Contagem.h"

#include "scripture/TestamentText.h"

namespace Contagem {

// Each match is located by Find, then judged by the end of the line it starts in. The positions
// Find returns are used directly as offsets into Bytes(), so the two must keep describing the same
// text.
int Conta(TestamentText &doc, const QString &term, int options, const std::function<void(int)> &running)
{
    int count = 0;
    const QByteArray &bytes = doc.Bytes();
    for (qsizetype from = 0;;) {
        const qsizetype hit = doc.Find(term, from, options);
        if (hit < 0)
            break;
        // Moving on before the marker test lets the skipped matches below advance too. The minimum
        // of 1 keeps an empty selection from repeating the same hit forever.
        from = hit + qMax<qsizetype>(1, doc.SelLength()); // the span found (folded, it may be shorter)
        // The rest of the match's line: a chapter marker line ends with "]".
        qsizetype end = bytes.indexOf('\n', hit);
        if (end < 0)
            end = bytes.size();
        // With CR LF line ends the CR would otherwise hide the "]" tested next.
        if (end > hit && bytes[end - 1] == '\r')
            --end;
        if (end > hit && bytes[end - 1] == ']')
            continue;
        ++count;
        if (running)
            running(count);
    }
    return count;
}

QString Texto(int count)
{
    return count > 0 ? QString::number(count) + QStringLiteral("  ocorrência(s)") : QStringLiteral("Nenhuma.");
}

QString Criterios(bool matchCase, bool wholeWord, bool semAcentos)
{
    return QStringLiteral("Coincidir Maiúsc./Minúsc.: ") + (matchCase ? QStringLiteral("SIM") : QStringLiteral("NÃO")) +
           QStringLiteral(".\rPalavra inteira: ") + (wholeWord ? QStringLiteral("SIM") : QStringLiteral("NÃO")) +
           QStringLiteral(".") + (semAcentos ? QStringLiteral("\rIgnorar acentos: SIM.") : QString());
}

} // namespace Contagem
