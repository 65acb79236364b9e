// Sarvinel — labels and pictures drawn as buttons, made buttons to the keyboard and to screen
// readers as well.
#include "shell/windows/Clicavel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

const char *const kPropriedade = "sarvinel_clicavel";
const char *const kDica = "sarvinel_clicavel_dica";

// The dotted frame round a control that has the keyboard's focus; it never takes a click.
class MolduraDeFoco : public QWidget
{
public:
    explicit MolduraDeFoco(QWidget *control) : QWidget(control)
    {
        setObjectName(QStringLiteral("MolduraDeFoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Dark and light dots side by side: visible on any face and under any skin.
        QPainter p(this);
        const QRect r = rect().adjusted(1, 1, -2, -2);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine));
        p.drawRect(r);
        p.setPen(QPen(Qt::black, 2, Qt::DotLine));
        p.drawRect(r);
    }
};

// Holds a control's action and watches its keys and focus.
class Acao : public QObject
{
public:
    Acao(QWidget *control, std::function<void()> action)
        : QObject(control), m_control(control), m_action(std::move(action)), m_moldura(new MolduraDeFoco(control))
    {
        setObjectName(QStringLiteral("AcaoClicavel"));
        control->installEventFilter(this);
    }
    void Executa()
    {
        if (m_action && m_control && m_control->isEnabled())
            m_action();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != m_control)
            return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(e);
            const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (!press || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
                return false;
            // The action may close the window, and this object with it.
            QPointer<Acao> alive(this);
            Executa();
            if (alive)
                m_moldura->update();
            return true;
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
            if (why != Qt::MouseFocusReason) {
                m_moldura->setGeometry(m_control->rect());
                m_moldura->raise();
                m_moldura->show();
            }
            break;
        }
        case QEvent::FocusOut:
            m_moldura->hide();
            break;
        case QEvent::Resize:
            m_moldura->setGeometry(m_control->rect());
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> m_control;
    std::function<void()> m_action;
    MolduraDeFoco *m_moldura;
};

Acao *acaoDe(const QWidget *control)
{
    return control ? control->findChild<Acao *>(QStringLiteral("AcaoClicavel"), Qt::FindDirectChildrenOnly) : nullptr;
}

// To a screen reader the control is a push button that can be pressed.
class BotaoAcessivel : public QAccessibleWidget
{
public:
    explicit BotaoAcessivel(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            Clicavel::Aciona(widget());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {QStringLiteral("Space")}; }
};

QAccessibleInterface *fabrica(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    return w && w->property(kPropriedade).toBool() ? new BotaoAcessivel(w) : nullptr;
}

} // namespace

namespace Clicavel {

void Torna(QWidget *control, const QString &name, std::function<void()> action, bool tip)
{
    static const bool installed = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    Q_UNUSED(installed);
    if (Acao *old = acaoDe(control))
        delete old;
    control->setProperty(kPropriedade, true);
    control->setProperty(kDica, tip);
    control->setFocusPolicy(Qt::StrongFocus);
    new Acao(control, std::move(action));
    // Qt may already hold the control's interface as a plain label (any change of its text
    // makes one): from now on it is a button.
    QAccessibleInterface *before = QAccessible::queryAccessibleInterface(control);
    if (before && before->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    DefineNome(control, name);
}

void TornaPorClique(QWidget *control, const QString &name, bool tip)
{
    QPointer<QWidget> target(control);
    Torna(control, name, [target] {
        if (!target)
            return;
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        const QPointF global = target->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        if (!target)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }, tip);
}

void DefineNome(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    if (control->property(kDica).toBool())
        control->setToolTip(name);
}

bool EhClicavel(const QWidget *control)
{
    return acaoDe(control) != nullptr;
}

bool Aciona(QWidget *control)
{
    Acao *a = acaoDe(control);
    if (!a)
        return false;
    a->Executa();
    return true;
}

} // namespace Clicavel
