// Sarvinel tests — notes, highlights, page navigation and the notes folder.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include "common/Aleatorio.h"
#include "common/PastaPrograma.h"
#include "reader/MarcaTexto.h"
#include "reader/Migracao.h"
#include "reader/Navegacao.h"
#include "reader/Notas.h"
#include "scripture/BookTable.h"
#include "shell/Pastas.h"
#include "shell/StyledText.h"
#include "support/TestSupport.h"

using Passo = Navegacao::Passo;
// Registers the enum as a meta type, because previousNext_data() keeps a Passo column and QTest
// carries table cells through the meta-type system between addColumn<Passo>() and QFETCH.
Q_DECLARE_METATYPE(Passo)

class TestNotas : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Clears the two folders that saving a note creates, so each test starts as if the program had
    // never stored anything. The highlight files live in m_dir, which this does not touch; those
    // tests remove or overwrite their own file instead.
    void limpaDocumentos()
    {
        QDir(PastaDocumentos() + QStringLiteral("Radudo")).removeRecursively();
        QDir(PastaDocumentos() + QStringLiteral("biblia")).removeRecursively();
    }

private Q_SLOTS:
    // Guards the recursive deletion done by init(). A failed check here makes QTest skip the test
    // functions, so the documents folder must have "testhome" in its path before anything under it
    // is removed.
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(PastaDocumentos().contains(QLatin1String("testhome")));
    }
    // QTest calls this before each test function and each data row, after initTestCase(). The
    // migration tests depend on it: they need the notes folder to be absent when they start.
    void init() { limpaDocumentos(); }

    // ---- highlights
    void marksKeepTheirOrder()
    {
        // A chapter's marks are one INI value, with a comma before and after each verse, in the
        // order they were made and not sorted: 3, then 16, then 1 gives ",3,16,1,".
        const QString file = m_dir.path() + QStringLiteral("/MarcaTexto.ini");
        QFile::remove(file);
        using R = MarcaTexto::Resultado;
        QCOMPARE(MarcaTexto::GravaMarcaTexto(file, QStringLiteral("GÊNESIS"), 1, QStringLiteral("3")), R::PrimeiroDoCapitulo);
        QCOMPARE(MarcaTexto::GravaMarcaTexto(file, QStringLiteral("GÊNESIS"), 1, QStringLiteral("16")), R::Acrescentado);
        // Verse 1 is added although 16 is already in the list: a search must compare the whole
        // item between commas, since the digit 1 alone would also be found inside 16.
        QCOMPARE(MarcaTexto::GravaMarcaTexto(file, QStringLiteral("GÊNESIS"), 1, QStringLiteral("1")), R::Acrescentado);
        // Marking a verse twice is reported as JaMarcado and leaves the value alone; the file
        // compared below holds 16 once.
        QCOMPARE(MarcaTexto::GravaMarcaTexto(file, QStringLiteral("GÊNESIS"), 1, QStringLiteral("16")), R::JaMarcado);
        QCOMPARE(MarcaTexto::GravaMarcaTexto(file, QStringLiteral("I SAMUEL"), 3, QStringLiteral("10")), R::PrimeiroDoCapitulo);
        // Compares the raw bytes, so section order, CRLF line ends and the cp1252 encoding of
        // "GÊNESIS" are all part of the file format that must stay stable.
        QCOMPARE(TestSupport::readFile(file),
                 TestSupport::cp1252(QStringLiteral("[GÊNESIS]\r\n1=,3,16,1,\r\n[I SAMUEL]\r\n3=,10,\r\n")));
        QVERIFY(MarcaTexto::TemMarcas(file, QStringLiteral("GÊNESIS"), 1));
        QVERIFY(!MarcaTexto::TemMarcas(file, QStringLiteral("GÊNESIS"), 2));

        // Removing 1 from ",3,16,1," must leave ",3,16,": the 1 inside 16 stays, and the closing
        // comma remains, ready for the next verse.
        QCOMPARE(MarcaTexto::RetiraMarcaTexto(file, QStringLiteral("GÊNESIS"), 1, QStringLiteral("1")), R::Retirado);
        QCOMPARE(MarcaTexto::Valor(file, QStringLiteral("GÊNESIS"), 1), QStringLiteral(",3,16,"));
        MarcaTexto::RetiraMarcaTexto(file, QStringLiteral("I SAMUEL"), 3, QStringLiteral("10"));
        // Taking the last verse out leaves the key with a single comma, not an empty or deleted
        // key. TemMarcas() must therefore look for a verse in the value and not merely for the
        // key's presence.
        QCOMPARE(MarcaTexto::Valor(file, QStringLiteral("I SAMUEL"), 3), QStringLiteral(","));
        QVERIFY(!MarcaTexto::TemMarcas(file, QStringLiteral("I SAMUEL"), 3));
        // Removing from a chapter that was never marked is not a failure; it answers Nada.
        QCOMPARE(MarcaTexto::RetiraMarcaTexto(file, QStringLiteral("ÊXODO"), 1, QStringLiteral("1")), R::Nada);
    }
    // Two copies of the program marking verses of one chapter at the same time keep every mark.
    void marksFromTwoProgramsAtOnce()
    {
        // Each mark reads the list, adds a verse and writes the list back. Without a lock around
        // all three steps, one process could write over a verse the other had just added, and the
        // final count would fall below 50.
        const QString file = m_dir.path() + QStringLiteral("/Juntas.ini");
        QFile::remove(file);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            if (children[c] == 0) {
                bool ok = true;
                // The first child writes the odd verses 1 to 49 and the second the even verses 2
                // to 50, 25 each, so every write changes the same key but no verse is written
                // twice.
                for (int v = 1 + c; v <= 50 && ok; v += 2)
                    ok = MarcaTexto::GravaMarcaTexto(file, QStringLiteral("GÊNESIS"), 3, QString::number(v)) !=
                         MarcaTexto::Resultado::Falhou;
                // Leaves with _exit() so that the child runs neither the remaining tests nor the
                // destructors; a normal exit could remove the temporary folder m_dir that the
                // parent still uses.
                _exit(ok ? 0 : 1);
            }
        }
        for (pid_t child : children) {
            int status = -1;
            waitpid(child, &status, 0);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const QStringList verses = MarcaTexto::Valor(file, QStringLiteral("GÊNESIS"), 3).split(u',', Qt::SkipEmptyParts);
        // The count and the loop work together: 50 items that include each number from 1 to 50
        // leave no room for a lost or a doubled verse.
        QCOMPARE(verses.size(), 50);
        for (int v = 1; v <= 50; ++v)
            QVERIFY2(verses.contains(QString::number(v)), qPrintable(QString::number(v)));
    }
    void marksShowOnThePage()
    {
        const QString file = m_dir.path() + QStringLiteral("/Marcas2.ini");
        // The list holds an empty item and an "x" on purpose: items that are not verse numbers
        // must be passed over without stopping the marks of 2 and 10.
        TestSupport::writeFile(file, TestSupport::cp1252(QStringLiteral("[GÊNESIS]\r\n1=,2,10,,x,\r\n")));
        StyledText page;
        page.SetText(QStringLiteral("GÊNESIS 1\r\n\r\n1 um\r\n\r\n2 dois\r\n\r\n10 dez\r\n\r\n"));
        MarcaTexto::Aplica(page, file, QStringLiteral("GÊNESIS"), 1);
        const QString text = page.Text();
        for (const QString &line : {QStringLiteral("2 dois"), QStringLiteral("10 dez")}) {
            const qsizetype at = text.indexOf(line);
            // Checks each character, because the mark has to cover the verse number and its text
            // up to the end of the line.
            for (qsizetype i = at; i < at + line.size(); ++i) {
                QCOMPARE(page.FormatAt(i).cor, MarcaTexto::Cor);
                QVERIFY(page.FormatAt(i).italico);
            }
            QVERIFY(!page.FormatAt(at + line.size() + 1).italico); // stops at the line end
        }
        // Verse 1 is not in the list, though its digit begins "10"; a match on the start of the
        // number would wrongly colour it.
        QVERIFY(!page.FormatAt(text.indexOf(QStringLiteral("1 um"))).italico);
    }

    // ---- notes
    void noteNames_data()
    {
        // The title shown on the page becomes the file name: blanks turn into underscores, accents
        // stay, ".rtf" is added. A title without a chapter number names the book's comment page,
        // so it gets a file of its own.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("chapter") << "GÊNESIS 1" << "GÊNESIS_1.rtf";
        QTest::newRow("blanks in the name") << "I SAMUEL 3" << "I_SAMUEL_3.rtf";
        QTest::newRow("long name") << "CANTARES DE SALOMÃO 2" << "CANTARES_DE_SALOMÃO_2.rtf";
        QTest::newRow("comment page") << "GÊNESIS" << "GÊNESIS.rtf";
    }
    void noteNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, file);
        QCOMPARE(Notas::NomeNota(title), PastaDocumentos() + QStringLiteral("Radudo/Notas/") + file);
    }

    void noteLifecycle()
    {
        // Follows one note through its states in order; each step relies on the file left by the
        // step before, so the calls cannot be rearranged.
        StyledText note;
        note.SetText(Notas::Placeholder);
        using R = Notas::Resultado;
        // The folders appear at the first save; the untouched placeholder is never saved.
        QCOMPARE(Notas::Salva(note, true, QStringLiteral("I SAMUEL 3")), R::Excluida);
        QVERIFY(QDir(Notas::Pasta()).exists());
        QVERIFY(QDir(PastaDocumentos() + QStringLiteral("biblia")).exists());
        QVERIFY(!Notas::Existe(QStringLiteral("I SAMUEL 3")));
        // Bold is switched on before the text is set, and the new text takes it. The check after
        // reloading then shows that formatting, and not just characters, survives the RTF file.
        note.SetSelBold(true);
        note.SetText(QStringLiteral("Samuel ouve a voz"));
        // The second argument says whether the note panel is visible. With false nothing is
        // written or deleted, whatever the text is.
        QCOMPARE(Notas::Salva(note, false, QStringLiteral("I SAMUEL 3")), R::Nada); // hidden panel
        QCOMPARE(Notas::Salva(note, true, QStringLiteral("I SAMUEL 3")), R::Salva);
        QVERIFY(QFile::exists(Notas::Pasta() + QStringLiteral("/I_SAMUEL_3.rtf")));
        StyledText back;
        QVERIFY(back.LoadFile(Notas::NomeNota(QStringLiteral("I SAMUEL 3")), true));
        QCOMPARE(back.Text(), note.Text());
        QVERIFY(back.FormatAt(0).negrito);
        // Only blanks: the file goes.
        note.SetText(QStringLiteral("   \r\n  "));
        QCOMPARE(Notas::Salva(note, true, QStringLiteral("I SAMUEL 3")), R::Excluida);
        QVERIFY(!Notas::Existe(QStringLiteral("I SAMUEL 3")));
    }
    void noteSaveFailureIsReported()
    {
        // A directory with the note's own name blocks both paths of Salva(): the file cannot be
        // written when there is text, nor deleted when the text is empty. Both must answer Falhou,
        // so the user is not told that the note was saved or removed.
        QDir().mkpath(Notas::NomeNota(QStringLiteral("GÊNESIS 1"))); // a folder where the file goes
        StyledText note;
        note.SetText(QStringLiteral("texto importante"));
        QCOMPARE(Notas::Salva(note, true, QStringLiteral("GÊNESIS 1")), Notas::Resultado::Falhou);
        note.SetText(QString());
        QCOMPARE(Notas::Salva(note, true, QStringLiteral("GÊNESIS 1")), Notas::Resultado::Falhou);
    }

    void annotatedPages()
    {
        QStringList noted;
        auto has = [&noted](const QString &title) { return noted.contains(title); };
        // Only the comment page of Mateus: from Malaquias forward lands there, and back.
        noted = {QStringLiteral("MATEUS")};
        QCOMPARE(Notas::AnotadaSeguinte({38, 4}, has), (Notas::Pagina{40, 0}));
        QCOMPARE(Notas::AnotadaSeguinte({38, 0}, has), (Notas::Pagina{40, 0}));
        QCOMPARE(Notas::AnotadaAnterior({41, 2}, has), (Notas::Pagina{40, 0}));
        // The search starts beyond the current page and does not wrap around: standing on the
        // single annotated page, there is no next one.
        QVERIFY(!Notas::AnotadaSeguinte({40, 0}, has));
        // Across the separator backwards, to Malaquias 4, and to a comment page.
        noted = {QStringLiteral("MALAQUIAS 4"), QStringLiteral("GÊNESIS")};
        QCOMPARE(Notas::AnotadaAnterior({40, 0}, has), (Notas::Pagina{38, 4}));
        QCOMPARE(Notas::AnotadaAnterior({0, 3}, has), (Notas::Pagina{0, 0}));
        QCOMPARE(Notas::AnotadaSeguinte({0, 0}, has), (Notas::Pagina{38, 4}));
        // No notes anywhere: both ends are reached.
        noted.clear();
        QVERIFY(!Notas::AnotadaAnterior({66, 22}, has));
        QVERIFY(!Notas::AnotadaSeguinte({0, 0}, has));
        QCOMPARE(Notas::TituloDe({47, 3}), QStringLiteral("II CORINTIOS 3"));
    }

    // At book boundaries the last chapter counts exactly: a note file past it (a stray
    // "ÊXODO_41.rtf") is never taken for a page, and the last chapter is never skipped.
    void annotatedPageAtBookBoundaries_data()
    {
        // Each row gives the direction, the starting page, the titles that have notes, and the
        // page that must be found. Titles such as "ÊXODO 41" or "MALAQUIAS 5" lie past the book's
        // last chapter.
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QStringList>("noted");
        QTest::addColumn<int>("toLine");
        QTest::addColumn<int>("toChapter");
        QTest::newRow("back to the last chapter") << false << 2 << 0 << QStringList{"ÊXODO 40"} << 1 << 40;
        QTest::newRow("back past a stray file") << false << 2 << 1 << QStringList{"ÊXODO 41", "ÊXODO 40"} << 1 << 40;
        QTest::newRow("back across the testaments") << false << 40 << 0 << QStringList{"MALAQUIAS 5", "MALAQUIAS 4"} << 38 << 4;
        // Both noted chapters are in the same book, but 150 lies ahead of 119, so going back must
        // settle on 117.
        QTest::newRow("back within the book") << false << 18 << 119 << QStringList{"SALMOS 117", "SALMOS 150"} << 18 << 117;
        QTest::newRow("forward past a stray file") << true << 1 << 40 << QStringList{"ÊXODO 41", "LEVÍTICO"} << 2 << 0;
        QTest::newRow("forward to the last chapter") << true << 1 << 1 << QStringList{"ÊXODO 40"} << 1 << 40;
    }
    void annotatedPageAtBookBoundaries()
    {
        QFETCH(bool, next);
        QFETCH(int, line);
        QFETCH(int, chapter);
        QFETCH(QStringList, noted);
        QFETCH(int, toLine);
        QFETCH(int, toChapter);
        auto has = [&noted](const QString &title) { return noted.contains(title); };
        const auto page = next ? Notas::AnotadaSeguinte({line, chapter}, has) : Notas::AnotadaAnterior({line, chapter}, has);
        // An empty result must stop the test here, since the next line dereferences it.
        QVERIFY(page);
        QCOMPARE(*page, (Notas::Pagina{toLine, toChapter}));
    }

    // ---- navigation
    void previousNext_data()
    {
        // The index is the position in the chapter list, where item 0 is the comment page. A step
        // forward into another book gives chapter -1, while a step back names that book's last
        // chapter, 4 for Malaquias and 50 for Gênesis.
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<Passo>("passo");
        QTest::addColumn<int>("toLine");
        QTest::addColumn<int>("toChapter");
        QTest::newRow("next in the book") << true << 0 << 0 << Passo::MesmoLivro << 0 << 1;
        QTest::newRow("next after Malaquias 4") << true << 38 << 4 << Passo::OutroLivro << 40 << -1;
        QTest::newRow("previous before Mateus") << false << 40 << 0 << Passo::OutroLivro << 38 << 4;
        QTest::newRow("previous before Êxodo") << false << 1 << 0 << Passo::OutroLivro << 0 << 50;
        QTest::newRow("first item") << false << 0 << 0 << Passo::NoInicio << 0 << 0;
        QTest::newRow("last chapter") << true << 66 << 22 << Passo::NoFim << 66 << 22;
    }
    void previousNext()
    {
        QFETCH(bool, next);
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(Passo, passo);
        QFETCH(int, toLine);
        QFETCH(int, toChapter);
        // NumCapitulos() takes a position counted from 1, hence line + 1, and one item is added
        // for the comment page. Malaquias has 4 chapters and so 5 items, which makes index 4 its
        // last.
        const int items = BookTable::NumCapitulos(line + 1) + 1;
        const Navegacao::Destino d = next ? Navegacao::Seguinte(line, index, items) : Navegacao::Anterior(line, index);
        QCOMPARE(d.passo, passo);
        // At either end of the Bible there is no destination, so the line and chapter in those
        // rows are not compared.
        if (passo == Passo::MesmoLivro || passo == Passo::OutroLivro) {
            QCOMPARE(d.linha, toLine);
            QCOMPARE(d.capitulo, toChapter);
        }
    }
    void upDownAndTyping()
    {
        QCOMPARE(Navegacao::LivroAcima(40), 38);
        QCOMPARE(Navegacao::LivroAbaixo(38), 40);
        QCOMPARE(Navegacao::LivroAcima(0), -1);
        QCOMPARE(Navegacao::LivroAbaixo(66), -1);
        QCOMPARE(Navegacao::LinhaPorPrefixo(QStringLiteral("ez")), 25);  // Ezequiel, not Esdras
        QCOMPARE(Navegacao::LinhaPorPrefixo(QStringLiteral("1")), -1);
        // The first line in list order wins and case is ignored: "II C" finds II Crônicas at 13
        // before II Corintios at 47. Names use Roman numerals, so "1" finds nothing.
        QCOMPARE(Navegacao::LinhaPorPrefixo(QStringLiteral("II C")), 13);
        QCOMPARE(Navegacao::LinhaPorPrefixo(QStringLiteral("ma")), 38);  // Malaquias before Mateus
        // The selector changes from 10 to 20 columns just above 60 chapters.
        QCOMPARE(Navegacao::ColunasDoSeletor(150), 20);
        QCOMPARE(Navegacao::ColunasDoSeletor(60), 10);
        QCOMPARE(Navegacao::ColunasDoSeletor(61), 20);
    }
    void randomPageDistribution()
    {
        // Sweep the generator evenly: every book line but the last appears, Mateus twice.
        QVector<int> counts(67);
        const int steps = 66 * 100;
        for (int i = 0; i < steps; ++i) {
            // The midpoint of each step keeps u strictly between 0 and 1, away from the edges
            // where rounding could move a draw to a neighbouring line.
            const double u = (i + 0.5) / steps;
            Aleatorio::DefineFonte([u] { return u; });
            const Navegacao::Aleatoria page = Navegacao::PaginaAleatoria();
            QVERIFY(page.capitulo >= 1 && page.capitulo <= BookTable::NumCapitulos(page.linha + 1));
            ++counts[page.linha];
        }
        // The fixed source is taken away before the counts are compared, because a failing
        // QCOMPARE returns from the function at once and would leave it in place for the tests
        // that follow.
        Aleatorio::DefineFonte({});
        QCOMPARE(counts[39], 0);
        QCOMPARE(counts[66], 0);
        QCOMPARE(counts[40], 200);
        QCOMPARE(counts[0], 100);
        QCOMPARE(counts[65], 100);
    }

    // ---- notes folder
    void migrationCopiesOldNotesOnce()
    {
        QTemporaryDir program;
        // Points the program folder at a temporary one, where the old "notas" folder is looked
        // for; the copy goes to the notes folder under the documents.
        PastaPrograma::Define(program.path());
        TestSupport::writeFile(program.path() + QStringLiteral("/notas/GÊNESIS_1.rtf"), "{\\rtf1 velho}");
        TestSupport::writeFile(program.path() + QStringLiteral("/notas/outro.txt"), "x");
        QString error;
        Migracao::PreparaPastaNotas(&error);
        QCOMPARE(error, QString());
        QCOMPARE(TestSupport::readFile(Notas::Pasta() + QStringLiteral("/GÊNESIS_1.rtf")), QByteArray("{\\rtf1 velho}"));
        QVERIFY(QFile::exists(program.path() + QStringLiteral("/notas/GÊNESIS_1.rtf"))); // the old folder stays
        // Later starts copy nothing.
        TestSupport::writeFile(program.path() + QStringLiteral("/notas/ÊXODO_1.rtf"), "{\\rtf1 novo}");
        // The notes folder exists by now, and the second start must leave it as it is. Copying
        // again could bring back notes the user has since deleted.
        Migracao::PreparaPastaNotas(&error);
        QVERIFY(!QFile::exists(Notas::Pasta() + QStringLiteral("/ÊXODO_1.rtf")));
    }
    void migrationWithoutOldNotes()
    {
        QTemporaryDir program;
        PastaPrograma::Define(program.path());
        QDir().mkpath(program.path() + QStringLiteral("/Notas")); // a folder without notes
        Migracao::PreparaPastaNotas();
        // Even with nothing to copy the notes folder is created, and it stays empty.
        QVERIFY(QDir(Notas::Pasta()).exists());
        QVERIFY(QDir(Notas::Pasta()).isEmpty());
    }
    void copyFolderFailure()
    {
        QTemporaryDir a, b;
        TestSupport::writeFile(a.path() + QStringLiteral("/Notas/x.rtf"), "x");
        // The target already has a "Notas" folder, and the copy must refuse to write into it
        // instead of mixing the two.
        QDir().mkpath(b.path() + QStringLiteral("/Notas"));
        QString error;
        QVERIFY(!Migracao::CopiaPasta(a.path() + QStringLiteral("/Notas"), b.path(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(Migracao::MensagemDeErro(QStringLiteral("/a"), error)
                    .startsWith(QStringLiteral("Following error occurd while copying folder /a\r\n")));
        QVERIFY(!Migracao::CopiaPasta(a.path() + QStringLiteral("/falta"), b.path(), &error));
        // The source folder is placed by its own name inside the target, and a missing target is
        // created: "Notas" copied to "/novo" ends up as "/novo/Notas".
        QVERIFY(Migracao::CopiaPasta(a.path() + QStringLiteral("/Notas"), b.path() + QStringLiteral("/novo"), &error));
        QVERIFY(QFile::exists(b.path() + QStringLiteral("/novo/Notas/x.rtf")));
        QVERIFY(Migracao::ConselhoDeBackup().startsWith(
            QStringLiteral("As Anotações e Marca Textos são gravados na pasta \"%1Radudo\": as anotações na pasta "
                           "\"Notas\" e os Marca Textos no arquivo \"MarcaTexto.ini\".")
                .arg(PastaDocumentos())));
    }
};

// Runs on a QCoreApplication, so the code under test, StyledText included, has to work without a
// window system.
QTEST_GUILESS_MAIN(TestNotas)
#include "tst_notas.moc"
