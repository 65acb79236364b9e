// Sarvinel — arranging the frame's child windows.
#include "shell/windows/ArranjoDeJanelas.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>

#include <numeric>

#include "shell/Janelas.h"

// Places the child windows of an MDI area: side by side, stacked, cascaded, or minimized ones in
// rows at the foot. It also filters the area's resize events and refits the windows when the frame
// shrinks, comparing with the size kept from the previous resize. Sizes and positions for tiling,
// cascading and refitting come from Janelas; this class gathers the windows and their minimum
// sizes and applies the result.
ArranjoDeJanelas::ArranjoDeJanelas(QMdiArea *area) : QObject(area), m_mdi(area)
{
    m_mdi->installEventFilter(this);
}

bool ArranjoDeJanelas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdi && event->type() == QEvent::Resize)
        reajusta();
    return QObject::eventFilter(watched, event);
}

void ArranjoDeJanelas::MantemVisivel(QMdiSubWindow *sub) const
{
    MantemVisivel(sub, m_mdi->viewport()->rect());
}

void ArranjoDeJanelas::MantemVisivel(QMdiSubWindow *sub, const QRect &area) const
{
    // Never partly off screen: shrink to the visible area when larger, then move inside it.
    if (area.isEmpty() || sub->isMaximized() || sub->isMinimized())
        return;
    // Shrinking comes first so that the bounds below stay in order. In an area 800 wide, a window
    // 300 wide at 700 moves to 500; the + 1 is there because QRect::right() is left + width - 1.
    QRect g = sub->geometry();
    g.setWidth(qMin(g.width(), area.width()));
    g.setHeight(qMin(g.height(), area.height()));
    g.moveLeft(qBound(area.left(), g.left(), area.right() + 1 - g.width()));
    g.moveTop(qBound(area.top(), g.top(), area.bottom() + 1 - g.height()));
    sub->setGeometry(g);
}

void ArranjoDeJanelas::MantemTodasVisiveis()
{
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        MantemVisivel(sub, Area());
}

QList<QMdiSubWindow *> ArranjoDeJanelas::abertas(QMdiArea::WindowOrder order) const
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : m_mdi->subWindowList(order)) {
        // isVisible is also false while the frame itself is hidden, and then there is nothing to
        // arrange.
        if (w->isVisible() && !w->isMinimized())
            windows << w;
    }
    return windows;
}

QRect ArranjoDeJanelas::Area() const
{
    // Taken from the area's own contents, not from the viewport, so scroll bars that come and go
    // do not change it.
    return QRect(QPoint(0, 0), m_mdi->contentsRect().size());
}

void ArranjoDeJanelas::ladoALado(bool sideBySide)
{
    // Creation order keeps each window's place the same whichever one is active.
    const QList<QMdiSubWindow *> windows = abertas(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    const QRect area = Area();
    // Equal shares, but no window below its own minimum: when they do not fit, they run on past
    // the edge and the frame scrolls.
    QVector<int> minimums;
    for (QMdiSubWindow *w : windows) {
        const QSize m = w->minimumSizeHint().expandedTo(w->minimumSize());
        minimums << (sideBySide ? m.width() : m.height());
    }
    const QVector<int> sizes = Janelas::Reparte(sideBySide ? area.width() : area.height(), minimums);
    // Windows that run on past the edge bring a scroll bar along it: they leave it its room, so
    // that their foot (or right side) is not hidden under it.
    int across = sideBySide ? area.height() : area.width();
    if (std::accumulate(sizes.begin(), sizes.end(), 0) > (sideBySide ? area.width() : area.height()))
        across -= m_mdi->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_mdi);
    int pos = 0;
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *w = windows[i];
        // Leaves the maximized state first, so that the geometry set below is that of a normal
        // window.
        w->showNormal();
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (sideBySide)
            w->setGeometry(pos, 0, sizes[i], qMax(across, minimum.height()));
        else
            w->setGeometry(0, pos, qMax(across, minimum.width()), sizes[i]);
        // Sizes of 300 and 500 put the windows at 0 and 300.
        pos += sizes[i];
    }
}

void ArranjoDeJanelas::Cascata()
{
    // Bottom window first, so that the one in front stays in front and active.
    const QList<QMdiSubWindow *> windows = abertas(QMdiArea::StackingOrder);
    if (windows.isEmpty())
        return;
    QVector<QSize> minimums;
    for (QMdiSubWindow *w : windows) {
        w->showNormal();
        minimums << w->minimumSizeHint().expandedTo(w->minimumSize());
    }
    // One title bar further each time, so that every title shows.
    const int step = windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()) + 4;
    // Child windows are placed relative to the viewport and move as it scrolls, so both bars go
    // back to their start before positions counted from 0 are used.
    m_mdi->horizontalScrollBar()->setValue(m_mdi->horizontalScrollBar()->minimum());
    m_mdi->verticalScrollBar()->setValue(m_mdi->verticalScrollBar()->minimum());
    const QVector<QRect> rects = Janelas::Cascata(Area(), minimums, step);
    // Raising from the bottom window to the top one rebuilds the same stacking order.
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(rects[i]);
        windows[i]->raise();
    }
}

void ArranjoDeJanelas::MostraNaArea(QMdiSubWindow *sub)
{
    // The shift is worked out once, before either bar moves; setValue keeps each bar within its
    // range.
    const QPoint shift = Janelas::Deslocamento(sub->geometry(), m_mdi->viewport()->rect());
    if (shift.x())
        m_mdi->horizontalScrollBar()->setValue(m_mdi->horizontalScrollBar()->value() + shift.x());
    if (shift.y())
        m_mdi->verticalScrollBar()->setValue(m_mdi->verticalScrollBar()->value() + shift.y());
}

void ArranjoDeJanelas::reajusta()
{
    // The new size is stored before the early return, so that growth is recorded too. The first
    // resize has no valid earlier size to compare with. Going from 800 x 600 to 900 x 500 still
    // refits, because the height fell.
    const QSize before = m_area, after = Area().size();
    m_area = after;
    if (!before.isValid() || (after.width() >= before.width() && after.height() >= before.height()))
        return;
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (sub->isMaximized() || sub->isMinimized())
            continue;
        const QSize minimum = sub->minimumSizeHint().expandedTo(sub->minimumSize());
        const QRect fitted = Janelas::Reajusta(sub->geometry(), before, after, minimum);
        if (fitted != sub->geometry())
            sub->setGeometry(fitted);
    }
}

void ArranjoDeJanelas::LadoALado()
{
    ladoALado(true);
}

void ArranjoDeJanelas::Horizontal()
{
    ladoALado(false);
}

void ArranjoDeJanelas::OrganizaIcones()
{
    const QRect area = Area();
    // y is the last pixel line of the current row. With y at 599, an icon 30 high is placed at 570
    // and fills 570 to 599.
    int x = 0, y = area.bottom();
    for (QMdiSubWindow *w : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized())
            continue;
        // A full row starts another above it, raised by the height of the icon that did not fit.
        if (x + w->width() > area.width()) {
            x = 0;
            y -= w->height();
        }
        w->move(x, y - w->height() + 1);
        x += w->width();
    }
}
