// Sarvinel — the program's message boxes: plain, with Portuguese buttons, and with a test hook
// that answers them instead of a person.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include <memory>

class QMessageBox;
class QWidget;

namespace Mensagens {

enum class Icone { Nenhum, Informacao, Aviso, Critico };

// OK box; the title defaults to the application title.
void Informa(QWidget *parent, const QString &text, const QString &title = QString(),
             Icone icon = Icone::Nenhum, bool alwaysOnTop = false);
// The OK box Informa shows, built but not shown (tests read it).
std::unique_ptr<QMessageBox> Caixa(QWidget *parent, const QString &text, const QString &title = QString(),
                                   Icone icon = Icone::Nenhum);
// Yes/No box; true for "Sim".
bool Pergunta(QWidget *parent, const QString &text, const QString &title = QString());

// Test hook: while set, no box is shown; every message is recorded as "title|text" and
// every question gets the answer of \a answer.
struct Gancho {
    QStringList mostradas;
    std::function<bool(const QString &text)> resposta = [](const QString &) { return true; };
};
void DefineGancho(Gancho *hook);

} // namespace Mensagens
