// Sarvinel tests — the topical readings over the full text: every reference of the fixed tables
// against the text, and the prophecies, self-help, special days and promise box windows as a
// user meets them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <memory>

#include "common/Aleatorio.h"
#include "scripture/Passagem.h"
#include "shell/Editor.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "support/Modais.h"
#include "support/TextoCompleto.h"
#include "topics/AutoAjuda.h"
#include "topics/Comemorativos.h"
#include "topics/Profecias.h"
#include "topics/Promessas.h"
#include "topics/windows/FrmAutoAjuda.h"
#include "topics/windows/FrmComemorativos.h"
#include "topics/windows/FrmPromessas.h"
#include "topics/windows/Profecias.h"

// Checks the topical readings at two levels: the fixed tables are resolved against the loaded
// Bible text, then the windows built on them are opened, clicked and compared with what the table
// functions return. The text is loaded once for the whole run, and one message hook serves every
// test. Draws come from a replaceable source, which has to be set before a window is built because
// the windows draw while they load. Registering the reference type here lets it travel as a column
// of test data.
Q_DECLARE_METATYPE(Referencia::Tipo)

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The lines of a composed passage that hold text.
QStringList linhasComTexto(const QString &text)
{
    // Only the emptiness test trims; the lines are kept as they are, so callers can check how each
    // one starts. Text with no such line gives an empty list, on which last() must not be called.
    QStringList lines;
    for (const QString &l : text.split(kCrLf))
        if (!l.trimmed().isEmpty())
            lines << l;
    return lines;
}

// Draws answer the values given, in turn, then 0.
void sorteios(QList<double> values)
{
    // The lambda owns its copy of the list and is mutable, so the queue outlives this call and
    // shrinks by one at each draw.
    Aleatorio::DefineFonte([values]() mutable { return values.isEmpty() ? 0.0 : values.takeFirst(); });
}

