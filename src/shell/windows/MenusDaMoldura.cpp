// Sarvinel — the frame's menu bar.
#include "shell/windows/MenusDaMoldura.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "shell/Skins.h"
#include "shell/windows/Ajuda.h"
#include "shell/windows/ArranjoDeJanelas.h"

// The menu bar is the parent and so destroys this object; arranjo is only borrowed and has to
// outlive the entries that call it. The ids given here are a contract: Acao, RegistraAcao and
// Executa find entries and hooks by this exact text.
MenusDaMoldura::MenusDaMoldura(QMenuBar *bar, ArranjoDeJanelas *arranjo)
    : QObject(bar), m_arranjo(arranjo)
{
    QMenu *principal = bar->addMenu(QStringLiteral("&Principal"));
    // The shortcut belongs to the entry, so F5 does nothing until Principal::RegistraJanela
    // enables "botao:1".
    acao(principal, QStringLiteral("&Bíblia"), QStringLiteral("botao:1"), Qt::Key_F5);
    acao(principal, QStringLiteral("&Localizar"), QStringLiteral("botao:2"), Qt::Key_F6);
    acao(principal, QStringLiteral("&Selecionar"), QStringLiteral("botao:3"), Qt::Key_F7);
    principal->addSeparator();
    QMenu *temas = principal->addMenu(QStringLiteral("&Temas"));
    acao(temas, QStringLiteral("Grandes momentos"), QStringLiteral("temas:0"));
    acao(temas, QStringLiteral("Parábolas de Jesus"), QStringLiteral("temas:1"));
    // The number in the id, not the place in the menu, tells the hook which theme is wanted:
    // "temas:3" stands before "temas:2" here, so entries can be moved as long as each keeps its
    // id.
    acao(temas, QStringLiteral("Milagres de Jesus classificados"), QStringLiteral("temas:3"));
    acao(temas, QStringLiteral("Parábolas no Antigo testamento"), QStringLiteral("temas:2"));
    acao(temas, QStringLiteral("Milagres no Antigo testamento"), QStringLiteral("temas:4"));
    acao(principal, QStringLiteral("&Profecias"), QStringLiteral("botao:8"), Qt::Key_F8);
    acao(principal, QStringLiteral("&Dias Comemorativos"), QStringLiteral("botao:11"));
    principal->addSeparator();
    acao(principal, QStringLiteral("Cai&xa de promessas"), QStringLiteral("botao:14"), Qt::Key_F9);
    acao(principal, QStringLiteral("&Auto Ajuda"), QStringLiteral("botao:7"));
    acao(principal, QStringLiteral("Pla&no de Leitura"), QStringLiteral("botao:18"));
    principal->addSeparator();
    acao(principal, QStringLiteral("&Conta ocorrências"), QStringLiteral("botao:9"), Qt::Key_F11);
    principal->addSeparator();
    acao(principal, QStringLiteral("T&este seus conhecimentos"), QStringLiteral("botao:10"));
    acao(principal, QStringLiteral("Caça Palavras Bíblico"), QStringLiteral("botao:15"));
    principal->addSeparator();
    acao(principal, QStringLiteral("Mini &dicionário Bíblico"), QStringLiteral("botao:4"));
    acao(principal, QStringLiteral("Pesos e &Medidas"), QStringLiteral("botao:13"));
    acao(principal, QStringLiteral("Cronologia Bíblica"), QStringLiteral("botao:16"));
    acao(principal, QStringLiteral("Filmes bíblicos recomendados"), QStringLiteral("botao:17"));
    principal->addSeparator();
    // Only a signal leaves from here; Principal connects it to SalvarJanelasESair, which saves the
    // layout before closing.
    comando(principal, QStringLiteral("Salvar Janelas e Sair"), QStringLiteral("salvarJanelas"), {},
            [this] { Q_EMIT SalvarESair(); });
    principal->addSeparator();
    comando(principal, QStringLiteral("&Sair"), QStringLiteral("sair"), {}, [this] { Q_EMIT Sair(); });

    const QStringList mapas = {QStringLiteral("O mundo antigo"), QStringLiteral("O Exodo"),
                               QStringLiteral("Os Reinos de Israel e Judá"), QStringLiteral("Império Persa"),
                               QStringLiteral("Império Romano"), QStringLiteral("Terra Santa"),
                               QStringLiteral("Primeira viagem de Paulo"), QStringLiteral("Segunda Viagem de Paulo"),
                               QStringLiteral("Terceira viagem de Paulo"), QStringLiteral("Viagem de Paulo a Roma")};
    QMenu *menuMapas = bar->addMenu(QStringLiteral("&Mapas"));
    // Ids count from 1 while the list counts from 0: the third caption, at index 2, gets
    // "mapas:3". Inserting or reordering captions therefore changes which id the later ones carry.
    for (int i = 0; i < mapas.size(); ++i)
        acao(menuMapas, mapas[i], QStringLiteral("mapas:%1").arg(i + 1));
    const QStringList fotos = {
        QStringLiteral("Monte Ararate"), QStringLiteral("Monte Sinai"), QStringLiteral("Deserto do Sinai"),
        QStringLiteral("Deserto do Sinai 2"), QStringLiteral("Rio Nilo"), QStringLiteral("Rio Jordão"),
        QStringLiteral("Macpela"), QStringLiteral("Velha Jerusalém"), QStringLiteral("Velha e nova Jerusalém"),
        QStringLiteral("O tanque de Siloé"), QStringLiteral("Local onde Cristo realizou a última ceia"),
        QStringLiteral("Forum de Roma"), QStringLiteral("Damasco moderna"), QStringLiteral("Nazaré moderna"),
        QStringLiteral("Sinagoga moderna"), QStringLiteral("Ruínas de Jericó"), QStringLiteral("Ilha de Patmos")};
    QMenu *menuFotos = bar->addMenu(QStringLiteral("&Fotos"));
    // Numbered from 1 like the maps, so the order of this list is bound to the ids as well.
    for (int i = 0; i < fotos.size(); ++i)
        acao(menuFotos, fotos[i], QStringLiteral("fotos:%1").arg(i + 1));

    QMenu *backup = bar->addMenu(QStringLiteral("&Backup"));
    acao(backup, QStringLiteral("Fazer cópia das Anotações e Marca Texto"), QStringLiteral("backup"));
    backup->addSeparator();
    acao(backup, QStringLiteral("Exportar anotações…"), QStringLiteral("exportarNotas"));
    acao(backup, QStringLiteral("Guardar cópia de segurança…"), QStringLiteral("guardarCopia"));
    acao(backup, QStringLiteral("Restaurar cópia de segurança…"), QStringLiteral("restaurarCopia"));

    QMenu *skins = bar->addMenu(QStringLiteral("&Skins"));
    auto *group = new QActionGroup(this);
    // Checking one skin clears the one checked before, so Principal::EscolheSkin only has to check
    // the new entry.
    group->setExclusive(true);
    const QStringList names = Skins::NomesDoMenu();
    for (int i = 0; i < names.size(); ++i) {
        // The index in NomesDoMenu() is both the id's number and the signal's argument.
        // EscolheSkin uses the same number to find the entry again and check it; setChecked does
        // not emit triggered, so this does not loop.
        QAction *a = comando(skins, names[i], QStringLiteral("skn_%1").arg(i), {}, [this, i] { Q_EMIT SkinPedida(i); });
        a->setCheckable(true);
        group->addAction(a);
    }

    QMenu *janela = bar->addMenu(QStringLiteral("&Janela"));
    comando(janela, QStringLiteral("Em cascata"), QStringLiteral("cascata"), Qt::Key_F2, [arranjo] { arranjo->Cascata(); });
    comando(janela, QStringLiteral("Lado a lado"), QStringLiteral("ladoALado"), Qt::Key_F3,
            [arranjo] { arranjo->LadoALado(); });
    comando(janela, QStringLiteral("Horizontal"), QStringLiteral("horizontal"), Qt::Key_F4,
            [arranjo] { arranjo->Horizontal(); });
    comando(janela, QStringLiteral("Organizar ícones"), QStringLiteral("icones"), {},
            [arranjo] { arranjo->OrganizaIcones(); });
    janela->addSeparator();
    // The action does not exist yet when the lambda is written, so it is looked up by id when
    // triggered. By then the tick has already changed, and isChecked() gives the new state.
    QAction *lembrar = comando(janela, QStringLiteral("Lembrar a posição ao sair"), QStringLiteral("lembrarPosicao"), {},
                               [this] { Q_EMIT LembrarMudou(m_acoes.value(QStringLiteral("lembrarPosicao"))->isChecked()); });
    lembrar->setCheckable(true);
    // The open windows close the menu, the active one checked, as in every multiple-document program.
    connect(janela, &QMenu::aboutToShow, this, [this, janela] { listaJanelas(janela); });

    QMenu *ajuda = bar->addMenu(QStringLiteral("&Ajuda"));
    comando(ajuda, QStringLiteral("&Ajuda do Sarvinel"), QStringLiteral("ajuda"), Qt::Key_F1,
            [bar] { Ajuda::Abre(bar->window()); });
    acao(ajuda, QStringLiteral("&Verificar atualizações"), QStringLiteral("atualizacao"));
    acao(ajuda, QStringLiteral("&Suporte"), QStringLiteral("suporte"));
    acao(ajuda, QStringLiteral("&Sobre"), QStringLiteral("sobre"));
}

