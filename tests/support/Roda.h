// Sarvinel tests — a turn of the mouse wheel over a widget, as the window system sends it.
#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace TestSupport {

// \a notches of the wheel (positive: away from the user, up) at \a at in \a target.
inline void Roda(QWidget *target, const QPointF &at, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

} // namespace TestSupport
