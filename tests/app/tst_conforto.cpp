// Sarvinel tests — reading comfort in the windows: reopening where the user left off, the zoom
// of every text pane, a reader's back and forward, and copying verses with their reference.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "app/Ferramentas.h"
#include "common/Globais.h"
#include "reader/windows/Radudo.h"
#include "scripture/Passagem.h"
#include "search/windows/Busca.h"
#include "search/windows/Conta.h"
#include "search/windows/FrmSelecionar.h"
#include "shell/PosicaoDasJanelas.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "study/windows/FrmDic.h"
#include "study/windows/FrmExibe.h"
#include "support/Moldura.h"
#include "support/Roda.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"
#include "topics/windows/Temas.h"

namespace {

// Drives real windows through their controls, keys and mouse, then compares what they show. The
// tests about reopening and history start a whole frame through inicia and find its windows with
// janela and sub; the zoom and pop-up tests build their window alone. Settings, the saved layout
// file and the values in Globais outlive a window and are shared by the tests, so init() puts the
// relevant ones back before each data row. A test that starts a second frame must clear
// Globais::JanelasIniciadas itself.
template <typename T>
T *janela(const Principal &f, int n = 0)
{
    // Counts windows of type T alone, in the order they were created, so n = 1 is the second T
    // whatever else is open between them.
    int seen = 0;
    for (QMdiSubWindow *sub : f.MdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (auto *w = qobject_cast<T *>(sub->widget()); w && seen++ == n)
            return w;
    return nullptr;
}

QMdiSubWindow *sub(QWidget *w)
{
    // A window placed in the MDI area has its frame as parent; the result is null for one that
    // stands alone.
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}

// A long styled page: numbered lines, each a paragraph.
StyledText paginaLonga()
{
    // Paragraph numbers start at 0 and the text at 1, so block 30 is the line that begins with 31.
    StyledText t;
    QString text;
    for (int i = 1; i <= 120; ++i)
        text += QStringLiteral("%1 linha de texto para rolar\r\n").arg(i);
    t.SetText(text);
    return t;
}

} // namespace

class TestConforto : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;
    const QSize m_tela{1366, 768};

