// Sarvinel — the program's message boxes.
#include "shell/windows/Mensagens.h"

#include <QMessageBox>
#include <QPushButton>

#include "common/Globais.h"

namespace {

Mensagens::Gancho *&gancho()
{
    static Mensagens::Gancho *hook = nullptr;
    return hook;
}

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

void Informa(QWidget *parent, const QString &text, const QString &title, Icone icon, bool alwaysOnTop)
{
    const QString caption = title.isEmpty() ? Globais::TituloAplicacao : title;
    if (Gancho *hook = gancho()) {
        hook->mostradas << caption + u'|' + text;
        return;
    }
    QMessageBox box(paraQt(icon), caption, text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (alwaysOnTop)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

bool Pergunta(QWidget *parent, const QString &text, const QString &title)
{
    const QString caption = title.isEmpty() ? Globais::TituloAplicacao : title;
    if (Gancho *hook = gancho()) {
        hook->mostradas << caption + u'|' + text;
        return hook->resposta(text);
    }
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton *sim = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    box.setDefaultButton(sim);
    box.exec();
    return box.clickedButton() == sim;
}

void DefineGancho(Gancho *hook)
{
    gancho() = hook;
}

} // namespace Mensagens
