// Sarvinel — the program's message boxes.
#include "shell/windows/Mensagens.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "common/Globais.h"

namespace {

// Shows notices and yes/no questions in message boxes or, while a hook is set, records them and
// takes the answer from the hook without opening anything. This function returns a reference to
// the one shared pointer, so DefineGancho can replace it and Informa and Pergunta can read it. The
// hook is not owned here: whoever sets it must keep it alive until it is replaced or cleared with
// null.
Mensagens::Gancho *&gancho()
{
    static Mensagens::Gancho *hook = nullptr;
    return hook;
}

// There is no default case, so a compiler can warn when a new Icone value is left out.
QMessageBox::Icon paraQt(Mensagens::Icone icon)
{
    switch (icon) {
    case Mensagens::Icone::Informacao:
        return QMessageBox::Information;
    case Mensagens::Icone::Aviso:
        return QMessageBox::Warning;
    case Mensagens::Icone::Critico:
        return QMessageBox::Critical;
    case Mensagens::Icone::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

namespace Mensagens {

// Only builds the box; the caller shows it. It does not look at the hook, so its box is real even
// while one is set.
std::unique_ptr<QMessageBox> Caixa(QWidget *parent, const QString &text, const QString &title, Icone icon)
{
    const QString caption = title.isEmpty() ? Globais::TituloAplicacao : title;
    auto box = std::make_unique<QMessageBox>(paraQt(icon), caption, text, QMessageBox::NoButton, parent);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    // A window with a look of its own (the audio windows keep theirs under every skin) would
    // pass its colours on to the box: the box wears the program's skin whatever its owner.
    box->setStyleSheet(qApp->styleSheet());
    return box;
}

void Informa(QWidget *parent, const QString &text, const QString &title, Icone icon, bool alwaysOnTop)
{
    const QString caption = title.isEmpty() ? Globais::TituloAplicacao : title;
    if (Gancho *hook = gancho()) {
        // Recorded as "caption|text", with the application title standing in for an empty title.
        hook->mostradas << caption + u'|' + text;
        return;
    }
    std::unique_ptr<QMessageBox> box = Caixa(parent, text, title, icon);
    // Set before exec, because changing window flags hides a window that is already showing.
    if (alwaysOnTop)
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->exec();
}

bool Pergunta(QWidget *parent, const QString &text, const QString &title)
{
    const QString caption = title.isEmpty() ? Globais::TituloAplicacao : title;
    if (Gancho *hook = gancho()) {
        hook->mostradas << caption + u'|' + text;
        return hook->resposta(text);
    }
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setStyleSheet(qApp->styleSheet());
    QPushButton *sim = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    box.setDefaultButton(sim);
    box.exec();
    // Only "Sim" gives true; closing the box any other way counts as no. Enter also answers yes,
    // as "Sim" is the default button.
    return box.clickedButton() == sim;
}

// Passing null brings the real boxes back.
void DefineGancho(Gancho *hook)
{
    gancho() = hook;
}

} // namespace Mensagens
