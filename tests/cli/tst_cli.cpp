// Sarvinel tests — the terminal front, run as a user would run it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QFileInfo>
#include <QtEndian>

#include "common/Cp1252.h"
#include "common/Versao.h"
#include "support/TestSupport.h"

namespace {

// What one finished run leaves behind: its exit code and both output streams, decoded as UTF-8.
// run() fills status with -1 when the program gives no end in time. No test expects that value, so
// a hang fails the status comparison even where empty output was expected.
struct Result {
    int status;
    QString out;
    QString err;
};

// With \a home, the program runs as a user whose home it is: documents, settings and data
// folders all inside, so the notes it reads and writes are the test's own.
Result run(const QStringList &args, const QString &home = QString())
{
    QProcess p;
    if (!home.isEmpty()) {
        // The copy of the test's own environment keeps PATH and the rest, and the variables below
        // replace just the ones that lead to the user's folders. Without a home, the program
        // inherits the environment unchanged.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        // HOME alone would not be enough: Qt looks at the XDG variables first, so a value set in
        // the developer's session would lead the program out of the test's home.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        // System-wide settings are looked up here too, so a configuration installed on the machine
        // cannot change what the tests read.
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home + QStringLiteral("/etc-xdg"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        p.setProcessEnvironment(env);
    }
    p.start(TestSupport::programDir() + QStringLiteral("/sarvinel-cli"), args);
    // False comes back after 30 seconds without an end, and also when the program could not be
    // started. On the way out the destructor of p kills a process that is still running, so a hang
    // does not outlive its test.
    if (!p.waitForFinished(30000))
        return {-1, {}, {}};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Every file and folder under \a folder, by relative path ("/" ends a folder's), with its bytes.
using Arvore = QMap<QString, QByteArray>;
// Takes a snapshot that two calls can compare with QCOMPARE. The map sorts by path, so the order
// in which the disk lists files plays no part. Names and bytes count; times and permissions do
// not.
Arvore arvore(const QString &folder)
{
    Arvore out;
    // Hidden and system entries are asked for explicitly, because a plain listing leaves them out
    // and a stray dot file written by the program would go unseen.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative paths make snapshots of two different homes comparable: backupAndRestore()
        // expects the tree under one folder to equal the tree under another.
        const QString name = QDir(folder).relativeFilePath(path);
        // Folders are entered too, so creating an empty one counts as a change. The slash keeps a
        // folder "x/" apart from an empty file "x", since both carry empty bytes.
        if (it.fileInfo().isDir())
            out.insert(name + u'/', QByteArray());
        else
            out.insert(name, TestSupport::readFile(path));
    }
    return out;
}

// A reader's home with two notes, named so that a folder listing (A before I) is not Bible
// order, and one highlighted verse in a third chapter.
void notasDoLeitor(const QString &home)
{
    // The program finds this folder through its documents location. run() moves the configuration
    // folder into the home, where no user-dirs.dirs names another place, so Qt falls back to
    // Documents under HOME.
    const QString radudo = home + QStringLiteral("/Documents/Radudo");
    // The file name carries the place of the note: the book in capitals with underscores for
    // spaces, then the chapter. The words in italic and bold let exportar() check that formatting
    // does not break the text apart.
    TestSupport::writeFile(radudo + QStringLiteral("/Notas/APOCALIPSE_22.rtf"),
                           "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Nota sobre a {\\i vinda}\\par}");
    TestSupport::writeFile(radudo + QStringLiteral("/Notas/I_SAMUEL_3.rtf"),
                           "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Nota sobre {\\b Samuel}\\par}");
    // The section is the book, the key the chapter, and the value a list of verse numbers between
    // commas: "1=,2," marks verse 2 of chapter 1, which exportar() expects back as "2 E a terra.".
    // The accent in the section name is why the file is written in Windows-1252.
    TestSupport::writeFile(radudo + QStringLiteral("/MarcaTexto.ini"), TestSupport::cp1252(QStringLiteral("[GÊNESIS]\r\n1=,2,\r\n")));
}

// The text a reader sees in an exported document.
QString textoExportado(const QString &file, QString *skip)
{
    // The three formats reach plain text by different ways: a PDF through pdftotext, an ODT
    // through unzip, and HTML straight from the file. When a tool is absent, skip receives the
    // reason and the returned text is empty, so the caller must look at skip before judging the
    // text.
    if (file.endsWith(QLatin1String(".pdf"))) {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            *skip = QStringLiteral("pdftotext is not installed");
            return {};
        }
        QProcess p;
        // The "-" sends the text to standard output instead of a file beside the PDF.
        p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QByteArray markup = TestSupport::readFile(file);
    if (file.endsWith(QLatin1String(".odt"))) {
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
            *skip = QStringLiteral("unzip is not installed");
            return {};
        }
        QProcess p;
        // An ODT is a zip package whose body text lives in content.xml; -p prints that one member
        // to standard output without unpacking anything to disk.
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("content.xml")});
        p.waitForFinished(30000);
        markup = p.readAllStandardOutput();
    }
    // Inline runs (bold, italic) split no words: tags go without a trace.
    return QString::fromUtf8(markup).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

} // namespace

