// Sarvinel — the frame's menu bar: its entries by name, the hooks that other subsystems register
// for them, the skin entries and the "Janela" menu with the open windows at its end.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class ArranjoDeJanelas;
class QAction;
class QMenu;
class QMenuBar;

class MenusDaMoldura : public QObject
{
    Q_OBJECT
public:
    MenusDaMoldura(QMenuBar *bar, ArranjoDeJanelas *arranjo);

    // The entry named \a id ("botao:2", "temas:0", "skn_3", "cascata"...), or null.
    QAction *Acao(const QString &id) const { return m_acoes.value(id); }
    // What an entry or hook by name does; the entry is enabled from then on.
    void RegistraAcao(const QString &id, std::function<void()> action);
    // Runs the hook \a id when one is registered; otherwise nothing happens.
    void Executa(const QString &id) const;

Q_SIGNALS:
    // An entry that opens the tool of a toolbar button.
    void FerramentaPedida(int button);
    void SkinPedida(int entry);
    void SalvarESair();
    // "Lembrar a posição ao sair" ticked or cleared by the user.
    void LembrarMudou(bool on);
    void Sair();

private:
    // An entry that stays disabled until its tool or hook is there.
    QAction *acao(QMenu *menu, const QString &caption, const QString &id, const QKeySequence &key = {});
    // An entry that is always enabled, with what it does.
    QAction *comando(QMenu *menu, const QString &caption, const QString &id, const QKeySequence &key,
                     std::function<void()> run);
    void listaJanelas(QMenu *menu);

    ArranjoDeJanelas *m_arranjo;
    QHash<QString, std::function<void()>> m_acoesRegistradas;
    QHash<QString, QAction *> m_acoes;
    QList<QAction *> m_listaDeJanelas; // the open windows at the end of the "Janela" menu
};
