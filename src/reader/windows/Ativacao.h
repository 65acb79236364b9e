// Sarvinel — tells a window when the user brings it to the front.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Inside the frame a child is activated by the MDI area, not by the window system; a window on
// its own gets the window system's activation. Either way the call comes once per activation.
class Ativacao : public QObject
{
public:
    Ativacao(QWidget *window, std::function<void()> activated);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget *m_janela;
    std::function<void()> m_ativado;
    bool m_conectado = false;
};
