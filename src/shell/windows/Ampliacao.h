// Sarvinel — zooming a text pane with Ctrl+= / Ctrl+- / Ctrl+0 and Ctrl+wheel.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QKeyEvent;
class QWheelEvent;
class RichTextPane;

// Attached to a pane, it reads the zoom keys and the Ctrl+wheel on it (and on its viewport,
// where the wheel lands). A pane of a kind of window opens at the zoom last chosen in any
// window of that kind: the value "Zoom" + the window's name of the settings.
class Ampliacao : public QObject
{
    Q_OBJECT
public:
    enum class Passo { Aumenta, Diminui, Original };

    // Zooms \a pane itself, remembered under \a kind ("Busca", "FrmDic"...).
    static Ampliacao *Liga(RichTextPane *pane, const QString &kind);
    // A pane whose window sizes its text its own way (the reader's font size steps).
    static Ampliacao *Liga(QAbstractScrollArea *pane, std::function<void(Passo)> act);

    // The step a key or a turn of the wheel asks for, if any.
    static std::optional<Passo> PassoDaTecla(const QKeyEvent *e);
    static std::optional<Passo> PassoDaRoda(const QWheelEvent *e);

    // The points a kind of window's panes are zoomed by, as remembered.
    static int Guardada(const QString &kind);
    static constexpr int Minimo = -6;
    static constexpr int Maximo = 24;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    Ampliacao(QAbstractScrollArea *pane, std::function<void(Passo)> act);

    std::function<void(Passo)> m_acao;
};
