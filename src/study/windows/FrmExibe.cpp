// Sarvinel — the passage pop-up.
#include "study/windows/FrmExibe.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "scripture/Passagem.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"

namespace {

QPointer<FrmExibe> &instancia()
{
    static QPointer<FrmExibe> open;
    return open;
}

} // namespace

FrmExibe::FrmExibe(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmExibe"));
    setWindowTitle(QStringLiteral("Livro"));
    setFixedSize(7005 / 15, 3090 / 15);
    RichTextBox1 = new RichTextPane(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->SetLocked(true);
    Command2 = new QPushButton(QStringLiteral("Ver capítulo inteiro"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&Fechar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(RichTextBox1, 1);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { Principal::FechaJanela(this); });
    connect(Command2, &QPushButton::clicked, this, &FrmExibe::Abrecapitulo2);
}

FrmExibe *FrmExibe::Aberto()
{
    return instancia();
}

FrmExibe *FrmExibe::Mostra(QWidget *caller, const QString &reference, const QString &passage)
{
    FrmExibe *w = instancia();
    Principal *frame = Principal::Instancia();
    if (!w) {
        w = new FrmExibe;
        instancia() = w;
        if (frame)
            frame->AbreJanela(w);
        else
            w->setAttribute(Qt::WA_DeleteOnClose);
    }
    w->setWindowTitle(reference);
    StyledText text;
    text.SetText(passage);
    text.SetSelection(0, text.Length());
    text.SetSelIndent(100, 100);
    w->RichTextBox1->Mostra(text);
    // Centred on the window that asked: top = its top + its height / 2 − own height / 2, left
    // likewise; kept inside the frame.
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    QWidget *moving = sub ? static_cast<QWidget *>(sub) : w;
    auto *callerSub = caller ? qobject_cast<QMdiSubWindow *>(caller->parentWidget()) : nullptr;
    QRect g = moving->frameGeometry();
    if (sub && callerSub && callerSub->parentWidget() == sub->parentWidget()) {
        g.moveCenter(callerSub->geometry().center());
        const QRect area = sub->parentWidget()->rect();
        g.moveLeft(qBound(0, g.left(), qMax(0, area.width() - g.width())));
        g.moveTop(qBound(0, g.top(), qMax(0, area.height() - g.height())));
        sub->move(g.topLeft());
    } else if (!sub && caller) {
        g.moveCenter(caller->window()->frameGeometry().center());
        w->move(g.topLeft());
    }
    moving->show();
    moving->raise();
    if (sub && frame)
        frame->MdiArea()->setActiveSubWindow(sub);
    w->activateWindow();
    w->Command1->setFocus();
    return w;
}

void FrmExibe::Abrecapitulo2()
{
    const auto [ordinal, chapter] = Passagem::CapituloDaLegenda(windowTitle());
    if (ordinal <= 0)
        return;
    if (Principal *frame = Principal::Instancia())
        frame->AbreCapitulo(ordinal, chapter);
}

void FrmExibe::keyPressEvent(QKeyEvent *e)
{
    // "&Fechar" is both the default and the cancel button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FrmExibe::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        Command1->setFocus();
    return QWidget::event(e);
}