// The row counts from 0, so prophecy 12 is row 11. The row must exist, as the item is used
// unchecked.
void clicaNaLinha(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    // Scrolling comes first: the item's rectangle is in viewport coordinates, and a row out of
    // view would put the click outside the list.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Gives null when the window is not exposed in time, so callers check the result before using it.
// The caller owns the window, which goes away with the test.
template <typename W>
std::unique_ptr<W> mostrada()
{
    auto w = std::make_unique<W>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

// The default "(nenhum)" tells a missing value apart from a stored "sim" or "não".
QString valorGuardado()
{
    return Registro().ReadString(ChaveRadudo(), QStringLiteral("Promessas"), QStringLiteral("(nenhum)"));
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, which then runs once per
// row and fetches its columns by name.
class TestLeituras : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;

private Q_SLOTS:
    void initTestCase()
    {
        // Skipping here skips every test of the class, since all of them rely on the loaded text.
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        Editor::NaoAvisarMais(); // the advice before the editor opens would wait for a click
        QDir().mkpath(Editor::PastaTemp());
        Mensagens::DefineGancho(&m_msgs);
    }
    // The hook is a member of this object, so it is taken out before the object is destroyed.
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }
    // Runs after every test and every data row, even when a check has returned early, so scripted
    // draws cannot leak into the next window.
    void cleanup() { Aleatorio::DefineFonte({}); }

    // The tables hold what the program always offered: 22 prophecies, 20 situations with 101
    // passages, ten days with 26 passages, 131 promises with their repeats.
    void tablesAreWhole()
    {
        QCOMPARE(Profecia::Tabela().size(), 22);
        // 44 is two references for each of the 22 rows.
        QCOMPARE(Profecia::Referencias().size(), 44);
        QCOMPARE(AutoAjuda::Situacoes().size(), 20);
        QCOMPARE(AutoAjuda::Referencias().size(), 101);
        QCOMPARE(Comemorativos::Dias().size(), 10);
        QCOMPARE(Comemorativos::Referencias().size(), 26);
        QCOMPARE(Promessas::Referencias().size(), 131);
        QStringList labels;
        // Promise numbers start at 1, unlike the row indexes of the lists.
        for (int n = 1; n <= Promessas::NumPromessas; ++n)
            labels << Promessas::Rotulo(n);
        // Repeats are part of the table: dropping duplicates would change the numbering and the
        // odds of a draw.
        QCOMPARE(labels.count(QStringLiteral("Mateus 5:3")), 2);
        QCOMPARE(labels.count(QStringLiteral("Salmos 1:1")), 1);
        // Numbers on either side of the range 1 to 131 give an empty label instead of failing.
        QCOMPARE(Promessas::Rotulo(0), QString());
        QCOMPARE(Promessas::Rotulo(132), QString());
    }

    // Every reference names text: a passage reference gives the block from its start verse's
    // line to its end verse's line; a short one gives its passage, a range up to its last
    // verse; a verse label gives the verse.
    void everyReferenceResolves_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Referencia::Tipo>("tipo");
        QList<Referencia> all = Profecia::Referencias();
        all << AutoAjuda::Referencias() << Comemorativos::Referencias() << Promessas::Referencias();
        // The row is named after the entry's origin, so a failure points to the table entry and
        // not just to the reference text. The type goes along because it decides how the text is
        // resolved.
        for (const Referencia &r : all)
            QTest::newRow(qPrintable(r.origem)) << r.texto << r.tipo;
    }
    void everyReferenceResolves()
    {
        QFETCH(QString, texto);
        QFETCH(Referencia::Tipo, tipo);
        switch (tipo) {
        case Referencia::Tipo::Passagem: {
            const QStringList f = texto.split(u',');
            // The count is checked before any field is read, since a failed check leaves the
            // function and keeps the indexes below in range.
            QCOMPARE(f.size(), 7);
            const Passagem::Bloco b = Passagem::ExtraiPassagem(texto);
            QVERIFY(!b.texto.isEmpty());
            QCOMPARE(b.titulo, f[0] + u' ' + f[1]);
            // Fields 0 and 1 make the title, field 2 is the first verse and field 5 the last. With
            // DANIEL, 9, 24 and 25 there, the block must open with "DANIEL 9", a blank line and
            // "24 ", and its last line must start with "25 ".
            QVERIFY(b.texto.startsWith(b.titulo + kCrLf + kCrLf + f[2] + u' '));
            const QStringList lines = linhasComTexto(b.texto);
            QVERIFY2(lines.last().startsWith(f[5] + u' '), qPrintable(lines.last().left(40)));
            QVERIFY(!b.texto.contains(u'>')); // no reading runs into another chapter
            break;
        }
        case Referencia::Tipo::Curta: {
            // The call works on a copy, so texto still holds the reference as stored for the
            // checks below.
            QString ref = texto;
            const QString text = Passagem::TextoDaReferencia(ref);
            QVERIFY(!text.isEmpty());
            QVERIFY(text.startsWith(Passagem::ExpandeReferencia(texto) + kCrLf));
            const qsizetype dash = texto.indexOf(u'-');
            // Only a range names its last verse; without a dash, the check stops at the heading.
            if (dash > 0) {
                const QStringList lines = linhasComTexto(text);
                QVERIFY(lines.at(1).startsWith(texto.section(u':', 1).section(u'-', 0, 0) + u' '));
                QVERIFY(lines.last().startsWith(texto.mid(dash + 1) + u' '));
            }
            break;
        }
        case Referencia::Tipo::Exibicao: {
            // The label is first turned into the form the verse lookup takes; an empty result
            // means it was not understood, and the test stops there.
            const QString ref = Passagem::ConverteReferencia(texto);
            QVERIFY(!ref.isEmpty());
            QVERIFY(!Passagem::TextoDoVersiculo(ref).trimmed().isEmpty());
            break;
        }
        }
    }

    // The three entries that named no text, or too much, now read what they mean.
    void mendedEntries_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("fim");
        // Label and verse are joined with a bar so that one comparison covers both.
        QTest::newRow("promise 56") << Promessas::Rotulo(56) + u'|' + Promessas::Verso(56)
                                    << QStringLiteral("I Corintios 16:13|Vigiai, ficai firmes na fé, sede corajosos, e vos esforçai.");
        QTest::newRow("promise 86") << Promessas::Rotulo(86) + u'|' + Promessas::Verso(86)
                                    << QStringLiteral("Salmos 118:6|O SENHOR está comigo, não temerei; o que poderá me fazer o homem?");
        // The situation counts from 0 and the reading from 1, so this is the third passage of the
        // fifteenth situation. It is trimmed because trailing line breaks would defeat the
        // comparison with the end of the text.
        QTest::newRow("Com raiva: I Coríntios 13")
            << AutoAjuda::TextoDaLeitura(14, 3).trimmed()
            << QStringLiteral("13 E agora continuam a fé, a esperança, e o amor, estes três; porém o maior destes é o amor.");
    }
    void mendedEntries()
    {
        QFETCH(QString, texto);
        QFETCH(QString, fim);
        // Only the end is compared, as the self-help reading carries its headings and earlier
        // verses before the last one.
        QVERIFY2(texto.endsWith(fim), qPrintable(texto.right(100)));
        QVERIFY(!texto.contains(u'>'));
    }

    // Opening: "Daniel 9:24 e 25" above, "João 4:25 e 26" below, nothing selected in the list.
    void prophecyWindowOpensOnTheFirstRow()
    {
        auto w = mostrada<Profecias>();
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("Profecias"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Profecias e seus cumprimentos"));
        // At 15 twips to the pixel, 12200 twips make 813 pixels, the fraction dropped by integer
        // division.
        QCOMPARE(w->width(), 12200 / 15);
        QCOMPARE(w->List1->count(), 22);
        // The panes are filled for the first row although no row is selected, so the labels and
        // texts checked below cannot come from a click.
        QVERIFY(w->List1->selectedItems().isEmpty());
        QCOMPARE(w->Label1->text(), QStringLiteral("Profecia: Daniel 9:24 e 25"));
        QCOMPARE(w->Label2->text(), QStringLiteral("Cumprimento: João 4:25 e 26"));
        QVERIFY(w->Rich1->Text().startsWith(QStringLiteral("\r\nDANIEL 9\r\n\r\n24 ")));
        QVERIFY(linhasComTexto(w->Rich1->Text()).last().startsWith(QStringLiteral("25 ")));
        QVERIFY(w->Rich2->Text().startsWith(QStringLiteral("\r\nJOÃO 4\r\n\r\n25 ")));
        QVERIFY(linhasComTexto(w->Rich2->Text()).last().startsWith(QStringLiteral("26 ")));
        // Both panes are read-only, with the margins of a reading.
        QVERIFY(w->Rich1->Locked() && w->Rich2->Locked());
        // Position 3 lies in the heading: 0 and 1 are the opening CR LF and 2 is the J of "JOÃO".
        // The indent is in twips.
        QCOMPARE(w->Rich2->Conteudo().FormatAt(3).recuoEsquerdo, 300);
    }

    // Two prophecies fulfilled by one passage show the same lower pane under different upper ones.
    void prophecyRowsShareAFulfilment_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("cumprimento");
        QTest::newRow("9 and 10") << 9 << 10 << QStringLiteral("\r\nMATEUS 21\r\n\r\n1 ");
        QTest::newRow("16 and 17") << 16 << 17 << QStringLiteral("\r\nJOÃO 20\r\n\r\n27 ");
        QTest::newRow("21 and 22") << 21 << 22 << QStringLiteral("\r\nMATEUS 27\r\n\r\n57 ");
    }
    void prophecyRowsShareAFulfilment()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, cumprimento);
        auto w = mostrada<Profecias>();
        QVERIFY(w);
        // The columns hold prophecy numbers from 1, the list and the table count from 0.
        clicaNaLinha(w->List1, a - 1);
        const QString upper = w->Rich1->Text();
        const QString lower = w->Rich2->Text();
        const QString label = w->Label2->text();
        QCOMPARE(w->Label1->text(), QStringLiteral("Profecia: ") + Profecia::Tabela()[a - 1].profecia);
        QVERIFY(lower.startsWith(cumprimento));
        clicaNaLinha(w->List1, b - 1);
        QCOMPARE(w->Label1->text(), QStringLiteral("Profecia: ") + Profecia::Tabela()[b - 1].profecia);
        // The upper text has to change; this shows that the second click really loaded another
        // row, so an equal lower pane is not just a leftover.
        QVERIFY(w->Rich1->Text() != upper);
        QCOMPARE(w->Rich2->Text(), lower);
        QCOMPARE(w->Label2->text(), label);
    }

    // Export opens "Profecia:", the upper pane, a blank line, "Cumprimento:", the lower pane;
    // printing prints the same text.
    void prophecyExportsAndPrintsThePair()
    {
        auto w = mostrada<Profecias>();
        QVERIFY(w);
        clicaNaLinha(w->List1, 11);
        QStringList opened;
        // The replacement opener records the path and reports success, so no outside program is
        // started.
        DefineAbridorDeArquivos([&opened](const QString &path) {
            opened << path;
            return true;
        });
        QTest::mouseClick(w->Image2, Qt::LeftButton);
        // Put back before the checks: a failed check returns at once and would leave an opener
        // that refers to a local list already gone.
        DefineAbridorDeArquivos({});
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().endsWith(QStringLiteral(".rtf")));
        const QString text = w->RichTextBox1->Text();
        // The export function counts prophecies from 1, so the clicked row 11 is number 12.
        QCOMPARE(text, Profecia::TextoDeExportacao(12));
        QVERIFY(text.startsWith(QStringLiteral("Profecia:\r\n\r\nZACARIAS 11\r\n\r\n12 ")));
        QVERIFY(text.contains(QStringLiteral("\r\n\r\nCumprimento:\r\n\r\nMATEUS 26\r\n\r\n15 ")));
        // Each pane's text starts with its own line break, which is why one break after each title
        // is enough to leave a blank line there.
        QCOMPARE(text, QStringLiteral("Profecia:\r\n") + w->Rich1->Text() + QStringLiteral("\r\n\r\nCumprimento:\r\n") +
                           w->Rich2->Text());

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("profecia.pdf"));
        // Printing is sent to a PDF in the temporary folder, so the test needs neither a printer
        // nor a dialog.
        DefinePreparoDeImpressora([&pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QTest::mouseClick(w->Image3, Qt::LeftButton);
        DefinePreparoDeImpressora({});
        // A file that was never written has size 0, so this fails if the click printed nothing.
        QVERIFY(QFile(pdf).size() > 0);
    }

    // Choosing a situation must refill the list and show its first reading; the counts cover a
    // long, a short and a middling list.
    void selfHelpListsTheSituationsPassages_data()
    {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("passagens");
        QTest::newRow("Doente") << QStringLiteral("Doente") << 8;
        QTest::newRow("Com inveja") << QStringLiteral("Com inveja") << 2;
        QTest::newRow("Agradecido") << QStringLiteral("Agradecido pelas bênçãos de Deus") << 4;
    }
    void selfHelpListsTheSituationsPassages()
    {
        QFETCH(QString, situacao);
        QFETCH(int, passagens);
        auto w = mostrada<FrmAutoAjuda>();
        QVERIFY(w);
        QCOMPARE(w->Combo1->count(), 20);
        const int index = w->Combo1->findText(situacao);
        QVERIFY(index >= 0);
        // The draw at load may already have picked this situation, and setting a combo box to its
        // current index signals no change. Going to another entry first makes the next line a real
        // change.
        w->Combo1->setCurrentIndex(index == 0 ? 1 : 0);
        w->Combo1->setCurrentIndex(index);
        QCOMPARE(w->List1->count(), passagens);
        QCOMPARE(w->List1->item(0)->text(), AutoAjuda::Situacoes()[index].passagens.first().rotulo);
        // The pane shows the new situation's first reading, not the last situation's.
        QCOMPARE(w->List1->currentRow(), 0);
        // The situation index counts from 0 and the reading from 1, so row 0 of the list is
        // reading 1.
        QCOMPARE(w->Rich1->Text(), AutoAjuda::TextoDaLeitura(index, 1));
    }

    // At load a situation and then a passage are drawn: u × (n − 1) to the nearest, halves to even.
    void selfHelpDrawsAtLoad_data()
    {
        QTest::addColumn<double>("u1");
        QTest::addColumn<double>("u2");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<int>("linha");
        // With 20 situations, 0.5 × 19 is 9.5 and goes to 10. That situation has six passages, so
        // 0.5 × 5 is 2.5 and goes to 2: both halves land on the even number, one going up and the
        // other down.
        QTest::newRow("halves go to the even neighbour") << 0.5 << 0.5 << 10 << 2; // 9.5 → 10, 2.5 → 2
        QTest::newRow("below a half goes down") << 0.47 << 0.1 << 9 << 0;          // 8.93 → 9, 0.3 → 0
        QTest::newRow("first situation, last passage") << 0.0 << 0.99 << 0 << 6;  // 5.94 → 6
        QTest::newRow("last situation") << 0.99 << 0.0 << 19 << 0;                // 18.81 → 19
    }
    void selfHelpDrawsAtLoad()
    {
        QFETCH(double, u1);
        QFETCH(double, u2);
        QFETCH(int, situacao);
        QFETCH(int, linha);
        // The draws must be in place before the window is built; the first value picks the
        // situation and the second the passage.
        sorteios({u1, u2});
        auto w = mostrada<FrmAutoAjuda>();
        QVERIFY(w);
        QCOMPARE(w->Combo1->currentIndex(), situacao);
        QCOMPARE(w->List1->count(), AutoAjuda::Situacoes()[situacao].passagens.size());
        QCOMPARE(w->List1->currentRow(), linha);
        QCOMPARE(w->Rich1->Text(), AutoAjuda::TextoDaLeitura(situacao, linha + 1));
    }

    // The reading is the caption line, the situation, a blank line and the reference's passage,
    // which may differ from what the list says ("Filipenses 4:3-7" reads verses 6 and 7).
    void selfHelpShowsTheReferencesPassage()
    {
        auto w = mostrada<FrmAutoAjuda>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Auxílio quando você está..."));
        // The draw at load is not scripted here, so the situation is set outright and the row is
        // then clicked, whatever was showing before.
        w->Combo1->setCurrentIndex(0);
        clicaNaLinha(w->List1, 4);
        QCOMPARE(w->List1->item(4)->text(), QStringLiteral("Filipenses 4:3-7"));
        const QString text = w->Rich1->Text();
        QVERIFY2(text.startsWith(QStringLiteral("\r\nAuxílio quando você está...\r\nAnsioso e impaciente\r\n\r\n"
                                                "FILIPENSES 4\r\n\r\n6 Não estejais ansiosos")),
                 qPrintable(text.left(120)));
        QVERIFY(linhasComTexto(text).last().startsWith(QStringLiteral("7 ")));
        QCOMPARE(w->Rich1->Conteudo().FormatAt(3).recuoDireito, 300);
    }

    // A day's reading: the heading as stored, then each passage headed by its expanded reference,
    // two blank lines between passages.
    void dayReadings_data()
    {
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<QStringList>("passagens");
        // An empty day means that the combo box is left alone, so this row checks what the window
        // shows when it opens.
        QTest::newRow("Ano novo (at opening)") << QString() << QStringLiteral("Leitura bíblia para:  Ano Novo")
                                               << QStringList{QStringLiteral("Colossenses 3:5-17")};
        QTest::newRow("Páscoa") << QStringLiteral("Páscoa") << QStringLiteral("Leitura bíblia para:  Páscoa")
                                << QStringList{QStringLiteral("Êxodo 12"), QStringLiteral("Mateus 28"),
                                               QStringLiteral("Lucas 24"), QStringLiteral("João 20"),
                                               QStringLiteral("Atos 10:34-43")};
        QTest::newRow("Independência, as stored")
            << QStringLiteral("Dia da Independência") << QStringLiteral("Leitura bíblia para:  Dia da Idependencia")
            << QStringList{QStringLiteral("Salmos 33")};
    }
    void dayReadings()
    {
        QFETCH(QString, dia);
        QFETCH(QString, cabecalho);
        QFETCH(QStringList, passagens);
        auto w = mostrada<FrmComemorativos>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Dias Comemorativos"));
        // 9200 twips come to 613 pixels, which is an upper limit and not an exact width.
        QVERIFY(w->width() <= 9200 / 15);
        if (!dia.isEmpty())
            w->Combo1->setCurrentIndex(w->Combo1->findText(dia));
        QCOMPARE(w->Combo1->currentText(), dia.isEmpty() ? QStringLiteral("Ano novo") : dia);
        const QString text = w->Rich1->Text();
        QCOMPARE(text, Comemorativos::TextoDaLeitura(w->Combo1->currentIndex()));
        QString expected = kCrLf + cabecalho + kCrLf + kCrLf + passagens.first() + kCrLf;
        QVERIFY2(text.startsWith(expected), qPrintable(text.left(80)));
        // The search starts just past the first heading, and each later one starts where the last
        // heading was found, so the passages must come in the order listed.
        qsizetype at = expected.size();
        for (const QString &p : passagens.mid(1)) {
            // Three line breaks in a row end the last verse's line and leave two blank lines. The
            // break after the name stops "Êxodo 12" from matching a longer heading that begins the
            // same way.
            at = text.indexOf(kCrLf + kCrLf + kCrLf + p + kCrLf, at);
            QVERIFY2(at > 0, qPrintable(p));
        }
        QVERIFY(!text.contains(u'>'));
    }

    // Each of these windows closes on Esc wherever the focus is.
    void escClosesTheWindow_data()
    {
        QTest::addColumn<int>("janela");
        QTest::newRow("Profecias") << 0;
        QTest::newRow("FrmAutoAjuda") << 1;
        QTest::newRow("FrmComemorativos") << 2;
    }
    void escClosesTheWindow()
    {
        QFETCH(int, janela);
        // Held by the base class so that one body serves the three windows; this is also why the
        // pane is looked up by its object name.
        std::unique_ptr<QWidget> w;
        if (janela == 0)
            w = std::make_unique<Profecias>();
        else if (janela == 1)
            w = std::make_unique<FrmAutoAjuda>();
        else
            w = std::make_unique<FrmComemorativos>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *pane = w->findChild<RichTextPane *>(QStringLiteral("Rich1"));
        QVERIFY(pane);
        // With the focus in the text pane, the key reaches the pane first, so the window closes
        // only if Esc gets past it.
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // The icons stand 300 twips from the right edge, but never within 180 twips of the list.
    void iconsKeepClearOfTheList_data()
    {
        QTest::addColumn<int>("largura");
        QTest::newRow("wide") << 1000;
        QTest::newRow("narrow") << 360;
    }
    void iconsKeepClearOfTheList()
    {
        QFETCH(int, largura);
        auto w = mostrada<FrmAutoAjuda>();
        QVERIFY(w);
        w->resize(largura, 500);
        // Lets the resize and any layout it causes finish before positions are read.
        QApplication::processEvents();
        // A rectangle's right() is its last pixel inside, so 1 is added to get the edge itself.
        const int comboEnd = w->Combo1->geometry().right() + 1;
        const int x = w->Picture1->x();
        // At 15 twips to the pixel, 300 twips are 20 pixels and 180 are 12. The larger position
        // wins: in a narrow window the gap to the list is kept and the right margin gives way.
        QCOMPARE(x, qMax(largura - 20 - w->Picture1->width(), comboEnd + 12));
    }

    // Every way of closing the box writes the setting from the tick, which opened as stored.
    void promiseBoxWritesTheSettingOnEveryClose_data()
    {
        QTest::addColumn<QString>("guardado"); // empty: no value
        QTest::addColumn<bool>("alterna");
        QTest::addColumn<int>("como");
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QString>("gravado");
        // The columns como and marcado hold the way of closing and the tick expected at opening;
        // what is written is that tick, reversed when alterna is set.
        QTest::newRow("Esc, no value") << QString() << false << 0 << false << QStringLiteral("não");
        QTest::newRow("the verse, sim") << QStringLiteral("sim") << false << 1 << true << QStringLiteral("sim");
        QTest::newRow("the picture, sim untick") << QStringLiteral("sim") << true << 2 << true << QStringLiteral("não");
        QTest::newRow("close icon, não tick") << QStringLiteral("não") << true << 3 << false << QStringLiteral("sim");
        QTest::newRow("window manager, no value, tick") << QString() << true << 4 << false << QStringLiteral("sim");
        // Only the exact lower-case "sim" counts as yes, so "Sim" opens unticked and is replaced
        // by "não" on closing.
        QTest::newRow("anything but sim") << QStringLiteral("Sim") << false << 0 << false << QStringLiteral("não");
    }
    void promiseBoxWritesTheSettingOnEveryClose()
    {
        QFETCH(QString, guardado);
        QFETCH(bool, alterna);
        QFETCH(int, como);
        QFETCH(bool, marcado);
        QFETCH(QString, gravado);
        // To get a true "no value" case, the entry is removed from the settings file itself. The
        // temporary QSettings saves the change as it is destroyed, and the comparison below
        // confirms that the value is gone.
        if (guardado.isEmpty())
            QSettings(clsRegistryAccess::ArquivoDaRaiz(clsRegistryAccess::Raiz::CurrentUser), QSettings::IniFormat)
                .remove(QStringLiteral("Software/Tavolen/Radudo/Promessas"));
        else
            Registro().WriteString(ChaveRadudo(), QStringLiteral("Promessas"), guardado);
        QCOMPARE(valorGuardado(), guardado.isEmpty() ? QStringLiteral("(nenhum)") : guardado);

        // The box is built only after the setting is in place, since its tick is taken from the
        // stored value.
        auto box = mostrada<FrmPromessas>();
        QVERIFY(box);
        QCOMPARE(box->Check1->isChecked(), marcado);
        if (alterna)
            QTest::mouseClick(box->Check1, Qt::LeftButton);
        QVERIFY(box->isVisible()); // the tick does not close it
        switch (como) {
        case 0: QTest::keyClick(box.get(), Qt::Key_Escape); break;
        case 1: QTest::mouseClick(box->Label1, Qt::LeftButton); break;
        // The click goes to the box itself and not to one of its labels, at a point 60 pixels from
        // the right edge and 20 from the bottom.
        case 2: QTest::mouseClick(box.get(), Qt::LeftButton, {}, QPoint(box->width() - 60, box->height() - 20)); break;
        case 3: QTest::mouseClick(box->Image1, Qt::LeftButton); break;
        // Closing through the window handle takes the window system's route instead of calling the
        // widget's own close.
        case 4: box->windowHandle()->close(); break;
        }
        QVERIFY(!box->isVisible());
        QCOMPARE(valorGuardado(), gravado);
        // The function that reports whether to show the box at start must agree with the text just
        // written.
        QCOMPARE(Promessas::ExibeAoIniciar(), gravado == QLatin1String("sim"));
    }

    // The label draws another entry of the list (n = whole part of 131 × u, plus 1) and shows
    // its verse; the label and the caption beside the tick leave the box open.
    void promiseLabelDrawsAnother()
    {
        // 131 × 0.9999 is 130.99, whole part 130, so promise 131; 55.5 and 85.2 give 56 and 86.
        // The fractions keep the division's rounding error from tipping a draw into the
        // neighbouring number.
        sorteios({0.0, 0.9999, 55.5 / 131, 85.2 / 131});
        auto box = mostrada<FrmPromessas>();
        QVERIFY(box);
        const struct {
            int n;
            const char16_t *rotulo;
        } draws[] = {{1, u"Salmos 1:1"}, {131, u"Efésios 2:8"}, {56, u"I Corintios 16:13"}, {86, u"Salmos 118:6"}};
        // Stays at -1 until the first label has been measured, so there is nothing to compare in
        // the first round.
        int right = -1;
        for (const auto &d : draws) {
            // The first draw was used up when the box opened; each later entry needs a click on
            // the label.
            if (d.n != 1)
                QTest::mouseClick(box->Label2, Qt::LeftButton);
            QVERIFY(box->isVisible());
            QCOMPARE(box->Sorteada(), d.n);
            QCOMPARE(box->Label2->text(), QString::fromUtf16(d.rotulo));
            QCOMPARE(box->Label1->text(), Promessas::Verso(d.n));
            QVERIFY(!box->Label1->text().isEmpty());
            if (right >= 0) // right-aligned whatever the label's length
                QCOMPARE(box->Label2->geometry().right(), right);
            right = box->Label2->geometry().right();
        }
        QTest::mouseClick(box->Label3, Qt::LeftButton);
        QVERIFY(box->isVisible());
        box->close();
    }

    // The box opens modal and alone: asked again while open, the open one stays the only one.
    void promiseBoxIsModalAndSingle()
    {
        // The starting -1 would survive if the answer never ran, so the final check also catches a
        // box that was never met.
        int boxes = -1;
        bool modal = false;
        // Must exist before the box opens: the call below does not return until the box closes,
        // and the helper's timer works from inside that wait.
        RespondeModais<FrmPromessas> answer([&](FrmPromessas *box) {
            modal = box->isModal();
            FrmPromessas::Mostra(nullptr); // returns at once
            boxes = 0;
            // Counts the visible boxes by adding 1 for each match; the second request, made just
            // above, must not have added one.
            for (QWidget *w : QApplication::topLevelWidgets())
                boxes += qobject_cast<FrmPromessas *>(w) && w->isVisible();
            // Closing the box here is what lets the outer call return and the checks after it run.
            QTest::mouseClick(box->Image1, Qt::LeftButton);
        });
        FrmPromessas::Mostra(nullptr);
        QCOMPARE(answer.Vistos(), 1);
        QVERIFY(modal);
        QCOMPARE(boxes, 1);
        QVERIFY(!FrmPromessas::Aberta());
    }
};

QTEST_MAIN(TestLeituras)
#include "tst_leituras.moc"
