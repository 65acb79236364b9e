// Sarvinel tests — the program as wired: each toolbar code opens its tool, the frame waits for
// a reader that cannot let go of its note, and a reader prints its page.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStyleOptionTitleBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include "app/Ferramentas.h"
#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "reader/Notas.h"
#include "reader/Pagina.h"
#include "reader/windows/Radudo.h"
#include "scripture/FrmBib.h"
#include "shell/BarraDeFerramentas.h"
#include "shell/Pastas.h"
#include "shell/Skins.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Apresenta.h"
#include "shell/windows/Clicavel.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/FrmExibe.h"
#include "support/Contraste.h"
#include "support/Modais.h"
#include "support/Moldura.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"

class TestFerramentas : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;

    QWidget *ultima(const Principal &f) const
    {
        const auto subs = f.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        return subs.isEmpty() ? nullptr : subs.last()->widget();
    }

    // A frame with every tool, shown at \a size with no window open.
    static bool mostraMoldura(Principal &f, const QSize &size)
    {
        RegistraFerramentas(f);
        f.resize(size);
        f.show();
        if (!QTest::qWaitForWindowExposed(&f))
            return false;
        f.MdiArea()->closeAllSubWindows();
        return true;
    }

    // One row per skin file.
    static void cadaPele()
    {
        QTest::addColumn<int>("skin");
        for (int file = 0; file <= 10; ++file)
            QTest::newRow(qPrintable(QStringLiteral("skin%1").arg(file))) << file;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!TestSupport::PreparaMoldura())
            QSKIP("the build has no Bible text");
        Mensagens::DefineGancho(&m_msgs);
        Globais::TamanhoFonte = 13;
    }
    void init() { QDir(PastaDocumentos() + QStringLiteral("Radudo")).removeRecursively(); }
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }

    // The Part's toolbar codes of the tools built so far, and the window each one opens.
    void toolbarCodeOpensItsWindow_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("window");
        QTest::newRow("Leitura da Bíblia") << 1 << "Radudo";
        QTest::newRow("Busca rápida") << 2 << "Busca";
        QTest::newRow("Localizar e selecionar textos") << 3 << "FrmSelecionar";
        QTest::newRow("Conta ocorrências") << 9 << "Conta";
    }
    void toolbarCodeOpensItsWindow()
    {
        QFETCH(int, code);
        QFETCH(QString, window);
        Principal f;
        RegistraFerramentas(f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.Img[code]->isEnabled());
        const int before = int(f.MdiArea()->subWindowList().size());
        QTest::mouseClick(f.Img[code], Qt::LeftButton);
        QCOMPARE(int(f.MdiArea()->subWindowList().size()), before + 1);
        QCOMPARE(QString::fromLatin1(ultima(f)->metaObject()->className()), window);
        // Titles in the searches open chapters in new readers.
        f.AbreCapitulo(43, 3);
        auto *reader = qobject_cast<Radudo *>(ultima(f));
        QVERIFY(reader);
        QCOMPARE(reader->Label2->text(), QStringLiteral("JOÃO 3"));
        f.MdiArea()->closeAllSubWindows();
    }

    // Every tool, to a screen reader: each button, picture button, tile and label drawn as a
    // button has a name (and a tip where it shows no text of its own), and each reading pane
    // gives its text.
    void everyToolNamesItsControls_data()
    {
        QTest::addColumn<int>("code");
        for (int code = 1; code <= BarraDeFerramentas::NumBotoes; ++code)
            QTest::addRow("%d", code) << code;
    }
    void everyToolNamesItsControls()
    {
        QFETCH(int, code);
        Principal f;
        QVERIFY(mostraMoldura(f, QSize(1366, 700)));
        QStringList faults;
        int named = 0, panes = 0;
        auto audit = [&](QWidget *tool) {
            QList<QWidget *> all = tool->findChildren<QWidget *>();
            all.prepend(tool);
            for (QWidget *c : all) {
                if (!c->isVisibleTo(tool))
                    continue;
                if (auto *pane = qobject_cast<RichTextPane *>(c)) {
                    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(pane);
                    QAccessibleTextInterface *text = a ? a->textInterface() : nullptr;
                    if (!text)
                        faults << QStringLiteral("pane %1 gives no text").arg(pane->objectName());
                    else if (text->text(0, text->characterCount()).trimmed() != pane->toPlainText().trimmed())
                        faults << QStringLiteral("pane %1 gives another text").arg(pane->objectName());
                    ++panes;
                    continue;
                }
                auto *button = qobject_cast<QAbstractButton *>(c);
                if (!button && !Clicavel::EhClicavel(c))
                    continue;
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
                const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
                auto *label = qobject_cast<QLabel *>(c);
                const QString shown = button ? button->text() : (label ? label->text() : QString());
                const QString what = QStringLiteral("%1 %2").arg(QString::fromLatin1(c->metaObject()->className()), c->objectName());
                if (name.isEmpty())
                    faults << what + QStringLiteral(": no name");
                else
                    ++named;
                if (shown.trimmed().isEmpty() && c->toolTip().isEmpty())
                    faults << what + QStringLiteral(": no tip");
                if (Clicavel::EhClicavel(c) && a && a->role() != QAccessible::Button)
                    faults << what + QStringLiteral(": not a button to screen readers");
            }
        };
        // The quiz, the word search and the promise box are modal: met as they open.
        RespondeModais<QDialog> modal([&](QDialog *d) {
            if (d->objectName() == QLatin1String("FrmNovoJogo"))
                d->reject(); // the word search's own dialog first, then the game
            else
                audit(d);
        });
        QPointer<QWidget> tool = f.AbreFerramenta(code);
        QTest::qWait(150);
        if (tool)
            audit(tool);
        if (!tool && modal.Vistos() == 0)
            QSKIP("this tool opens nothing here (it needs its data or the site)");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QVERIFY(named + panes > 0);
        if (tool && tool->isWindow())
            tool->close();
        f.MdiArea()->closeAllSubWindows();
    }

    // A reader whose note cannot be saved keeps the frame open until the user lets the note go.
    void frameWaitsForAReaderKeepingItsNote()
    {
        Principal f;
        RegistraFerramentas(f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(f.Img[1], Qt::LeftButton);
        auto *reader = qobject_cast<Radudo *>(ultima(f));
        QVERIFY(reader);
        reader->SelecionaCapitulo(2);
        QDir().mkpath(Notas::NomeNota(QStringLiteral("GÊNESIS 2"))); // cannot be written as a file
        QTest::keyClick(reader->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(reader->Rich3, QStringLiteral("O jardim"));
        m_msgs.resposta = [](const QString &) { return false; };
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QVERIFY(f.MdiArea()->subWindowList().contains(qobject_cast<QMdiSubWindow *>(reader->parentWidget())));
        m_msgs.resposta = [](const QString &) { return true; };
        QVERIFY(f.close());
    }

    // The backup advice names the folder that really holds the notes, and opens it.
    void backupOpensTheNotesFolder()
    {
        Principal f;
        RegistraFerramentas(f);
        QStringList opened;
        DefineAbridorDeArquivos([&opened](const QString &path) {
            opened << path;
            return true;
        });
        m_msgs.mostradas.clear();
        f.Acao(QStringLiteral("backup"))->trigger();
        DefineAbridorDeArquivos({});
        const QString folder = PastaDocumentos() + QStringLiteral("Radudo");
        QCOMPARE(opened, QStringList{folder});
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().contains(QStringLiteral("na pasta \"%1\"").arg(folder)),
                 qPrintable(m_msgs.mostradas.first()));
    }

    // The reader's print button prints the page as shown, here to a PDF file.
    void readerPrintsItsPage()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
        DefinePreparoDeImpressora([&pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        Radudo reader;
        reader.SelecionaLinha(43); // João
        reader.SelecionaCapitulo(3);
        QTest::mouseClick(reader.Icones[7], Qt::LeftButton);
        DefinePreparoDeImpressora({});
        QProcess text;
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(printed.startsWith(QStringLiteral("JOÃO 3")), qPrintable(printed.left(80)));
        QVERIFY(printed.contains(QStringLiteral("16 Porque Deus amou ao mundo de tal maneira")));
    }

    // Arranging never squeezes a window below its own minimum, nor a text pane below a readable
    // size: when the windows do not fit, the frame scrolls.
    void arrangingKeepsWindowsUsable_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QVector<int>>("codes");
        const QVector<int> texts{3, 1, 2, 9, 1, 3, 2, 1};
        // The heaviest: selection, reader, dictionary, prophecies, days, chronology, topics, help.
        const QVector<int> heavy{3, 1, 4, 8, 11, 16, 12, 7};
        QTest::newRow("F3") << "Lado a lado" << texts;
        QTest::newRow("F4") << "Horizontal" << texts;
        QTest::newRow("F2, heaviest") << "Em cascata" << heavy;
        QTest::newRow("F3, heaviest") << "Lado a lado" << heavy;
        QTest::newRow("F4, heaviest") << "Horizontal" << heavy;
    }
    void arrangingKeepsWindowsUsable()
    {
        QFETCH(QString, caption);
        QFETCH(QVector<int>, codes);
        Principal f;
        QVERIFY(mostraMoldura(f, QSize(1024, 700)));
        for (const int code : codes)
            f.AbreFerramenta(code);
        QAction *arrange = nullptr;
        for (QAction *a : f.findChildren<QAction *>()) {
            if (a->text() == caption)
                arrange = a;
        }
        QVERIFY(arrange);
        arrange->trigger();
        QApplication::processEvents();
        const bool sideBySide = caption == QLatin1String("Lado a lado");
        int extent = 0;
        for (QMdiSubWindow *sub : f.MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
            const QSize minimum = sub->minimumSizeHint();
            QVERIFY2(sub->width() >= minimum.width() && sub->height() >= minimum.height(),
                     qPrintable(sub->widget()->objectName()));
            for (RichTextPane *pane : sub->findChildren<RichTextPane *>()) {
                if (pane->isVisible())
                    QVERIFY2(pane->width() >= RichTextPane::MinimoUtil.width() &&
                                 pane->height() >= RichTextPane::MinimoUtil.height(),
                             qPrintable(sub->widget()->objectName()));
            }
            extent = qMax(extent, sideBySide ? sub->geometry().right() : sub->geometry().bottom());
        }
        if (caption == QLatin1String("Em cascata")) {
            // Every title bar shows: each window starts further right and down than the last,
            // and the one in front is still the active one.
            QList<QMdiSubWindow *> stack = f.MdiArea()->subWindowList(QMdiArea::StackingOrder);
            QCOMPARE(stack.size(), codes.size());
            for (int i = 1; i < stack.size(); ++i)
                QVERIFY(stack[i]->x() > stack[i - 1]->x() && stack[i]->y() >= stack[i - 1]->y() + 20);
            QCOMPARE(f.MdiArea()->activeSubWindow(), stack.last());
            QRect all;
            for (QMdiSubWindow *sub : stack)
                all |= sub->geometry();
            const QRect view = f.MdiArea()->viewport()->rect();
            QVERIFY(view.contains(all) || f.MdiArea()->horizontalScrollBar()->isVisible() ||
                    f.MdiArea()->verticalScrollBar()->isVisible());
            f.MdiArea()->closeAllSubWindows();
            return;
        }
        // Their feet (side by side) or right sides (stacked) are not under the scroll bar.
        const QRect view = f.MdiArea()->viewport()->rect();
        for (QMdiSubWindow *sub : f.MdiArea()->subWindowList())
            QVERIFY2(sideBySide ? sub->geometry().bottom() <= view.bottom() : sub->geometry().right() <= view.right(),
                     qPrintable(sub->widget()->objectName()));
        // Eight windows do not fit in 1024 × 700: they run on and the frame scrolls to them.
        QScrollBar *bar = sideBySide ? f.MdiArea()->horizontalScrollBar() : f.MdiArea()->verticalScrollBar();
        QVERIFY(extent >= (sideBySide ? f.MdiArea()->viewport()->width() : f.MdiArea()->viewport()->height()));
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        f.MdiArea()->closeAllSubWindows();
    }

    // A pop-up opened from a maximised window leaves it maximised behind it, and gives it back
    // maximised and active when it closes.
    void popupKeepsTheCallerMaximised()
    {
        Principal f;
        RegistraFerramentas(f);
        f.resize(1024, 700);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.MdiArea()->closeAllSubWindows();
        f.AbreFerramenta(3);
        QWidget *dicWidget = f.AbreFerramenta(4);
        auto *dic = qobject_cast<QMdiSubWindow *>(dicWidget->parentWidget());
        QVERIFY(dic);
        dic->showMaximized();
        f.MdiArea()->setActiveSubWindow(dic);
        QVERIFY(dic->isMaximized());
        FrmExibe *popup = FrmExibe::Mostra(dicWidget, QStringLiteral("At.5:1-5"),
                                           QStringLiteral("Atos 5:1-5\r\n\r\n1 Porém um certo homem chamado Ananias"));
        auto *sub = qobject_cast<QMdiSubWindow *>(popup->parentWidget());
        QVERIFY(sub && sub->isVisible() && !sub->isMaximized());
        QVERIFY(dic->isMaximized());
        QCOMPARE(f.MdiArea()->activeSubWindow(), sub);
        QVERIFY(f.MdiArea()->viewport()->rect().contains(sub->geometry()));
        QCOMPARE(f.MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), sub);
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!FrmExibe::Aberto());
        QTRY_COMPARE(f.MdiArea()->activeSubWindow(), dic);
        QVERIFY(dic->isMaximized());
        // Other windows still follow the maximised one, as before.
        QVERIFY(!f.MdiArea()->testOption(QMdiArea::DontMaximizeSubWindowOnActivation));
        f.MdiArea()->closeAllSubWindows();
    }

    // Choosing a window past the frame's edge in the "Janela" menu scrolls it into view.
    void windowMenuScrollsToTheWindow()
    {
        Principal f;
        QVERIFY(mostraMoldura(f, QSize(1024, 700)));
        for (const int code : {3, 1, 4, 8, 11, 16})
            f.AbreFerramenta(code);
        f.LadoALado();
        QApplication::processEvents();
        QMdiSubWindow *last = f.MdiArea()->subWindowList(QMdiArea::CreationOrder).last();
        QVERIFY(!f.MdiArea()->viewport()->rect().contains(last->geometry()));
        QMenu *janela = nullptr;
        for (QAction *a : f.menuBar()->actions()) {
            if (a->text() == QLatin1String("&Janela"))
                janela = a->menu();
        }
        QVERIFY(janela);
        Q_EMIT janela->aboutToShow();
        QAction *entry = nullptr;
        for (QAction *a : janela->actions()) {
            if (a->text().endsWith(last->windowTitle()))
                entry = a;
        }
        QVERIFY(entry);
        entry->trigger();
        QApplication::processEvents();
        QCOMPARE(f.MdiArea()->activeSubWindow(), last);
        const QRect view = f.MdiArea()->viewport()->rect();
        QVERIFY2(view.contains(last->geometry()) || (last->x() == 0 && last->width() > view.width()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4").arg(last->x()).arg(last->y()).arg(last->width()).arg(last->height())));
        f.MdiArea()->closeAllSubWindows();
    }

    // The download strip takes room from the windows' area: windows that filled it are fitted
    // again, their foot (and status bar) in view; hidden again, nothing is lost.
    void downloadStripRefitsTheWindows()
    {
        Principal f;
        QVERIFY(mostraMoldura(f, QSize(1366, 700)));
        for (const int code : {1, 3})
            f.AbreFerramenta(code);
        f.LadoALado();
        QApplication::processEvents();
        const int before = f.AreaDasJanelas().height();
        f.Picture2->show();
        QTRY_VERIFY(f.AreaDasJanelas().height() < before);
        QApplication::processEvents();
        const QRect view = f.MdiArea()->viewport()->rect();
        for (QMdiSubWindow *sub : f.MdiArea()->subWindowList()) {
            QVERIFY2(view.contains(sub->geometry()), qPrintable(sub->widget()->objectName()));
            QVERIFY(sub->height() >= sub->minimumSizeHint().height());
        }
        QVERIFY(!f.MdiArea()->verticalScrollBar()->isVisible());
        f.Picture2->hide();
        f.MdiArea()->closeAllSubWindows();
    }

    // After a pop-up, a child window or a dialog closes, the window the user was in is the
    // active one again, never whichever opened first.
    void closingGivesBackTheWindowBefore()
    {
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        Principal f;
        RegistraFerramentas(f);
        f.resize(1366, 700);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.MdiArea()->closeAllSubWindows();
        auto subOf = [](QWidget *w) { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); };
        QMdiSubWindow *selection = subOf(f.AbreFerramenta(3));
        QMdiSubWindow *reader = subOf(f.AbreFerramenta(1));
        QWidget *dicWidget = f.AbreFerramenta(4);
        QMdiSubWindow *dic = subOf(dicWidget);
        QVERIFY(selection && reader && dic);
        QTest::qWait(400); // the reader's own start-up timers have run

        // A pop-up closed by Esc.
        f.MdiArea()->setActiveSubWindow(dic);
        FrmExibe *popup = FrmExibe::Mostra(dicWidget, QStringLiteral("Gn.1:1"), QStringLiteral("Gênesis 1:1\r\n\r\n1 No princípio"));
        QCOMPARE(f.MdiArea()->activeSubWindow(), subOf(popup));
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!FrmExibe::Aberto());
        QTRY_VERIFY2(f.MdiArea()->activeSubWindow() == dic,
                     qPrintable(f.MdiArea()->activeSubWindow() ? f.MdiArea()->activeSubWindow()->widget()->objectName() : QStringLiteral("none")));

        // A child window closed: the one used before it.
        f.MdiArea()->setActiveSubWindow(reader);
        f.MdiArea()->setActiveSubWindow(dic);
        dic->close();
        QTRY_COMPARE(f.MdiArea()->activeSubWindow(), reader);

        // A modal dialog of the frame.
        QTimer::singleShot(50, &f, [&f] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->accept();
        });
        QDialog dialog(&f);
        dialog.exec();
        QCOMPARE(f.MdiArea()->activeSubWindow(), reader);
        QVERIFY(f.MdiArea()->activeSubWindow() != selection);
        f.MdiArea()->closeAllSubWindows();
    }

    // On a narrow screen the frame fits: the tools it has no room for fold into "»", whose
    // menu opens them; wide again, every button is back on the strip.
    void narrowFrameFoldsTheTools_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("800") << 800;
        QTest::newRow("1024") << 1024;
        QTest::newRow("1366") << 1366;
    }
    void narrowFrameFoldsTheTools()
    {
        QFETCH(int, width);
        Principal f;
        RegistraFerramentas(f);
        QVERIFY2(f.minimumSizeHint().width() <= 800, qPrintable(QString::number(f.minimumSizeHint().width())));
        f.resize(width, 700);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QApplication::processEvents();
        QCOMPARE(f.width(), width);
        QSet<int> reachable;
        for (int code = 1; code <= BarraDeFerramentas::NumBotoes; ++code) {
            QToolButton *b = f.Img[code];
            if (b->isVisible()) {
                QVERIFY2(f.ToolBar->rect().contains(QRect(b->mapTo(f.ToolBar, QPoint(0, 0)), b->size())), qPrintable(b->toolTip()));
                reachable.insert(code);
            }
        }
        QVERIFY(f.BotaoMais->isVisible() == (reachable.size() < BarraDeFerramentas::NumBotoes));
        for (QAction *a : f.BotaoMais->menu()->actions()) {
            const int code = a->objectName().section(u':', 1).toInt();
            QVERIFY(!reachable.contains(code));
            reachable.insert(code);
        }
        QCOMPARE(reachable.size(), BarraDeFerramentas::NumBotoes);
        if (f.BotaoMais->isVisible()) {
            QVERIFY(f.ToolBar->rect().contains(f.BotaoMais->geometry()));
            // A folded tool opens from the menu.
            QAction *last = f.BotaoMais->menu()->actions().last();
            const int before = int(f.MdiArea()->subWindowList().size());
            const int code = last->objectName().section(u':', 1).toInt();
            if (code != 10 && code != 14 && code != 15) { // the modal games and the promise box
                last->trigger();
                QVERIFY(f.MdiArea()->subWindowList().size() > before);
            }
        }
        f.MdiArea()->closeAllSubWindows();
    }

    // The first start at the usual screen sizes: every window inside the frame, no scroll bar.
    void firstRunLayoutFitsTheFrame_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void firstRunLayoutFitsTheFrame()
    {
        QFETCH(QSize, screen);
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("FormsInit"), QString());
        Principal::DefineTamanhoDaTela(screen);
        Globais::JanelasIniciadas = false;
        Principal f;
        RegistraFerramentas(f);
        f.resize(screen.width(), screen.height() - 40);
        QSignalSpy ready(&f, &Principal::PrimeiraAtivacao);
        f.show();
        QVERIFY(ready.wait(20000));
        QApplication::processEvents();
        const QRect visible = f.MdiArea()->viewport()->rect();
        const auto subs = f.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        QVERIFY(!subs.isEmpty());
        // Each window at least its minimum: the dictionary's entry never squeezed beside its list.
        for (QMdiSubWindow *sub : subs) {
            const QSize minimum = sub->minimumSizeHint();
            QVERIFY2(sub->width() >= minimum.width() && sub->height() >= minimum.height(),
                     qPrintable(QStringLiteral("%1 %2x%3 below %4x%5").arg(sub->widget()->objectName()).arg(sub->width())
                                    .arg(sub->height()).arg(minimum.width()).arg(minimum.height())));
            if (auto *entry = sub->widget()->findChild<RichTextPane *>(QStringLiteral("RichTextBox1")); entry && sub->widget()->objectName() == QLatin1String("FrmDic"))
                QVERIFY2(entry->width() >= entry->fontMetrics().averageCharWidth() * 40, qPrintable(QString::number(entry->width())));
        }
        for (QMdiSubWindow *sub : subs)
            QVERIFY2(visible.contains(sub->geometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(sub->widget()->objectName())
                                    .arg(sub->x())
                                    .arg(sub->y())
                                    .arg(sub->width())
                                    .arg(sub->height())
                                    .arg(visible.width())
                                    .arg(visible.height())));
        QVERIFY(!f.MdiArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!f.MdiArea()->verticalScrollBar()->isVisible());
        f.MdiArea()->closeAllSubWindows();
        Principal::DefineTamanhoDaTela(QSize());
    }

    // Every window of the program is legible under every skin: each label's text stands out from
    // what is behind it (WCAG 4.5), as do the menu bar's entries, the child windows' title
    // buttons and a menu's check mark (3, as for any glyph); a dark skin darkens the toolbar too.
    void everyWindowIsLegibleUnderEverySkin_data() { cadaPele(); }
    void everyWindowIsLegibleUnderEverySkin()
    {
        QFETCH(int, skin);
        const QString sheet = Skins::Folha(skin);
        QVERIFY(!sheet.isNull());
        qApp->setStyleSheet(sheet);
        auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        Principal f;
        QVERIFY(mostraMoldura(f, QSize(1366, 728)));
        QStringList faults;
        for (int code = 1; code <= BarraDeFerramentas::NumBotoes; ++code) {
            if (code == 10 || code == 14 || code == 15)
                continue; // the quiz, the promise box and the word search are modal; their own tests read them
            QWidget *w = f.AbreFerramenta(code);
            if (!w)
                continue;
            auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
            sub->resize(900, 600);
            QApplication::processEvents();
            // As the frame shows it: the child window paints what is behind the tool.
            const QImage image = sub->grab().toImage();
            for (QLabel *label : w->findChildren<QLabel *>()) {
                if (!label->isVisibleTo(w) || label->text().trimmed().isEmpty() || label->width() < 4)
                    continue;
                const QRect r(label->mapTo(sub, QPoint(0, 0)), label->size());
                const double ratio = TestSupport::ContrasteDaRegiao(image, r);
                if (ratio < 4.5)
                    faults << QStringLiteral("%1.%2 %3").arg(w->objectName(), label->objectName()).arg(ratio, 0, 'f', 2);
            }
            // The title bar's buttons, at its right end.
            QStyleOptionTitleBar option;
            option.initFrom(sub);
            const int bar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
            const double buttons = TestSupport::ContrasteDaRegiao(image, QRect(sub->width() - 3 * bar, 0, 3 * bar, bar));
            if (buttons < 4.5)
                faults << QStringLiteral("%1 title buttons %2").arg(w->objectName()).arg(buttons, 0, 'f', 2);
            // The same window behind another one: an inactive title bar keeps its buttons visible.
            auto *other = new QWidget;
            other->setMinimumSize(100, 100);
            QMdiSubWindow *front = f.MdiArea()->addSubWindow(other);
            front->setGeometry(sub->width() + 10, 0, 200, 200);
            front->show();
            f.MdiArea()->setActiveSubWindow(front);
            QApplication::processEvents();
            QVERIFY(f.MdiArea()->activeSubWindow() != sub);
            const double inactive = TestSupport::ContrasteDaRegiao(sub->grab().toImage(), QRect(sub->width() - 3 * bar, 0, 3 * bar, bar));
            if (inactive < 4.5)
                faults << QStringLiteral("%1 inactive title buttons %2").arg(w->objectName()).arg(inactive, 0, 'f', 2);
            front->close();
            delete front;
            sub->close();
        }
        const double menuBar = TestSupport::ContrasteDaRegiao(f.menuBar()->grab().toImage(), f.menuBar()->rect());
        if (menuBar < 4.5)
            faults << QStringLiteral("menu bar %1").arg(menuBar, 0, 'f', 2);
        QMenu menu;
        QAction *checked = menu.addAction(QStringLiteral("Aparencia 3"));
        checked->setCheckable(true);
        checked->setChecked(true);
        menu.adjustSize();
        const QRect mark(0, 0, menu.actionGeometry(checked).height() + 4, menu.actionGeometry(checked).height());
        const double markRatio = TestSupport::ContrasteDaRegiao(menu.grab().toImage(), mark.translated(menu.actionGeometry(checked).topLeft()));
        if (markRatio < 3)
            faults << QStringLiteral("check mark %1").arg(markRatio, 0, 'f', 2);
        // A dark frame has a dark toolbar, not the toolkit's light one.
        QDialog plain;
        plain.resize(100, 100);
        const double frameLight = TestSupport::Luminancia(TestSupport::CorDeFundo(plain.grab().toImage(), plain.rect()));
        const double toolbarLight = TestSupport::Luminancia(TestSupport::CorDeFundo(f.ToolBar->grab().toImage(), f.ToolBar->rect()));
        if (frameLight < 0.2 && toolbarLight > 0.4)
            faults << QStringLiteral("light toolbar in a dark frame");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Under a dark desktop, with the skin that follows it or any other, every reading pane is
    // legible: its default text follows the pane, no coloured run fades into its background, and
    // the text keeps its own colours in the content (and so in notes, copies and print).
    void panesLegibleUnderADarkPalette_data() { cadaPele(); }
    void panesLegibleUnderADarkPalette()
    {
        QFETCH(int, skin);
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Highlight, QColor(0x3D, 0x6E, 0xB4));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(dark);
        qApp->setStyleSheet(Skins::Folha(skin));
        auto restore = qScopeGuard([before] {
            qApp->setStyleSheet(QString());
            QApplication::setPalette(before);
        });
        Principal f;
        QVERIFY(mostraMoldura(f, QSize(1366, 728)));
        f.AbreCapitulo(1, 1); // a chapter: titles, verse numbers and text in their colours
        for (const int code : {2, 4, 8, 12})
            f.AbreFerramenta(code);
        QApplication::processEvents();
        QStringList faults;
        int checked = 0;
        for (QMdiSubWindow *sub : f.MdiArea()->subWindowList()) {
            sub->resize(900, 600);
            QApplication::processEvents();
            for (RichTextPane *pane : sub->findChildren<RichTextPane *>()) {
                if (!pane->isVisibleTo(sub) || pane->toPlainText().trimmed().isEmpty() || pane->viewport()->height() < 20)
                    continue;
                ++checked;
                const QString where = QStringLiteral("%1.%2").arg(sub->widget()->objectName(), pane->objectName());
                const QImage shown = pane->viewport()->grab().toImage();
                const QRgb background = TestSupport::CorDeFundo(shown, shown.rect());
                const double ratio = TestSupport::ContrasteDaRegiao(shown, shown.rect());
                if (ratio < 4.5)
                    faults << QStringLiteral("%1 %2").arg(where).arg(ratio, 0, 'f', 2);
                // Every run's colour against what it is painted on.
                const QColor defaultText = pane->palette().color(QPalette::Text);
                for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
                    for (auto it = b.begin(); !it.atEnd(); ++it) {
                        const QTextCharFormat format = it.fragment().charFormat();
                        if (it.fragment().text().trimmed().isEmpty() || format.background().style() != Qt::NoBrush)
                            continue;
                        const QColor text = format.foreground().style() == Qt::NoBrush ? defaultText : format.foreground().color();
                        const double run = TestSupport::Contraste(text.rgb(), background);
                        if (run < 4.5) {
                            faults << QStringLiteral("%1 \"%2\" %3").arg(where, it.fragment().text().left(20)).arg(run, 0, 'f', 2);
                            break;
                        }
                    }
                }
            }
        }
        QVERIFY(checked >= 4);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The content keeps its own colours: the reader's page is what it always was.
        auto *reader = f.findChild<Radudo *>();
        QVERIFY(reader);
        const StyledText &page = reader->RichTextBox2->Conteudo();
        QCOMPARE(page.FormatAt(page.Text().indexOf(QStringLiteral("No princípio"))).cor, Pagina::CorTexto);
        f.MdiArea()->closeAllSubWindows();
    }

    // Switching skins changes borders and paddings, never the layout: no scroll bar appears.
    void switchingSkinsAddsNoScrollBar()
    {
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("FormsInit"), QString());
        Principal::DefineTamanhoDaTela(QSize(1366, 768));
        Globais::JanelasIniciadas = false;
        Principal f;
        RegistraFerramentas(f);
        f.resize(1366, 728);
        QSignalSpy ready(&f, &Principal::PrimeiraAtivacao);
        f.show();
        QVERIFY(ready.wait(20000));
        auto restore = qScopeGuard([] {
            qApp->setStyleSheet(QString());
            Principal::DefineTamanhoDaTela(QSize());
        });
        for (int entry = 0; entry <= 10; ++entry) {
            f.EscolheSkin(entry);
            QApplication::processEvents();
            QApplication::processEvents();
            QVERIFY2(!f.MdiArea()->horizontalScrollBar()->isVisible() && !f.MdiArea()->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("skin %1").arg(entry)));
        }
        f.MdiArea()->closeAllSubWindows();
    }
};

QTEST_MAIN(TestFerramentas)
#include "tst_ferramentas.moc"
