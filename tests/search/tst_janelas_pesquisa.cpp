// Sarvinel tests — the search windows, driven as a reader would.
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <cmath>

#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"
#include "search/Preferencias.h"
#include "search/windows/Busca.h"
#include "search/windows/Conta.h"
#include "search/windows/FrmSelecionar.h"
#include "shell/Skins.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/XP_ProgressBar.h"
#include "support/Contraste.h"
#include "support/PontoNoTexto.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"

// The search windows are driven here by key and mouse events over the full Bible text, and judged
// by their labels, buttons and panes. The hook m_msgs stands in for message boxes: it collects
// what would be shown in mostradas and answers questions through resposta. The hook and the
// "Ignorar acentos" preference outlive a single test, so init() resets the list and the preference
// before each one. The figures and chapter names expected below come from the full text and change
// if that text does.
class TestJanelasPesquisa : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, since the searches below have nothing to
        // find without the text.
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        // The hook is passed by address and has to stay alive while it is installed;
        // cleanupTestCase() takes it out again before the object goes.
        Mensagens::DefineGancho(&m_msgs);
    }
    // Runs before each test function and each data row. Clearing the list lets a test compare it
    // as a whole or read last() without meeting messages of an earlier one.
    void init()
    {
        m_msgs.mostradas.clear();
        Preferencias::DefineIgnorarAcentos(false); // every test starts with accents minded, the default
    }
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }

    // Enter in the box searches the testament last asked for, the New one at first.
    void quickSearchByEnter()
    {
        Busca w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The focus is set explicitly, so that the keys are handled as they would be for a reader
        // typing in the box.
        w.Text1->setFocus();
        w.Text1->setText(QStringLiteral("Getsêmani"));
        QTest::keyClick(w.Text1, Qt::Key_Return);
        QCOMPARE(w.Label2->text(), QStringLiteral("MATEUS  26"));
        // Key_Enter is the keypad's key. It must act like Return, and a second search for the same
        // word goes on to the next hit instead of starting again at Mateus 26.
        QTest::keyClick(w.Text1, Qt::Key_Enter);
        QCOMPARE(w.Label2->text(), QStringLiteral("MARCOS  14"));
        w.Text1->setText(QStringLiteral("Sansão"));
        // Command2 searches the Old Testament. The Return that follows has to stay there and go on
        // from Juízes 13 to 14.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(w.Label2->text(), QStringLiteral("JUÍZES  13"));
        QTest::keyClick(w.Text1, Qt::Key_Return);
        QCOMPARE(w.Label2->text(), QStringLiteral("JUÍZES  14"));
        // The New Testament button must not still offer to continue the earlier search for
        // Getsêmani.
        QCOMPARE(w.Command1->text(), QStringLiteral("Busca - Novo Testamento"));
    }

    void quickSearch()
    {
        Busca w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // State of a fresh window: a placeholder for the book, and no search possible while the
        // box is empty.
        QCOMPARE(w.Label2->text(), QStringLiteral("Livro"));
        QVERIFY(!w.Command1->isEnabled());
        w.Text1->setText(QStringLiteral("Getsêmani"));
        // The title follows the box as the text is entered, before any search has been made.
        QCOMPARE(w.windowTitle(), QStringLiteral("Busca - Getsêmani"));
        QVERIFY(w.Command1->isEnabled());
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Label2->text(), QStringLiteral("MATEUS  26"));
        QCOMPARE(w.Command1->text(), QStringLiteral("Continua Busca (Novo)"));
        // The pane shows the chapter from its marker and first verse on, not just the verse with
        // the hit.
        QVERIFY(w.RichTextBox1->Text().startsWith(QStringLiteral("MATEUS [26]\r\n\r\n1 ")));
        const StyledText &page = w.RichTextBox1->Conteudo();
        // The colour is read at the first letter of the hit; dark red marks what was found.
        QCOMPARE(page.FormatAt(page.Text().indexOf(QStringLiteral("Getsêmani"))).cor, QColor(128, 0, 0));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Label2->text(), QStringLiteral("MARCOS  14"));
        // The word has two hits in this testament, so the third click runs past the last one. It
        // reports the end and puts the caption back, so the next click would begin a new search.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // The whole list is compared, which also proves that the two successful searches showed no
        // message.
        QCOMPARE(m_msgs.mostradas, QStringList{QStringLiteral("Sarvinel|Final da Busca.")});
        QCOMPARE(w.Command1->text(), QStringLiteral("Busca - Novo Testamento"));
        // The Old Testament knows no Getsêmani.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(m_msgs.mostradas.last(), QStringLiteral("Sarvinel|Ocorrência não encontrada.\r\rVerifique a digitação e acentuação."));
        // Substitution: the box takes the text's form.
        w.Text1->setText(QStringLiteral("moises"));
        // With accents minded, "moises" is still found here, and the box is rewritten with accent
        // and capital.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(w.Text1->text(), QStringLiteral("Moisés"));
        QCOMPARE(w.Label2->text(), QStringLiteral("ÊXODO  2"));
        QCOMPARE(w.Command2->text(), QStringLiteral("Continua Busca (Velho)"));
        // Ctrl+W extends the selection to the end of the word.
        const qsizetype at = w.RichTextBox1->Text().indexOf(QStringLiteral("Moisés"));
        // Start and length: two letters, "Mo", are selected, and Ctrl+W has to stretch that to the
        // six of "Moisés".
        w.RichTextBox1->SetSelection(at, 2);
        QTest::keyClick(w.RichTextBox1, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(w.RichTextBox1->SelText(), QStringLiteral("Moisés"));
        w.Text1->setText(QStringLiteral("x"));
        // A single letter is refused with a message while accents are minded; ignoringAccents()
        // shows the opposite with the option on.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(m_msgs.mostradas.last(), QStringLiteral("Sarvinel|informe uma palavra com pelo menos duas letras"));

        // A hit far down the chapter (I Crônicas 6:60) is scrolled into view.
        w.resize(700, 400);
        w.Text1->setText(QStringLiteral("Alemete"));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(w.Label2->text(), QStringLiteral("I CRÔNICAS  6"));
        const qsizetype hit = w.RichTextBox1->Text().indexOf(QStringLiteral("Alemete"));
        QCOMPARE(w.RichTextBox1->SelStart(), hit);
        QTextCursor c(w.RichTextBox1->document());
        // Positions in Text() are not used directly as cursor positions: ParaDocumento() converts
        // the offset of the hit into one of the QTextDocument first.
        c.setPosition(int(w.RichTextBox1->ParaDocumento(hit)));
        // Without scrolling, the next check could also pass for a hit that happened to lie on the
        // first screen.
        QVERIFY(w.RichTextBox1->verticalScrollBar()->value() > 0);
        QVERIFY(w.RichTextBox1->viewport()->rect().contains(w.RichTextBox1->cursorRect(c).center()));
    }

    // "Ignorar acentos" in the three windows: off at first, remembered once ticked in any of
    // them, and what it finds is marked on the accented words.
    void ignoringAccents()
    {
        QColor maroon(128, 0, 0);
        {
            // Each window lives in its own block and is destroyed before the next is built, so the
            // ticked state seen in the next one must come from the stored preference.
            Busca w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(!w.CheckAcentos->isChecked());
            QVERIFY(w.Check2->isEnabled());
            w.Text1->setText(QStringLiteral("getsemani"));
            QTest::keyClick(w.Text1, Qt::Key_Return);
            // The same word without its accent is a miss while the option is off; the search in
            // capitals below then succeeds with the box ticked.
            QCOMPARE(m_msgs.mostradas.last(), QStringLiteral("Sarvinel|Ocorrência não encontrada.\r\rVerifique a digitação e acentuação."));
            // By the keyboard: Space on the focused box.
            w.CheckAcentos->setFocus();
            QTest::keyClick(w.CheckAcentos, Qt::Key_Space);
            QVERIFY(w.CheckAcentos->isChecked());
            QVERIFY(!w.Check2->isEnabled()); // letter case is ignored with it
            w.Text1->setText(QStringLiteral("GETSEMANI"));
            QTest::keyClick(w.Text1, Qt::Key_Return);
            QCOMPARE(w.Label2->text(), QStringLiteral("MATEUS  26"));
            const StyledText &page = w.RichTextBox1->Conteudo();
            // The word is looked up in its accented form, since the text itself is not altered.
            // Its nine letters, at to at + 8, must be coloured, and the character at at + 9 must
            // be black again: the mark has to match the length of the word in the text.
            const qsizetype at = page.Text().indexOf(QStringLiteral("Getsêmani"));
            for (qsizetype i = at; i < at + 9; ++i)
                QCOMPARE(page.FormatAt(i).cor, maroon);
            QCOMPARE(page.FormatAt(at + 9).cor, QColor(Qt::black));
            // Only accents: nothing happens, as for an empty box.
            const int shown = int(m_msgs.mostradas.size());
            w.Text1->setText(QStringLiteral(" ´ "));
            QTest::keyClick(w.Text1, Qt::Key_Return);
            // An unchanged count of messages is the proof here, as the search leaves no other
            // trace to wait for.
            QCOMPARE(int(m_msgs.mostradas.size()), shown);
        }
        {
            FrmSelecionar w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(w.CheckAcentos->isChecked()); // remembered
            // Im3 is disabled while accents are ignored, as Check2 is in the window above.
            QVERIFY(!w.Im3->isEnabled());
            w.Text1->setText(QStringLiteral("´"));
            // An accent mark on its own leaves no letter to search for, so the button stays off
            // although the box is not empty.
            QVERIFY(!w.Image4->isEnabled());
            w.Text1->setText(QStringLiteral("é"));
            QVERIFY(w.Image4->isEnabled()); // one letter is a text when accents are forgiven
            w.Text1->setText(QStringLiteral("misericordia"));
            QTest::keyClick(w.Text1, Qt::Key_Return);
            // Number of verses selected.
            QCOMPARE(w.Label4->text(), QStringLiteral("174"));
            QVERIFY(w.Label12->text().endsWith(QStringLiteral("\nIgnorar acentos: SIM")));
            const StyledText &report = w.RichTextBox1->Conteudo();
            QVERIFY(report.Text().contains(QStringLiteral("Palavra inteira: SIM.    Ignorar acentos: SIM.\n")));
            // The box holds the word without its accent, but the verse keeps "misericórdia". The
            // loop goes over its twelve letters, so a mark that stopped at the "ó" would fail.
            const qsizetype verse = report.Text().indexOf(QStringLiteral("misericórdia"));
            QVERIFY(verse > 0);
            for (qsizetype i = verse; i < verse + 12; ++i)
                QCOMPARE(report.FormatAt(i).cor, maroon);
        }
        {
            Conta w;
            w.show();
            QVERIFY(w.CheckAcentos->isChecked());
            w.Text1->setText(QStringLiteral("coracao"));
            QTest::keyClick(w.Text1, Qt::Key_Return);
            // The three labels are the Old Testament, the New Testament and their sum: 727 + 103 =
            // 830.
            QCOMPARE(w.Label5->text(), QStringLiteral("727  ocorrência(s)"));
            QCOMPARE(w.Label8->text(), QStringLiteral("103  ocorrência(s)"));
            QCOMPARE(w.Label9->text(), QStringLiteral("830  ocorrência(s)"));
            QCOMPARE(w.Label11->text(), QStringLiteral("Coincidir Maiúsc./Minúsc.: NÃO.\rPalavra inteira: SIM.\rIgnorar acentos: SIM."));
            w.Text1->setText(QStringLiteral("á"));
            // One letter is accepted here because accents are ignored; with the option off,
            // counting() gets a message for "J".
            QTest::keyClick(w.Text1, Qt::Key_Return);
            QCOMPARE(w.Label5->text(), QStringLiteral("19980  ocorrência(s)"));
            const int shown = int(m_msgs.mostradas.size());
            w.Text1->setText(QStringLiteral("¨ ~"));
            QTest::keyClick(w.Text1, Qt::Key_Return);
            // Accents alone count as nothing found, in both testaments and without a message.
            QCOMPARE(w.Label5->text(), QStringLiteral("Nenhuma."));
            QCOMPARE(w.Label8->text(), QStringLiteral("Nenhuma."));
            QCOMPARE(int(m_msgs.mostradas.size()), shown);
            // Unticks the box in this window so that the Busca built below can show that the
            // change reaches the others too.
            QTest::mouseClick(w.CheckAcentos, Qt::LeftButton);
            QVERIFY(!w.CheckAcentos->isChecked());
        }
        // Built after the Conta above is gone, and read without being shown: the box takes its
        // state on construction.
        Busca again;
        QVERIFY(!again.CheckAcentos->isChecked()); // unticked in the count: off everywhere
    }

    void counting()
    {
        Conta w;
        w.show();
        w.Text1->setText(QStringLiteral("Getsêmani"));
        QTest::keyClick(w.Text1, Qt::Key_Return);
        QCOMPARE(w.Label3->text(), QStringLiteral("Getsêmani"));
        QCOMPARE(w.Label5->text(), QStringLiteral("Nenhuma."));
        QCOMPARE(w.Label8->text(), QStringLiteral("2  ocorrência(s)"));
        QCOMPARE(w.Label9->text(), QString()); // only in one testament
        // The line about accents is missing while the option is off; with it on, the label ends in
        // "Ignorar acentos: SIM.".
        QCOMPARE(w.Label11->text(), QStringLiteral("Coincidir Maiúsc./Minúsc.: NÃO.\rPalavra inteira: SIM."));
        w.Text1->setText(QStringLiteral("Jerusalém"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(w.Label5->text().endsWith(QStringLiteral("  ocorrência(s)")));
        // The label reads as number, two blanks, "ocorrência(s)"; the part before the first blank
        // is the number. Adding the two tests the total without fixing counts for this word.
        const int velho = w.Label5->text().section(u' ', 0, 0).toInt();
        const int novo = w.Label8->text().section(u' ', 0, 0).toInt();
        QCOMPARE(w.Label9->text(), QString::number(velho + novo) + QStringLiteral("  ocorrência(s)"));
        // One letter is refused. The message and the cleared result of this click are checked at
        // the end of the test, after the frame has been opened, so opening it must not add a
        // message of its own.
        w.Text1->setText(QStringLiteral("J"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // In the frame: a small fixed window without minimise and maximise buttons.
        Principal frame;
        QMdiSubWindow *sub = frame.AbreJanela(new Conta);
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(sub->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(m_msgs.mostradas.last(), QStringLiteral("Sarvinel|informe uma palavra com pelo menos duas letras"));
        QCOMPARE(w.Label5->text(), QStringLiteral("Nenhuma."));
    }

    // The count's results are legible under every skin (WCAG contrast of 4.5 or more between
    // each label's text and what is behind it), and all three result rows show.
    void countIsLegibleUnderEverySkin_data()
    {
        QTest::addColumn<int>("skin");
        // Eleven rows, skin0 to skin10, so that a failure names the skin it belongs to.
        for (int file = 0; file <= 10; ++file)
            QTest::newRow(qPrintable(QStringLiteral("skin%1").arg(file))) << file;
    }
    void countIsLegibleUnderEverySkin()
    {
        QFETCH(int, skin);
        const QString sheet = Skins::Folha(skin);
        // Tests for null, not for empty: a skin may have an empty sheet, but a number without a
        // sheet must not pass.
        QVERIFY(!sheet.isNull());
        qApp->setStyleSheet(sheet);
        // The style sheet belongs to the application and would colour the windows of later tests.
        // The guard also runs when a failed QVERIFY returns early, and since it is declared before
        // the window, it acts after the window is destroyed.
        auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        Conta w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A word found in both testaments, so that the row with the total is filled as well; a
        // word of one testament leaves it blank and that row would go unmeasured.
        w.Text1->setText(QStringLiteral("Jerusalém"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(!w.Label9->text().isEmpty());
        QWidget *panel = w.findChild<QWidget *>(QStringLiteral("Picture1"));
        QVERIFY(panel);
        // Grabbed once, after the search. The label areas measured in it must therefore be in the
        // panel's coordinates, while the check for cut-off rows uses those of the window.
        const QImage image = panel->grab().toImage();
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            // A label without text has no letters whose contrast could be measured.
            if (label->text().isEmpty())
                continue;
            // Inside the window: the rows are never cut off.
            QVERIFY2(w.rect().contains(QRect(label->mapTo(&w, QPoint(0, 0)), label->size())),
                     qPrintable(label->objectName()));
            const double ratio = TestSupport::ContrasteDaRegiao(image, QRect(label->mapTo(panel, QPoint(0, 0)), label->size()));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(label->objectName()).arg(ratio)));
        }
    }

    void verseSelectionReportAndBack()
    {
        FrmSelecionar w;
        w.resize(900, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.RichTextBox1->Text().startsWith(QStringLiteral("No campo acima")));
        QCOMPARE(w.Label7->text(), QStringLiteral("BÍBLIA INTEIRA"));
        // Image6[1] and Image6[0] step through the scopes in opposite directions. From the whole
        // Bible, [1] leads to the Old Testament; two steps of [0] lead back past the start to the
        // New; one more [1] returns to the whole Bible.
        QTest::mouseClick(w.Image6[1], Qt::LeftButton);
        QCOMPARE(w.Label7->text(), QStringLiteral("VELHO TESTAMENTO"));
        QTest::mouseClick(w.Image6[0], Qt::LeftButton);
        QTest::mouseClick(w.Image6[0], Qt::LeftButton);
        QCOMPARE(w.Label7->text(), QStringLiteral("NOVO TESTAMENTO"));
        QTest::mouseClick(w.Image6[1], Qt::LeftButton);
        QCOMPARE(w.Escopo(), Selecao::Escopo::Biblia);

        QVERIFY(!w.Image4->isEnabled());
        w.Text1->setText(QStringLiteral("Getsêmani"));
        QVERIFY(w.Image4->isEnabled());
        // The choice for several texts stays hidden for a text without a slash;
        // severalTextsAndMessages() shows it appearing.
        QVERIFY(w.PicVarios->isHidden());
        QTest::keyClick(w.Text1, Qt::Key_Return);
        // After the search the summary, Picture4, takes the place of the search panel, Picture3,
        // and the progress bar must be gone again.
        QVERIFY(w.Picture4->isVisible());
        QVERIFY(w.Picture3->isHidden());
        QVERIFY(w.XPprogress1->isHidden());
        QCOMPARE(w.Label4->text(), QStringLiteral("2"));
        QCOMPARE(w.Label15->text(), QStringLiteral("2  versículos selecionados."));
        QCOMPARE(w.Label3->text(), QStringLiteral("(Nenhuma ocorrência no Antigo Testemento)"));
        const StyledText &report = w.RichTextBox1->Conteudo();
        const QString text = report.Text();
        QVERIFY(text.startsWith(QStringLiteral("Texto pesquisado: Getsêmani\n\n")));
        // The report groups the verses under a title with book and chapter, between middle dots,
        // each verse with its number. It breaks lines with LF alone, unlike the CR LF of the
        // chapter shown by Busca.
        QVERIFY(text.contains(QStringLiteral("·MATEUS  (cap. 26)·\n36 ")));
        QCOMPARE(report.FormatAt(text.indexOf(QStringLiteral("·MATEUS"))).cor, QColor(0, 0, 128));

        // Copy: whole text, with its message.
        QTest::mouseClick(w.Image1[3], Qt::LeftButton);
        // With nothing selected by the test, the copy has to be the complete report, character for
        // character.
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(m_msgs.mostradas.last(), QStringLiteral("Sarvinel|O texto foi copiado para memória"));

        // Back to searching and to the summary again.
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QVERIFY(w.Picture3->isVisible());
        QVERIFY(w.Command2->isVisible());
        // Command2 brings the summary back without a new text being entered or the search button
        // pressed.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QVERIFY(w.Picture4->isVisible());
    }

    void severalTextsAndMessages()
    {
        FrmSelecionar w;
        w.show();
        // The slash separates the texts and makes the panel with Im1 and im2 appear, Im1 being the
        // one marked at first.
        w.Text1->setText(QStringLiteral("Moisés/Elias"));
        QVERIFY(w.PicVarios->isVisible());
        QVERIFY(w.Im1->Marcada());
        // The two marks exclude each other: a click on im2 has to clear Im1.
        QTest::mouseClick(w.im2, Qt::LeftButton);
        QVERIFY(w.im2->Marcada());
        QVERIFY(!w.Im1->Marcada());
        QTest::mouseClick(w.Image4, Qt::LeftButton);
        QCOMPARE(w.Label4->text(), QStringLiteral("5"));
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        // Each part is judged by itself: "E" is too short, so the whole entry is refused although
        // "Moisés" would do.
        w.Text1->setText(QStringLiteral("Moisés/E"));
        QTest::mouseClick(w.Image4, Qt::LeftButton);
        QVERIFY(m_msgs.mostradas.last().startsWith(QStringLiteral("Sarvinel|Multiplos textos para pesquisa informado incorretamente.")));
        w.Text1->setText(QStringLiteral("Zzzzz"));
        QTest::mouseClick(w.Image4, Qt::LeftButton);
        QCOMPARE(m_msgs.mostradas.last(), QStringLiteral("Sarvinel|Ocorrência não encontrada em: Bíblia Inteira"));
        // The bar must also be hidden after a search that finds nothing; while it shows, Esc does
        // not close the window.
        QVERIFY(w.XPprogress1->isHidden());
        // Several texts: between 401 and 800 verses the user is asked; "No" shows the report
        // plain, "Yes" formats it. Above 800 it is plain without a question.
        QStringList asked;
        bool answer = false;
        // Records each question and replies with the current value of answer, so flipping the
        // variable is enough to change the reply for the next search.
        m_msgs.resposta = [&](const QString &text) {
            asked << text;
            return answer;
        };
        // The marks are set from code, without a click, so both are given explicitly instead of
        // relying on one clearing the other.
        w.im2->SetMarcada(false);
        w.Im1->SetMarcada(true);
        w.Text1->setText(QStringLiteral("Egito/Faraó"));
        QTest::mouseClick(w.Image4, Qt::LeftButton);
        QCOMPARE(w.Label4->text(), QStringLiteral("726"));
        // 726 lies between 401 and 800, so there is exactly one question; the reply is No.
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().startsWith(QStringLiteral("Foram encontrados 726 versículos com o texto: Egito/Faraó")),
                 qPrintable(asked.first()));
        // The first character tells the two forms apart: bold in the formatted report, not bold in
        // the plain one.
        QCOMPARE(w.RichTextBox1->Conteudo().FormatAt(0).negrito, false);
        answer = true;
        QTest::mouseClick(w.Image4, Qt::LeftButton);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(w.RichTextBox1->Conteudo().FormatAt(0).negrito, true);
        w.Text1->setText(QStringLiteral("Jerusalém/Sião/Judá"));
        QTest::mouseClick(w.Image4, Qt::LeftButton);
        QVERIFY(w.Label4->text().toInt() > 800);
        // Still two, the number before this search: above 800 verses the user was not asked,
        // although answer is true at this point.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(w.RichTextBox1->Conteudo().FormatAt(0).negrito, false);
        // The hook is shared and init() does not reset its reply. The function above refers to
        // asked and answer, which end with this test, so it must be replaced before returning.
        m_msgs.resposta = [](const QString &) { return true; };
    }

    void activationResetsMarksAndEscWhileSearching()
    {
        FrmSelecionar w;
        w.show();
        // Both marks are flipped away from their usual state, Im3 off and Im4 on, so that the
        // reset can be seen.
        QTest::mouseClick(w.Im3, Qt::LeftButton);
        QTest::mouseClick(w.Im4, Qt::LeftButton);
        QVERIFY(w.Im3->Marcada());
        QVERIFY(!w.Im4->Marcada());
        QEvent activate(QEvent::WindowActivate);
        // The event is sent by hand, because real activation depends on the window system.
        // sendEvent() returns after delivery, so an event on the stack is fine and the marks can
        // be checked at once.
        QApplication::sendEvent(&w, &activate);
        QVERIFY(!w.Im3->Marcada());
        QVERIFY(w.Im4->Marcada());
        w.XPprogress1->show(); // as during a search
        // Esc must leave the window open while the bar is visible; once the bar is hidden, the
        // same key closes it.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.XPprogress1->hide();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    void titleClickOpensChapter()
    {
        Principal frame;
        QVector<QPair<int, int>> opened;
        // Stands in for the opening of a chapter: the frame hands the book and chapter to this
        // function, and the test just collects them.
        frame.RegistraAbridorDeCapitulo([&opened](int o, int c) { opened.append({o, c}); });
        auto *w = new FrmSelecionar;
        frame.AbreJanela(w);
        frame.resize(1200, 800);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        w->Text1->setText(QStringLiteral("Getsêmani"));
        QTest::mouseClick(w->Image4, Qt::LeftButton);
        const QString text = w->RichTextBox1->Text();
        // Two letters into the title's "MARCOS", so that the point lies inside the word and not on
        // its edge.
        const qsizetype at = text.indexOf(QStringLiteral("MARCOS")) + 2;
        const QPoint point = TestSupport::PontoDoCaractere(w->RichTextBox1, at);
        // The move comes before the click to check that the pointer changes over a title.
        // BitmapCursor is the shape Qt reports for a cursor made from a picture.
        QTest::mouseMove(w->RichTextBox1->viewport(), point);
        QCOMPARE(w->RichTextBox1->viewport()->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseClick(w->RichTextBox1->viewport(), Qt::LeftButton, {}, point);
        // One click gives one call, with Marcos as book 41 and chapter 14; the neighbouring title
        // of Mateus 26 must not be taken instead.
        QCOMPARE(opened, (QVector<QPair<int, int>>{{41, 14}}));
    }
};

// Widgets need a QApplication, which this macro creates because QtWidgets is included. The moc
// file below is included for the Q_OBJECT class defined in this source.
QTEST_MAIN(TestJanelasPesquisa)
#include "tst_janelas_pesquisa.moc"
