// Sarvinel — the line that holds a position of a text.
#include "shell/Linhas.h"

QString LinhaNaPosicao(const QString &text, qsizetype pos)
{
    if (pos < 0 || pos >= text.size())
        return QString();
    qsizetype start = pos;
    // A position on a line end belongs to the line it ends.
    if (text[pos] == u'\n' && pos > 0 && text[pos - 1] == u'\r')
        --start;
    while (start > 0 && text[start - 1] != u'\n' && text[start - 1] != u'\r')
        --start;
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    if (end == start)
        return QString();
    return text.mid(start, end - start) + u'#' + QString::number(start) + u'#' + QString::number(end) + u'#';
}
