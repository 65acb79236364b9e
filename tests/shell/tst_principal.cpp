// Sarvinel tests — the main window: toolbar, menus, start-up layouts, saving them, skins.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "shell/Skins.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Ajuda.h"
#include "shell/windows/Apresenta.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"
#include "support/TestSupport.h"

namespace {

// The object name is the window's identity in these tests: abertas() and sub() read it back, and
// the frame finds a tool's icon by it. The explicit size matters because the layout tests compare
// geometry that starts from it.
QWidget *janela(const char *name, QSize size = QSize(500, 400))
{
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(name));
    w->resize(size);
    return w;
}

// Creation order keeps the result independent of stacking and activation. Duplicates stay in the
// list, so a test can count how often one tool was opened.
QStringList abertas(const Principal &frame)
{
    QStringList names;
    for (QMdiSubWindow *sub : frame.MdiArea()->subWindowList(QMdiArea::CreationOrder))
        names << sub->widget()->objectName();
    return names;
}

// Returns the earliest created window of that name, or nullptr. Callers dereference the result at
// once, so they first compare abertas() with the expected names.
QMdiSubWindow *sub(const Principal &frame, const QString &name)
{
    for (QMdiSubWindow *s : frame.MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (s->widget()->objectName() == name)
            return s;
    }
    return nullptr;
}

} // namespace

class TestPrincipal : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;

    // A frame with stand-in windows for the tools of the start-up layouts, once its first
    // activation has run; none when it never came.
    std::unique_ptr<Principal> frame(const QSize &screen, const QString &formsInit)
    {
        // The saved layout, the screen size and the cleared flag are all in place before the frame
        // is built, so whichever step of the start-up reads them sees this row's values and not
        // those of the row before.
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("FormsInit"), formsInit);
        Principal::DefineTamanhoDaTela(screen);
        // A start-up layout on a wide screen leaves this true. Without the reset,
        // narrowScreenOpensOneReader() could not tell that its own frame left it false.
        Globais::JanelasIniciadas = false;
        auto f = std::make_unique<Principal>();
        f->resize(screen.width(), screen.height() - 40);
        // Codes 1 to 5 are the only tools registered here. The reader gets a larger size than the
        // 500 by 400 default of the others.
        f->RegistraJanela(1, [] { return janela("Radudo", QSize(1181, 675)); });
        f->RegistraJanela(2, [] { return janela("Busca"); });
        f->RegistraJanela(3, [] { return janela("FrmSelecionar"); });
        f->RegistraJanela(4, [] { return janela("FrmDic"); });
        f->RegistraJanela(5, [] { return janela("Form2"); });
        // The action outlives this function, so it captures the plain pointer. That stays valid
        // when the unique_ptr is returned, because moving the unique_ptr does not move the frame
        // itself.
        Principal *raw = f.get();
        // All four actions open a window with the same name, so firstRunLayout() can expect
        // "Temas" whichever of them the layout triggers.
        for (int c = 0; c < 4; ++c)
            f->RegistraAcao(QStringLiteral("temas:%1").arg(c), [raw] { raw->AbreJanela(janela("Temas")); });
        f->RegistraAcao(QStringLiteral("preparaNotas"), [this] { ++m_preparos; });
        // The spy is connected before show() so that it exists when the signal comes. wait() runs
        // the event loop and reports only emissions made while it runs; after 20 seconds without
        // one the caller gets an empty pointer and must check it before use.
        QSignalSpy ready(f.get(), &Principal::PrimeiraAtivacao);
        f->show();
        if (!ready.wait(20000))
            return nullptr;
        return f;
    }
    // Counts the runs of the "preparaNotas" action. init() sets it back to zero, so a test can
    // expect an exact number for its own frame.
    int m_preparos = 0;