// Each test starts the real program as a separate process and judges it by exit code, output and
// what is left on disk. m_dir is the small data folder most runs receive through --pasta; it is
// filled once and gathers further files as tests run, so a test that needs a file to be absent
// makes a folder of its own. Runs without --pasta use the program's own data, and those that need
// the whole Bible text skip when the build has none.
class TestCli : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Qt Test calls this once, before any other slot, data functions included, so those may
    // already read m_dir.
    void initTestCase()
    {
        // Run as outside a desktop session (no private runtime folder): exporting lays pages out
        // with Qt's graphical side, and Qt's English complaint about the missing folder must not
        // reach the tool's error output, which the tests read exactly.
        qunsetenv("XDG_RUNTIME_DIR");
        // A ">BOOK [chapter]" line opens a chapter and numbered verses follow, with CRLF line
        // ends. The words are counted and quoted by the expected results of many tests, so a
        // changed verse changes those as well. MALAQUIAS has to stay: missingOrCutText() shows
        // that a text cut before its last book is refused.
        TestSupport::writeFile(m_dir.path() + QStringLiteral("/Velho.txt"),
                               TestSupport::cp1252(QStringLiteral(">GÊNESIS [1]\r\n1 No princípio.\r\n2 E a terra.\r\n"
                                                                  ">I SAMUEL [3]\r\n1 E o jovem Samuel.\r\n"
                                                                  ">MALAQUIAS [4]\r\n1 Lembrai-vos da lei.\r\n>\r\n")));
        // The same form for the other testament, again carried through to its last book. MATEUS
        // stops at chapter 1, and errors_data() relies on chapter 2 being absent.
        TestSupport::writeFile(m_dir.path() + QStringLiteral("/Novo.txt"),
                               TestSupport::cp1252(QStringLiteral(">MATEUS [1]\r\n1 Livro da geração.\r\n"
                                                                  ">APOCALIPSE [22]\r\n1 Vem, Senhor.\r\n>\r\n")));
    }

    void corpo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        // The verses come after one blank line and without the book's name, so the different
        // spellings of Gênesis below lead to the very same output.
        QTest::newRow("display name") << QStringList{"corpo", "Gênesis", "1"} << "\n1 No princípio.\n2 E a terra.\n";
        QTest::newRow("any case") << QStringList{"corpo", "GÊNESIS", "1"} << "\n1 No princípio.\n2 E a terra.\n";
        QTest::newRow("abbreviation") << QStringList{"corpo", "gn", "1"} << "\n1 No princípio.\n2 E a terra.\n";
        // A book's name may be spread over several arguments, as when a user types it without
        // quotes; the last argument is the chapter. The next row gives the same name as a single
        // argument.
        QTest::newRow("two words") << QStringList{"corpo", "i", "samuel", "3"} << "\n1 E o jovem Samuel.\n";
        QTest::newRow("one argument") << QStringList{"corpo", "I Samuel", "3"} << "\n1 E o jovem Samuel.\n";
        QTest::newRow("without accents") << QStringList{"corpo", "genesis", "1"} << "\n1 No princípio.\n2 E a terra.\n";
        QTest::newRow("without accents, upper case") << QStringList{"corpo", "GENESIS", "1"} << "\n1 No princípio.\n2 E a terra.\n";
    }
    void corpo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Result r = run(QStringList{"--pasta", m_dir.path()} + args);
        // The error output is compared first because QCOMPARE leaves the test at the first
        // mismatch: a failed run then shows its own message in the report instead of a bare exit
        // code.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, expected);
    }

    // References, passages, verses and the dictionary, as the study windows read them.
    void estudo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The first line repeats the reference as typed, less its final full stop, and the second
        // gives the book its full name.
        QTest::newRow("referencia") << QStringList{"referencia", "gn.1:2."} << 0
                                    << "gn.1:2\nGênesis 1:2\n\n2 E a terra.\n" << "";
        // The "e" between two verse numbers means "and", and the answer writes it as a slash: 1e2
        // becomes 1/2.
        QTest::newRow("referencia, two verses") << QStringList{"referencia", "Gn.1:1e2"} << 0
                                                << "Gn.1:1/2\nGênesis 1:1/2\n1 No princípio.\n2 E a terra.\n" << "";
        QTest::newRow("referencia, none") << QStringList{"referencia", "Xy.1:1"} << 1 << ""
                                          << "Referência não encontrada: Xy.1:1\n";
        // 4294967297 is 2 to the 32nd plus 1. Cut down to 32 bits it would become 1, a verse that
        // exists, so this row fails if the number is ever narrowed without a range check.
        QTest::newRow("referencia, verse past an int") << QStringList{"referencia", "Gn.1:4294967297"} << 1 << ""
                                                       << "Referência não encontrada: Gn.1:4294967297\n";
        QTest::newRow("passagem") << QStringList{"passagem", "GÊNESIS,1,1,X,1,2,V"} << 0
                                  << "GÊNESIS 1\n\n1 No princípio.\n\n2 E a terra.\n" << "";
        // The row above has seven fields separated by commas; with the last one left off, the
        // passage is refused as a whole and echoed in the message.
        QTest::newRow("passagem, six fields") << QStringList{"passagem", "GÊNESIS,1,1,X,1,2"} << 1 << ""
                                              << "Referência não encontrada: GÊNESIS,1,1,X,1,2\n";
        // The answer's first line is book, chapter, verse and a letter, which is n here for a book
        // of Novo.txt and v in the next row for one of Velho.txt. The verse follows without its
        // number.
        QTest::newRow("versiculo") << QStringList{"versiculo", "Apocalipse 22:1"} << 0
                                   << "Apocalipse,22,1,n\nVem, Senhor.\n" << "";
        QTest::newRow("versiculo, two words") << QStringList{"versiculo", "I", "Samuel", "3:1"} << 0
                                              << "I Samuel,3,1,v\nE o jovem Samuel.\n" << "";
        QTest::newRow("versiculo, none") << QStringList{"versiculo", "Salmos 1:1"} << 1 << ""
                                         << "Referência não encontrada: Salmos 1:1\n";
        QTest::newRow("versiculo, typed without accents") << QStringList{"versiculo", "apocalipse 22:1"} << 0
                                                          << "Apocalipse,22,1,n\nVem, Senhor.\n" << "";
        // The heading shows the book as the text file writes it, not as it was typed, and the
        // lower-case x in the fourth field is accepted like the capital.
        QTest::newRow("passagem, typed without accents") << QStringList{"passagem", "genesis,1,1,x,1,2,V"} << 0
                                                         << "GÊNESIS 1\n\n1 No princípio.\n\n2 E a terra.\n" << "";
        // The beginning of a word is enough: "ab" finds Abel. Its text comes from nomes.dat, where
        // the entry is closed by the next line that starts with ">".
        QTest::newRow("dicionario") << QStringList{"dicionario", "ab"} << 0 << "Abel\nFilho de Adão.\n" << "";
        // In nomes.dat the entry for Adão has no closing ">" line, so the answer falls back on the
        // short text of nomes2.dat. The repeated word with a comma and a blank line is how that
        // short form looks.
        QTest::newRow("dicionario, short text only") << QStringList{"dicionario", "ADÃO"} << 0
                                                     << "Adão\nAdão,\n\nO primeiro.\n" << "";
        QTest::newRow("dicionario --lista") << QStringList{"dicionario", "--lista"} << 0 << "Abel\nAdão\n" << "";
        QTest::newRow("dicionario, none") << QStringList{"dicionario", "Caim"} << 1 << ""
                                          << "Palavra não encontrada no dicionário: Caim\n";
        QTest::newRow("dicionario, without accents") << QStringList{"dicionario", "adao"} << 0
                                                     << "Adão\nAdão,\n\nO primeiro.\n" << "";
        // An empty word is a wrong call, answered with the usage and status 2, while a word that
        // is merely not in the dictionary gives status 1, as with Caim above.
        QTest::newRow("dicionario, empty word") << QStringList{"dicionario", ""} << 2 << ""
                                                << "Uso: sarvinel-cli dicionario PALAVRA | --lista\n";
    }
    void estudo()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Builds the form in which the dictionary files store their text: Windows-1252 bytes, each
        // moved up by 7 and wrapped by taking off 255. So 65 becomes 72, 248 becomes 255, and 249
        // becomes 1 rather than 0; no byte ever comes out as zero.
        auto scramble = [](const QString &text) {
            QByteArray bytes = Cp1252::encode(text);
            // The casts to uchar matter for accented letters: ã is 227, which a signed char holds
            // as a negative number, and the comparison with 255 would then go wrong.
            for (char &c : bytes)
                c = char((uchar(c) + 7) > 255 ? uchar(c) + 7 - 255 : uchar(c) + 7);
            return bytes;
        };
        // The short texts, in the form of an ini file: the section and the words stay readable,
        // and just the values are scrambled. The file is written anew for each row with the same
        // content, and it remains in m_dir for later tests.
        TestSupport::writeFile(m_dir.path() + QStringLiteral("/nomes2.dat"),
                               "[palav]=\r\nAbel=" + scramble(QStringLiteral("Filho de Adão.")) + "\r\n" + Cp1252::encode(QStringLiteral("Adão=")) +
                                   scramble(QStringLiteral("O primeiro.")) + "\r\n");
        // The full texts, where whole lines are scrambled, the ">" marker included, but not the
        // line ends. Abel is closed by the line that opens Adão; Adão has no line after its text
        // to close it, which is the case the "short text only" row needs.
        TestSupport::writeFile(m_dir.path() + QStringLiteral("/nomes.dat"),
                               scramble(QStringLiteral(">Abel")) + "\r\n" + scramble(QStringLiteral("Filho de Adão.")) +
                                   "\r\n" + scramble(QStringLiteral(">Adão")) + "\r\n" + scramble(QStringLiteral("Sem fim.")) + "\r\n");
        const Result r = run(QStringList{"--pasta", m_dir.path()} + args);
        QCOMPARE(r.err, err);
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, status);
    }

    // Names typed without accents or capitals, with our own program folder and text.
    void namesTypedAsPeopleType_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("start");
        // The expected value is just the start of the output, so these rows do not depend on the
        // length of a reading. The typed name has neither capitals nor accents, and the answer
        // carries both.
        QTest::newRow("tema") << QStringList{"tema", "torre de babel"} << "\nTORRE DE BABÉL\n";
        QTest::newRow("versiculo") << QStringList{"versiculo", "joao 3:16"} << "João,3,16,n\nPorque Deus amou ao mundo";
        QTest::newRow("referencia") << QStringList{"referencia", "ex.20:3"} << "Êx.20:3\nÊxodo 20:3\n";
        QTest::newRow("passagem") << QStringList{"passagem", "genesis,1,1,x,1,2,v"} << "GÊNESIS 1\n\n1 No princípio";
    }
    void namesTypedAsPeopleType()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, start);
        // No --pasta is given below, so the run reads the program's own data, and without the full
        // Bible text there would be nothing to compare.
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        const Result r = run(args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(start), qPrintable(r.out.left(80)));
    }

    // A plan's day: its reading as the last line, chapter runs with the books' names; the
    // dates count 29 February.
    void planReadings_data()
    {
        QTest::addColumn<QStringList>("args");
        // An empty first or last column means that line is not compared in that row.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("day 1") << QStringList{"plano", "Bíblia em um ano", "--dia", "1"} << "Bíblia em um ano, dia 1 de 365" << "Gênesis 1–3";
        // January has 31 days, so 29 February is day 31 + 29 = 60. Without --inicio the plan is
        // taken to begin on 1 January of the date's year, as the message for day 366 in
        // errors_data() spells out.
        QTest::newRow("29 February") << QStringList{"plano", "biblia em um ano", "--data", "2024-02-29"}
                                     << "Bíblia em um ano, dia 60 de 365 (29/02/2024)" << "";
        // From 29 February 2024 to 27 February 2025 there are 364 days, and the first day counts
        // as 1, which makes this the plan's day 365, its last.
        QTest::newRow("begun on 29 February") << QStringList{"plano", "cronologica", "--inicio", "2024-02-29", "--data", "2025-02-27"}
                                              << "Cronológica em um ano, dia 365 de 365 (27/02/2025)" << "Apocalipse 19–22";
        // Short names are enough to choose a plan: "salmos" stands for "Salmos e Provérbios em um
        // mês". The psalm fills this day by itself, so no second run follows it.
        QTest::newRow("Salmos 119 alone") << QStringList{"plano", "salmos", "--dia", "20"} << "" << "Salmos 119";
        // Two years of 365 days make 730, so this is the final day and must reach the end of the
        // last book.
        QTest::newRow("last of two years") << QStringList{"plano", "dois-anos", "--dia", "730"} << "" << "Apocalipse 21–22";
    }
    void planReadings()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, first);
        QFETCH(QString, last);
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        const Result r = run(args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // Blank lines are dropped before counting, so the size check below means exactly one
        // heading and one line of readings.
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        if (!first.isEmpty())
            QCOMPARE(lines.first(), first);
        if (!last.isEmpty())
            QCOMPARE(lines.last(), last);
        // The reading must be a series of "book chapter" or "book first–last" joined by "; ", with
        // an en dash in the range, as in "Gênesis 1–3". This holds for the rows that leave the
        // last line uncompared as well.
        QVERIFY(QRegularExpression(QStringLiteral("^[^;]+ \\d+(–\\d+)?(; [^;]+ \\d+(–\\d+)?)*$")).match(lines.last()).hasMatch());
        const Result list = run({"plano", "--lista"});
        QCOMPARE(list.out, QStringLiteral("Bíblia em um ano\nNovo Testamento em 90 dias\nSalmos e Provérbios em um mês\n"
                                          "Bíblia em dois anos\nCronológica em um ano\n"));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The name is one letter away from a real one: case and accents are forgiven, a wrong
        // letter is not, and no near match is offered.
        QTest::newRow("unknown book") << QStringList{"corpo", "Genesys", "1"} << 1 << "Livro não encontrado: Genesys\n";
        // The message says Gênesis although Gn was typed, so the book was recognised and the
        // chapter alone is what failed.
        QTest::newRow("missing chapter") << QStringList{"corpo", "Gn", "2"} << 1 << "Capítulo não encontrado: Gênesis 2\n";
        QTest::newRow("chapter of the other testament") << QStringList{"corpo", "Mateus", "2"} << 1 << "Capítulo não encontrado: Mateus 2\n";
        // m_dir has no Temas file, yet the complaint is about the topic: an unknown name is
        // refused before the file is needed. The known topic in missingDataFiles_data() gets as
        // far as the file.
        QTest::newRow("no such topic") << QStringList{"tema", "A Criação do mundo"} << 1 << "Tema não encontrado: A Criação do mundo\n";
        QTest::newRow("prophecy 23") << QStringList{"profecia", "23"} << 1 << "Profecia inexistente: 23\n";
        QTest::newRow("prophecy 0") << QStringList{"profecia", "0"} << 1 << "Profecia inexistente: 0\n";
        QTest::newRow("no such reading") << QStringList{"auxilio", "0", "99"} << 1 << "Leitura inexistente: 0 99\n";
        QTest::newRow("situation 20") << QStringList{"auxilio", "20", "1"} << 1 << "Leitura inexistente: 20 1\n";
        QTest::newRow("day 10") << QStringList{"dia", "10"} << 1 << "Dia inexistente: 10\n";
        QTest::newRow("promise 132") << QStringList{"promessa", "132"} << 1 << "Promessa inexistente: 132\n";
        // The two kinds of failure part here: status 1 is for a well-formed request with no
        // answer, status 2 for a call that is itself incomplete, which prints the usage.
        QTest::newRow("prophecy without N") << QStringList{"profecia"} << 2 << "Uso: sarvinel-cli profecia N\n";
        QTest::newRow("reading without M") << QStringList{"auxilio", "3"} << 2 << "Uso: sarvinel-cli auxilio N M\n";
        QTest::newRow("no such plan") << QStringList{"plano", "semanal"} << 1
                                      << "Plano desconhecido: semanal (os planos: sarvinel-cli plano --lista)\n";
        QTest::newRow("plan day 32") << QStringList{"plano", "salmos", "--dia", "32"} << 1
                                     << "Dia inexistente: 32 (o plano \"Salmos e Provérbios em um mês\" tem os dias 1 a 31)\n";
        // 2024 is a leap year, so 31 December is day 366 counted from 1 January, one past the 365
        // days of the plan. The message names the start date that was assumed.
        QTest::newRow("leap year's day 366") << QStringList{"plano", "ano", "--data", "2024-12-31"} << 1
                                             << "A data 2024-12-31 está fora do plano começado em 2024-01-01 (dia 366; o plano tem 365 dias)\n";
        // --dia and --data both choose the day, so giving the two together is refused even though
        // here they would agree.
        QTest::newRow("plan with day and date") << QStringList{"plano", "ano", "--dia", "1", "--data", "2024-01-01"} << 2
                                                << "Uso: sarvinel-cli plano NOME [--dia N | --data AAAA-MM-DD] [--inicio AAAA-MM-DD] | --lista\n";
        // 2023 had no 29 February. A date that does not exist is a wrong call with status 2,
        // unlike a real date outside the plan, which gives status 1.
        QTest::newRow("plan with a bad date") << QStringList{"plano", "ano", "--data", "2023-02-29"} << 2
                                              << "Uso: sarvinel-cli plano NOME [--dia N | --data AAAA-MM-DD] [--inicio AAAA-MM-DD] | --lista\n";
    }
    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Result r = run(QStringList{"--pasta", m_dir.path()} + args);
        QCOMPARE(r.status, status);
        QCOMPARE(r.err, message);
        QCOMPARE(r.out, QString());
    }

    // Each data file a command needs, when missing, is named, and the command fails; what can
    // still be shown is.
    void missingDataFiles_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // This column lists the dictionary files the row does have; the Bible texts are copied for
        // all rows.
        QTest::newRow("Temas") << QStringList{"tema", "A Criação"} << QStringList() << ""
                               << "Arquivo de temas não encontrado: Temas\n";
        // nomes.dat is there, but without nomes2.dat no entry is shown at all. The reverse case
        // below still prints the short text and reports the missing file beside it.
        QTest::newRow("nomes2.dat") << QStringList{"dicionario", "Abel"} << QStringList{"nomes.dat"} << ""
                                    << "Arquivo do dicionário não encontrado: nomes2.dat\n";
        QTest::newRow("nomes.dat") << QStringList{"dicionario", "Abel"} << QStringList{"nomes2.dat"}
                                   << "Abel\nAbel,\n\nFilho de Adão.\n" << "Arquivo do dicionário não encontrado: nomes.dat\n";
        QTest::newRow("cronologia.txt") << QStringList{"cronologia"} << QStringList() << ""
                                        << "Arquivo da cronologia não encontrado: cronologia.txt\n";
        QTest::newRow("palavras.dat") << QStringList{"cacapalavras", "--semente", "1"} << QStringList() << ""
                                      << "Arquivo de palavras não encontrado: palavras.dat. Sem ele o jogo não tem palavras "
                                         "suficientes para começar.\n";
    }
    void missingDataFiles()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, present);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // A folder of its own is required: estudo() leaves both dictionary files in m_dir, where
        // nothing would be missing.
        QTemporaryDir dir;
        // Both Bible texts are supplied so that the error output names nothing but the file the
        // row is about.
        for (const QString &name : {QStringLiteral("Velho.txt"), QStringLiteral("Novo.txt")})
            QVERIFY(QFile::copy(m_dir.filePath(name), dir.filePath(name)));
        auto scramble = [](const QString &text) {
            QByteArray bytes = Cp1252::encode(text);
            for (char &c : bytes)
                c = char((uchar(c) + 7) > 255 ? uchar(c) + 7 - 255 : uchar(c) + 7);
            return bytes;
        };
        if (present.contains(QStringLiteral("nomes2.dat")))
            TestSupport::writeFile(dir.filePath(QStringLiteral("nomes2.dat")),
                                   "[palav]=\r\nAbel=" + scramble(QStringLiteral("Filho de Adão.")) + "\r\n");
        // Unlike the file in estudo(), this one ends with a bare ">" line, which closes the entry
        // for Abel.
        if (present.contains(QStringLiteral("nomes.dat")))
            TestSupport::writeFile(dir.filePath(QStringLiteral("nomes.dat")),
                                   scramble(QStringLiteral(">Abel")) + "\r\n" + scramble(QStringLiteral("Pastor.")) + "\r\n" +
                                       scramble(QStringLiteral(">")) + "\r\n");
        const Result r = run(QStringList{"--pasta", dir.path()} + args);
        QCOMPARE(r.err, err);
        QCOMPARE(r.out, out);
        // The status is 1 even in the row that prints an entry: a partial answer still counts as a
        // failure.
        QCOMPARE(r.status, 1);
    }

    // The chronology as the chart takes it: a year out of the chart's range leaves its line
    // out, named with its number; the rest is listed.
    void chronologyNamesTheLineLeftOut()
    {
        QTemporaryDir dir;
        // Years before Christ are negative. A P line opens a period with its first and last year
        // and name, and the lines after it belong to that period. The file has five lines, the
        // remark at the top included, and the fourth holds the year that is out of range.
        TestSupport::writeFile(dir.filePath(QStringLiteral("cronologia.txt")),
                               TestSupport::cp1252(QStringLiteral("# dados\r\nP;-1000;-900;Reis\r\njuda;-990;-980;Rei;Rei\r\n"
                                                                  "P;-2166000;-1805;Os patriarcas\r\npovo;-2166;-2166;Abrão;Abraão\r\n")));
        const Result r = run({QStringLiteral("--pasta"), dir.path(), QStringLiteral("cronologia")});
        QCOMPARE(r.out, QStringLiteral("Reis (1000 a.C. – 900 a.C.)\n  Juízes e reis de Judá: 990 a.C. – 980 a.C.: Rei → Rei\n"));
        QCOMPARE(r.err, QStringLiteral("cronologia.txt, linha 4: o ano -2166000 está fora do intervalo da cronologia "
                                       "(4500 a.C. a 200 d.C.). Ela e mais 1 linha ficaram fora do gráfico.\n"));
        QCOMPARE(r.status, 1);
    }

    // Every command that reads the text says which file is missing or cut, and fails.
    void missingOrCutText_data()
    {
        QTest::addColumn<QByteArray>("velho");
        QTest::addColumn<QByteArray>("novo");
        QTest::addColumn<QString>("message");
        // A whole Novo.txt, so that in the rows that use it the complaint can concern Velho.txt
        // alone.
        const QByteArray novo = TestSupport::readFile(m_dir.path() + QStringLiteral("/Novo.txt"));
        // An empty byte array stands for a file that is not written at all. Both files are then
        // reported, one line each and in this order.
        QTest::newRow("both missing") << QByteArray() << QByteArray()
                                      << "O arquivo \"Velho.txt\" não foi encontrado na pasta \"%1\".\n"
                                         "O arquivo \"Novo.txt\" não foi encontrado na pasta \"%1\".\n";
        QTest::newRow("cut before its last book") << TestSupport::cp1252(QStringLiteral(">GÊNESIS [1]\r\n1 No princípio.\r\n")) << novo
                                      << "O arquivo \"Velho.txt\" da pasta \"%1\" está vazio ou incompleto.\n";
        // A line break and nothing more: an empty array would mean a missing file here, so the
        // empty text needs at least these two bytes.
        QTest::newRow("empty") << QByteArray("\r\n") << novo
                               << "O arquivo \"Velho.txt\" da pasta \"%1\" está vazio ou incompleto.\n";
    }
    void missingOrCutText()
    {
        QFETCH(QByteArray, velho);
        QFETCH(QByteArray, novo);
        QFETCH(QString, message);
        QTemporaryDir dir;
        if (!velho.isEmpty())
            TestSupport::writeFile(dir.path() + QStringLiteral("/Velho.txt"), velho);
        if (!novo.isEmpty())
            TestSupport::writeFile(dir.path() + QStringLiteral("/Novo.txt"), novo);
        // The search limited to the NT is among them on purpose of coverage: in the last two rows
        // Novo.txt is whole, yet the damage to Velho.txt must still stop the command.
        for (const QStringList &command : {QStringList{"contar", "Deus"}, QStringList{"corpo", "Gn", "1"},
                                           QStringList{"selecionar", "Deus"}, QStringList{"busca", "Deus", "--testamento", "NT"},
                                           QStringList{"pagina", "Gn", "1"}}) {
            const Result r = run(QStringList{"--pasta", dir.path()} + command);
            QCOMPARE(r.status, 1);
            // arg() replaces all places marked %1, so the folder goes into both lines of the "both
            // missing" message.
            QCOMPARE(r.err, message.arg(dir.path()));
            QCOMPARE(r.out, QString());
        }
    }

    // Every reference of the topical readings, checked on the full text as a user would run it.
    void conferirNoTextoCompleto()
    {
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        const Result r = run({"conferir"});
        // The tool's closing count must be zero failures. On a mismatch the last 400 characters
        // are printed, which is where the summary stands, instead of the entire report.
        QVERIFY2(r.out.endsWith(QStringLiteral("; com falha: 0\n")), qPrintable(r.out.right(400)));
        QCOMPARE(r.status, 0);
    }

    void help()
    {
        const Result r = run({"--help"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(QLatin1String("corpo LIVRO CAP")));
        // An unknown command counts as a wrong call and gives status 2, whereas asking for the
        // help is a success.
        QCOMPARE(run({"nada"}).status, 2);
    }

    // An answer that cannot be written is a failure: the status says so and the reason goes to
    // the error output, for the text commands, the RTF page, the help and the version alike.
    void writeErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("corpo") << QStringList{"corpo", "Gn", "1"};
        QTest::newRow("pagina --rtf") << QStringList{"pagina", "Gn", "1", "--rtf"};
        // This row depends on order: it reads the nomes2.dat that estudo() left in m_dir. Run
        // alone, the command would stop at the missing file with another message. Qt Test runs the
        // slots in the order they are declared, so writeErrors() has to stay after estudo().
        QTest::newRow("dicionario --lista") << QStringList{"dicionario", "--lista"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
    }
    void writeErrors()
    {
        QFETCH(QStringList, args);
        QProcess p;
        // /dev/full can be opened but refuses each write with "no space left on device". The
        // output has to be redirected before the start, which run() does not offer, so the process
        // is handled here directly.
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(TestSupport::programDir() + QStringLiteral("/sarvinel-cli"), QStringList{"--pasta", m_dir.path()} + args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QStringLiteral("Erro de escrita: não há espaço no dispositivo\n"));
    }

    void version()
    {
        const Result r = run({"--version"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        // The version comes from the macro in common/Versao.h, so a new release needs no change
        // here. Just the first line is checked, and more text may follow it.
        QVERIFY2(r.out.startsWith(QStringLiteral("sarvinel-cli (Sarvinel) versão %1\n").arg(QStringLiteral(SARVINEL_VERSAO))),
                 qPrintable(r.out));
    }

    void rtfPlainText()
    {
        const QString rtf = m_dir.path() + QStringLiteral("/nota.rtf");
        TestSupport::writeFile(rtf, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 Cora\\'e7\\'e3o \\b forte\\b0\\par "
                                    "segunda \\u8212? fim}");
        const Result r = run({QStringLiteral("rtf"), rtf});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("Coração forte\nsegunda — fim\n"));
        // A file that exists but does not hold RTF fails with status 1, and so does one that is
        // not there.
        TestSupport::writeFile(m_dir.path() + QStringLiteral("/simples.txt"), "texto");
        QCOMPARE(run({QStringLiteral("rtf"), m_dir.path() + QStringLiteral("/simples.txt")}).status, 1);
        QCOMPARE(run({QStringLiteral("rtf"), m_dir.path() + QStringLiteral("/falta.rtf")}).status, 1);
        // A device without end is refused, not read until memory runs out.
        const Result endless = run({QStringLiteral("rtf"), QStringLiteral("/dev/zero")});
        QCOMPARE(endless.status, 1);
        QCOMPARE(endless.err, QStringLiteral("O arquivo é grande demais (mais de 64 MB): /dev/zero\n"));
    }

    void searchCommands()
    {
        const QStringList dir{QStringLiteral("--pasta"), m_dir.path()};
        Result r = run(dir + QStringList{"contar", "jovem"});
        QCOMPARE(r.status, 0);
        // The word stands in one verse of the small Velho.txt, and the last line adds up the two
        // testaments.
        QCOMPARE(r.out, QStringLiteral("Velho Testamento: 1\nNovo Testamento: 0\nBíblia inteira: 1\n"));
        // The verses have "jovem" but no capital J, and the run ends with status 1.
        r = run(dir + QStringList{"contar", "J"});
        QCOMPARE(r.status, 1);

        r = run(dir + QStringList{"selecionar", "Samuel", "--escopo", "VT"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("Texto pesquisado: Samuel\n\n")));
        QVERIFY(r.out.endsWith(QStringLiteral("1  versículos selecionados. ()\n\n·I SAMUEL  (cap. 3)·\n1 E o jovem Samuel.\n")));
        r = run(dir + QStringList{"selecionar", "Samuel", "--escopo", "NT"});
        QCOMPARE(r.status, 1);
        // Here selecionar puts its "not found" on the error output, while busca below prints its
        // own on the standard output; both end with status 1.
        QCOMPARE(r.err, QStringLiteral("Ocorrência não encontrada em: Novo testamento\n"));
        // Without --parcial the word must stand whole; "jov" is only part of one.
        QCOMPARE(run(dir + QStringList{"selecionar", "jov"}).status, 1);
        QCOMPARE(run(dir + QStringList{"selecionar", "jov", "--parcial"}).status, 0);
        QCOMPARE(run(dir + QStringList{"selecionar", "princípio/terra", "--todos"}).status, 1); // never in one verse
        QCOMPARE(run(dir + QStringList{"selecionar", "princípio/No", "--todos"}).status, 0);

        r = run(dir + QStringList{"busca", "e", "a", "--testamento", "VT"});
        QCOMPARE(r.status, 0);
        // busca answers with books and chapters, not with verses.
        QCOMPARE(r.out, QStringLiteral("GÊNESIS  1\nFinal da Busca.\n"));
        r = run(dir + QStringList{"busca", "zzz", "--testamento", "NT"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QStringLiteral("Ocorrência não encontrada.\n\nVerifique a digitação e acentuação.\n"));
        // busca has no default scope: without --testamento it is a wrong call, status 2, even
        // before the question of whether the word exists.
        QCOMPARE(run(dir + QStringList{"busca", "zzz"}).status, 2);

        // Accents and case forgiven, in the three commands; without the flag, nothing changes.
        QCOMPARE(run(dir + QStringList{"contar", "PRINCIPIO"}).out,
                 QStringLiteral("Velho Testamento: 0\nNovo Testamento: 0\nBíblia inteira: 0\n"));
        r = run(dir + QStringList{"contar", "PRINCIPIO", "--sem-acentos"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("Velho Testamento: 1\nNovo Testamento: 0\nBíblia inteira: 1\n"));
        // An accent standing alone leaves no letter to look for once accents are ignored, so the
        // call is refused with status 2 instead of matching everything or nothing.
        QCOMPARE(run(dir + QStringList{"contar", "´", "--sem-acentos"}).status, 2);
        // With the accent ignored, "ó" becomes "o", and as a whole word that occurs just in "E o
        // jovem Samuel."; the o inside "No" or "jovem" does not count.
        QCOMPARE(run(dir + QStringList{"contar", "ó", "--sem-acentos", "--palavra-inteira"}).out,
                 QStringLiteral("Velho Testamento: 1\nNovo Testamento: 0\nBíblia inteira: 1\n"));
        r = run(dir + QStringList{"selecionar", "principio", "--sem-acentos"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(QStringLiteral("Palavra inteira: SIM.    Ignorar acentos: SIM.\n")));
        QVERIFY(r.out.endsWith(QStringLiteral("·GÊNESIS  (cap. 1)·\n1 No princípio.\n")));
        QCOMPARE(run(dir + QStringList{"selecionar", "principio"}).status, 1);
        r = run(dir + QStringList{"busca", "SAMUEL", "--testamento", "VT", "--sem-acentos", "--palavra-inteira"});
        QCOMPARE(r.out, QStringLiteral("I SAMUEL  3\nFinal da Busca.\n"));
    }

    void composedPage()
    {
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        Result r = run({"pagina", "Gn", "1"});
        QCOMPARE(r.status, 0);
        // The section title is framed by non-breaking spaces, which look like ordinary ones in a
        // failure report but compare as different characters.
        QVERIFY(r.out.startsWith(QStringLiteral("GÊNESIS 1\n\n\u00A0\nA criação\u00A0\u00A0\n\n1 No princípio")));
        // Chapter 0 stands for the book's introduction, with its author, in place of a chapter of
        // text.
        r = run({"pagina", "Mateus", "0"});
        QVERIFY(r.out.startsWith(QStringLiteral("\nMateus\nAutor:")));
        r = run({"pagina", "Sl", "23", "--rtf"});
        QVERIFY(r.out.startsWith(QStringLiteral("{\\rtf1")));
        QVERIFY(r.out.contains(QStringLiteral("\\b\\i")));
        QCOMPARE(run({"pagina", "Sl", "151"}).status, 1);
    }

    void fullTextChapter()
    {
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        // The last chapter of the last book: no other chapter follows to end it, so this checks
        // that reading stops properly at the end of the text.
        const Result r = run({"corpo", "Apocalipse", "22"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("\n1 ")));
        QVERIFY(r.out.endsWith(QStringLiteral("com todos.\n")));
        // The text files use CRLF line ends, and none of their carriage returns may reach the
        // output.
        QVERIFY(!r.out.contains(u'\r'));
        QCOMPARE(run({"corpo", "Salmos", "151"}).status, 1);
    }

    // The chapter spoken into a WAV file: a header that players read, and as many samples as
    // it announces; a chapter that is not there, and bad options, write nothing.
    void falarEmWav()
    {
        const QString wav = m_dir.path() + QStringLiteral("/gn1.wav");
        Result r = run({"--pasta", m_dir.path(), "falar", "Gn", "1", "--wav", wav});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, wav + u'\n');
        const QByteArray f = TestSupport::readFile(wav);
        QVERIFY(f.size() > 44 + 22050); // the heading and two verses: more than half a second
        // WAV numbers are little-endian whatever the machine, so they are converted from the bytes
        // at a given offset and not read through a cast pointer.
        auto u32 = [&f](int at) { return qFromLittleEndian<quint32>(f.constData() + at); };
        auto u16 = [&f](int at) { return qFromLittleEndian<quint16>(f.constData() + at); };
        QCOMPARE(f.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out the first eight bytes, which are the tag and the size field
        // themselves.
        QCOMPARE(u32(4), quint32(f.size() - 8));
        QCOMPARE(f.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), quint32(16));
        QCOMPARE(u16(20), quint16(1)); // PCM
        QCOMPARE(u16(22), quint16(1)); // mono
        const quint32 taxa = u32(24);
        QVERIFY(taxa >= 8000 && taxa <= 48000);
        // Bytes per second are the rate times one channel times two bytes a sample: a rate of
        // 22050 gives 44100.
        QCOMPARE(u32(28), taxa * 2);
        QCOMPARE(u16(32), quint16(2));
        QCOMPARE(u16(34), quint16(16));
        QCOMPARE(f.mid(36, 4), QByteArray("data"));
        // The samples must fill everything after the 44 header bytes, so a further chunk at the
        // end of the file would also fail here.
        QCOMPARE(u32(40), quint32(f.size() - 44));
        // Slower is longer: the pace reaches the sound.
        const QString lento = m_dir.path() + QStringLiteral("/lento.wav");
        QCOMPARE(run({"--pasta", m_dir.path(), "falar", "Gn", "1", "--wav", lento, "--velocidade", "90"}).status, 0);
        // Asks for at least a quarter more sound than at the usual pace, a margin wide enough that
        // a small difference between two runs cannot pass for slower speech.
        QVERIFY(QFileInfo(lento).size() > f.size() * 5 / 4);

        // The refused runs below share this one name, so checking that it does not exist covers
        // them together.
        const QString nenhum = m_dir.path() + QStringLiteral("/nenhum.wav");
        r = run({"--pasta", m_dir.path(), "falar", "Gn", "2", "--wav", nenhum});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("Capítulo não encontrado: Gênesis 2\n"));
        QVERIFY(!QFileInfo::exists(nenhum));
        // A pace of 10 is out of the accepted range and counts as a wrong call, status 2; the
        // missing chapter above is an ordinary failure, status 1.
        QCOMPARE(run({"--pasta", m_dir.path(), "falar", "Gn", "1", "--velocidade", "10", "--wav", nenhum}).status, 2);
        QCOMPARE(run({"--pasta", m_dir.path(), "falar", "Gn", "1", "--wav"}).status, 2);
        QVERIFY(!QFileInfo::exists(nenhum));
    }

    // ---- the notes: backup, restore, export

    // The backup written and brought back into an empty home byte for byte; the trial run and
    // a second restore write nothing.
    void backupAndRestore()
    {
        QTemporaryDir dir;
        const QString aqui = dir.filePath(QStringLiteral("aqui")), outro = dir.filePath(QStringLiteral("outro"));
        // The space in the name is part of the test, and the file lies beside the two homes, so
        // writing it does not alter their snapshots.
        const QString file = dir.filePath(QStringLiteral("minhas notas.sarvinel"));
        notasDoLeitor(aqui);
        const Arvore original = arvore(aqui);
        Result r = run({"backup", file}, aqui);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QStringLiteral("Cópia de segurança guardada: 2 anotações, 1 versículos marcados, 0 arquivos dos jogos\n"));
        QCOMPARE(r.status, 0);
        // These four bytes open a zip archive that has at least one entry.
        QVERIFY(TestSupport::readFile(file).startsWith("PK\x03\x04"));
        // Making a backup must leave the reader's home exactly as it was, with no settings or
        // temporary file added.
        QCOMPARE(arvore(aqui), original);

        // The second home gets an empty Documents folder and nothing else, so the Radudo folder
        // and everything below it has to come from the restore for the two trees to match.
        QVERIFY(QDir().mkpath(outro + QStringLiteral("/Documents")));
        const Arvore vazio = arvore(outro);
        const QString resumo = QStringLiteral("\n\nAnotações na cópia: 2\n  novas, que serão acrescentadas: 2\n"
                                              "  iguais às deste computador: 0\n");
        // The trial run prints the same summary that the real restore prints below, but ends after
        // saying what would be added, and the snapshot must not change.
        r = run({"restaurar", file, "--simular"}, outro);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("Cópia de segurança de ")) && r.out.contains(resumo), qPrintable(r.out));
        QVERIFY2(r.out.endsWith(QStringLiteral("Versículos marcados na cópia: 1, dos quais 1 serão acrescentados\n")),
                 qPrintable(r.out));
        QCOMPARE(arvore(outro), vazio);

        r = run({"restaurar", file}, outro);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(resumo), qPrintable(r.out));
        QVERIFY2(r.out.endsWith(QStringLiteral("\n\nCópia de segurança restaurada: 2 anotações acrescentadas, "
                                               "1 versículos marcados acrescentados.\n")),
                 qPrintable(r.out));
        QCOMPARE(arvore(outro), original);

        r = run({"restaurar", file}, outro);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // The same backup a second time finds both notes identical, so it reports nothing to
        // restore and still ends with status 0.
        QVERIFY2(r.out.contains(QStringLiteral("  iguais às deste computador: 2\n")), qPrintable(r.out));
        QVERIFY2(r.out.endsWith(QStringLiteral("\n\nNada a restaurar: este computador já tem tudo o que a cópia guarda.\n")),
                 qPrintable(r.out));
        QCOMPARE(arvore(outro), original);
    }

    // A damaged backup is refused before anything is written, on a trial run too.
    void damagedBackupWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        // The good backup is made in a temporary folder that is gone when this function returns;
        // the rows keep the bytes, and each test writes them to a file of its own.
        QTemporaryDir dir;
        notasDoLeitor(dir.path());
        const QString good = dir.filePath(QStringLiteral("boa.sarvinel"));
        const Result made = run({"backup", good}, dir.path());
        QVERIFY2(made.status == 0, qPrintable(made.err));
        const QByteArray bytes = TestSupport::readFile(good);
        QTest::newRow("truncated") << bytes.left(bytes.size() / 2) << QString();
        // A zip is read from its closing record, so one byte missing at the very end already makes
        // it damaged, though the entries themselves are complete.
        QTest::newRow("its end cut") << bytes.chopped(1) << QString();
        // This row alone states a reason. The others leave it empty, and since any text contains
        // the empty string, their exact wording is not tested.
        QTest::newRow("not a zip") << QByteArray("{\\rtf1 uma anotação solta}") << QStringLiteral("não é um arquivo zip");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void damagedBackupWritesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("casa"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents")));
        const QString file = dir.filePath(QStringLiteral("danificada.sarvinel"));
        TestSupport::writeFile(file, bytes);
        // The snapshot covers the whole folder, both the home and the damaged file, so the program
        // may neither restore a part nor touch the backup itself.
        const Arvore before = arvore(dir.path());
        for (const QStringList &args : {QStringList{"restaurar", file, "--simular"}, QStringList{"restaurar", file}}) {
            const Result r = run(args, home);
            QCOMPARE(r.status, 1);
            QCOMPARE(r.out, QString());
            // The message must be a single line: it ends with a line break and contains no other.
            QVERIFY2(r.err.startsWith(QStringLiteral("Cópia de segurança inválida: ")) && r.err.endsWith(u'\n') &&
                         r.err.count(u'\n') == 1 && r.err.contains(why),
                     qPrintable(r.err));
            QCOMPARE(arvore(dir.path()), before);
        }
    }

    // The notes and highlights as one document, in Bible order, as the reader reads it back;
    // the book and the "só" choices leave the rest out.
    void exportar_data()
    {
        QTest::addColumn<QStringList>("options"); // the format first; the file goes after it
        QTest::addColumn<QString>("out");
        QTest::addColumn<QStringList>("inOrder");
        QTest::addColumn<QStringList>("absent");
        // The order is that of the Bible, with I SAMUEL before APOCALIPSE, the opposite of the
        // listing of the note files by name.
        const QStringList tudo{"GÊNESIS 1", "2 E a terra.", "I SAMUEL 3", "Nota sobre Samuel", "APOCALIPSE 22",
                               "Nota sobre a vinda"};
        // The export has one page for each chapter with something in it: Gênesis 1 for the
        // highlight, I Samuel 3 and Apocalipse 22 for the notes.
        const QString todas = QStringLiteral("Exportadas: 2 anotações, 1 versículos marcados, 3 páginas\n");
        // Verse 1 of the highlighted chapter must be absent, since just the marked verse is
        // exported and not its neighbours.
        QTest::newRow("html") << QStringList{"--html"} << todas << tudo << QStringList{"No princípio"};
        QTest::newRow("pdf") << QStringList{"--pdf"} << todas << tudo << QStringList{"No princípio"};
        QTest::newRow("odt") << QStringList{"--odt"} << todas << tudo << QStringList{"No princípio"};
        QTest::newRow("one book") << QStringList{"--html", "--livro", "apocalipse"}
                                  << "Exportadas: 1 anotações, 0 versículos marcados, 1 páginas\n"
                                  << QStringList{"APOCALIPSE 22", "Nota sobre a vinda"} << QStringList{"GÊNESIS", "SAMUEL"};
        QTest::newRow("one book of two words, in the pdf") << QStringList{"--pdf", "--livro", "I Samuel"}
                                  << "Exportadas: 1 anotações, 0 versículos marcados, 1 páginas\n"
                                  << QStringList{"I SAMUEL 3", "Nota sobre Samuel"} << QStringList{"GÊNESIS", "APOCALIPSE"};
        QTest::newRow("the book of the highlight, typed without accents") << QStringList{"--html", "--livro", "genesis"}
                                  << "Exportadas: 0 anotações, 1 versículos marcados, 1 páginas\n"
                                  << QStringList{"GÊNESIS 1", "2 E a terra."} << QStringList{"Nota sobre", "SAMUEL"};
        QTest::newRow("highlights only") << QStringList{"--html", "--so-destaques"}
                                  << "Exportadas: 0 anotações, 1 versículos marcados, 1 páginas\n"
                                  << QStringList{"GÊNESIS 1", "2 E a terra."} << QStringList{"Nota sobre", "SAMUEL"};
        QTest::newRow("notes only") << QStringList{"--html", "--so-anotacoes"}
                                    << "Exportadas: 2 anotações, 0 versículos marcados, 2 páginas\n"
                                    << QStringList{"I SAMUEL 3", "Nota sobre Samuel", "APOCALIPSE 22", "Nota sobre a vinda"}
                                    << QStringList{"GÊNESIS", "E a terra"};
    }
    void exportar()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, out);
        QFETCH(QStringList, inOrder);
        QFETCH(QStringList, absent);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("casa"));
        notasDoLeitor(home);
        const Arvore before = arvore(home);
        // The extension comes from the option itself: "--html" without its two dashes gives
        // "anotações.html". textoExportado() chooses how to read the file by that ending.
        const QString file = dir.filePath(QStringLiteral("anotações.") + options.first().mid(2));
        // The file goes right after the format, so {"--html", "--livro", "genesis"} becomes --html
        // FILE --livro genesis.
        options.insert(1, file);
        const Result r = run(QStringList{"--pasta", m_dir.path(), "exportar"} + options, home);
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(r.out, out);
        QCOMPARE(arvore(home), before);
        QString skip;
        const QString text = textoExportado(file, &skip);
        // The run, its message and the untouched home have been checked by now; a missing tool
        // skips just the reading of the document.
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY2(text.contains(QStringLiteral("Anotações e Marca Textos — exportados em")), qPrintable(text));
        // Each search starts where the last piece ended, so the pieces must appear in the listed
        // order and may not overlap; finding them somewhere in the text is not enough.
        qsizetype at = 0;
        for (const QString &piece : inOrder) {
            const qsizetype found = text.indexOf(piece, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" after %2 in:\n%3").arg(piece).arg(at).arg(text)));
            at = found + piece.size();
        }
        for (const QString &piece : absent)
            QVERIFY2(!text.contains(piece), qPrintable(piece));
    }

    // Wrong arguments give the usage and status 2, and nothing is written.
    void notesUsage_data()
    {
        QTest::addColumn<QStringList>("args"); // ARQUIVO stands for a file in a folder of the test's own
        QTest::addColumn<QString>("err");
        const QString exportar = QStringLiteral("Uso: sarvinel-cli exportar --pdf|--odt|--html ARQUIVO [--livro LIVRO] "
                                                "[--so-anotacoes|--so-destaques]\n");
        const QString backup = QStringLiteral("Uso: sarvinel-cli backup ARQUIVO\n");
        const QString restaurar = QStringLiteral("Uso: sarvinel-cli restaurar ARQUIVO [--simular]\n");
        QTest::newRow("exportar without a file") << QStringList{"exportar", "--html"} << exportar;
        QTest::newRow("exportar without a format") << QStringList{"exportar", "ARQUIVO"} << exportar;
        QTest::newRow("exportar, two formats") << QStringList{"exportar", "--pdf", "--html", "ARQUIVO"} << exportar;
        QTest::newRow("exportar, two files") << QStringList{"exportar", "--pdf", "ARQUIVO", "ARQUIVO"} << exportar;
        QTest::newRow("exportar, both choices") << QStringList{"exportar", "--odt", "ARQUIVO", "--so-anotacoes", "--so-destaques"}
                                                << exportar;
        // The unknown book gets its own line before the usage, and the status is 2, whereas the
        // same mistake in corpo gives status 1 without the usage.
        QTest::newRow("exportar, an unknown book") << QStringList{"exportar", "--html", "ARQUIVO", "--livro", "Genesys"}
                                                   << "Livro não encontrado: Genesys\n" + exportar;
        QTest::newRow("exportar, a book without its name") << QStringList{"exportar", "--html", "ARQUIVO", "--livro"}
                                                           << exportar;
        QTest::newRow("backup without a file") << QStringList{"backup"} << backup;
        QTest::newRow("backup, two files") << QStringList{"backup", "ARQUIVO", "ARQUIVO"} << backup;
        // The option must not be taken for a file name, which would leave a backup called
        // "--simular" in the current folder.
        QTest::newRow("backup, an option") << QStringList{"backup", "--simular"} << backup;
        QTest::newRow("restaurar without a file") << QStringList{"restaurar", "--simular"} << restaurar;
        QTest::newRow("restaurar, two files") << QStringList{"restaurar", "ARQUIVO", "ARQUIVO", "--simular"} << restaurar;
    }
    void notesUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("casa"));
        notasDoLeitor(home);
        // Taken over the whole temporary folder, so it would show a new notas.sarvinel beside the
        // home as well as a change inside it.
        const Arvore before = arvore(dir.path());
        // Replaces the placeholder in the arguments alone. The expected messages keep the word
        // ARQUIVO, because the usage text prints it literally.
        args.replaceInStrings(QStringLiteral("ARQUIVO"), dir.filePath(QStringLiteral("notas.sarvinel")));
        const Result r = run(QStringList{"--pasta", m_dir.path()} + args, home);
        QCOMPARE(r.err, err);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.status, 2);
        QCOMPARE(arvore(dir.path()), before);
    }
};

// The guiless main creates a QCoreApplication, so the tests themselves need no display; what they
// check happens in the processes they start.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
