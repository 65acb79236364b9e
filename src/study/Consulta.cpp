// Sarvinel — what lies under the pointer in a text.
#include "study/Consulta.h"

#include <QRegularExpression>

#include "common/TextoUtil.h"
#include "scripture/BookTable.h"

namespace Consulta {

bool EhLetraDePalavra(QChar c)
{
    static const QString accented = QStringLiteral("áéíóúãõÃÕçÇÁÉÍÓÚâÂêÊôÔ");
    // Ranges are compared by code, so digits and letters of other scripts do not count.
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || accented.contains(c);
}

bool EhLetraDeReferencia(QChar c)
{
    return c == u':' || c == u'-' || c == u'.' || EhLetraDePalavra(c);
}

namespace {

// Grows outwards from pos while the given test accepts the neighbours; end is exclusive. In "ver
// Gn.12:3", from the "1", the word test gives "12" and the reference test "Gn.12:3".
QString corrida(const QString &text, qsizetype pos, bool (*member)(QChar))
{
    if (pos < 0 || pos >= text.size() || !member(text[pos]))
        return {};
    qsizetype start = pos, end = pos + 1;
    while (start > 0 && member(text[start - 1]))
        --start;
    while (end < text.size() && member(text[end]))
        ++end;
    return text.mid(start, end - start);
}

} // namespace

QString PalavraEm(const QString &text, qsizetype pos)
{
    return corrida(text, pos, &EhLetraDePalavra);
}

QString ReferenciaEm(const QString &text, qsizetype pos)
{
    return corrida(text, pos, &EhLetraDeReferencia);
}

QString ReferenciaComEspacoEm(const QString &text, qsizetype pos)
{
    if (pos < 0 || pos >= text.size())
        return {};
    // Only a book's abbreviation, one blank, and chapter:verse (a verse is asked for, so that
    // "Jó 3 vezes" is no reference); the blank may stand under the pointer too.
    static const QRegularExpression shape(QStringLiteral("(?<![\\p{L}\\d.])([1-3]?\\p{L}{1,3}) (\\d{1,3}:\\d{1,3}(?:-\\d{1,3})?)(?!\\d)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    // The longest match has 16 characters, so one covering pos starts at most 15 before it. The
    // sixteenth is for the look-behind, and 40 in all leave room for the look-ahead.
    const qsizetype from = qMax<qsizetype>(0, pos - 16);
    const QString around = text.mid(from, 40);
    for (auto it = shape.globalMatch(around); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Matches are counted from the window's start, so from is added back; the end is
        // exclusive.
        if (from + m.capturedStart() > pos || from + m.capturedEnd() <= pos)
            continue;
        // "Gn 1:1" becomes "Gn.1:1", the form EhReferencia can test.
        const QString reference = m.captured(1) + u'.' + m.captured(2);
        return EhReferencia(reference) ? reference : QString();
    }
    return {};
}

QString TituloEm(const QString &text, qsizetype pos)
{
    if (pos < 0 || pos >= text.size())
        return {};
    qsizetype left = pos;
    // Reaches -1 when no dot precedes pos; the bound is tested before the character is read.
    while (left >= 0 && text[left] != u'·') {
        if (text[left] == u'\n')
            return {};
        --left;
    }
    qsizetype right = pos;
    while (right < text.size() && text[right] != u'·') {
        if (text[right] == u'\n')
            return {};
        ++right;
    }
    if (left < 0 || right >= text.size())
        return {};
    const QString title = text.mid(left, right - left + 1);
    // On a dot both walks stop at once and give one character; two adjacent dots give two. Neither
    // holds a title.
    return title.size() < 3 ? QString() : title;
}

bool EhReferencia(const QString &t)
{
    if (!t.contains(u'.'))
        return false;
    QString abbrev;
    if (t.size() > 3 && t[3] == u'.' && ValorNumerico(t) > 0)
        abbrev = t.left(3);
    else if (t.size() > 2 && t[2] == u'.')
        abbrev = t.left(2);
    else
        return false;
    // Chapters and verses have three digits at most: a longer number is no reference, however
    // a reader of it might cut it down.
    qsizetype run = 0;
    for (qsizetype i = abbrev.size() + 1; i < t.size(); ++i) {
        run = t[i].isDigit() ? run + 1 : 0;
        if (run > 3)
            return false;
    }
    return BookTable::LivroPorAbreviatura(abbrev) != 0;
}

} // namespace Consulta
