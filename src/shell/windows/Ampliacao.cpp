// Sarvinel — zooming a text pane.
#include "shell/windows/Ampliacao.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QWheelEvent>

#include "shell/clsRegistryAccess.h"
#include "shell/windows/RichTextPane.h"

namespace {

// Turns zoom keys and Ctrl+wheel on a pane into steps and hands each step to a callback. The event
// filter sits on both the pane and its viewport; PassoDaTecla and PassoDaRoda decide whether an
// event is a step. For a RichTextPane the callback changes the zoom and saves it per kind, and
// Guardada reads it back when the next pane is attached.
QString chave(const QString &kind)
{
    return QStringLiteral("Zoom") + kind;
}

} // namespace

Ampliacao::Ampliacao(QAbstractScrollArea *pane, std::function<void(Passo)> act) : QObject(pane), m_acao(std::move(act))
{
    // The filter is a child of the pane, so it is destroyed with it and callers need not delete
    // it.
    pane->installEventFilter(this);
    pane->viewport()->installEventFilter(this);
}

Ampliacao *Ampliacao::Liga(QAbstractScrollArea *pane, std::function<void(Passo)> act)
{
    return new Ampliacao(pane, std::move(act));
}

Ampliacao *Ampliacao::Liga(RichTextPane *pane, const QString &kind)
{
    pane->DefineAmpliacao(Guardada(kind));
    return Liga(pane, [pane, kind](Passo step) {
        // Zero is the natural size. At 24 a further increase gives 25, which is bounded back to
        // 24.
        int points = 0;
        if (step != Passo::Original)
            points = qBound(Minimo, pane->Ampliacao() + (step == Passo::Aumenta ? 1 : -1), Maximo);
        pane->DefineAmpliacao(points);
        Registro().WriteString(ChaveAplicacao(), chave(kind), QString::number(points));
    });
}

int Ampliacao::Guardada(const QString &kind)
{
    bool ok = false;
    // The stored text may be anything: what is not a number gives 0, and 99 gives 24.
    const int points = Registro().ReadString(ChaveAplicacao(), chave(kind), QStringLiteral("0")).toInt(&ok);
    return ok ? qBound(Minimo, points, Maximo) : 0;
}

std::optional<Ampliacao::Passo> Ampliacao::PassoDaTecla(const QKeyEvent *e)
{
    // Shift is what some keyboards need for "+" and "="; the keypad's keys count the same.
    if ((e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::ControlModifier)
        return std::nullopt;
    switch (e->key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return Passo::Aumenta;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return Passo::Diminui;
    case Qt::Key_0:
        return Passo::Original;
    default:
        return std::nullopt;
    }
}

std::optional<Ampliacao::Passo> Ampliacao::PassoDaRoda(const QWheelEvent *e)
{
    // One event is one step, however large the turn; a purely horizontal turn is none.
    if (!(e->modifiers() & Qt::ControlModifier) || e->angleDelta().y() == 0)
        return std::nullopt;
    return e->angleDelta().y() > 0 ? Passo::Aumenta : Passo::Diminui;
}

bool Ampliacao::eventFilter(QObject *watched, QEvent *e)
{
    std::optional<Passo> step;
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // The pane's keys win over any shortcut of the frame while it has the focus.
        if (PassoDaTecla(static_cast<QKeyEvent *>(e))) {
            // Accepting the override makes Qt send the key on as a KeyPress, where the step is
            // taken; acting here too would zoom twice.
            e->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        step = PassoDaTecla(static_cast<QKeyEvent *>(e));
        break;
    case QEvent::Wheel:
        step = PassoDaRoda(static_cast<QWheelEvent *>(e));
        break;
    default:
        break;
    }
    if (!step)
        return QObject::eventFilter(watched, e);
    m_acao(*step);
    // Consumed, so that Ctrl+wheel does not also scroll the pane.
    return true;
}
