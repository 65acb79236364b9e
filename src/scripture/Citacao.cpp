// Sarvinel — verses copied with their reference.
#include "scripture/Citacao.h"

namespace Citacao {

QString Referencia(const QString &livro, const QVector<Versiculo> &versiculos)
{
    if (versiculos.isEmpty())
        return QString();
    const Versiculo &a = versiculos.first();
    const Versiculo &b = versiculos.last();
    QString ref = livro + u' ' + QString::number(a.capitulo) + u':' + QString::number(a.numero);
    if (b.capitulo != a.capitulo)
        ref += u'-' + QString::number(b.capitulo) + u':' + QString::number(b.numero);
    else if (b.numero != a.numero)
        ref += u'-' + QString::number(b.numero);
    return ref;
}

QString Texto(const QString &livro, const QVector<Versiculo> &versiculos)
{
    if (versiculos.isEmpty())
        return QString();
    QStringList lines;
    for (const Versiculo &v : versiculos)
        lines << v.texto;
    return Referencia(livro, versiculos) + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
}

QVector<Versiculo> DoTrecho(const QString &pagina, qsizetype start, qsizetype length, int capitulo)
{
    QVector<Versiculo> verses;
    const qsizetype end = start + qMax<qsizetype>(length, 0);
    qsizetype lineStart = 0;
    while (lineStart <= pagina.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < pagina.size() && pagina[lineEnd] != u'\r' && pagina[lineEnd] != u'\n')
            ++lineEnd;
        // A range of no length stands on one line; a longer one touches every line it overlaps.
        const bool touched = length > 0 ? (lineStart < end && lineEnd >= start) : (start >= lineStart && start <= lineEnd);
        if (touched) {
            const QString line = pagina.mid(lineStart, lineEnd - lineStart);
            qsizetype digits = 0;
            while (digits < line.size() && digits < 4 && line[digits].isDigit() && line[digits].unicode() < 128)
                ++digits;
            if (digits > 0 && digits < line.size() && line[digits] == u' ')
                verses.append(Versiculo{capitulo, line.left(digits).toInt(), line.trimmed()});
        }
        if (lineStart > end && length > 0)
            break;
        if (lineEnd >= pagina.size())
            break;
        lineStart = lineEnd + 1;
    }
    return verses;
}

} // namespace Citacao
