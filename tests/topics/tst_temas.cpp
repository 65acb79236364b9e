// Sarvinel tests — the Bible topics: the "Temas" file built from its source, a topic's reading
// composed and formatted, the window's collections, and our data against our text.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/Cp1252.h"
#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"
#include "shell/windows/RichTextPane.h"
#include "support/NaoComum.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"
#include "topics/Leitura.h"
#include "topics/Temas.h"
#include "topics/windows/Temas.h"

namespace {

// Gives each known title the same one reference, so the source compiles. compilaTemas_data() makes
// its refused sources from it by editing only the "A Criação" line or adding one line.
QString fonteValida()
{
    // A source may open with a "#" line: the "valid" row expects this one to compile.
    QString out = QStringLiteral("# fonte de teste\n");
    for (const QString &t : Topicos::TodosOsTitulos())
        out += t + QStringLiteral("|SALMOS,23,1,X,23,2,V\n");
    return out;
}

} // namespace

// The slots share one temporary folder, and through it the names "temas.txt" and "Temas", so a
// slot that needs either writes it first. The loaded Bible text and the program folder are state
// of the whole process: each slot that reads passages sets the text itself, and Qt Test runs the
// slots in the order they are declared.
class TestTemas : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString arquivo(const QString &name) const { return m_dir.filePath(name); }

    // Replaces both testaments of the shared FrmBib with a few verses, so expected readings can be
    // written out in full. Headings have the form ">BOOK [chapter]", and each text ends with a
    // bare ">" where the next heading would start.
    void textoDeTeste()
    {
        FrmBib::instance().RichVelho.SetText(QStringLiteral(
            ">GÊNESIS [1]\r\n1 No princípio.\r\n2 E a terra.\r\n3 Haja luz.\r\n>SALMOS [23]\r\n1 O SENHOR é meu pastor.\r\n"
            "2 Deitar-me faz.\r\n3 Refrigera.\r\n>"));
        FrmBib::instance().RichNovo.SetText(QStringLiteral(">MATEUS [5]\r\n1 Vendo a multidão.\r\n2 E abrindo.\r\n>"));
    }

