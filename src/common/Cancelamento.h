// Sarvinel — a wait the user may end: whoever waits listens to its signal and gives up at once.
#pragma once

#include <QObject>

class Cancelamento : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool Cancelado() const { return m_cancelado; }
    // Once; later calls change nothing.
    void Cancela()
    {
        if (m_cancelado)
            return;
        m_cancelado = true;
        Q_EMIT cancelado();
    }

Q_SIGNALS:
    void cancelado();

private:
    bool m_cancelado = false;
};