// The id becomes both the object name and the key in m_acoes, so it has to be unique: a second
// entry with the same id would take the first one's place in the lookup.
QAction *MenusDaMoldura::comando(QMenu *menu, const QString &caption, const QString &id, const QKeySequence &key,
                                 std::function<void()> run)
{
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty())
        a->setShortcut(key);
    a->setObjectName(id);
    m_acoes.insert(id, a);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
}

QAction *MenusDaMoldura::acao(QMenu *menu, const QString &caption, const QString &id, const QKeySequence &key)
{
    std::function<void()> run = [this, id] { Executa(id); };
    // Toolbar entries ask for their tool by number, the text after the six characters of "botao:",
    // so "botao:14" emits 14. Other ids go through Executa, which looks the hook up at each click,
    // so it may be registered or replaced after the menu is built.
    if (id.startsWith(QLatin1String("botao:")))
        run = [this, number = id.mid(6).toInt()] { Q_EMIT FerramentaPedida(number); };
    QAction *a = comando(menu, caption, id, key, std::move(run));
    // RegistraAcao enables the entry when its hook arrives; for a tool, Principal::RegistraJanela
    // does so through Acao.
    a->setEnabled(false);
    return a;
}

void MenusDaMoldura::RegistraAcao(const QString &id, std::function<void()> action)
{
    // The hook is kept even when no entry has this id: "preparaNotas" and "pararDownload", for
    // example, are only run by name through Executa. Registering an id again replaces its hook.
    m_acoesRegistradas.insert(id, std::move(action));
    if (QAction *a = m_acoes.value(id))
        a->setEnabled(true);
}