    // A frame with every tool, its start-up layout built.
    bool inicia(Principal &f)
    {
        // The tools are registered before the frame is shown, since the start-up layout opens
        // windows by tool code.
        RegistraFerramentas(f);
        f.resize(1300, 720);
        // wait() counts signals that arrive after it starts, so it returns false if none comes
        // within 20 seconds.
        QSignalSpy ready(&f, &Principal::PrimeiraAtivacao);
        f.show();
        return ready.wait(20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here, in initTestCase, skips all the tests of the class.
        if (!TestSupport::PreparaMoldura())
            QSKIP("the build has no Bible text");
        Mensagens::DefineGancho(&m_msgs);
        // The same size is given on every machine, so the layout does not follow the screen the
        // tests run on.
        Principal::DefineTamanhoDaTela(m_tela);
    }
    // Qt Test runs this before each test and each of its data rows.
    void init()
    {
        Globais::TamanhoFonte = 13;
        // Lets the next frame build its start-up layout again; the flag belongs to the process,
        // not to the frame.
        Globais::JanelasIniciadas = false;
        QFile::remove(PosicaoDasJanelas::Arquivo());
        // Set again each time because normalCloseForgetsWhenCleared switches it off.
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("LembrarPosicao"), QStringLiteral("1"));
    }
    // The hook is a member of this object, so it is taken out before the object goes away.
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }

    // Save, then a new frame: each kind of window comes back in its place, showing what it
    // showed, its results computed again.
    void reopensWhereLeft_data()
    {
        // The rows name the window's class, which is also its object name, and one of the two ways
        // out of the frame, as both have to save the layout.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("byMenu"); // "Salvar Janelas e Sair", or a normal close
        QTest::newRow("reader") << "Radudo" << true;
        QTest::newRow("reader, normal close") << "Radudo" << false;
        QTest::newRow("quick search") << "Busca" << true;
        QTest::newRow("verse selection") << "FrmSelecionar" << false;
        QTest::newRow("dictionary") << "FrmDic" << true;
    }
    void reopensWhereLeft()
    {
        QFETCH(QString, kind);
        QFETCH(bool, byMenu);
        QRect place(10, 30, 760, 520);
        QString shown;
        int top = 0;
        {
            Principal f;
            QVERIFY(inicia(f));
            f.MdiArea()->closeAllSubWindows();
            // A kind not named in the chain falls to code 4, the dictionary.
            const int code = kind == "Radudo" ? 1 : kind == "Busca" ? 2 : kind == "FrmSelecionar" ? 3 : kind == "Conta" ? 9 : 4;
            QWidget *w = f.AbreFerramenta(code);
            // Created second and activated last, so the window in front is not the one under test:
            // creation order and active window are checked separately.
            Radudo *other = Radudo::Novo(&f); // a second window, in front at the end
            QApplication::processEvents();
            if (kind == "Radudo") {
                auto *r = static_cast<Radudo *>(w);
                r->SelecionaLinha(43); // João
                r->SelecionaCapitulo(3);
                // Placed before scrolling, because a new width wraps the lines anew and could
                // change the paragraph at the top.
                sub(r)->setGeometry(place);
                QApplication::processEvents();
                r->RichTextBox2->RolaAteBloco(20);
                // Read back from the pane instead of taking 20 for granted. It has to be above 0,
                // or a page reopened at its beginning would pass as well.
                top = r->RichTextBox2->BlocoNoTopo();
                QVERIFY(top > 0);
                shown = r->Label2->text();
            } else if (kind == "Busca") {
                auto *b = static_cast<Busca *>(w);
                b->Text1->setText(QStringLiteral("amor"));
                b->Check1->setChecked(true);
                // Pressed three times, so the label noted below belongs to a search already
                // continued. The reopened window has to arrive at the same point, not just at the
                // first press.
                b->Command1->click();
                b->Command1->click();
                b->Command1->click();
                shown = b->Label2->text();
            } else if (kind == "FrmSelecionar") {
                auto *s = static_cast<FrmSelecionar *>(w);
                s->Text1->setText(QStringLiteral("Filadélfia"));
                s->Pesquisar();
                shown = s->RichTextBox1->Text();
                // Makes sure the search found something; two empty panes would compare equal
                // later.
                QVERIFY(shown.contains(QStringLiteral("Filadélfia")));
            } else if (kind == "Conta") {
                auto *c = static_cast<Conta *>(w);
                c->Text1->setText(QStringLiteral("Belém"));
                c->Check1->setChecked(false);
                c->Contar();
                shown = c->Label8->text() + c->Label5->text();
            } else {
                // Setting the text is enough: the entry is read from the pane with no button
                // pressed.
                static_cast<FrmDic *>(w)->Text1->setText(QStringLiteral("Abraão"));
                shown = static_cast<FrmDic *>(w)->RichTextBox1->Text();
            }
            // Never less than the window's minimum; a fixed window keeps its own size.
            place.setSize(place.size().expandedTo(sub(w)->minimumSizeHint()));
            // The reader was placed above, before its scroll was noted, and is not resized again
            // here.
            if (kind != "Radudo" && kind != "Conta")
                sub(w)->setGeometry(place);
            QApplication::processEvents();
            // What the frame really gave is what must come back, so the expected place is read
            // from the window.
            place = sub(w)->geometry();
            f.MdiArea()->setActiveSubWindow(sub(other));
            QApplication::processEvents();
            if (byMenu)
                f.SalvarJanelasESair();
            else
                f.close();
        }
        // The first frame is gone at the end of the block above. Without this line the second
        // would take the start-up layout for already built.
        Globais::JanelasIniciadas = false;
        Principal f;
        QVERIFY(inicia(f));
        QApplication::processEvents();
        QCOMPARE(f.MdiArea()->subWindowList().size(), 2);
        // The window under test was created first and must come back first.
        QWidget *w = f.MdiArea()->subWindowList(QMdiArea::CreationOrder).first()->widget();
        QCOMPARE(w->objectName(), kind);
        QCOMPARE(sub(w)->geometry(), place); // not tiled
        // The last one created is the second reader, which was active when the frame closed.
        QCOMPARE(f.MdiArea()->currentSubWindow(), f.MdiArea()->subWindowList(QMdiArea::CreationOrder).last());
        if (kind == "Radudo") {
            auto *r = static_cast<Radudo *>(w);
            QCOMPARE(r->Label2->text(), shown);
            QCOMPARE(r->RichTextBox2->BlocoNoTopo(), top);
            QVERIFY(!r->Voltar()); // the history starts at the reopened page
        } else if (kind == "Busca") {
            auto *b = static_cast<Busca *>(w);
            QCOMPARE(b->Text1->text(), QStringLiteral("amor"));
            QVERIFY(b->Check1->isChecked());
            // The label is compared with the one noted before closing, and the caption below shows
            // that the search can go on from there.
            QCOMPARE(b->Label2->text(), shown);
            QCOMPARE(b->Command1->text(), QStringLiteral("Continua Busca (Novo)"));
        } else if (kind == "FrmSelecionar") {
            QCOMPARE(static_cast<FrmSelecionar *>(w)->RichTextBox1->Text(), shown);
        } else if (kind == "Conta") {
            auto *c = static_cast<Conta *>(w);
            QCOMPARE(c->Text1->text(), QStringLiteral("Belém"));
            QVERIFY(!c->Check1->isChecked());
            QCOMPARE(c->Label8->text() + c->Label5->text(), shown);
        } else {
            QCOMPARE(static_cast<FrmDic *>(w)->Text1->text(), QStringLiteral("Abraão"));
            QCOMPARE(static_cast<FrmDic *>(w)->RichTextBox1->Text(), shown);
        }
        f.MdiArea()->closeAllSubWindows();
    }

    // Cleared, "Lembrar a posição ao sair" leaves the layout saved before.
    void normalCloseForgetsWhenCleared()
    {
        // A layout known beforehand, with the dictionary alone. It serves as the mark to look for
        // at the end.
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("FormsInit"), QStringLiteral("4,"));
        {
            Principal f;
            QVERIFY(inicia(f));
            QAction *remember = f.Acao(QStringLiteral("lembrarPosicao"));
            QVERIFY(remember && remember->isCheckable() && remember->isChecked());
            QCOMPARE(remember->text(), QStringLiteral("Lembrar a posição ao sair"));
            // The action starts checked, as the line above verifies, so one trigger clears it.
            remember->trigger();
            QVERIFY(!f.LembraPosicao());
            // Opens a window the stored layout does not have, so saving on close would change "4,"
            // and be noticed.
            Radudo::Novo(&f);
            f.close();
        }
        QCOMPARE(Registro().ReadString(ChaveAplicacao(), QStringLiteral("FormsInit"), QString()), QStringLiteral("4,"));
        // init() removed the file, so its absence shows that closing wrote none.
        QVERIFY(!QFile::exists(PosicaoDasJanelas::Arquivo()));
    }

    // A damaged state file is ignored: the windows of "FormsInit" still open, tiled, and the
    // other settings are untouched. A state past the screen is brought back onto it.
    void damagedAndOffScreenState_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("used");
        // Fails in two ways: a geometry that is no set of numbers, and closing bytes that are not
        // valid UTF-8.
        QTest::newRow("damaged") << QByteArray("[moldura]\r\nversao=1\r\ngeometria=x\r\n\xff\xfe") << false;
        // Well formed, but it describes a window of code 4 while the test sets "FormsInit" to code
        // 1. The two disagree, so the file is expected to be left aside.
        QTest::newRow("other windows") << QByteArray("[moldura]\r\nversao=1\r\ngeometria=0,0,800,600\r\nmaximizada=1\r\n"
                                                     "ativa=-1\r\njanelas=1\r\n[janela1]\r\ncodigo=4\r\n"
                                                     "geometria=0,0,400,300\r\nestado=normal\r\n")
                                       << false;
        // Its window code agrees with "FormsInit", so it is used. Both rectangles start beyond the
        // screen, and v_indice=2 is the index looked for in Combo1.
        QTest::newRow("off the screen") << QByteArray("[moldura]\r\nversao=1\r\ngeometria=9000,8000,5000,4000\r\n"
                                                      "maximizada=0\r\nativa=0\r\njanelas=1\r\n[janela1]\r\ncodigo=1\r\n"
                                                      "geometria=7000,6000,700,500\r\nestado=normal\r\nv_linha=0\r\n"
                                                      "v_indice=2\r\n")
                                        << true;
    }
    void damagedAndOffScreenState()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, used);
        // Written before the frame is created, because the start-up layout reads it.
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("FormsInit"), QStringLiteral("1,"));
        // Has nothing to do with the layout; it is read again below to show that a damaged file
        // does not spoil other settings.
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("FB"), QStringLiteral("15aa"));
        TestSupport::writeFile(PosicaoDasJanelas::Arquivo(), file);
        Principal f;
        QVERIFY(inicia(f));
        QApplication::processEvents();
        auto *r = janela<Radudo>(f);
        QVERIFY(r);
        QCOMPARE(f.MdiArea()->subWindowList().size(), 1);
        QCOMPARE(Registro().ReadString(ChaveAplicacao(), QStringLiteral("FB"), QString()), QStringLiteral("15aa"));
        // Frames inside the MDI area are placed relative to its viewport, so this rectangle and
        // theirs can be compared directly.
        const QRect area = f.MdiArea()->viewport()->rect();
        QVERIFY2(area.contains(sub(r)->geometry()), qPrintable(QStringLiteral("%1,%2").arg(sub(r)->x()).arg(sub(r)->y())));
        if (used) {
            QCOMPARE(r->Combo1->currentIndex(), 2);
            // The stored 700 by 500 fits, so the window was moved and not shrunk.
            QCOMPARE(sub(r)->size(), QSize(700, 500));
            const QRect screen = f.screen()->availableGeometry();
            // The stored 5000 by 4000 is larger than usual screens, so either a frame brought
            // inside or a maximised one is accepted.
            QVERIFY(screen.contains(f.geometry()) || f.isMaximized());
        } else {
            QCOMPARE(r->Combo1->currentIndex(), 0); // Gênesis' introduction, tiled as before
            // A single tiled window fills the whole area.
            QCOMPARE(sub(r)->geometry().size(), area.size());
        }
        f.MdiArea()->closeAllSubWindows();
    }

    // Ctrl+= / Ctrl+- / Ctrl+0 and Ctrl+wheel in each kind of pane; the paragraph at the top stays
    // there, and the next window of the kind opens at the zoom last chosen.
    void zoomInEveryPane_data()
    {
        // Each kind serves twice: it chooses the window to build and ends the name of the setting
        // that stores its zoom.
        QTest::addColumn<QString>("kind");
        QTest::newRow("quick search") << "Busca";
        QTest::newRow("verse selection") << "FrmSelecionar";
        QTest::newRow("dictionary") << "FrmDic";
        QTest::newRow("readings") << "Temas";
        QTest::newRow("pop-up") << "FrmExibe";
    }
    void zoomInEveryPane()
    {
        QFETCH(QString, kind);
        // Starts from no zoom, whatever an earlier run or row stored.
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("Zoom") + kind, QStringLiteral("0"));
        auto cria = [&kind]() -> QWidget * {
            if (kind == "Busca")
                return new Busca;
            if (kind == "FrmSelecionar")
                return new FrmSelecionar;
            if (kind == "FrmDic")
                return new FrmDic;
            if (kind == "Temas")
                return new Temas;
            return new FrmExibe;
        };
        // The pane's object name differs between windows: RichTextBox1 is tried first, then Rich1,
        // the one Temas has.
        auto painel = [](QWidget *w) {
            auto *p = w->findChild<RichTextPane *>(QStringLiteral("RichTextBox1"));
            return p ? p : w->findChild<RichTextPane *>(QStringLiteral("Rich1"));
        };
        std::unique_ptr<QWidget> w(cria());
        // Lifts the windows' own size limits, so each of them can take the 700 by 400 asked for
        // below and the page is sure to need scrolling.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->resize(700, 400);
        w->show();
        // Key presses reach the pane as they would for a user once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        RichTextPane *pane = painel(w.get());
        QVERIFY(pane);
        pane->Mostra(paginaLonga());
        pane->setFocus();
        pane->RolaAteBloco(30);
        // The size as drawn before any zoom, taken from the paragraph at the top; the check after
        // two steps is made against it.
        const double base = pane->document()->findBlockByNumber(30).begin().fragment().charFormat().fontPointSize();
        QCOMPARE(pane->BlocoNoTopo(), 30);

        QTest::keyClick(pane, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(pane->Ampliacao(), 1);
        // On many keyboards the plus sign needs Shift, so that combination has to zoom as well.
        QTest::keyClick(pane, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pane->Ampliacao(), 2);
        QCOMPARE(pane->BlocoNoTopo(), 30);
        // Each step adds one point, so two steps give base + 2.
        QCOMPARE(pane->document()->findBlockByNumber(30).begin().fragment().charFormat().fontPointSize(), base + 2);
        QCOMPARE(pane->Conteudo().FormatAt(0).tamanho, paginaLonga().FormatAt(0).tamanho); // the content keeps its size
        // A turn of -1 with Ctrl goes from 2 down to 1, and the turn of 1 further on goes back to
        // 2.
        TestSupport::Roda(pane->viewport(), QPointF(20, 20), -1, Qt::ControlModifier);
        QCOMPARE(pane->Ampliacao(), 1);
        QCOMPARE(pane->BlocoNoTopo(), 30);
        TestSupport::Roda(pane->viewport(), QPointF(20, 20), 1, Qt::ControlModifier);
        QCOMPARE(pane->Ampliacao(), 2);
        // A plain turn of the wheel still scrolls.
        TestSupport::Roda(pane->viewport(), QPointF(20, 20), -1);
        QCOMPARE(pane->Ampliacao(), 2);
        // The plain turn moved the page, so from here on this is the paragraph that has to stay at
        // the top.
        const int top = pane->BlocoNoTopo();
        QVERIFY(top > 30);

        // The next window of the kind opens at that zoom; Ctrl+0 brings the text back.
        std::unique_ptr<QWidget> next(cria());
        // The first window is still open, so the zoom must be stored as it changes and not when
        // the window closes.
        QCOMPARE(painel(next.get())->Ampliacao(), 2);
        QTest::keyClick(pane, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(pane->Ampliacao(), 1);
        QTest::keyClick(pane, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(pane->Ampliacao(), 0);
        QCOMPARE(pane->BlocoNoTopo(), top);
        // Returning to the usual size is stored too, or the next window would still open enlarged.
        QCOMPARE(Ampliacao_guardada(kind), 0);
    }
    static int Ampliacao_guardada(const QString &kind)
    {
        // toInt() gives 0 for text that is not a number, the "?" of a missing setting included.
        return Registro().ReadString(ChaveAplicacao(), QStringLiteral("Zoom") + kind, QStringLiteral("?")).toInt();
    }

    // The reader's zoom is its font size: the keys step it as its buttons do, the verse at the
    // top stays there, Ctrl+0 returns to the usual size.
    void readerZoomKeepsTheTopVerse()
    {
        Radudo r;
        r.show();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        // Psalm 119 is long enough to scroll to paragraph 60 and leave more text below it.
        r.SelecionaLinha(18); // Salmos
        r.SelecionaCapitulo(119);
        RichTextPane *pane = r.RichTextBox2;
        pane->setFocus();
        pane->RolaAteBloco(60);
        // The line's text is compared, which tells whether the same verse is still at the top
        // after the font changes.
        const QString top = pane->LinhaNoTopo();
        QTest::keyClick(pane, Qt::Key_Equal, Qt::ControlModifier);
        // init() set 13, so one step gives 14, the wheel 15, and Ctrl+0 returns to 13.
        QCOMPARE(int(Globais::TamanhoFonte), 14);
        QCOMPARE(pane->LinhaNoTopo(), top);
        TestSupport::Roda(pane->viewport(), QPointF(20, 20), 1, Qt::ControlModifier);
        QCOMPARE(int(Globais::TamanhoFonte), 15);
        QCOMPARE(pane->LinhaNoTopo(), top);
        QTest::keyClick(pane, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(int(Globais::TamanhoFonte), 13);
        QCOMPARE(pane->LinhaNoTopo(), top);
        QCOMPARE(r.Combo1->currentIndex(), 119); // no page was left
    }

    // Five pages, back with Alt+Left and the mouse's back button, forward with Alt+Right, each at
    // its scroll; a new page after going back drops the ones ahead.
    void readerHistory()
    {
        Principal f;
        QVERIFY(inicia(f));
        // Closes the windows of the start-up layout, so that the reader opened next is the one
        // janela finds.
        f.MdiArea()->closeAllSubWindows();
        f.AbreCapitulo(43, 3, 16); // from a search or a pop-up: the link's page is the first step
        auto *r = janela<Radudo>(f);
        QVERIFY(r);
        QCOMPARE(r->Paginas().Tamanho(), 1);
        // Noted as it is, not assumed to be 16; it is compared again after going all the way back.
        const int linkTop = r->RichTextBox2->BlocoNoTopo();
        RichTextPane *pane = r->RichTextBox2;
        // Adds chapters 4 to 7 to the link's chapter 3, five pages in all. Chapter c is left at
        // paragraph c, so chapter and scroll can be checked with the same number.
        for (int c = 4; c <= 7; ++c) {
            r->SelecionaCapitulo(c);
            pane->RolaAteBloco(c); // each page left at its own paragraph
        }
        QCOMPARE(r->Paginas().Tamanho(), 5);
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(r->Combo1->currentIndex(), 6);
        QCOMPARE(pane->BlocoNoTopo(), 6);
        // The mouse buttons are sent to the viewport, the widget that receives the pane's mouse
        // events.
        QTest::mouseClick(pane->viewport(), Qt::BackButton, {}, QPoint(30, 30));
        QCOMPARE(r->Combo1->currentIndex(), 5);
        QCOMPARE(pane->BlocoNoTopo(), 5);
        QTest::keyClick(pane, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(r->Combo1->currentIndex(), 6);
        QTest::mouseClick(pane->viewport(), Qt::ForwardButton, {}, QPoint(30, 30));
        QCOMPARE(r->Combo1->currentIndex(), 7);
        QCOMPARE(pane->BlocoNoTopo(), 7);
        // From chapter 7, four steps lead through 6, 5 and 4 to 3, the first page; a fifth is
        // refused below.
        for (int i = 0; i < 4; ++i)
            QVERIFY(r->Voltar());
        QCOMPARE(r->Combo1->currentIndex(), 3);
        QCOMPARE(pane->BlocoNoTopo(), linkTop);
        QVERIFY(!r->Voltar());
        // Another book's page, reached through its comment page, is one step.
        r->Seguinte();
        QCOMPARE(r->Combo1->currentIndex(), 4);
        r->SelecionaLinha(44); // Atos
        r->SelecionaCapitulo(8);
        // Going on from chapter 3 dropped the pages ahead of it. What is left is João 3, João 4,
        // Atos at index 0 and Atos 8: four pages, with none ahead.
        QCOMPARE(r->Paginas().Tamanho(), 4);
        QVERIFY(!r->Avancar());
        QVERIFY(r->Voltar());
        QCOMPARE(r->Linha(), 44);
        // Choosing the book opened it at index 0, and that page is passed on the way back to João
        // 4.
        QCOMPARE(r->Combo1->currentIndex(), 0);
        QVERIFY(r->Voltar());
        QCOMPARE(r->Linha(), 43); // João
        QCOMPARE(r->Combo1->currentIndex(), 4);
        // The plain arrows still move by chapter.
        pane->setFocus();
        // Without Alt the key goes to the next chapter, from 4 to 5, and does not follow the
        // history.
        QTest::keyClick(pane, Qt::Key_Right);
        QCOMPARE(r->Combo1->currentIndex(), 5);
        f.MdiArea()->closeAllSubWindows();
    }

    // The pop-up copies its verses with their reference: all of them, or those selected.
    void popupCopiesWithReference()
    {
        QString ref = QStringLiteral("Jo.3:16-17");
        const QString passage = Passagem::TextoDaReferencia(ref);
        // An empty passage would make the checks on the copied text meaningless.
        QVERIFY(!passage.isEmpty());
        FrmExibe *popup = FrmExibe::Mostra(nullptr, ref, passage);
        QVERIFY(popup);
        QCOMPARE(popup->mnCopiarComReferencia->text(), QStringLiteral("Copiar com referência"));
        popup->mnCopiarComReferencia->trigger();
        const QString all = QGuiApplication::clipboard()->text();
        // The heading has the book's name in full where the reference had "Jo.", and each verse
        // starts with its number.
        QVERIFY2(all.startsWith(QStringLiteral("João 3:16-17\r\n16 ")), qPrintable(all));
        // Two breaks make three lines, the heading and two verses, with no break at the end.
        QCOMPARE(all.count(QStringLiteral("\r\n")), 2);
        QVERIFY(all.section(QStringLiteral("\r\n"), 2).startsWith(QStringLiteral("17 ")));
        const QString text = popup->RichTextBox1->Text();
        // The match begins at the line break, so + 3 steps over it and the two digits. The
        // selection starts inside verse 17 without its number, yet the copy has to bring both
        // number and heading.
        popup->RichTextBox1->SetSelection(text.indexOf(QStringLiteral("\n17 ")) + 3, 4);
        QVERIFY(popup->CopiarComReferencia());
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("João 3:17\r\n17 ")));
        popup->close();
    }
};

// Creates the application object the widgets need and runs the private slots of the class as
// tests.
QTEST_MAIN(TestConforto)
#include "tst_conforto.moc"
