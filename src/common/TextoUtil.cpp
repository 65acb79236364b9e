// Sarvinel — small text routines shared by every window.
#include "common/TextoUtil.h"

#include "common/CaixaBaixa.h"

#include <climits>

// Splits, replaces, shortens and reads numbers from text. The routines share no state and leave
// their arguments untouched. Odd input gives a defined result instead of an error: an empty
// string, 0, a limit or the text itself.
QString PegaCampo(const QString &text, const QString &separator, int n)
{
    if (n < 1)
        return QString();
    // An empty separator is found at every position and would never move begin forward, so the
    // loop below could not end.
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    qsizetype begin = text.startsWith(separator) ? separator.size() : 0;
    for (int field = 1;; ++field) {
        const qsizetype sep = text.indexOf(separator, begin);
        const qsizetype end = sep < 0 ? text.size() : sep;
        if (field == n)
            return begin <= end ? text.mid(begin, end - begin) : QString();
        if (sep < 0 || sep + separator.size() >= text.size())
            return QString();
        begin = sep + separator.size();
    }
}

QString TrocaTexto(const QString &text, const QString &find, const QString &replacement)
{
    // QString::replace would insert the replacement around every character for an empty search
    // text.
    if (find.isEmpty())
        return text;
    QString out = text;
    return out.replace(find, replacement, Qt::CaseSensitive);
}

QString SemAcentos(const QString &text)
{
    return CaixaBaixa::AgulhaSemAcentos(text);
}

int ValorNumerico(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // Past the range of an int the value stays at its limit: "4294967297" is no 1.
    qint64 value = 0;
    // The cap is one above INT_MAX so that a negative number can still reach INT_MIN:
    // "-4294967297" stops at 2147483648 and gives -2147483648. It also keeps value * 10 far from
    // overflowing.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = qMin<qint64>(value * 10 + (text[i].unicode() - u'0'), qint64(INT_MAX) + 1);
    return int(qBound(qint64(INT_MIN), negative ? -value : value, qint64(INT_MAX)));
}

QString TrechoLegivel(const QString &text, int max)
{
    QString out;
    out.reserve(qMin<qsizetype>(text.size(), max + 1));
    bool blank = false;
    for (const QChar c : text) {
        if (out.size() > max)
            break;
        // Binary bytes decoded as text are controls, private-use or unassigned characters.
        const bool shown = c.isPrint() && c.category() != QChar::Other_PrivateUse && c != QChar::ReplacementCharacter;
        if (!shown || c.isSpace()) {
            // The blank is only noted here and written before the next shown character, so leading
            // and trailing blanks vanish.
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out += u' ';
        blank = false;
        out += c;
    }
    // The loop runs just past max to learn that text was left over; with max 300, 299 characters
    // and "…" remain.
    if (out.size() > max) {
        out.truncate(max - 1);
        out += u'…';
    }
    return out;
}