void MenusDaMoldura::Executa(const QString &id) const
{
    const auto it = m_acoesRegistradas.constFind(id);
    // An empty std::function can be registered too, and calling one would throw, so it is treated
    // like an unknown id.
    if (it != m_acoesRegistradas.constEnd() && *it)
        (*it)();
}

void MenusDaMoldura::listaJanelas(QMenu *menu)
{
    // Deleting an action also takes it out of the menu. The list holds the separator as well as
    // the windows, so the whole tail goes and the fixed entries stay; clearing it afterwards
    // leaves no pointer to a deleted action.
    for (QAction *a : std::as_const(m_listaDeJanelas))
        delete a;
    m_listaDeJanelas.clear();
    QMdiArea *mdi = m_arranjo->Mdi();
    const QList<QMdiSubWindow *> subs = mdi->subWindowList(QMdiArea::CreationOrder);
    // With no window open the menu ends without a dangling separator.
    if (subs.isEmpty())
        return;
    m_listaDeJanelas << menu->addSeparator();
    int n = 0;
    for (QMdiSubWindow *sub : subs) {
        ++n;
        QString title = sub->windowTitle();
        // A single & in a menu text marks the shortcut letter, so those in the title are doubled
        // to show as themselves.
        title.replace(u'&', QStringLiteral("&&"));
        // Windows 1 to 9 get their digit as shortcut key, later ones just the title. A second
        // window titled "A & B" becomes "&2 A && B". The title is filled in last, so a percent
        // sign in it is not taken for a placeholder.
        QAction *a = menu->addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(title) : title);
        a->setCheckable(true);
        a->setChecked(sub == mdi->activeSubWindow());
        a->setIcon(sub->windowIcon());
        // The window may be destroyed while its entry still exists, since the list is rebuilt only
        // when the menu is next opened; the QPointer then reads null and the click does nothing.
        connect(a, &QAction::triggered, this, [this, mdi, sub = QPointer<QMdiSubWindow>(sub)] {
            if (!sub)
                return;
            mdi->setActiveSubWindow(sub);
            m_arranjo->MostraNaArea(sub);
        });
        m_listaDeJanelas << a;
    }
}
