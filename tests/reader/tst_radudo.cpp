// Sarvinel tests — the reader window, driven as a reader would drive it.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include "common/Aleatorio.h"
#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "reader/MarcaTexto.h"
#include "reader/Notas.h"
#include "reader/windows/FrmDica.h"
#include "reader/windows/FrmMenu.h"
#include "reader/windows/Radudo.h"
#include "scripture/FrmBib.h"
#include "shell/Pastas.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "support/Modais.h"
#include "support/PontoNoTexto.h"
#include "support/TestSupport.h"
#include "support/Moldura.h"
#include "support/TextoCompleto.h"

namespace {

// Turns an index into the pane's text into a point the mouse can be aimed at. The tests pass the
// result to mouseClick on the pane's viewport(), not on the pane itself, because in a
// QTextEdit-style widget the viewport is what receives clicks on the text.
QPoint pontoDe(RichTextPane *pane, qsizetype pos)
{
    return TestSupport::PontoDoCaractere(pane, pos);
}

} // namespace

// Drives a live Radudo window through key presses and mouse clicks, then checks labels, pane text,
// clipboard and files on disk. init() wipes the Radudo folder and opens a fresh reader before each
// test or data row, so tests don't depend on one another's pages or notes. Message boxes go to
// m_msgs instead of blocking the run. Modal tips and context menus are answered by hooks that
// individual tests install. Most note tests rely on one path: leaving a page is what saves its
// note.
class TestRadudo : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;
    // Owned by this class and replaced by abre(). It is a bare pointer without a parent, so
    // cleanupTestCase() has to delete the last one.
    Radudo *m_r = nullptr;

    // Deletes the previous reader before making the next, so one is alive at a time through m_r.
    // On the first call m_r is null and the delete does nothing. A failed QVERIFY in here returns
    // from abre() alone, not from the test that called it; when it happens under init(), Qt Test
    // skips the test function.
    void abre()
    {
        delete m_r;
        m_r = new Radudo;
        m_r->resize(1181, 675);
        m_r->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_r));
    }
    // Returns the plain text of the shown page. Lines of a chapter end in "\r\n", so indexes into
    // this string are not QTextDocument positions, where a line break takes one character.
    QString pagina() const { return m_r->RichTextBox2->Text(); }
    // A note file as another editor or program left it.
    static QString escreveNota(const QString &title, const QByteArray &bytes)
    {
        // The path comes from the same function the reader's notes use, so the file lands where
        // the page with that title will look for it. Write it before going to the page if the
        // reader is meant to load it.
        const QString file = Notas::NomeNota(title);
        TestSupport::writeFile(file, bytes);
        return file;
    }
    // File names in the folder where originals are set aside. A folder that doesn't exist gives an
    // empty list, so comparing with QStringList() also covers the case where no copy was ever
    // made.
    static QStringList copias()
    {
        return QDir(Notas::PastaCopias()).entryList(QDir::Files);
    }
    // Types at the end of the note pane, as a person would.
    void digitaNoFim(const QString &text)
    {
        // The cursor is moved to the end first because a freshly loaded note or a placeholder may
        // have the cursor or a selection elsewhere, and typing over a selection would replace it.
        m_r->Rich3->setFocus();
        m_r->Rich3->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_r->Rich3, text);
    }
    // The line is the row in List1 and the index is the entry in Combo1, where 0 is the book's
    // comment page and 1 is chapter 1. The book goes first, since the chapter index is read
    // against the book then selected. Rows 0 to 38 hold the books up to Malaquias, row 39 is a
    // separator, and rows 40 to 66 run from Mateus to Apocalipse. Leaving a page this way also
    // saves an edited note.
    void vaiPara(int line, int index)
    {
        m_r->SelecionaLinha(line);
        m_r->SelecionaCapitulo(index);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Skipping in initTestCase() skips the whole test class, which is right here because
        // nearly every test reads verses or book names from the Bible text.
        if (!TestSupport::PreparaMoldura())
            QSKIP("the build has no Bible text");
        // The hook keeps the address of m_msgs, so it has to be taken out again before this object
        // goes away. Messages are recorded in mostradas as "title|text", and resposta supplies the
        // answer to yes/no questions.
        Mensagens::DefineGancho(&m_msgs);
        // The font size is a program-wide value that outlives each reader. Tests that change it
        // put it back to 13, the value others such as fontSizeKeepsTheReadingPosition() count
        // from.
        Globais::TamanhoFonte = 13;
    }
    // The folder is removed before the reader is opened, so the new window can't load files left
    // by the previous test. The recorded messages are cleared too, but resposta is not: a test
    // that installs its own answer sets it back to yes before it ends.
    void init()
    {
        QDir(PastaDocumentos() + QStringLiteral("Radudo")).removeRecursively();
        m_msgs.mostradas.clear();
        abre();
    }
    // The reader is deleted while the hook is still in place, so a message raised during its
    // destruction would be recorded rather than shown.
    void cleanupTestCase()
    {
        delete m_r;
        Mensagens::DefineGancho(nullptr);
    }

    void opensOnGenesisIntroduction()
    {
        QCOMPARE(m_r->windowTitle(), QStringLiteral("GÊNESIS - Comentários"));
        QCOMPARE(m_r->Label2->text(), QStringLiteral("GÊNESIS"));
        // The 66 books plus the separator row. The separator sits at row 39, after the 39 books of
        // the Old Testament, and is drawn as 34 underscores.
        QCOMPARE(m_r->List1->count(), 67);
        QCOMPARE(m_r->List1->item(39)->text(), QString(34, u'_'));
        // Gênesis has 50 chapters, and entry 0 is the comment page, which makes 51.
        QCOMPARE(m_r->Combo1->count(), 51);
        QVERIFY(pagina().startsWith(QStringLiteral("\nGênesis\nAutor:")));
        QVERIFY(m_r->RichTextBox2->Locked());
        QCOMPARE(m_r->Icones[0]->toolTip(), QStringLiteral("Anotações para: GÊNESIS"));
        // A picture button always says what it does: here it plays the first chapter.
        QCOMPARE(m_r->Icones[9]->toolTip(), QStringLiteral("Ouvir o capítulo 1"));
        QCOMPARE(m_r->Icones[9]->accessibleName(), m_r->Icones[9]->toolTip());
        QCOMPARE(m_r->Label3->text(), QStringLiteral("Setas acima e abaixo: muda livro          Setas esquerda e "
                                                     "direita: muda capítulo       Ctrl+N: Anotações"));
        // The shown page has every format of the composed one.
        QCOMPARE(m_r->RichTextBox2->Conteudo(), m_r->RichTextBox1);
    }

    void chapterPageAndTooltips()
    {
        // ImgCap[1] steps forward and ImgCap[0] steps back. From the comment page at index 0, one
        // step forward is chapter 1.
        QTest::mouseClick(m_r->ImgCap[1], Qt::LeftButton);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("GÊNESIS 1"));
        QCOMPARE(m_r->windowTitle(), QStringLiteral("GÊNESIS 1"));
        QVERIFY(pagina().startsWith(QStringLiteral("GÊNESIS 1\r\n")));
        QVERIFY(pagina().contains(QStringLiteral("1 No princípio criou Deus os céus e a terra.")));
        QCOMPARE(m_r->Icones[7]->toolTip(), QStringLiteral("ImprimirGÊNESIS 1"));
        QCOMPARE(m_r->Icones[9]->toolTip(), QStringLiteral("Ouvir GÊNESIS 1"));
        // Position 0 lies in the heading line, so this checks the heading's colour and not that of
        // the verses.
        QCOMPARE(m_r->RichTextBox2->Conteudo().FormatAt(0).cor, QColor(0, 0, 192));
    }

    void navigationEdges()
    {
        // Malaquias 4 is the last chapter before the separator. Stepping right must jump over row
        // 39 and open the comment page of Mateus, index 0. Stepping left again must return to
        // chapter 4, the end of the previous book, and not to its comment page.
        vaiPara(38, 4);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("MALAQUIAS 4"));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("MATEUS"));
        QCOMPARE(m_r->Combo1->currentIndex(), 0);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Left);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("MALAQUIAS 4"));
        // Up and Down change the book. From row 38, Down gives row 40 and Up gives 38 again, so
        // the separator is passed over in both directions.
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Down);
        QCOMPARE(m_r->Linha(), 40);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Up);
        QCOMPARE(m_r->Linha(), 38);

        vaiPara(0, 0);
        QTest::mouseClick(m_r->ImgCap[0], Qt::LeftButton);
        vaiPara(66, 22);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("APOCALIPSE 22"));
        QTest::mouseClick(m_r->ImgCap[1], Qt::LeftButton);
        // The comparison takes in the whole list, so it also proves that none of the moves before
        // the two edges raised a message.
        QCOMPARE(m_msgs.mostradas, (QStringList{QStringLiteral("Sarvinel|Esté já é o primeiro item"),
                                                QStringLiteral("Sarvinel|Esté já é o último capítulo")}));
        QCOMPARE(m_r->Label2->text(), QStringLiteral("APOCALIPSE 22"));
    }

    void typingABookName()
    {
        // Keys go in one at a time, so the search runs on "e" and then on "ez". Ezequiel is the
        // 26th book and therefore row 25. The field must still read "ez" afterwards, so choosing a
        // book doesn't write its full name over what is being typed.
        QTest::keyClicks(m_r->Text1, QStringLiteral("ez"));
        QCOMPARE(m_r->Linha(), 25);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("EZEQUIEL"));
        QCOMPARE(m_r->Text1->text(), QStringLiteral("ez"));
        m_r->Text1->clear();
        // No book name matches "1", so the selection stays on row 25. This also shows that
        // clearing the field doesn't move the list.
        QTest::keyClicks(m_r->Text1, QStringLiteral("1"));
        QCOMPARE(m_r->Linha(), 25);
        // Typed without accents: the exact names are tried first ("jo" is Josué), then "joao".
        for (const auto &[typed, line] : {std::pair{"jo", 5}, std::pair{"joao", 43}, std::pair{"exodo", 1},
                                          std::pair{"GENESIS", 0}}) {
            m_r->Text1->clear();
            QTest::keyClicks(m_r->Text1, QLatin1String(typed));
            QCOMPARE(m_r->Linha(), line);
        }
        QCOMPARE(m_r->Label2->text(), QStringLiteral("GÊNESIS"));
    }

    // Expected layout of the picker: Gênesis puts 50 chapters in 5 rows of 10, while Salmos puts
    // 150 in rows of 20, giving 7 full rows and an eighth with the last 10.
    void chapterPicker_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("Gênesis") << 0 << 10 << 5;
        QTest::newRow("Salmos") << 18 << 20 << 8;
    }
    void chapterPicker()
    {
        QFETCH(int, line);
        QFETCH(int, columns);
        QFETCH(int, rows);
        m_r->SelecionaLinha(line);
        QTest::mouseClick(m_r->Icones[2], Qt::LeftButton);
        QVERIFY(m_r->PicCapitulos->isVisible());
        auto *grid = qobject_cast<QGridLayout *>(m_r->PicCapitulos->layout());
        // The book number is the row plus 1, which holds only for rows before the separator; both
        // data rows, 0 and 18, are there.
        const int chapters = BookTable::NumCapitulos(line + 1);
        int r, c, rs, cs;
        // The label of the last chapter must be in the last row. For Salmos, label 150 is expected
        // at row index 7. The next check takes the label whose number equals the column count, for
        // example 20, which must close the first row.
        grid->getItemPosition(grid->indexOf(m_r->PicCapitulos->findChild<QLabel *>(QStringLiteral("Label1_%1").arg(chapters))), &r, &c, &rs, &cs);
        QCOMPARE(r, rows - 1);
        grid->getItemPosition(grid->indexOf(m_r->PicCapitulos->findChild<QLabel *>(QStringLiteral("Label1_%1").arg(columns))), &r, &c, &rs, &cs);
        QCOMPARE(c, columns - 1);
        QCOMPARE(r, 0);
        // A click on a chapter opens it and hides the picker.
        QTest::mouseClick(m_r->PicCapitulos->findChild<QLabel *>(QStringLiteral("Label1_3")), Qt::LeftButton);
        QVERIFY(!m_r->PicCapitulos->isVisible());
        QCOMPARE(m_r->Combo1->currentIndex(), 3);
        // Label 0 stands for the comment page, matching entry 0 of Combo1, so it carries words
        // instead of a number.
        QVERIFY(m_r->PicCapitulos->findChild<QLabel *>(QStringLiteral("Label1_0"))->text() ==
                QStringLiteral("Ler comentário do livro"));
    }

    // However narrow the reader, every chapter of the picker lies inside it, to be clicked.
    void chapterPickerFitsTheReader_data()
    {
        QTest::addColumn<int>("width");
        // Width 0 is a marker: the test replaces it with the reader's own minimum size hint.
        QTest::newRow("minimum") << 0;
        QTest::newRow("700") << 700;
        QTest::newRow("default") << 1181;
    }
    void chapterPickerFitsTheReader()
    {
        QFETCH(int, width);
        const QSize before = m_r->size();
        // QVERIFY returns from the function when it fails, so the size and the hidden picker are
        // restored by a scope guard rather than by lines at the end, which a failure would skip.
        auto restore = qScopeGuard([this, before] {
            m_r->MostraSeletor(false);
            m_r->resize(before);
        });
        m_r->resize(width == 0 ? m_r->minimumSizeHint().width() : width, 675);
        // Lets the resize reach the layout before the picker is opened, so the picker is arranged
        // for the new width.
        QApplication::processEvents();
        m_r->SelecionaLinha(18); // Salmos: 150 chapters
        QTest::mouseClick(m_r->Icones[2], Qt::LeftButton);
        QVERIFY(m_r->PicCapitulos->isVisible());
        for (int i = 1; i <= 150; ++i) {
            auto *label = m_r->PicCapitulos->findChild<QLabel *>(QStringLiteral("Label1_%1").arg(i));
            QVERIFY(label && label->isVisible());
            // The label's corner is mapped into the reader's coordinates, because its own geometry
            // is relative to its parent inside the picker. The failure message gives the chapter,
            // its right edge and the reader's width.
            const QRect r(label->mapTo(m_r, QPoint(0, 0)), label->size());
            QVERIFY2(m_r->rect().contains(r), qPrintable(QStringLiteral("%1 at %2 in %3").arg(i).arg(r.right()).arg(m_r->width())));
        }
    }

    // Two clicks at each end show both the last step and the stop: 36 goes to 37 and stays there,
    // and 10 goes to 9 and stays there. Starting one step from the limit keeps the test short.
    void fontSizeLimits()
    {
        vaiPara(0, 1);
        Globais::TamanhoFonte = 36;
        QTest::mouseClick(m_r->Icones[11], Qt::LeftButton);
        QTest::mouseClick(m_r->Icones[11], Qt::LeftButton);
        QCOMPARE(int(Globais::TamanhoFonte), 37);
        // Position 20 is past the heading "GÊNESIS 1" and its line break, which take 11
        // characters, so the size is read from the body of the page.
        QCOMPARE(m_r->RichTextBox2->Conteudo().FormatAt(20).tamanho, 37.0);
        Globais::TamanhoFonte = 10;
        QTest::mouseClick(m_r->Icones[10], Qt::LeftButton);
        QTest::mouseClick(m_r->Icones[10], Qt::LeftButton);
        QCOMPARE(int(Globais::TamanhoFonte), 9);
        Globais::TamanhoFonte = 13;
    }

    // Changing the font size keeps the verse that was at the top of the pane at the top.
    void fontSizeKeepsTheReadingPosition()
    {
        vaiPara(18, 119);
        // RolaAteLinha() is given the text of the line to scroll to. The verse is found by its
        // number after a line break, and the index moves past that break with + 1. Because the
        // index counts "\r\n" as two characters, ParaDocumento() turns it into a document position
        // before findBlock() uses it.
        QVERIFY(m_r->RichTextBox2->RolaAteLinha(
            m_r->RichTextBox2->document()->findBlock(int(m_r->RichTextBox2->ParaDocumento(pagina().indexOf(QStringLiteral("\n100 ")) + 1))).text()));
        QVERIFY(m_r->RichTextBox2->LinhaNoTopo().startsWith(QStringLiteral("100 ")));
        // The step up to 14 and the step back to 13 are both checked, since each click renders the
        // page again and could lose the scroll position.
        QTest::mouseClick(m_r->Icones[11], Qt::LeftButton);
        QCOMPARE(int(Globais::TamanhoFonte), 14);
        QVERIFY2(m_r->RichTextBox2->LinhaNoTopo().startsWith(QStringLiteral("100 ")), qPrintable(m_r->RichTextBox2->LinhaNoTopo()));
        QTest::mouseClick(m_r->Icones[10], Qt::LeftButton);
        QVERIFY(m_r->RichTextBox2->LinhaNoTopo().startsWith(QStringLiteral("100 ")));
        Globais::TamanhoFonte = 13;
    }

    void noteLifecycle()
    {
        vaiPara(8, 3); // I Samuel 3
        QVERIFY(m_r->PicAnota->isHidden());
        QTest::mouseClick(m_r->Icones[0], Qt::LeftButton);
        QVERIFY(m_r->PicAnota->isVisible());
        QCOMPARE(m_r->Rich3->Text(), Notas::Placeholder);
        // The whole placeholder must be selected, because that is what makes the first typed
        // letter replace it. Without the selection the typing would be added to the placeholder
        // and saved with it.
        QCOMPARE(m_r->Rich3->SelLength(), Notas::Placeholder.size());
        // Leaving with the placeholder saves nothing.
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QVERIFY(!Notas::Existe(QStringLiteral("I SAMUEL 3")));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Left);
        // Typing replaces the placeholder; leaving saves the note.
        QTest::mouseClick(m_r->Icones[0], Qt::LeftButton);
        QTest::keyClicks(m_r->Rich3, QStringLiteral("Fala, que o teu servo ouve."));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        // Checks the file name itself and not only Notas::Existe(): the blanks of the title "I
        // SAMUEL 3" become underscores. Files already on a user's disk depend on this rule.
        QVERIFY(QFile::exists(Notas::Pasta() + QStringLiteral("/I_SAMUEL_3.rtf")));
        QVERIFY(m_r->PicAnota->isHidden()); // I Samuel 4 has no note
        // Coming back shows it, and the picker marks the chapter red.
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Left);
        QVERIFY(m_r->PicAnota->isVisible());
        QCOMPARE(m_r->Rich3->Text(), QStringLiteral("Fala, que o teu servo ouve."));
        // The picker's labels exist even though the picker was not opened here, so their marks
        // have to follow the saved notes and not wait for the picker to be shown.
        QVERIFY(m_r->PicCapitulos->findChild<QLabel *>(QStringLiteral("Label1_3"))->styleSheet().contains(QLatin1String("255, 0, 0")));
        // Blanks delete it.
        m_r->Rich3->selectAll();
        // The typing replaces the selected note with three blanks. A note made up of blanks counts
        // as empty, so leaving the page removes the file instead of writing one.
        QTest::keyClicks(m_r->Rich3, QStringLiteral("   "));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QVERIFY(!Notas::Existe(QStringLiteral("I SAMUEL 3")));
    }

    void noteCtrlNAndDelete()
    {
        vaiPara(0, 2);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(m_r->PicAnota->isVisible());
        // Ctrl+N opens an empty note, unlike the button Icones[0], which fills in the placeholder
        // and selects it.
        QCOMPARE(m_r->Rich3->Text(), QString());
        QTest::keyClicks(m_r->Rich3, QStringLiteral("Jardim"));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QVERIFY(Notas::Existe(QStringLiteral("GÊNESIS 2")));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Left);
        // Answering no must leave the file alone; the same button is then pressed again with yes.
        // The second click works because the first refusal keeps the note pane open.
        m_msgs.resposta = [](const QString &) { return false; };
        QTest::mouseClick(m_r->Icones2_6, Qt::LeftButton);
        QVERIFY(Notas::Existe(QStringLiteral("GÊNESIS 2")));
        m_msgs.resposta = [](const QString &) { return true; };
        QTest::mouseClick(m_r->Icones2_6, Qt::LeftButton);
        QVERIFY(!Notas::Existe(QStringLiteral("GÊNESIS 2")));
        QVERIFY(m_r->PicAnota->isHidden());
        QVERIFY(m_msgs.mostradas.contains(QStringLiteral("Confirmação de exclusão|Deseja realmente EXCLUIR esta anotação?")));
    }

    void noteSaveFailureKeepsTheTextAndThePage()
    {
        vaiPara(0, 5);
        // The folder is made after the page is shown, so the page loads as one without a note. A
        // folder bearing the note's file name then makes the save fail on any platform, without
        // touching permissions.
        QDir().mkpath(Notas::NomeNota(QStringLiteral("GÊNESIS 5"))); // cannot be written as a file
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(m_r->Rich3, QStringLiteral("Enoque andou com Deus"));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        // One message and no move: the label, the chapter list, the typed text and the visible
        // pane must all still belong to chapter 5. If the reader moved on after a failed save, the
        // text would be lost.
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().contains(QStringLiteral("Não foi possível salvar a anotação de GÊNESIS 5")),
                 qPrintable(m_msgs.mostradas.first()));
        QCOMPARE(m_r->Label2->text(), QStringLiteral("GÊNESIS 5"));
        QCOMPARE(m_r->Combo1->currentIndex(), 5);
        QCOMPARE(m_r->Rich3->Text(), QStringLiteral("Enoque andou com Deus"));
        QVERIFY(m_r->PicAnota->isVisible());
        // Once the place is writable again the note is kept.
        QDir(Notas::NomeNota(QStringLiteral("GÊNESIS 5"))).removeRecursively();
        // The same key that was refused now succeeds, so the failed attempt must have left the
        // note marked as still to be saved.
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("GÊNESIS 6"));
        QVERIFY(Notas::Existe(QStringLiteral("GÊNESIS 5")));
    }

    // Showing a page and leaving it never writes its note: whatever the note holds, the file
    // stays byte for byte as it was, and the reader moves on.
    void viewingNeverRewritesANote_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("picture only") << QByteArray("{\\rtf1\\ansi{\\pict\\pngblip 89504e470d0a1a0a}\\par}");
        QTest::newRow("cut short") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 In\\'edcio da nota");
        QTest::newRow("unclosed font table") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}\\f0 texto}");
        QTest::newRow("formatting the pane drops")
            << QByteArray("{\\rtf1\\ansi\\pard\\qc\\sl360 Centro \\strike riscado\\strike0  H\\sub 2\\nosupersub O "
                          "{\\highlight3 marca}\\par\\trowd\\cellx900 c\\cell\\row}");
        QTest::newRow("other code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}");
        QTest::newRow("a plain note") << QByteArray("{\\rtf1\\ansi Simples.\\par}");
    }
    void viewingNeverRewritesANote()
    {
        QFETCH(QByteArray, rtf);
        const QString file = escreveNota(QStringLiteral("GÊNESIS 3"), rtf);
        const QDateTime written = QFileInfo(file).lastModified();
        // Two rounds, because the second visit starts from whatever the first one left on disk and
        // in the reader.
        for (int i = 0; i < 2; ++i) {
            vaiPara(0, 3);
            QVERIFY(m_r->PicAnota->isVisible());
            QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
            QCOMPARE(m_r->Label2->text(), QStringLiteral("GÊNESIS 4"));
        }
        QCOMPARE(TestSupport::readFile(file), rtf);
        // The time stamp is compared as well as the bytes, so rewriting the file with identical
        // content also counts as a failure.
        QCOMPARE(QFileInfo(file).lastModified(), written);
        QCOMPARE(copias(), QStringList());
        QCOMPARE(m_msgs.mostradas, QStringList());
        QVERIFY(m_r->close()); // closing saves nothing either
        QCOMPARE(TestSupport::readFile(file), rtf);
    }

    // Editing a note that held what the pane cannot show keeps the original, once, and says so.
    void editingKeepsWhatThePaneCannotShow()
    {
        const QByteArray rtf("{\\rtf1\\ansi\\pard\\qc Centro{\\pict\\pngblip 89504e47}\\par}");
        const QString file = escreveNota(QStringLiteral("GÊNESIS 3"), rtf);
        vaiPara(0, 3);
        // One real edit is enough to make the note worth saving. The picture can't go back into
        // the saved file, so the original must first be set aside byte for byte.
        digitaNoFim(QStringLiteral(" e mais"));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QCOMPARE(copias().size(), 1);
        QCOMPARE(TestSupport::readFile(Notas::PastaCopias() + u'/' + copias().first()), rtf);
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().contains(QStringLiteral("O arquivo original foi guardado em")),
                 qPrintable(m_msgs.mostradas.first()));
        StyledText saved;
        QVERIFY(saved.LoadFile(file, true));
        QVERIFY(saved.Text().contains(QStringLiteral(" e mais")));
        // The next edit is of a note the pane holds whole: no second copy, no second message.
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Left);
        digitaNoFim(QStringLiteral("!"));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QCOMPARE(copias().size(), 1);
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY(saved.LoadFile(file, true));
        QVERIFY(saved.Text().contains(QStringLiteral(" e mais!")));
    }

    // A note that cannot be read is replaced only when the user agrees, and is kept aside.
    void unreadableNoteIsReplacedOnlyWhenAsked()
    {
        // Plain text with two bytes above ASCII and no RTF header, so loading it as a note fails.
        const QByteArray lixo("isto n\xe3o \xe9 RTF");
        const QString file = escreveNota(QStringLiteral("GÊNESIS 6"), lixo);
        vaiPara(0, 6);
        QCOMPARE(m_msgs.mostradas, QStringList{QStringLiteral("Sarvinel|Não foi possível abrir a anotação \"%1\".").arg(file)});
        QVERIFY(m_r->PicAnota->isHidden());
        // Leaving the page and coming back leaves the file alone.
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Left);
        QCOMPARE(TestSupport::readFile(file), lixo);
        // Emptied so that the messages from the visits so far don't mix with what follows. The
        // questions are collected apart, in asked.
        m_msgs.mostradas.clear();
        QStringList asked;
        bool answer = false;
        // The lambda holds references to asked and answer, so changing answer further down changes
        // the reply without installing a new one. For the same reason it must be replaced before
        // the function ends and those locals are gone.
        m_msgs.resposta = [&](const QString &text) {
            asked << text;
            return answer;
        };
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(asked.size(), 1);
        QVERIFY(m_r->PicAnota->isHidden());
        // The button must obey the refusal just as Ctrl+N does. After both, the file is unchanged
        // and nothing has been copied.
        QTest::mouseClick(m_r->Icones[0], Qt::LeftButton);
        QVERIFY(m_r->PicAnota->isHidden());
        QCOMPARE(TestSupport::readFile(file), lixo);
        QCOMPARE(copias(), QStringList());

        answer = true;
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(m_r->PicAnota->isVisible());
        // The copy is checked before anything is typed: agreeing to replace the file sets the
        // original aside at once, without waiting for the save.
        QCOMPARE(copias().size(), 1);
        QCOMPARE(TestSupport::readFile(Notas::PastaCopias() + u'/' + copias().first()), lixo);
        QTest::keyClicks(m_r->Rich3, QStringLiteral("Nova nota"));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        StyledText saved;
        QVERIFY(saved.LoadFile(file, true));
        QCOMPARE(saved.Text(), QStringLiteral("Nova nota"));
        m_msgs.resposta = [](const QString &) { return true; };
    }

    // Two copies of the program on one note: the later save asks, and "keep both" keeps both.
    void noteChangedByAnotherProgram_data()
    {
        QTest::addColumn<bool>("hadNote");
        QTest::addColumn<bool>("replace");
        QTest::newRow("changed, replace it") << true << true;
        QTest::newRow("changed, keep both") << true << false;
        QTest::newRow("created meanwhile, keep both") << false << false;
    }
    void noteChangedByAnotherProgram()
    {
        QFETCH(bool, hadNote);
        QFETCH(bool, replace);
        const QString title = QStringLiteral("GÊNESIS 7");
        if (hadNote)
            escreveNota(title, "{\\rtf1\\ansi Primeira.\\par}");
        vaiPara(0, 7);
        if (hadNote)
            QVERIFY(m_r->PicAnota->isVisible());
        else
            QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        const QByteArray other("{\\rtf1\\ansi Escrita na outra janela.\\par}");
        // Must come after the page has been shown and before it is left. Written earlier, this
        // text would simply be loaded as the note and there would be no clash to report.
        escreveNota(title, other);
        digitaNoFim(QStringLiteral(" Daqui."));
        QStringList asked;
        m_msgs.resposta = [&](const QString &text) {
            asked << text;
            return replace;
        };
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().contains(QStringLiteral("foi alterada em outra janela ou programa")));
        StyledText saved;
        QVERIFY(saved.LoadFile(Notas::NomeNota(title), true));
        QVERIFY(saved.Text().contains(QStringLiteral("Daqui.")));
        // In both cases the note's file ends up with the text typed here. Answering yes drops the
        // other version, and answering no moves it to the copies folder, where it must match what
        // the other program wrote.
        QCOMPARE(copias().size(), replace ? 0 : 1);
        if (!replace)
            QCOMPARE(TestSupport::readFile(Notas::PastaCopias() + u'/' + copias().first()), other);
        m_msgs.resposta = [](const QString &) { return true; };
    }

    // A huge note opens read-only, at once, and is never written back.
    void hugeNoteOpensReadOnly()
    {
        QByteArray rtf("{\\rtf1\\ansi ");
        const QByteArray line("Uma linha longa de anota\\'e7\\'e3o que se repete.\\par\r\n");
        // Lines are added until the size passes the limit, so the test follows LimiteEditavel if
        // that value changes. The closing brace comes last, which keeps the file well-formed RTF.
        while (rtf.size() <= Notas::LimiteEditavel)
            rtf += line;
        rtf += '}';
        const QString file = escreveNota(QStringLiteral("GÊNESIS 8"), rtf);
        vaiPara(0, 8);
        QVERIFY(m_r->PicAnota->isVisible());
        QVERIFY(m_r->Rich3->Locked());
        // The start of the text is compared with its accents, so the \' escapes must be decoded
        // for a note of this size as well.
        QVERIFY(m_r->Rich3->Text().startsWith(QStringLiteral("Uma linha longa de anotação")));
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY(m_msgs.mostradas.first().contains(QStringLiteral("somente para leitura")));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        QCOMPARE(QFileInfo(file).size(), rtf.size());
        QCOMPARE(copias(), QStringList());
    }

    // Ctrl+B, Ctrl+I and Ctrl+U format the selection of the note, Ctrl+Z and Ctrl+Y undo and
    // redo, and the formats are kept in the note's file. Undo never empties a loaded note.
    void noteFormattingKeys()
    {
        vaiPara(0, 11);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(m_r->Rich3, QStringLiteral("Babel e Sem"));
        // The first 5 characters are "Babel". Position 0 is inside the selection, and position 7,
        // the blank after "e", is outside, so the pair shows that a format stays within the
        // selection.
        m_r->Rich3->SetSelection(0, 5);
        for (Qt::Key key : {Qt::Key_B, Qt::Key_I, Qt::Key_U})
            QTest::keyClick(m_r->Rich3, key, Qt::ControlModifier);
        FormatoTexto f = m_r->Rich3->Conteudo().FormatAt(0);
        QVERIFY(f.negrito && f.italico && f.sublinhado);
        QVERIFY(!m_r->Rich3->Conteudo().FormatAt(7).negrito);
        // The keys were pressed in the order B, I, U, so one undo takes back the underline alone,
        // and one redo brings it back.
        QTest::keyClick(m_r->Rich3, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!m_r->Rich3->Conteudo().FormatAt(0).sublinhado);
        QTest::keyClick(m_r->Rich3, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(m_r->Rich3->Conteudo().FormatAt(0).sublinhado);
        // The selection is set again before the next key, since undo and redo may have moved it.
        m_r->Rich3->SetSelection(0, 5);
        QTest::keyClick(m_r->Rich3, Qt::Key_I, Qt::ControlModifier); // and off again
        QVERIFY(!m_r->Rich3->Conteudo().FormatAt(0).italico);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Right);
        StyledText saved;
        QVERIFY(saved.LoadFile(Notas::NomeNota(QStringLiteral("GÊNESIS 11")), true));
        QCOMPARE(saved.Text(), QStringLiteral("Babel e Sem"));
        QVERIFY(saved.FormatAt(0).negrito && !saved.FormatAt(0).italico && saved.FormatAt(0).sublinhado);
        QVERIFY(!saved.FormatAt(7).negrito);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Left);
        // The note has just been loaded, and the undo finds nothing of the user's to take back. If
        // loading counted as an edit, this key would empty the pane, and leaving the page would
        // then delete the file.
        QTest::keyClick(m_r->Rich3, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_r->Rich3->Text(), QStringLiteral("Babel e Sem"));
    }

    // Closing the window saves the edited note, and asks before losing one it cannot save.
    void closingSavesTheNote()
    {
        vaiPara(0, 9);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(m_r->Rich3, QStringLiteral("A alianca com Noe"));
        QVERIFY(m_r->close());
        StyledText saved;
        QVERIFY(saved.LoadFile(Notas::NomeNota(QStringLiteral("GÊNESIS 9")), true));
        QCOMPARE(saved.Text(), QStringLiteral("A alianca com Noe"));

        abre();
        vaiPara(0, 10);
        // As in noteSaveFailureKeepsTheTextAndThePage(), a folder in the file's place makes the
        // save fail, and it is created after the page is shown.
        QDir().mkpath(Notas::NomeNota(QStringLiteral("GÊNESIS 10"))); // cannot be written as a file
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(m_r->Rich3, QStringLiteral("As nacoes"));
        m_msgs.resposta = [](const QString &) { return false; };
        // close() returns false when the window refuses to close. Answering no must keep the
        // window open with its text, and answering yes lets it close although the note could not
        // be saved.
        QVERIFY(!m_r->close());
        QVERIFY(m_r->isVisible());
        QVERIFY(m_msgs.mostradas.last().contains(QStringLiteral("Fechar assim mesmo?")));
        m_msgs.resposta = [](const QString &) { return true; };
        QVERIFY(m_r->close());
    }

    // All 176 verses of the longest chapter marked one by one: every one is kept whole.
    void longHighlightListIsKeptWhole()
    {
        vaiPara(18, 119);
        // Taken once for all 176 verses. The indexes stay good through the loop because marking
        // changes formats and not characters.
        const QString text = pagina();
        for (int v = 1; v <= 176; ++v) {
            // The line break before the number and the blank after it make the match exact: "\n1 "
            // can't hit verse 10 or 11. A missing verse gives -1, which + 1 turns into 0, and the
            // next line catches that.
            const qsizetype at = text.indexOf(QStringLiteral("\n%1 ").arg(v)) + 1;
            QVERIFY(at > 0);
            const qsizetype end = text.indexOf(u'\r', at);
            m_r->RichTextBox2->SetSelection(at, end - at);
            m_r->MarcarRTexto();
        }
        QCOMPARE(m_msgs.mostradas, QStringList());
        // The stored list opens with a comma and has one after each number, so marks 1 to 3 would
        // read ",1,2,3,".
        QString expected = QStringLiteral(",");
        for (int v = 1; v <= 176; ++v)
            expected += QString::number(v) + u',';
        QCOMPARE(MarcaTexto::Valor(MarcaTexto::Arquivo(), QStringLiteral("SALMOS"), 119), expected);
        // Going to another chapter and back makes the reader build the page again, so the colours
        // checked next come from the stored list and not from the marking just done.
        vaiPara(18, 118);
        vaiPara(18, 119);
        const QString again = pagina();
        for (int v = 1; v <= 176; ++v)
            QCOMPARE(m_r->RichTextBox2->Conteudo().FormatAt(again.indexOf(QStringLiteral("\n%1 ").arg(v)) + 1).cor, MarcaTexto::Cor);
    }

    // A mark that cannot be kept is said, and the verse goes back to how it was.
    void failedHighlightIsUndone()
    {
        vaiPara(0, 1);
        QDir().mkpath(MarcaTexto::Arquivo()); // a folder where the file goes
        QTest::mouseClick(m_r->BtMarcatexto, Qt::LeftButton);
        const qsizetype verse = pagina().indexOf(QStringLiteral("3 E disse Deus"));
        // Index + 5 falls inside the word "disse", well within the verse.
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::LeftButton, {}, pontoDe(m_r->RichTextBox2, verse + 5));
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().contains(QStringLiteral("Não foi possível guardar a marcação de Gênesis 1:3")),
                 qPrintable(m_msgs.mostradas.first()));
        // The colour expected here is 1, 0, 0, while highlightByClickAndByMenu() expects 0, 0, 0
        // after a verse is unmarked. The difference shows that the earlier format was restored and
        // the verse was not just unmarked.
        QCOMPARE(m_r->RichTextBox2->Conteudo().FormatAt(verse + 5).cor, QColor(1, 0, 0));
        QVERIFY(!m_r->RichTextBox2->Conteudo().FormatAt(verse + 5).italico);
    }

    void nextAnnotatedPage()
    {
        vaiPara(40, 0);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(m_r->Rich3, QStringLiteral("Evangelho do Reino"));
        // Leaving Mateus for Malaquias 1 saves the note, and also places the reader before it, so
        // the search has to run forward across the separator.
        vaiPara(38, 1);
        QVERIFY(Notas::Existe(QStringLiteral("MATEUS")));
        m_r->AnotadaSeguinte();
        QCOMPARE(m_r->Label2->text(), QStringLiteral("MATEUS"));
        QCOMPARE(m_r->Rich3->Text(), QStringLiteral("Evangelho do Reino"));
        // The folder was wiped by init(), so Mateus holds the one note there is. A second search
        // from that page finds nothing after it and says so, instead of starting again from
        // Gênesis.
        m_r->AnotadaSeguinte();
        QCOMPARE(m_msgs.mostradas.last(), QStringLiteral("Sarvinel|Não há mais capítulos comentados"));
    }

    void highlightByClickAndByMenu()
    {
        vaiPara(0, 1);
        // Comment pages refuse the mode.
        vaiPara(0, 0);
        QTest::mouseClick(m_r->BtMarcatexto, Qt::LeftButton);
        QVERIFY(!m_r->ModoMarcaTexto());
        QCOMPARE(m_msgs.mostradas.last(),
                 QStringLiteral("Sarvinel|Selecione primeiro um capitulo, para então acionar o Marca Texto"));
        vaiPara(0, 1);
        QTest::mouseClick(m_r->BtMarcatexto, Qt::LeftButton);
        QVERIFY(m_r->ModoMarcaTexto());
        QCOMPARE(m_r->RichTextBox2->viewport()->cursor().shape(), Qt::BitmapCursor);
        const QString text = pagina();
        // The verses are clicked out of order on purpose: the list keeps the order of marking, so
        // 3, 16, 1 is stored as ",3,16,1,".
        for (const QString &verse : {QStringLiteral("3 E disse Deus"), QStringLiteral("16 E fez Deus"), QStringLiteral("1 No princípio")}) {
            const QPoint at = pontoDe(m_r->RichTextBox2, text.indexOf(verse) + 5);
            QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::LeftButton, {}, at);
        }
        // A click on the heading does nothing.
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::LeftButton, {}, pontoDe(m_r->RichTextBox2, 2));
        const QString file = MarcaTexto::Arquivo();
        QCOMPARE(MarcaTexto::Valor(file, QStringLiteral("GÊNESIS"), 1), QStringLiteral(",3,16,1,"));
        const StyledText &shown = m_r->RichTextBox2->Conteudo();
        QCOMPARE(shown.FormatAt(text.indexOf(QStringLiteral("E disse Deus"))).cor, MarcaTexto::Cor);
        QVERIFY(shown.FormatAt(text.indexOf(QStringLiteral("E disse Deus"))).italico);
        // The picker shows a chapter that has marks in bold, while a chapter that has a note is
        // shown in red.
        QVERIFY(m_r->PicCapitulos->findChild<QLabel *>(QStringLiteral("Label1_1"))->font().bold());

        // After a new render the marks are still there; the menu reads "Desmarcar" and unmarks.
        vaiPara(0, 2);
        vaiPara(0, 1);
        // Changing page switches the marking mode off, so after the return a plain click would not
        // mark a verse by accident.
        QVERIFY(!m_r->ModoMarcaTexto());
        QStringList captions;
        // Stands in for the user's choice in the context menu: it receives the prepared menu and
        // returns the name of the item to carry out. It also records the captions that are
        // visible, leaving out separators and hidden items.
        FrmMenu::DefineEscolha([&captions](const FrmMenu &menu) {
            for (QAction *a : menu.MenuContexto->actions()) {
                if (a->isVisible() && !a->isSeparator())
                    captions << a->text();
            }
            return QStringLiteral("MarcaTexto");
        });
        const qsizetype three = pagina().indexOf(QStringLiteral("3 E disse Deus"));
        QCOMPARE(m_r->RichTextBox2->Conteudo().FormatAt(three + 4).cor, MarcaTexto::Cor);
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::RightButton, {}, pontoDe(m_r->RichTextBox2, three + 4));
        QCOMPARE(captions, (QStringList{QStringLiteral("Desmarcar Gênesis 1:3"), QStringLiteral("Copiar capítulo inteiro"),
                                        QStringLiteral("Copiar Gênesis 1:3"), QStringLiteral("Copiar com referência")}));
        // Unmarking takes out the 3 and leaves the others in their order. Marking the verse again
        // further down adds it at the end, giving ",16,1,3,".
        QCOMPARE(MarcaTexto::Valor(file, QStringLiteral("GÊNESIS"), 1), QStringLiteral(",16,1,"));
        QCOMPARE(m_r->RichTextBox2->Conteudo().FormatAt(three + 4).cor, QColor(0, 0, 0));

        // Marking again through the menu.
        captions.clear();
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::RightButton, {}, pontoDe(m_r->RichTextBox2, three + 4));
        QCOMPARE(captions.first(), QStringLiteral("Marcar Gênesis 1:3"));
        QCOMPARE(MarcaTexto::Valor(file, QStringLiteral("GÊNESIS"), 1), QStringLiteral(",16,1,3,"));
        // Takes the hook out, since the lambda refers to captions, which ends with this function.
        // menuCopies() does the same for its own.
        FrmMenu::DefineEscolha({});
    }

    void menuCopies()
    {
        vaiPara(0, 1);
        const QString text = pagina();
        QString choice;
        QStringList captions;
        // Captures choice by reference, so each step sets the item to pick just before its right
        // click. The captions are cleared on each call and describe the latest menu alone.
        FrmMenu::DefineEscolha([&](const FrmMenu &menu) {
            captions.clear();
            for (QAction *a : menu.MenuContexto->actions()) {
                if (a->isVisible() && !a->isSeparator())
                    captions << a->text();
            }
            return choice;
        });
        const QPoint verse3 = pontoDe(m_r->RichTextBox2, text.indexOf(QStringLiteral("3 E disse")) + 4);
        choice = QStringLiteral("Copiar Versiculo");
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::RightButton, {}, verse3);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3 E disse Deus: Haja luz; e houve luz."));
        // On the heading: no verse items.
        choice = QStringLiteral("Copiar Capitulo");
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::RightButton, {}, pontoDe(m_r->RichTextBox2, 2));
        QCOMPARE(captions, QStringList{QStringLiteral("Copiar capítulo inteiro")});
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // With a selection: the chapter and the selection.
        m_r->RichTextBox2->SetSelection(text.indexOf(QStringLiteral("Haja luz")), 8);
        choice = QStringLiteral("Copiar Selecionado");
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::RightButton, {}, verse3);
        QCOMPARE(captions, (QStringList{QStringLiteral("Copiar capítulo inteiro"), QStringLiteral("Copiar texto selecionado"),
                                        QStringLiteral("Copiar com referência")}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Haja luz"));

        // With the reference: the verse under the pointer, then every verse a selection touches,
        // numbers kept, the titles and blank lines between them left out.
        choice = QStringLiteral("Copiar Com Referencia");
        // An empty selection makes the reference copy fall back to the verse under the pointer.
        // Otherwise the previous selection would still decide what is copied.
        m_r->RichTextBox2->SetSelection(0, 0);
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::RightButton, {}, verse3);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Gênesis 1:3\r\n3 E disse Deus: Haja luz; e houve luz."));
        // The selection starts in the middle of verse 3 and ends three characters into verse 4,
        // just after "4 E". Both verses must still be copied whole, under the heading "Gênesis
        // 1:3-4".
        const qsizetype from = text.indexOf(QStringLiteral("luz; e houve"));
        const qsizetype to = text.indexOf(QStringLiteral("4 E viu Deus")) + 3;
        m_r->RichTextBox2->SetSelection(from, to - from);
        QTest::mouseClick(m_r->RichTextBox2->viewport(), Qt::RightButton, {}, verse3);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("Gênesis 1:3-4\r\n3 E disse Deus: Haja luz; e houve luz.\r\n4 E viu Deus")),
                 qPrintable(copied));
        // Two line breaks separate three lines: the reference, verse 3 and verse 4. A third would
        // mean a blank line, a section title or a break at the end had slipped in.
        QCOMPARE(copied.count(QStringLiteral("\r\n")), 2);
        // Not on the heading line alone.
        m_r->RichTextBox2->SetSelection(0, 0);
        QVERIFY(!m_r->CopiarComReferencia(2));
        FrmMenu::DefineEscolha({});

        // The toolbar copy puts rich text.
        m_r->RichTextBox2->SetSelection(0, 0);
        // With nothing selected the button copies the whole page, so the plain text beside the RTF
        // must equal the full text read at the start.
        QTest::mouseClick(m_r->Icones[6], Qt::LeftButton);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
        QCOMPARE(data->text(), text);
    }

    void randomPageAndTipOnFirstActivation()
    {
        // Draws of a fixed sequence: the book draw that lands on the separator takes Mateus,
        // and the chapter draw spans the whole book.
        QVector<double> draws{0.6, 0.5, 0.0, 0.999};
        Aleatorio::DefineFonte([&draws] { return draws.takeFirst(); });
        QTest::mouseClick(m_r->Icones[4], Qt::LeftButton);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("MATEUS 15"));
        QTest::mouseClick(m_r->Icones[4], Qt::LeftButton);
        QCOMPARE(m_r->Label2->text(), QStringLiteral("GÊNESIS 50"));
        // Must happen before draws goes out of scope, because the source holds a reference to it.
        // The list is also empty by now, so another draw would have nothing to take.
        Aleatorio::DefineFonte({});

        // A machine where the tip was never shown: it appears once.
        QFile::remove(clsRegistryAccess::ArquivoDaRaiz(clsRegistryAccess::Raiz::CurrentUser));
        QFile::remove(clsRegistryAccess::ArquivoDaRaiz(clsRegistryAccess::Raiz::LocalMachine));
        // Set up before the frame is shown, because the tip is modal: without something waiting to
        // press OK, the run would stop at it.
        RespondeModais<FrmDica> tips([](FrmDica *tip) {
            QCOMPARE(tip->windowTitle(), QStringLiteral(" Dica"));
            QTest::mouseClick(tip->BotaoOK, Qt::LeftButton);
        });
        Principal frame;
        frame.show();
        Radudo::Novo(&frame);
        QTRY_COMPARE_WITH_TIMEOUT(tips.Vistos(), 1, 20000);
        // The second reader's activation is where a second tip would be posted.
        Radudo *second = Radudo::Novo(&frame);
        // Waits until the second reader is active, then lets queued events run twice, so a second
        // tip would have had its chance to appear before the count is checked.
        QTRY_VERIFY(frame.MdiArea()->activeSubWindow() && frame.MdiArea()->activeSubWindow()->widget() == second);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(tips.Vistos(), 1);
        // The "N" stored under the machine's key is what keeps the tip from coming up again.
        QCOMPARE(Registro().ReadString(ChaveMaquina(), QStringLiteral("ExibeDica_B"), QString(), true), QStringLiteral("N"));
        QCOMPARE(frame.MdiArea()->subWindowList().size(), 2);
        frame.MdiArea()->closeAllSubWindows();
    }

    // On the first start the tip waits until the layout is complete, and it is always centred
    // on the part of the reader that can be seen, fully on screen.
    void tipWaitsForTheLayoutAndStaysVisible()
    {
        QFile::remove(clsRegistryAccess::ArquivoDaRaiz(clsRegistryAccess::Raiz::CurrentUser));
        QFile::remove(clsRegistryAccess::ArquivoDaRaiz(clsRegistryAccess::Raiz::LocalMachine));
        Principal frame;
        // Registers how to make a reader for window type 1, so the frame can build it during its
        // own start-up. The test doesn't call Novo() here.
        frame.RegistraJanela(1, [] { return new Radudo; });
        frame.setGeometry(10, 10, 780, 560);
        bool laidOut = false;
        QRect tip;
        RespondeModais<FrmDica> tips([&](FrmDica *d) {
            // Both values are taken while the tip is open, since the tip is closed as soon as this
            // lambda presses OK. laidOut tells whether the start-up layout had finished by then.
            laidOut = frame.Iniciada();
            tip = d->frameGeometry();
            QTest::mouseClick(d->BotaoOK, Qt::LeftButton);
        });
        frame.show();
        QTRY_COMPARE_WITH_TIMEOUT(tips.Vistos(), 1, 20000);
        QVERIFY(laidOut);
        const QRect screen = frame.screen()->availableGeometry();
        const QRect frameRect(frame.mapToGlobal(QPoint(0, 0)), frame.size());
        QVERIFY2(screen.contains(tip), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(tip.x()).arg(tip.y()).arg(tip.width()).arg(tip.height())));
        QVERIFY(frameRect.contains(tip.center()));

        // A reader pushed mostly past the frame's right edge: the tip comes to its visible part,
        // as far as it can while staying whole on the screen.
        auto *reader = qobject_cast<Radudo *>(frame.MdiArea()->subWindowList().last()->widget());
        QVERIFY(reader);
        QMdiSubWindow *sub = frame.MdiArea()->subWindowList().last();
        sub->showNormal();
        sub->setGeometry(600, 0, 700, 400); // past the screen's right edge
        // Checks the setup: the reader, 700 wide and placed at 600, must really extend beyond the
        // screen. Otherwise the checks below would pass without testing anything.
        QVERIFY(!screen.contains(QRect(reader->mapToGlobal(QPoint(0, 0)), reader->size())));
        QTest::mouseClick(reader->Icones[8], Qt::LeftButton);
        // Compared without waiting, because the click returns only after the modal tip has been
        // answered. tip now holds the geometry of this second showing.
        QCOMPARE(tips.Vistos(), 2);
        QVERIFY2(screen.contains(tip), qPrintable(QStringLiteral("tip %1,%2 %3x%4 screen %5,%6 %7x%8").arg(tip.x()).arg(tip.y()).arg(tip.width()).arg(tip.height()).arg(screen.x()).arg(screen.y()).arg(screen.width()).arg(screen.height())));
        // The part of the reader a person can see is what remains after cutting it by the frame
        // and by the screen. The tip must touch that part, but it need not lie wholly inside it,
        // since staying whole on the screen comes first.
        const QRect seen = QRect(reader->mapToGlobal(QPoint(0, 0)), reader->size()) & frameRect & screen;
        QVERIFY2(tip.intersects(seen), qPrintable(QStringLiteral("tip %1,%2 %3x%4 seen %5,%6 %7x%8 screen %9x%10").arg(tip.x()).arg(tip.y()).arg(tip.width()).arg(tip.height()).arg(seen.x()).arg(seen.y()).arg(seen.width()).arg(seen.height()).arg(screen.width()).arg(screen.height())));
        QVERIFY(frameRect.contains(tip.center()));
        frame.MdiArea()->closeAllSubWindows();
    }

    // The reader a tip stands over may go while the tip waits (the start-up layout closes
    // windows): the tip goes with it, nothing is freed twice.
    void readerClosedUnderItsTip()
    {
        Principal frame;
        frame.show();
        Radudo *reader = Radudo::Novo(&frame);
        // A QPointer turns null when its object is destroyed, whoever destroys it, which lets the
        // test confirm the deletion without touching freed memory.
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(reader->parentWidget());
        // The lambda leaves its tip argument unnamed: deleting the sub-window takes the reader
        // with it, and the tip too, so the pointer must not be used afterwards.
        RespondeModais<FrmDica> tips([&](FrmDica *) { delete sub.data(); });
        FrmDica::Mostra(reader);
        QCOMPARE(tips.Vistos(), 1);
        QVERIFY(sub.isNull());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // One click into the book field of a reader that is not active puts the caret there, and
    // the letters typed next go into it.
    void oneClickIntoTheBookField()
    {
        Principal frame;
        frame.resize(1400, 900);
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        Radudo *first = Radudo::Novo(&frame);
        Radudo *second = Radudo::Novo(&frame);
        // The second reader has to be active before the click, or the first one would not be the
        // inactive window this test is about.
        QTRY_COMPARE(frame.MdiArea()->activeSubWindow(), qobject_cast<QMdiSubWindow *>(second->parentWidget()));
        QTest::mouseClick(first->Text1, Qt::LeftButton);
        QTRY_COMPARE(frame.MdiArea()->activeSubWindow(), qobject_cast<QMdiSubWindow *>(first->parentWidget()));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), first->Text1);
        // The letters go to whichever widget has the focus and not straight to Text1. Sent to the
        // field directly, they would arrive even if the click had failed to put the caret there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ez"));
        QCOMPARE(first->Text1->text(), QStringLiteral("ez"));
        QCOMPARE(first->Label2->text(), QStringLiteral("EZEQUIEL"));
        frame.MdiArea()->closeAllSubWindows();
    }

    // A link from another window opens a new reader at its chapter, the first book's chapters
    // (where a new reader already stands) and the last book's too.
    void openChapterFromAnotherWindow_data()
    {
        // The book's number counted from 1, not its row in the list: Gênesis is 1 here and row 0
        // there. After the separator the two agree, as with João at 43.
        QTest::addColumn<int>("ordinal");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("João 3") << 43 << 3 << "JOÃO 3" << "16 Porque Deus amou";
        QTest::newRow("Gênesis 5") << 1 << 5 << "GÊNESIS 5" << "1 Este é o livro das gerações de Adão";
        QTest::newRow("Gênesis 1") << 1 << 1 << "GÊNESIS 1" << "1 No princípio criou Deus";
        QTest::newRow("Apocalipse 22") << 66 << 22 << "APOCALIPSE 22" << "21 A graça do nosso Senhor";
    }
    void openChapterFromAnotherWindow()
    {
        QFETCH(int, ordinal);
        QFETCH(int, chapter);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Principal frame;
        Radudo *reader = Radudo::AbreCapitulo(&frame, ordinal, chapter);
        QCOMPARE(reader->Label2->text(), title);
        QVERIFY(reader->RichTextBox2->Text().contains(text));
        // A single sub-window shows that the chapter was opened in the new reader itself and that
        // no extra window was left behind.
        QCOMPARE(frame.MdiArea()->subWindowList().size(), 1);
    }
};

QTEST_MAIN(TestRadudo)
#include "tst_radudo.moc"