private Q_SLOTS:
    void initTestCase() { TestSupport::requireIsolatedHome(); }

    void titles()
    {
        // Titles are the keys of the "Temas" file and are compared letter by letter, so the double
        // space and the "d Sodoma" below are part of the key. A tidied spelling would no longer
        // find its line.
        QCOMPARE(Topicos::TodosOsTitulos().size(), 148);
        QCOMPARE(Topicos::Titulos(4).size(), 57);
        QVERIFY(Topicos::Titulos(4).contains(QStringLiteral("Retrocede o  sol 10 graus")));
        QVERIFY(Topicos::Titulos(0).contains(QStringLiteral("Destruição de Sodoma e Gomorra")));
        QVERIFY(Topicos::Titulos(4).contains(QStringLiteral("Destruição d Sodoma e Gomorra")));
        QCOMPARE(Topicos::NomeDaColecao(3), QStringLiteral("Os milagres de Jesus"));
    }

    // The build refuses a source that would leave a topic without its passages or with a wrong one.
    void compilaTemas_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("error");
        // Each refused row differs from this source by one edit, so its error can come from
        // nothing else. The edits look for the exact line fonteValida() writes; if its reference
        // changes, remove() and replace() find nothing, the source stays valid and the row fails.
        const QString ok = fonteValida();
        QString repeated = ok + QStringLiteral("A Criação|GÊNESIS,1,1,X,1,3,V\n");
        QString unknown = ok + QStringLiteral("A Criacao|GÊNESIS,1,1,X,1,3,V\n");
        QString missing = ok;
        missing.remove(QStringLiteral("A Criação|SALMOS,23,1,X,23,2,V\n"));
        // One reference more than the four slots a topic has.
        QString five = ok;
        five.replace(QStringLiteral("A Criação|SALMOS,23,1,X,23,2,V"),
                     QStringLiteral("A Criação|GÊNESIS,1,1,X,1,3,V|GÊNESIS,1,1,X,1,3,V|GÊNESIS,1,1,X,1,3,V|GÊNESIS,1,1,X,1,3,V|GÊNESIS,1,1,X,1,3,V"));
        QString none = ok;
        none.replace(QStringLiteral("A Criação|SALMOS,23,1,X,23,2,V"), QStringLiteral("A Criação"));
        QString malformed = ok;
        malformed.replace(QStringLiteral("A Criação|SALMOS,23,1,X,23,2,V"), QStringLiteral("A Criação|GENESIS,1,1,X,1,3,V"));
        // The range starts in GÊNESIS and ends in MATEUS, which are held in two separate texts;
        // the other rows have X in that field.
        QString otherTestament = ok;
        otherTestament.replace(QStringLiteral("A Criação|SALMOS,23,1,X,23,2,V"), QStringLiteral("A Criação|GÊNESIS,1,1,MATEUS,1,3,V"));
        QString blank = ok;
        blank.replace(QStringLiteral("A Criação|SALMOS,23,1,X,23,2,V"), QStringLiteral("A Criação|GÊNESIS, 1,1,X,1,3,V"));
        // An empty error means the source must compile.
        QTest::newRow("valid") << ok << "";
        QTest::newRow("repeated") << repeated << "tema repetido: A Criação";
        QTest::newRow("unknown") << unknown << "tema desconhecido: A Criacao";
        QTest::newRow("missing") << missing << "falta o tema: A Criação";
        QTest::newRow("five references") << five << "de uma a quatro";
        QTest::newRow("no reference") << none << "de uma a quatro";
        QTest::newRow("unknown book") << malformed << "referência malformada";
        QTest::newRow("two testaments") << otherTestament << "referência malformada";
        QTest::newRow("blank in a reference") << blank << "referência malformada";
    }
    void compilaTemas()
    {
        QFETCH(QString, source);
        QFETCH(QString, error);
        TestSupport::writeFile(arquivo(QStringLiteral("temas.txt")), source.toUtf8());
        // The rows share the folder, so the file left by the "valid" row would make the check for
        // no output fail in the rows after it.
        QFile::remove(arquivo(QStringLiteral("Temas")));
        QString why;
        const bool ok = Topicos::CompilaTemas(arquivo(QStringLiteral("temas.txt")), arquivo(QStringLiteral("Temas")), &why);
        QCOMPARE(ok, error.isEmpty());
        if (!ok) {
            // The expected error is only a fragment of the message, hence contains() and not
            // equality.
            QVERIFY2(why.contains(error), qPrintable(why));
            QVERIFY(!QFile::exists(arquivo(QStringLiteral("Temas"))));
            return;
        }
        // The source is UTF-8 with LF, while the compiled file is Windows-1252 with CRLF and
        // "title=reference" lines under a section heading.
        const QString written = Cp1252::decode(TestSupport::readFile(arquivo(QStringLiteral("Temas"))));
        QVERIFY(written.startsWith(QStringLiteral("[Temas]\r\nA Criação=SALMOS,23,1,X,23,2,V\r\n")));
        QVERIFY(written.contains(QStringLiteral("\r\nRetrocede o  sol 10 graus=SALMOS,23,1,X,23,2,V\r\n")));
        // Four slots come back however many are filled, the unused ones empty.
        QCOMPARE(Topicos::Referencias(QStringLiteral("A Criação"), arquivo(QStringLiteral("Temas"))),
                 (QStringList{"SALMOS,23,1,X,23,2,V", "", "", ""}));
    }

    // A reading: the title and the passages with their separators; the title dark red, headings
    // dark blue up to the first empty slot, so of two equal headings only the first.
    void leituraDeUmTema()
    {
        textoDeTeste();
        const QString temas = arquivo(QStringLiteral("Temas"));
        // A topic's first passage is under [Temas] and the further ones under [Repete1],
        // [Repete2]. "Davi e Golias" fills the first and third slots and leaves the second empty;
        // "O Dilúvio" fills the first two.
        TestSupport::writeFile(temas, Cp1252::encode(QStringLiteral(
            "[Temas]\r\nA Criação=GÊNESIS,1,1,X,1,2,V\r\nDavi e Golias=SALMOS,23,1,X,23,3,V\r\nO Dilúvio=SALMOS,23,1,X,23,1,V\r\n"
            "[Repete1]\r\nO Dilúvio=SALMOS,23,3,X,23,3,V\r\n[Repete2]\r\nDavi e Golias=MATEUS,5,1,X,5,2,N\r\n")));
        StyledText r = Topicos::Leitura(QStringLiteral("Davi e Golias"), temas);
        const QString crlf = QStringLiteral("\r\n");
        // Three line breaks separate each slot from the next, empty or not. SALMOS 23 is followed
        // by three, the empty slot and three more, which makes the six before MATEUS 5; the last
        // three stand before the empty fourth slot. Each passage itself ends in a lone "\r".
        QCOMPARE(r.Text(), crlf + QStringLiteral("DAVI E GOLIAS") + crlf + crlf +
                               QStringLiteral("SALMOS 23\r\n\r\n1 O SENHOR é meu pastor.\r\n\r\n2 Deitar-me faz.\r\n\r\n3 Refrigera.\r") +
                               crlf + crlf + crlf + crlf + crlf + crlf + QStringLiteral("MATEUS 5\r\n\r\n1 Vendo a multidão.\r\n\r\n2 E abrindo.\r") +
                               crlf + crlf + crlf);
        // The text opens with a two-character line break, so the title starts at position 2 and 3
        // is its second letter.
        FormatoTexto title = r.FormatAt(3);
        QCOMPARE(title.cor, QColor(128, 0, 0));
        QCOMPARE(title.tamanho, 13.0);
        QVERIFY(title.negrito);
        QCOMPARE(r.FormatAt(r.Text().indexOf(QStringLiteral("SALMOS 23"))).cor, QColor(0, 0, 128));
        // "Repete1" is empty: the formatting stops there, MATEUS 5 stays plain.
        QCOMPARE(r.FormatAt(r.Text().indexOf(QStringLiteral("MATEUS 5"))).cor, QColor(0, 0, 0));
        QCOMPARE(r.FormatAt(r.Text().indexOf(QStringLiteral("Deitar"))).recuoEsquerdo, 300);

        // Two passages of one chapter: only the first heading is formatted.
        r = Topicos::Leitura(QStringLiteral("O Dilúvio"), temas);
        // The search resumes one character past the first heading; otherwise it would find the
        // same one again.
        const qsizetype second = r.Text().indexOf(QStringLiteral("SALMOS 23"), r.Text().indexOf(QStringLiteral("SALMOS 23")) + 1);
        QVERIFY(second > 0);
        QCOMPARE(r.FormatAt(second).cor, QColor(0, 0, 0));
        // A title without passages: itself, then blank lines.
        r = Topicos::Leitura(QStringLiteral("Torre de Babél"), temas);
        // Two breaks after the title, then three separators of three between the four empty slots:
        // eleven in all.
        QCOMPARE(r.Text(), crlf + QStringLiteral("TORRE DE BABÉL") + crlf + crlf + crlf + crlf + crlf + crlf + crlf + crlf + crlf + crlf + crlf);
        QCOMPARE(r.FormatAt(2).cor, QColor(128, 0, 0));
    }

    // The window: collections stepped with wrapping arrows or the label, the first topic shown,
    // and the last topic chosen wins when two come at once.
    void janela()
    {
        // The text and the program folder must be in place before the window exists, because it
        // shows its first topic without being asked.
        textoDeTeste();
        PastaPrograma::Define(m_dir.path());
        TestSupport::writeFile(arquivo(QStringLiteral("Temas")),
                               Cp1252::encode(QStringLiteral("[Temas]\r\nA Criação=GÊNESIS,1,1,X,1,3,V\r\n"
                                                             "O Primeiro homicídio=SALMOS,23,1,X,23,2,V\r\n")));
        Temas w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Label2->text(), QStringLiteral("Grandes Momentos"));
        QCOMPARE(w.List1->count(), 14);
        QCOMPARE(w.windowTitle(), QStringLiteral("A Criação"));
        QVERIFY(w.Rich1->Text().contains(QStringLiteral("1 No princípio.")));
        QVERIFY(w.Rich1->Locked());
        // From the first collection this arrow wraps back to the last, number 4 with its 57
        // topics; the other arrow then wraps forward to the first again.
        QTest::mouseClick(w.Image2[0], Qt::LeftButton);
        QCOMPARE(w.Label2->text(), QStringLiteral("Os milagres do Antigo Testamento"));
        QCOMPARE(w.List1->count(), 57);
        QCOMPARE(w.windowTitle(), QStringLiteral("A transladação de Enoque"));
        QTest::mouseClick(w.Image2[1], Qt::LeftButton);
        QCOMPARE(w.Label2->text(), QStringLiteral("Grandes Momentos"));
        QTest::mouseClick(w.Label2, Qt::LeftButton);
        QCOMPARE(w.Label2->text(), QStringLiteral("Parábolas de Jesus"));
        QCOMPARE(w.List1->count(), 32);
        // Back to the first collection, whose second item is the other topic with a passage in
        // this file.
        w.MostraColecao(0);
        QListWidgetItem *second = w.List1->item(1);
        // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
        // coordinates.
        QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(second).center());
        QCOMPARE(w.windowTitle(), QStringLiteral("O Primeiro homicídio"));
        QVERIFY(w.Rich1->Text().contains(QStringLiteral("O SENHOR é meu pastor")));

        // A second topic arriving while the first one yields: the second is the one shown.
        QTimer::singleShot(0, &w, [&w] { w.MostraTema(QStringLiteral("A Criação")); });
        // The zero timer can fire only once events are processed, so its topic arrives while this
        // call yields, and this call must not overwrite it on resuming. The processEvents() below
        // runs the timer in case it has not fired yet.
        w.MostraTema(QStringLiteral("O Primeiro homicídio"));
        QApplication::processEvents();
        QCOMPARE(w.windowTitle(), QStringLiteral("A Criação"));
        QVERIFY(w.Rich1->Text().contains(QStringLiteral("No princípio")));
        QVERIFY(!w.Rich1->Text().contains(QStringLiteral("pastor")));
        PastaPrograma::Define(TestSupport::programDir());
    }

    // Without the "Temas" file (or with a pipe in its place) each topic shows its title and the
    // name of the missing file, at once, in the window as in the reading.
    void semArquivoDeTemas_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("missing") << false;
        QTest::newRow("named pipe in its place") << true;
    }
    void semArquivoDeTemas()
    {
        QFETCH(bool, pipe);
        textoDeTeste();
        // A folder of its own, since the shared one may still hold a "Temas" from an earlier slot.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Temas"));
        if (pipe)
            QVERIFY(NaoComum::Cria(NaoComum::Tipo::Pipe, file));
        PastaPrograma::Define(dir.path());
        // A failed check returns from the slot at once; the guard puts the build's program folder
        // back on that path too.
        auto restore = qScopeGuard([] { PastaPrograma::Define(TestSupport::programDir()); });
        const QString crlf = QStringLiteral("\r\n");
        const QString expected = crlf + QStringLiteral("A CRIAÇÃO") + crlf + crlf + QStringLiteral("Arquivo de temas não encontrado: Temas");
        QString shown, reading;
        // Opening a pipe for reading blocks until a writer comes, so the reading is tried on
        // another thread first. Should it hang, the slot ends here and never builds the window,
        // which would read the file on the main thread with nothing to release it.
        QVERIFY(NaoComum::SemBloquear(file, [&] { reading = Topicos::Leitura(QStringLiteral("A Criação"), Topicos::Arquivo()).Text(); }));
        QCOMPARE(reading, expected);
        Temas w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("A Criação"));
        QCOMPARE(w.Rich1->Text(), expected);
    }

    // Our "Temas" against our text: every title has its first passage, and every reference
    // names its passage whole, from its first verse's line to its last one's.
    void temasContraONossoTexto()
    {
        // Also replaces the short test text and sets the program folder, so it must come before
        // Topicos::Arquivo() is asked for.
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        // A build may lack the Bible text, which skips the test, but with the text present a
        // missing "Temas" is a failure.
        if (!QFile::exists(Topicos::Arquivo()))
            QFAIL("the program folder has no \"Temas\" file");
        // Faults are collected and reported together, so one run lists every bad reference.
        QStringList faults;
        for (const QString &title : Topicos::TodosOsTitulos()) {
            const QStringList refs = Topicos::Referencias(title, Topicos::Arquivo());
            if (refs.first().isEmpty())
                faults << title + QStringLiteral(": sem referência");
            // Only the first slot is required; the others may be empty and are passed over.
            for (const QString &ref : refs) {
                if (ref.isEmpty())
                    continue;
                // An empty answer means the reference holds; otherwise it is the reason shown in
                // the report.
                const QString why = Leitura::Confere(ref);
                if (!why.isEmpty())
                    faults << QStringLiteral("%1 | %2 | %3").arg(title, ref, why);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

// The tests use widgets, so the generated main() creates a QApplication. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTemas)
#include "tst_temas.moc"
