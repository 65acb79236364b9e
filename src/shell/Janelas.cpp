// Sarvinel — the frame's tools and the window layouts.
#include "shell/Janelas.h"

#include <QHash>

#include "common/TextoUtil.h"

namespace Janelas {

QString Botao(const QString &windowName)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("Radudo"), QStringLiteral("1")},         {QStringLiteral("Busca"), QStringLiteral("2")},
        {QStringLiteral("FrmSelecionar"), QStringLiteral("3")},  {QStringLiteral("FrmDic"), QStringLiteral("4")},
        {QStringLiteral("FrmAutoAjuda"), QStringLiteral("7")},   {QStringLiteral("Profecias"), QStringLiteral("8")},
        {QStringLiteral("FrmComemorativos"), QStringLiteral("11")},
    };
    const QString code = codes.value(windowName);
    // A window without a code adds nothing at all: a lone comma would make an empty field, and
    // CodigosParaAbrir would stop there and lose the windows after it.
    return code.isEmpty() ? QString() : code + u',';
}

QString FormsInit(const QStringList &windowNamesInOpeningOrder)
{
    QString out;
    for (const QString &name : windowNamesInOpeningOrder)
        out += Botao(name);
    return out;
}

QVector<int> CodigosParaAbrir(const QString &formsInit)
{
    QVector<int> codes;
    for (int n = 1; n <= 11; ++n) {
        const QString field = PegaCampo(formsInit, QStringLiteral(","), n);
        // The comma that Botao puts after each code leaves an empty field at the end of the list,
        // so this is also the normal way out.
        if (field.isEmpty())
            break;
        bool ok = false;
        const int code = field.trimmed().toInt(&ok);
        if (ok)
            codes << code;
    }
    return codes;
}

QRect DentroDaArea(const QRect &window, const QRect &area)
{
    // The right and bottom edges come first and the left and top last, so that for a window larger
    // than the area the last move wins and its top left corner stays visible.
    QRect r = window;
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

QRect AlargaLeitor(const QRect &reader, int areaWidth)
{
    QRect r = reader;
    // A reader 500 wide at left 450 in an area of 1000 gets 550, not 600. One already past the
    // edge keeps its width, as the inner maximum never falls below it.
    r.setWidth(qMin(qRound(reader.width() * 1.2), qMax(reader.width(), areaWidth - reader.left())));
    return r;
}

QRect EstreitaDicionario(const QRect &dictionary)
{
    QRect r = dictionary;
    const int width = dictionary.width();
    r.setWidth(qRound(width * 0.8));
    r.moveLeft(dictionary.left() + qRound(width * 0.2));
    return r;
}

// With a total of 1000 and minimums 600, 250 and 100, the first share is 333 and fixes 600; the
// next, 400 / 2 = 200, fixes 250; the last window takes the remaining 150.
QVector<int> Reparte(int total, const QVector<int> &minimos)
{
    const int n = int(minimos.size());
    QVector<int> sizes(n, 0);
    QVector<bool> fixed(n, false);
    int left = total, free = n;
    // Windows whose minimum is above the equal share of what is left take their minimum; repeat
    // until the rest all fit in their share.
    for (bool changed = true; changed && free > 0;) {
        changed = false;
        // The loop condition keeps free above zero here. Each window fixed lowers the share of the
        // others, hence another pass after any change.
        const int share = left / free;
        for (int i = 0; i < n; ++i) {
            if (!fixed[i] && minimos[i] > share) {
                fixed[i] = true;
                sizes[i] = minimos[i];
                left -= minimos[i];
                --free;
                changed = true;
            }
        }
    }
    if (free > 0) {
        // The division drops the remainder, so the sizes can add up to slightly less than the
        // total.
        const int share = qMax(0, left) / free;
        for (int i = 0; i < n; ++i) {
            if (!fixed[i])
                sizes[i] = share;
        }
    }
    return sizes;
}

QVector<QRect> Cascata(const QRect &area, const QVector<QSize> &minimos, int passo)
{
    const int n = int(minimos.size());
    // Four windows with a step of 30 give up 90 on each side; the maximum keeps an empty list from
    // giving a negative shift.
    const int shift = qMax(0, n - 1) * passo;
    // Never smaller than half the area either: a long row of windows stays readable.
    const QSize share = QSize(area.width() - shift, area.height() - shift).expandedTo(area.size() / 2);
    QVector<QRect> rects;
    for (int i = 0; i < n; ++i)
        rects << QRect(area.topLeft() + QPoint(i * passo, i * passo), share.expandedTo(minimos[i]));
    return rects;
}

namespace {

// Along one side: how far a span [start, end) must move to come into [0, size).
int desloca(int start, int end, int size)
{
    if (start >= 0 && end <= size)
        return 0;
    // A span longer than the view aligns by its start, even when its end is what lies outside.
    if (start < 0 || end - start > size)
        return start;
    return end - size;
}

// Along one side: the span back inside [0, after) when it lay inside [0, before).
void reajusta(int &start, int &length, int before, int after, int minimum)
{
    // Each side is judged alone: only a span that was inside the old length and now crosses the
    // new one changes.
    if (start < 0 || start + length > before || start + length <= after)
        return;
    // Moving comes before shrinking, since the length depends on the new start. From 1000 to 800,
    // a span at 300 of length 600 moves to 200 uncut; one at 100 of length 900 moves to 0 and
    // shrinks to 800.
    start = qMax(0, after - length);
    length = qMax(minimum, qMin(length, after - start));
}

} // namespace

QPoint Deslocamento(const QRect &window, const QRect &view)
{
    const QRect w = window.translated(-view.topLeft());
    // QRect::right() and bottom() name the last pixel inside, so one is added to get the exclusive
    // end that desloca expects.
    return QPoint(desloca(w.left(), w.right() + 1, view.width()), desloca(w.top(), w.bottom() + 1, view.height()));
}

QRect Reajusta(const QRect &window, const QSize &before, const QSize &after, const QSize &minimum)
{
    int x = window.x(), y = window.y(), w = window.width(), h = window.height();
    reajusta(x, w, before.width(), after.width(), minimum.width());
    reajusta(y, h, before.height(), after.height(), minimum.height());
    return QRect(x, y, w, h);
}

} // namespace Janelas