private Q_SLOTS:
    void initTestCase()
    {
        // This comes before anything is written: later tests overwrite FormsInit, skin and
        // Promessas in the registry.
        TestSupport::requireIsolatedHome();
        // No row needs the splash's full pause, and no message box may wait for a person.
        Apresenta::EsperaMs = 10;
        Mensagens::DefineGancho(&m_msgs);
    }
    // The hook points to a member of this object, so it is taken out before the object goes away.
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }
    // Qt Test calls this before each test function and again before each data row, so the counter
    // never carries over from one row to the next.
    void init() { m_preparos = 0; }

    void toolbar_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("tooltip");
        // Indexed by button number minus one, not by place on the strip.
        const QStringList tips = {
            "Leitura da Bíblia", "Busca rápida", "Localizar e selecionar textos", "Mini Dicionário bíblico", "Mapas",
            "Fotos", "Ajuda do Alto", "Profecias e cumprimentos", "Conta ocorrências", "Quiz bíblico",
            "Leitura bíblica para dias comemorativos", "Grandes momentos bíblicos", "Pesos e Medidas",
            "Caixa de promessas", "Caça-palavras Bíblico", "Cronologia Bíblica", "Vídeos", "Plano de Leitura"};
        // The seventeen tools, then the reading plan.
        const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 11, 12, 17, 16, 13, 14, 18};
        // Position and button number are different things: position 10 holds button 15, whose tip
        // is tips[14], "Caça-palavras Bíblico". Moving a tool on the strip changes order but
        // leaves tips alone.
        for (int p = 0; p < 18; ++p)
            QTest::newRow(qPrintable(tips[order[p] - 1])) << p << order[p] << tips[order[p] - 1];
    }
    void toolbar()
    {
        QFETCH(int, position);
        QFETCH(int, button);
        QFETCH(QString, tooltip);
        Principal f;
        f.Load();
        // The strip's direct children are compared in the order of its child list, not by their x
        // coordinate, so the frame need not be shown.
        QList<QToolButton *> buttons = f.ToolBar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        buttons.removeOne(f.BotaoMais); // the fold of a narrow frame, no tool of its own
        QCOMPARE(buttons.size(), 18);
        QCOMPARE(buttons[position], f.Img[button]);
        QCOMPARE(f.Img[button]->toolTip(), tooltip);
        // Buttons 1 to 14 carry a bitmap cursor, 15 to 18 the plain arrow. The split goes by
        // button number, so position 10, which is button 15, expects the arrow.
        QCOMPARE(f.Img[button]->cursor().shape(), button <= 14 ? Qt::BitmapCursor : Qt::ArrowCursor);
        QVERIFY(!f.Img[button]->icon().isNull());
    }

    // Captions include their ampersands, so a changed mnemonic fails the row as well. An empty
    // shortcut means the entry must have none.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("Bíblia") << "&Principal" << "&Bíblia" << "F5";
        QTest::newRow("Localizar") << "&Principal" << "&Localizar" << "F6";
        QTest::newRow("Selecionar") << "&Principal" << "&Selecionar" << "F7";
        QTest::newRow("Profecias") << "&Principal" << "&Profecias" << "F8";
        QTest::newRow("Dias") << "&Principal" << "&Dias Comemorativos" << "";
        QTest::newRow("Caixa") << "&Principal" << "Cai&xa de promessas" << "F9";
        QTest::newRow("Auto Ajuda") << "&Principal" << "&Auto Ajuda" << "";
        QTest::newRow("Plano de Leitura") << "&Principal" << "Pla&no de Leitura" << "";
        QTest::newRow("Conta") << "&Principal" << "&Conta ocorrências" << "F11";
        QTest::newRow("Teste") << "&Principal" << "T&este seus conhecimentos" << "";
        QTest::newRow("Caça") << "&Principal" << "Caça Palavras Bíblico" << "";
        QTest::newRow("Dicionário") << "&Principal" << "Mini &dicionário Bíblico" << "";
        QTest::newRow("Pesos") << "&Principal" << "Pesos e &Medidas" << "";
        QTest::newRow("Cronologia") << "&Principal" << "Cronologia Bíblica" << "";
        QTest::newRow("Filmes") << "&Principal" << "Filmes bíblicos recomendados" << "";
        QTest::newRow("Salvar") << "&Principal" << "Salvar Janelas e Sair" << "";
        QTest::newRow("Sair") << "&Principal" << "&Sair" << "";
        QTest::newRow("Temas 1") << "&Temas" << "Grandes momentos" << "";
        QTest::newRow("Temas 5") << "&Temas" << "Milagres no Antigo testamento" << "";
        QTest::newRow("Mapa 2") << "&Mapas" << "O Exodo" << "";
        QTest::newRow("Mapa 10") << "&Mapas" << "Viagem de Paulo a Roma" << "";
        QTest::newRow("Foto 11") << "&Fotos" << "Local onde Cristo realizou a última ceia" << "";
        QTest::newRow("Foto 17") << "&Fotos" << "Ilha de Patmos" << "";
        QTest::newRow("Backup") << "&Backup" << "Fazer cópia das Anotações e Marca Texto" << "";
        QTest::newRow("Skin 0") << "&Skins" << "Padrão do Windows" << "";
        QTest::newRow("Skin 11") << "&Skins" << "Aleatório" << "";
        QTest::newRow("Cascata") << "&Janela" << "Em cascata" << "F2";
        QTest::newRow("Lado a lado") << "&Janela" << "Lado a lado" << "F3";
        QTest::newRow("Horizontal") << "&Janela" << "Horizontal" << "F4";
        QTest::newRow("Ícones") << "&Janela" << "Organizar ícones" << "";
        QTest::newRow("Ajuda") << "&Ajuda" << "&Ajuda do Sarvinel" << "F1";
        QTest::newRow("Atualizações") << "&Ajuda" << "&Verificar atualizações" << "";
        QTest::newRow("Suporte") << "&Ajuda" << "&Suporte" << "";
        QTest::newRow("Sobre") << "&Ajuda" << "&Sobre" << "";
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        Principal f;
        QMenu *found = nullptr;
        // The search goes through nested menus too. "&Temas" needs that: it has rows of its own
        // but is missing from the top-level titles compared below.
        for (QMenu *m : f.menuBar()->findChildren<QMenu *>()) {
            if (m->title() == menu)
                found = m;
        }
        QVERIFY2(found, qPrintable(menu));
        QAction *entry = nullptr;
        for (QAction *a : found->actions()) {
            if (a->text() == caption)
                entry = a;
        }
        // Stops the row here with the caption as message; the next line dereferences the entry.
        QVERIFY2(entry, qPrintable(caption));
        QCOMPARE(entry->shortcut().toString(), shortcut);
        const QStringList top = [&] {
            QStringList t;
            for (QAction *a : f.menuBar()->actions())
                t << a->text();
            return t;
        }();
        // Compared as a whole list, so a top-level menu that is added, removed or moved fails
        // every row.
        QCOMPARE(top, (QStringList{"&Principal", "&Mapas", "&Fotos", "&Backup", "&Skins", "&Janela", "&Ajuda"}));
    }

    void toolsOpenOnlyOnceRegistered()
    {
        Principal f;
        QVERIFY(!f.Img[2]->isEnabled());
        QVERIFY(!f.Acao(QStringLiteral("botao:2"))->isEnabled());
        // Until a window is registered for a code, the button and its action are disabled and a
        // direct call gives nullptr.
        QCOMPARE(f.AbreFerramenta(2), nullptr);
        f.RegistraJanela(2, [] { return janela("Busca"); });
        QVERIFY(f.Img[2]->isEnabled());
        QVERIFY(f.Acao(QStringLiteral("botao:2"))->isEnabled());
        f.show();
        // The tile and the action lead to the same tool, and each opens another window instead of
        // raising the one already there, hence two.
        QTest::mouseClick(f.Img[2], Qt::LeftButton);
        f.Acao(QStringLiteral("botao:2"))->trigger();
        QCOMPARE(abertas(f).count(QStringLiteral("Busca")), 2);
        // Registering code 2 enabled that tool alone; 18 still has no window.
        QCOMPARE(f.AbreFerramenta(18), nullptr);
        // The tiles are reached with Tab and open their tool on Enter or Space; a click leaves
        // the focus where it was.
        QVERIFY(f.Img[2]->focusPolicy() == Qt::TabFocus);
        QCOMPARE(f.Img[2]->accessibleName(), QStringLiteral("Busca rápida"));
        // Focus is given explicitly because the click above does not bring it. Return and Space
        // then add one window each to the two already open, which makes four.
        f.Img[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.Img[2], Qt::Key_Return);
        QTest::keyClick(f.Img[2], Qt::Key_Space);
        QCOMPARE(abertas(f).count(QStringLiteral("Busca")), 4);
    }

    // F2 cascades, F3 sets the windows side by side, F4 one above the other, and "Organizar
    // ícones" lines the minimised ones up along the bottom.
    void arrangingWindows()
    {
        Principal f;
        f.resize(1200, 800);
        for (int i = 1; i <= 3; ++i)
            f.RegistraJanela(i, [] { return janela("Janela", QSize(300, 200)); });
        // The start-up layout opens windows at the first activation. Closing them before that
        // would let it add more afterwards and upset the count of three below.
        QSignalSpy ready(&f, &Principal::PrimeiraAtivacao);
        f.show();
        QVERIFY2(ready.wait(20000), "the first activation of the frame did not happen");
        f.MdiArea()->closeAllSubWindows(); // the start-up layout
        QList<QMdiSubWindow *> subs;
        for (int i = 1; i <= 3; ++i) {
            f.AbreFerramenta(i);
            // Read again after each opening, so after the last pass the list holds all three
            // windows in the order they were opened. The tests below use these indexes because the
            // windows share one name.
            subs = f.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        }
        QCOMPARE(subs.size(), 3);
        const QSize area = f.MdiArea()->contentsRect().size();
        auto acao = [&f](const QString &caption) -> QAction * {
            for (QAction *a : f.findChildren<QAction *>()) {
                if (a->text() == caption)
                    return a;
            }
            return nullptr;
        };
        // Checked up front because the calls below dereference the result of acao() without
        // looking at it.
        for (const QString &caption : {QStringLiteral("Em cascata"), QStringLiteral("Lado a lado"),
                                       QStringLiteral("Horizontal"), QStringLiteral("Organizar ícones")})
            QVERIFY2(acao(caption), qPrintable(caption));

        acao(QStringLiteral("Em cascata"))->trigger();
        // Only the direction and evenness of the cascade are fixed: right and down, with the same
        // step from the first window to the second as from the second to the third. The distance
        // in pixels is left open.
        const QPoint step = subs[1]->pos() - subs[0]->pos();
        QVERIFY(step.x() > 0 && step.y() > 0);
        QCOMPARE(subs[2]->pos() - subs[1]->pos(), step);

        acao(QStringLiteral("Lado a lado"))->trigger();
        // The division is a whole-number one, and what is left over stays unused at the right. An
        // area 1000 wide gives three windows of 333 at x 0, 333 and 666, with one pixel free.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(subs[i]->geometry(), QRect(i * (area.width() / 3), 0, area.width() / 3, area.height()));

        acao(QStringLiteral("Horizontal"))->trigger();
        // The same rule turned by a quarter: full width, a third of the height each, the remainder
        // left at the bottom.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(subs[i]->geometry(), QRect(0, i * (area.height() / 3), area.width(), area.height() / 3));

        subs[0]->showMinimized();
        subs[2]->showMinimized();
        // Both minimised windows are moved to odd places first, so the checks below cannot pass by
        // way of positions they already had.
        subs[0]->move(400, 100);
        subs[2]->move(10, 10);
        acao(QStringLiteral("Organizar ícones"))->trigger();
        // QRect's bottom() is y plus height minus one, so a window touching the lower edge ends at
        // height minus one.
        QCOMPARE(subs[0]->geometry().bottom(), area.height() - 1);
        QCOMPARE(subs[0]->x(), 0);
        QCOMPARE(subs[2]->geometry().bottom(), area.height() - 1);
        // The second window is not minimised and takes no slot, so the third one sits directly
        // beside the first.
        QCOMPARE(subs[2]->x(), subs[0]->width());
    }

    // Each child shows its tool's face; the "Janela" menu ends with the open windows, the
    // active one checked, and choosing one activates it.
    void windowIconsAndWindowList()
    {
        Principal f;
        f.RegistraJanela(1, [] { return janela("Radudo"); });
        f.RegistraJanela(9, [] { return janela("Conta"); });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.MdiArea()->closeAllSubWindows();
        QWidget *reader = f.AbreFerramenta(1);
        QWidget *count = f.AbreFerramenta(9);
        reader->setWindowTitle(QStringLiteral("GÊNESIS 1"));
        count->setWindowTitle(QStringLiteral("Conta ocorrências"));
        // Works because the MDI subwindow is the direct parent of the widget placed in it.
        auto subOf = [](QWidget *w) { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); };
        // QIcon has no equality operator; equal cache keys show that both refer to the same icon
        // data.
        QCOMPARE(subOf(reader)->windowIcon().cacheKey(), f.Img[1]->icon().cacheKey());
        QCOMPARE(subOf(count)->windowIcon().cacheKey(), f.Img[9]->icon().cacheKey());
        // A window opened without its code still finds its face by its name.
        QMdiSubWindow *other = f.AbreJanela(janela("Radudo"));
        QCOMPARE(other->windowIcon().cacheKey(), f.Img[1]->icon().cacheKey());
        // Closed again so that the list in the menu has exactly the two windows opened by code.
        other->close();

        QMenu *menu = nullptr;
        for (QMenu *m : f.menuBar()->findChildren<QMenu *>()) {
            if (m->title() == QLatin1String("&Janela"))
                menu = m;
        }
        QVERIFY(menu);
        f.MdiArea()->setActiveSubWindow(subOf(count));
        // The window entries are made when the menu is about to show. Emitting the signal by hand
        // builds them without popping the menu up, which would need someone to close it.
        Q_EMIT menu->aboutToShow();
        QStringList titles;
        QAction *first = nullptr;
        for (QAction *a : menu->actions()) {
            // The windows' entries; "Lembrar a posição ao sair" is an option of the menu, not a window.
            if (a->isCheckable() && a->objectName() != QLatin1String("lembrarPosicao")) {
                // The check mark is folded into the text, so one comparison covers captions, order
                // and which window is active.
                titles << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
                if (!first)
                    first = a;
            }
        }
        QCOMPARE(titles, (QStringList{"&1 GÊNESIS 1", "&2 Conta ocorrências *"}));
        // The entry is triggered before the menu is rebuilt, as the pointer belongs to the current
        // set of entries.
        first->trigger();
        QCOMPARE(f.MdiArea()->activeSubWindow(), subOf(reader));
        Q_EMIT menu->aboutToShow(); // rebuilt, not added to
        int checkable = 0;
        for (QAction *a : menu->actions())
            checkable += a->isCheckable() && a->objectName() != QLatin1String("lembrarPosicao") ? 1 : 0;
        // Entries appended to the old ones would give four.
        QCOMPARE(checkable, 2);
    }

    // New windows open inside the visible area, also a second one of a kind and one opened
    // over a maximised window, which opens as a normal window.
    void newWindowsOpenInsideTheVisibleArea()
    {
        Principal f;
        f.resize(1366, 700);
        f.RegistraJanela(1, [] { return janela("Radudo", QSize(1181, 675)); });
        f.RegistraJanela(3, [] { return janela("FrmSelecionar", QSize(900, 560)); });
        QSignalSpy ready(&f, &Principal::PrimeiraAtivacao);
        f.show();
        QVERIFY2(ready.wait(20000), "the first activation of the frame did not happen");
        f.MdiArea()->closeAllSubWindows();
        // Subwindows are children of the viewport, so their geometry and this rectangle share the
        // same coordinates.
        const QRect visible = f.MdiArea()->viewport()->rect();
        auto inside = [&visible](QWidget *w) {
            auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
            return sub && visible.contains(sub->geometry());
        };
        // Repeated because each new window may be placed off from the one before; the fourth, 900
        // by 560 before fitting, must still lie wholly inside.
        for (int i = 0; i < 4; ++i) {
            QWidget *selection = f.AbreFerramenta(3);
            QVERIFY2(inside(selection), qPrintable(QString::number(i)));
        }
        // The reader asks for 1181 by 675 in a frame only 700 high that also holds the menu bar
        // and the tool strip, so this covers a window with hardly any room to spare.
        QWidget *reader = f.AbreFerramenta(1);
        QVERIFY(inside(reader));
        auto *report = qobject_cast<QMdiSubWindow *>(f.AbreFerramenta(3)->parentWidget());
        report->showMaximized();
        QWidget *fromTitle = f.AbreFerramenta(1);
        auto *sub = qobject_cast<QMdiSubWindow *>(fromTitle->parentWidget());
        QVERIFY(!sub->isMaximized());
        QVERIFY(inside(fromTitle));
    }

    void toolbarFeedback()
    {
        Principal f;
        // A registered tool is enabled and reacts to the mouse, while the factory's nullptr means
        // that the click below opens no window to cover the strip or take the focus.
        for (int i = 1; i <= 17; ++i)
            f.RegistraJanela(i, [] { return nullptr; });
        f.resize(1366, 700); // every tool on the strip
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseMove(f.Img[3]);
        QCOMPARE(f.Faces().FaceDe(3), BarraDeFerramentas::Face::Elevada);
        QTest::mousePress(f.Img[3], Qt::LeftButton);
        QCOMPARE(f.Faces().FaceDe(3), BarraDeFerramentas::Face::Pressionada);
        QTest::mouseRelease(f.Img[3], Qt::LeftButton);
        // After the release the tile goes flat although the pointer is still on it, and moving
        // within the same tile does not raise it again. Only entering another tile, as with 15
        // below, raises one.
        QCOMPARE(f.Faces().FaceDe(3), BarraDeFerramentas::Face::Nada);
        QTest::mouseMove(f.Img[3], QPoint(5, 5));
        QCOMPARE(f.Faces().FaceDe(3), BarraDeFerramentas::Face::Nada);
        QTest::mouseMove(f.Img[15]);
        QCOMPARE(f.Faces().FaceDe(15), BarraDeFerramentas::Face::Elevada);
        QCOMPARE(f.Faces().UltimoBotao(), 15);
    }

    void restoresSavedLayout_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("two readers") << "1,1," << QStringList{"Radudo", "Radudo"};
        // Reading stops at the first empty field, so the 1 after it opens nothing. The trailing
        // comma of a normal list ends it in the same way.
        QTest::newRow("empty field ends it") << "3,,1," << QStringList{"FrmSelecionar"};
        // Twelve codes open eleven windows: the rest of a longer list is dropped.
        QTest::newRow("twelve codes") << "2,2,2,2,2,2,2,2,2,2,2,2," << QStringList(11, QStringLiteral("Busca"));
        // A field that is no number and a code without a tool are skipped, and reading goes on to
        // the 4.
        QTest::newRow("unknown codes") << "x,99,4," << QStringList{"FrmDic"};
    }
    void restoresSavedLayout()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, opened);
        auto f = frame(QSize(1920, 1080), saved);
        QVERIFY2(f, "the first activation of the frame did not happen");
        QCOMPARE(abertas(*f), opened);
        QVERIFY(Globais::JanelasIniciadas);
        // The notes are prepared once per start-up, however many windows the layout opens.
        QCOMPARE(m_preparos, 1);
        // Side by side.
        const auto subs = f->MdiArea()->subWindowList(QMdiArea::CreationOrder);
        // Each window must start further right than the one created before it. Rows with a single
        // window have nothing to compare.
        for (int i = 1; i < subs.size(); ++i)
            QVERIFY(subs[i]->x() > subs[i - 1]->x());
    }

    void narrowScreenOpensOneReader()
    {
        // The saved list names three other tools, so finding only the reader shows that it is
        // passed over on this screen width.
        auto f = frame(QSize(1024, 768), QStringLiteral("2,3,4,"));
        QVERIFY2(f, "the first activation of the frame did not happen");
        QCOMPARE(abertas(*f), QStringList{QStringLiteral("Radudo")});
        // The narrow path leaves the flag as frame() set it and does not run "preparaNotas".
        QVERIFY(!Globais::JanelasIniciadas);
        QCOMPARE(m_preparos, 0);
        QCOMPARE(sub(*f, QStringLiteral("Radudo"))->width(), f->AreaDasJanelas().width());
    }

    void firstRunLayout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void firstRunLayout()
    {
        QFETCH(QSize, screen);
        // An empty FormsInit stands for a first run and selects the built-in layout.
        auto f = frame(screen, QString());
        QVERIFY2(f, "the first activation of the frame did not happen");
        // A height of exactly 768 counts as low, and a low screen does without the "Temas" window.
        const bool low = screen.height() <= 768;
        QCOMPARE(abertas(*f), low ? (QStringList{"FrmSelecionar", "FrmDic", "Radudo"})
                                  : (QStringList{"FrmSelecionar", "FrmDic", "Temas", "Radudo"}));
        QVERIFY(Globais::JanelasIniciadas);
        const int area = f->AreaDasJanelas().width();
        const int column = area / 4;
        QMdiSubWindow *reader = sub(*f, QStringLiteral("Radudo"));
        QMdiSubWindow *dictionary = sub(*f, QStringLiteral("FrmDic"));
        // The layout starts from quarters of the area. With an area 1920 wide a column is 480, so
        // the reader wants 576 and the dictionary gets 384. The reader is cut short where 576
        // would run past the right edge.
        QCOMPARE(reader->width(), qMin(qRound(column * 1.2), area - reader->x()));
        QCOMPARE(dictionary->width(), qRound(column * 0.8));
        // The dictionary shrinks from its left side. With columns of 480 its right edge stays at
        // 959, so at 384 wide it starts at x 576.
        QCOMPARE(dictionary->geometry().right(), 2 * column - 1); // its right edge stays
        if (low) {
            QCOMPARE(reader->height(), f->AreaDasJanelas().height());
            QMdiSubWindow *selection = sub(*f, QStringLiteral("FrmSelecionar"));
            // On a low screen the selection window lines up with the dictionary's left edge and
            // reaches to the end of the area.
            QCOMPARE(selection->x(), dictionary->x());
            QCOMPARE(selection->geometry().right(), area - 1);
        }
    }

    void saveWindowsAndQuit()
    {
        auto f = frame(QSize(1920, 1080), QStringLiteral("1,"));
        QVERIFY2(f, "the first activation of the frame did not happen");
        f->AbreFerramenta(5); // the maps viewer records nothing
        f->AbreFerramenta(2);
        f->AbreFerramenta(4);
        f->Acao(QStringLiteral("salvarJanelas"))->trigger();
        // Codes are written in the order the windows were opened, each followed by a comma. The
        // map window, code 5, was opened second and leaves no gap, because an empty field would
        // end the list when it is read back.
        QCOMPARE(Registro().ReadString(ChaveAplicacao(), QStringLiteral("FormsInit"), QString()), QStringLiteral("1,2,4,"));
        QVERIFY(!f->isVisible());

        // A second frame, with FormsInit written afresh, covers the case where no window with
        // something to record is left.
        auto g = frame(QSize(1920, 1080), QStringLiteral("1,"));

        QVERIFY2(g, "the first activation of the frame did not happen");
        for (QMdiSubWindow *s : g->MdiArea()->subWindowList())
            s->close();
        // Lets the events of the closing windows run before another window opens and the list is
        // saved.
        QApplication::processEvents();
        g->AbreFerramenta(5);
        g->SalvarJanelasESair();
        // The default "?" tells a stored empty text from a value that is not there; only the
        // former passes.
        QCOMPARE(Registro().ReadString(ChaveAplicacao(), QStringLiteral("FormsInit"), QStringLiteral("?")), QString());
    }

    void skins()
    {
        // The sheets are read from the program folder, so it has to be set before a skin is
        // chosen.
        PastaPrograma::Define(TestSupport::programDir());
        Principal f;
        f.EscolheSkin(3);
        QCOMPARE(qApp->styleSheet(), Skins::Folha(3));
        QCOMPARE(Registro().ReadString(ChaveAplicacao(), QStringLiteral("skin"), QString()), QStringLiteral("3"));
        QVERIFY(f.Acao(QStringLiteral("skn_3"))->isChecked());
        f.Acao(QStringLiteral("skn_11"))->trigger();
        QVERIFY(f.Acao(QStringLiteral("skn_11"))->isChecked());
        QVERIFY(!f.Acao(QStringLiteral("skn_3"))->isChecked());
        // The registry keeps the choice, 11, and not the skin that was drawn for it.
        QCOMPARE(Registro().ReadString(ChaveAplicacao(), QStringLiteral("skin"), QString()), QStringLiteral("11"));
        // The draw is not predictable, so any of the ten sheets is accepted.
        bool fromOneToTen = false;
        for (int i = 1; i <= 10; ++i)
            fromOneToTen |= qApp->styleSheet() == Skins::Folha(i);
        QVERIFY(fromOneToTen);
        // A missing file keeps the look there is.
        const QString before = qApp->styleSheet();
        PastaPrograma::Define(QStringLiteral("/nao/existe"));
        f.EscolheSkin(2);
        QCOMPARE(qApp->styleSheet(), before);
        // The menu follows the choice even though the look stayed as it was.
        QVERIFY(f.Acao(QStringLiteral("skn_2"))->isChecked());
        // The style sheet belongs to the application, not to the frame, and would otherwise carry
        // over into the tests that follow.
        qApp->setStyleSheet(QString());
    }

    void helpOpensTheDocument()
    {
        QStringList opened;
        DefineAbridorDeArquivos([&opened](const QString &path) {
            opened << path;
            return true;
        });
        // The folder is shared by the whole process and skins() points it elsewhere, so it is set
        // again here.
        PastaPrograma::Define(TestSupport::programDir());
        DefineHaProgramaPara([](const QString &) { return true; });
        // Runs on an early return from a failed check too. It is declared after opened and so is
        // destroyed before it, which removes the hook while the list it refers to still exists.
        auto restore = qScopeGuard([] {
            DefineAbridorDeArquivos({});
            DefineHaProgramaPara({});
            delete Ajuda::Janela();
        });
        Principal f;
        f.Acao(QStringLiteral("ajuda"))->trigger();
        const QString file = TestSupport::programDir() + QStringLiteral("/ajuda.html");
        QCOMPARE(opened, QStringList{file});
        QVERIFY(QFile::exists(opened.first()));
        QVERIFY(!Ajuda::Janela());

        // No browser on the desktop: the help opens in a window of the program, at the section
        // asked for.
        DefineHaProgramaPara([](const QString &) { return false; });
        f.Acao(QStringLiteral("ajuda"))->trigger();
        // Still one: with no program for the file, the opener is not called a second time.
        QCOMPARE(opened.size(), 1);
        QVERIFY(Ajuda::Janela() && Ajuda::Janela()->isVisible());
        // Fetched once and used again after the second call to Ajuda::Abre(), which relies on that
        // call reusing the open window.
        auto *text = Ajuda::Janela()->findChild<QTextBrowser *>();
        QCOMPARE(text->source(), QUrl::fromLocalFile(file));
        QVERIFY(text->toPlainText().contains(QStringLiteral("Ouvir")));
        // The menu action names no section, so the document starts at its top. That makes the
        // scrolled position after asking for "audio" a real change.
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        Ajuda::Abre(&f, QStringLiteral("audio"));
        QVERIFY(text->verticalScrollBar()->value() > 0);
        // The text position at the upper left corner of the view shows where the section landed.
        // The word has to come within the next 400 characters, since finding it anywhere in the
        // document would prove nothing about the scrolling.
        const QTextCursor top = text->cursorForPosition(QPoint(4, 4));
        QVERIFY2(text->toPlainText().mid(top.position(), 400).contains(QStringLiteral("Ouvir")),
                 qPrintable(text->toPlainText().mid(top.position(), 80)));
    }

    void promiseBoxAtStart()
    {
        // Written before the frame is built, under a different key from the one that holds
        // FormsInit and skin.
        Registro().WriteString(ChaveRadudo(), QStringLiteral("Promessas"), QStringLiteral("sim"));
        int shown = 0;
        Principal::DefineTamanhoDaTela(QSize(1920, 1080));
        Principal f;
        f.RegistraAcao(QStringLiteral("promessas"), [&shown] { ++shown; });
        f.show();
        // The action runs some time after show(), so the check is repeated while events are
        // processed until it holds or times out.
        QTRY_COMPARE(shown, 1);
        // Turned off again so that frames built later do not ask for the promise box at start.
        Registro().WriteString(ChaveRadudo(), QStringLiteral("Promessas"), QStringLiteral("não"));
    }
};

// Creates the QApplication that the widgets need and runs the private slots in the order they are
// declared. The moc output is included below because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
