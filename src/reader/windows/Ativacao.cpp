// Sarvinel — tells a window when the user brings it to the front.
#include "reader/windows/Ativacao.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

// An event filter calls the callback on WindowActivate while the window is top-level; at its first
// Show inside a QMdiArea it switches to that area's subWindowActivated signal and ignores later
// events.
Ativacao::Ativacao(QWidget *window, std::function<void()> activated)
    : QObject(window), m_janela(window), m_ativado(std::move(activated))
{
    window->installEventFilter(this);
}

bool Ativacao::eventFilter(QObject *watched, QEvent *e)
{
    if (watched != m_janela || m_conectado)
        return false;
    if (e->type() == QEvent::WindowActivate && m_janela->isWindow())
        m_ativado();
    if (e->type() != QEvent::Show)
        return false;
    for (QWidget *w = m_janela->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QMdiArea *>(w)) {
            m_conectado = true;
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
                if (sub && sub->widget() == m_janela)
                    m_ativado();
            });
            // The area may have activated this child before the connection existed, so that
            // activation is delivered here, from the event loop after the current Show is handled.
            if (area->activeSubWindow() && area->activeSubWindow()->widget() == m_janela)
                QTimer::singleShot(0, this, [this] { m_ativado(); });
            break;
        }
    }
    return false;
}
