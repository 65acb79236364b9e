// Sarvinel — a layout of rows that wrap.
#include "shell/windows/LayoutEmFluxo.h"

#include <QWidget>

// The one spacing serves between items and between rows; QLayout's own spacing() is not consulted.
LayoutEmFluxo::LayoutEmFluxo(QWidget *parent, int espaco) : QLayout(parent), m_espaco(espaco)
{
}

LayoutEmFluxo::~LayoutEmFluxo()
{
    // takeAt removes what it returns, so the loop ends with an empty list; the layout owns its
    // items until they are taken.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void LayoutEmFluxo::addItem(QLayoutItem *item)
{
    m_itens.append(item);
}

QLayoutItem *LayoutEmFluxo::takeAt(int index)
{
    return index >= 0 && index < m_itens.size() ? m_itens.takeAt(index) : nullptr;
}

QSize LayoutEmFluxo::minimumSize() const
{
    // The widest item alone on its row.
    QSize size;
    for (const QLayoutItem *item : m_itens)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize LayoutEmFluxo::sizeHint() const
{
    // Every item on one row.
    int width = 0, height = 0;
    for (const QLayoutItem *item : m_itens) {
        if (item->isEmpty())
            continue;
        // The gap is added only after an earlier item: widths 50 and 70 with a gap of 6 give 126.
        width += (width > 0 ? m_espaco : 0) + item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void LayoutEmFluxo::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    dispoe(rect, true);
}

int LayoutEmFluxo::dispoe(const QRect &rect, bool poe) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x(), y = area.y(), alturaDaLinha = 0;
    QList<QLayoutItem *> linha;
    // Centring waits until the row is complete, when its height is known: an item 20 high in a row
    // of 30 moves down 5.
    auto fechaLinha = [&] {
        // The row's items share its middle line.
        if (poe)
            for (QLayoutItem *item : std::as_const(linha)) {
                const QRect g = item->geometry();
                item->setGeometry(QRect(QPoint(g.x(), y + (alturaDaLinha - g.height()) / 2), g.size()));
            }
        linha.clear();
    };
    for (QLayoutItem *item : m_itens) {
        if (item->isEmpty())
            continue;
        // The hint is capped to the row's width, but the item's minimum wins even if it overflows.
        const QSize s = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX)).expandedTo(item->minimumSize());
        // The first item of a row stays however wide it is. right() is inclusive, hence the + 1:
        // in a width of 100, items of 50 and 44 with a gap of 6 end exactly at 100 and share the
        // row.
        if (x > area.x() && x + s.width() > area.right() + 1) {
            fechaLinha();
            x = area.x();
            y += alturaDaLinha + m_espaco;
            alturaDaLinha = 0;
        }
        if (poe)
            item->setGeometry(QRect(QPoint(x, y), s));
        linha.append(item);
        x += s.width() + m_espaco;
        alturaDaLinha = qMax(alturaDaLinha, s.height());
    }
    fechaLinha();
    const QMargins m = contentsMargins();
    // y already includes the top margin, so only the bottom one is added.
    return y + alturaDaLinha - rect.y() + m.bottom();
}
