// Sarvinel tests — meeting modal windows without racing them.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers every modal window of type T that opens while it lives: it looks for one every
// few milliseconds (never after a fixed wait that could come before the window), hands it
// to \a answer, and closes it should the answer leave it open, so a failed check inside the
// answer ends in a failure, not a hang.
template <typename T>
class RespondeModais : public QObject
{
public:
    explicit RespondeModais(std::function<void(T *)> answer) : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { procura(); });
        m_timer.start(5);
    }
    // How many such windows have opened so far.
    int Vistos() const { return m_vistos; }

private:
    void procura()
    {
        T *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w || w == m_atual)
            return;
        m_atual = w;
        ++m_vistos;
        m_answer(w);
        if (m_atual && m_atual->isVisible())
            m_atual->close();
    }

    std::function<void(T *)> m_answer;
    QTimer m_timer;
    QPointer<T> m_atual;
    int m_vistos = 0;
};
