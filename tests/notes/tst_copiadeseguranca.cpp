// Sarvinel tests — the backup file of the notes and its restore by merging, and the notes
// exported as one document.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <archive.h>
#include <archive_entry.h>

#include "common/Cp1252.h"
#include "common/Ini.h"
#include "notes/ArquivoZip.h"
#include "notes/CopiaDeSeguranca.h"
#include "notes/Exportacao.h"
#include "shell/clsRegistryAccess.h"
#include "support/TestSupport.h"

using TestSupport::readFile;
using TestSupport::writeFile;
using Arvore = QMap<QString, QByteArray>;

namespace {

// The word "negrito" is used twice more below: the row with a changed member rewrites it in
// capitals, and the export test looks for it as bold text. Rename it in all three places or the
// changed-member row alters nothing.
const QByteArray kNota1 = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Nota de {\\b negrito}\\par}";
// Its bytes differ from kNota1, so the pair serves wherever a note here must clash with one in a
// backup. Its italic "Outra nota" is also the text that the filtered export must leave out.
const QByteArray kNota2 = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Outra {\\i nota}\\par}";

// Every file under \a folder, by relative path, with its bytes.
Arvore arvore(const QString &folder)
{
    // QMap compares keys and values, so two trees are equal only when they hold the same files
    // with the same bytes. Hidden files are listed too, so a leftover dot file shows up as a
    // difference; an empty folder does not.
    Arvore out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return out;
}

// A zip written by libarchive itself, for the entries our writer would never make.
QByteArray zipComEntrada(const QByteArray &name, int type, const QByteArray &data, const char *link = nullptr)
{
    // The archive is built in memory: libarchive calls the lambda with each piece of output, and
    // the client pointer is this array, which must live until the archive is closed.
    QByteArray out;
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    // Zero turns off blocking, so output is passed on as it comes. With the default blocks the
    // tail could be padded, and the array would not end where the zip ends.
    archive_write_set_bytes_per_block(a, 0);
    archive_write_open(
        a, &out, nullptr,
        [](archive *, void *client, const void *buffer, size_t length) -> la_ssize_t {
            static_cast<QByteArray *>(client)->append(static_cast<const char *>(buffer), qsizetype(length));
            // The return value is the number of bytes taken; a smaller one would tell libarchive
            // that the write fell short.
            return la_ssize_t(length);
        },
        nullptr);
    archive_entry *e = archive_entry_new();
    archive_entry_set_pathname(e, name.constData());
    archive_entry_set_filetype(e, mode_t(type));
    archive_entry_set_perm(e, 0644);
    if (link)
        archive_entry_set_symlink(e, link);
    // Only a regular file carries data here. A link gets size 0 and no data call, since its target
    // travels in the entry set above. The size has to be set before the header is written.
    archive_entry_set_size(e, type == AE_IFREG ? la_int64_t(data.size()) : 0);
    archive_write_header(a, e);
    if (type == AE_IFREG)
        archive_write_data(a, data.constData(), size_t(data.size()));
    archive_entry_free(e);
    // Closing writes the zip's directory through the callback, so it must come before out is
    // returned.
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

// A stored (uncompressed) zip of one member written by hand, so that its declared size can lie.
QByteArray zipArmazenado(const QByteArray &name, const QByteArray &data, quint32 declared)
{
    // Zip numbers are stored low byte first: 0x4b50 is appended as 50 4b, and u32 sends its low
    // half before its high half.
    auto u16 = [](QByteArray &b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
    auto u32 = [&u16](QByteArray &b, quint32 v) { u16(b, quint16(v & 0xffff)); u16(b, quint16(v >> 16)); };
    QByteArray z;
    // Local header, 30 bytes before the name. Method 0 means stored, so the first size is the true
    // data.size(), while the second, the unpacked size, is whatever the caller declares. The
    // checksum field is left 0.
    u32(z, 0x04034b50); u16(z, 20); u16(z, 0); u16(z, 0); u16(z, 0); u16(z, 0);
    u32(z, 0); u32(z, quint32(data.size())); u32(z, declared); u16(z, quint16(name.size())); u16(z, 0);
    z += name + data;
    // Where the directory starts: for "MarcaTexto.ini" (14 bytes) holding 5 bytes of data, 30 + 14
    // + 5 = 49.
    const quint32 cd = quint32(z.size());
    // The directory record repeats the same declared size, so both headers tell the same lie and a
    // reader gets it from either one. The last zero is the offset of the local header, which is at
    // the start of the file.
    u32(z, 0x02014b50); u16(z, 20); u16(z, 20); u16(z, 0); u16(z, 0); u16(z, 0); u16(z, 0);
    u32(z, 0); u32(z, quint32(data.size())); u32(z, declared); u16(z, quint16(name.size()));
    u16(z, 0); u16(z, 0); u16(z, 0); u16(z, 0); u32(z, 0); u32(z, 0);
    z += name;
    // Taken after the name is added: 46 bytes of fixed fields plus the 14 of "MarcaTexto.ini" give
    // 60. The end record below needs this length and the start offset to lead a reader back to the
    // directory.
    const quint32 cdSize = quint32(z.size()) - cd;
    u32(z, 0x06054b50); u16(z, 0); u16(z, 0); u16(z, 1); u16(z, 1); u32(z, cdSize); u32(z, cd); u16(z, 0);
    return z;
}

} // namespace

// Backup tests share one path: Guarda writes a file from a set of folders, Prepara compares that
// file with the folders here and returns a plan with its counts, and Aplica carries the plan out.
// Each test starts with raiz() emptied by init(), and whole trees are compared before and after to
// show that nothing else changed. The export test uses the same notes folder but none of the
// backup calls.
class TestCopiaDeSeguranca : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Filled once in initTestCase, which Qt Test runs before the first init(); limpa() already
    // needs pastaNotas by then.
    CopiaDeSeguranca::Local m_local;

    // One level below m_dir, so that backups, exports and the folders of copiaDe lie outside the
    // tree that the tests compare.
    QString raiz() const { return m_dir.path() + QStringLiteral("/aqui"); }
    void limpa()
    {
        QDir(raiz()).removeRecursively();
        QDir().mkpath(m_local.pastaNotas);
        // The promise box's choice is not a file of m_local, so removing the folder does not clear
        // it. Left at "sim", it would let the round trip pass even if the restore never wrote it.
        Registro().WriteString(ChaveRadudo(), QStringLiteral("Promessas"), QString());
    }
    // A good backup of \a notes and \a marks, made from a folder of its own.
    QString copiaDe(const Arvore &notes, const QByteArray &marks, const QString &name = QStringLiteral("c.sarvinel"))
    {
        // The folder takes the backup's name, so backups with different names do not mix, and it
        // is emptied first so that notes from an earlier row do not get into this one.
        const QString base = m_dir.path() + QStringLiteral("/outro-") + name;
        QDir(base).removeRecursively();
        const CopiaDeSeguranca::Local other{base + QStringLiteral("/Notas"), base + QStringLiteral("/MarcaTexto.ini"),
                                            base + QStringLiteral("/jogos")};
        QDir().mkpath(other.pastaNotas);
        for (auto it = notes.constBegin(); it != notes.constEnd(); ++it)
            writeFile(other.pastaNotas + u'/' + it.key(), it.value());
        // Empty marks mean no highlights file at all, rather than a file with nothing in it.
        if (!marks.isEmpty())
            writeFile(other.marcaTexto, marks);
        const QString file = m_dir.path() + u'/' + name;
        QString error;
        // A failure here is only printed and the path is returned all the same, so it reaches the
        // caller when the file is read.
        if (!CopiaDeSeguranca::Guarda(file, other, nullptr, &error))
            qWarning() << error;
        return file;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        QVERIFY(m_dir.isValid());
        m_local = {raiz() + QStringLiteral("/Notas"), raiz() + QStringLiteral("/MarcaTexto.ini"),
                   raiz() + QStringLiteral("/jogos")};
    }
    void init() { limpa(); }

    // Notes (with their copies), highlights, a game's file and the promise box's choice come back
    // byte for byte into an empty place.
    void roundTripIsByteIdentical()
    {
        writeFile(m_local.pastaNotas + QStringLiteral("/GÊNESIS_1.rtf"), kNota1);
        writeFile(m_local.pastaNotas + QStringLiteral("/I_SAMUEL_3.rtf"), kNota2);
        writeFile(m_local.pastaNotas + QStringLiteral("/Cópias/GÊNESIS_1 2024-01-01 10-00-00.rtf"), kNota2);
        // The section is "I SAMUEL" with a space while the note's file name has an underscore;
        // both forms name the same book. The text goes through Cp1252 because the accented section
        // names are stored in that encoding.
        writeFile(m_local.marcaTexto, Cp1252::encode(QStringLiteral("[GÊNESIS]\r\n1=,3,16,1,\r\n[I SAMUEL]\r\n3=,10,\r\n")));
        writeFile(m_local.pastaJogos + QStringLiteral("/Ranking.dat"), QByteArray("1;Ana;00:03:10\r\n"));
        Registro().WriteString(ChaveRadudo(), QStringLiteral("Promessas"), QStringLiteral("sim"));
        const Arvore before = arvore(raiz());
        const QString file = m_dir.path() + QStringLiteral("/ida.sarvinel");
        CopiaDeSeguranca::Guardada g;
        QString error;
        QVERIFY2(CopiaDeSeguranca::Guarda(file, m_local, &g, &error), qPrintable(error));
        // Three notes were written, but the one under "Cópias" is not counted, though the tree
        // comparison below still demands it back.
        QCOMPARE(g.anotacoes, 2);
        // Verses are counted, not chapters: ",3,16,1," gives three and ",10," gives one.
        QCOMPARE(g.marcas, 4);
        QCOMPARE(g.jogos, 1);

        // Without emptying the place again, the restore would find every note identical and novas
        // would be 0.
        limpa();
        const auto plan = CopiaDeSeguranca::Prepara(file, m_local, &error);
        QVERIFY2(plan, qPrintable(error));
        QCOMPARE(plan->novas, 2);
        QCOMPARE(plan->marcasNovas, 4);
        QVERIFY(CopiaDeSeguranca::Resumo(*plan).contains(QStringLiteral("novas, que serão acrescentadas: 2")));
        QVERIFY2(CopiaDeSeguranca::Aplica(*plan, m_local, &error), qPrintable(error));
        // The plan's counts only tell what was intended; this comparison covers what was written,
        // including the copy and the game's file.
        QCOMPARE(arvore(raiz()), before);
        QCOMPARE(Registro().ReadString(ChaveRadudo(), QStringLiteral("Promessas"), QString()), QStringLiteral("sim"));
    }

    // What each note and list of highlights becomes, and what goes to "Cópias".
    void mergeKeepsThisComputersFiles_data()
    {
        QTest::addColumn<QByteArray>("here");      // the note here ("" for none)
        QTest::addColumn<QByteArray>("backup");    // the note in the backup
        QTest::addColumn<QString>("marksHere");
        QTest::addColumn<QString>("marksBackup");
        // Each row has a single note in the backup, so exactly one of novas, iguais and diferentes
        // is 1.
        QTest::addColumn<int>("novas");
        QTest::addColumn<int>("iguais");
        QTest::addColumn<int>("diferentes");
        QTest::addColumn<int>("marcasNovas");
        QTest::addColumn<QString>("marksAfter");
        QTest::newRow("absent note is added") << QByteArray() << kNota1 << QString() << QString() << 1 << 0 << 0 << 0
                                              << QString();
        QTest::newRow("identical note is skipped") << kNota1 << kNota1 << QString() << QString() << 0 << 1 << 0 << 0
                                                   << QString();
        QTest::newRow("different note goes to Cópias") << kNota1 << kNota2 << QString() << QString() << 0 << 0 << 1 << 0
                                                       << QString();
        // Here has 3 and 16, the backup 16, 1, 3 and 7. Only 1 and 7 are new, so marcasNovas is 2,
        // and they go after the verses already here, in the backup's order.
        QTest::newRow("highlights overlapping are the union")
            << kNota1 << kNota1 << QStringLiteral(",3,16,") << QStringLiteral(",16,1,3,7,") << 0 << 1 << 0 << 2
            << QStringLiteral(",3,16,1,7,");
        // A lone comma is a chapter whose highlights were all taken away. It counts as empty, so
        // verse 5 is added once and the result has no doubled comma.
        QTest::newRow("highlights of an emptied chapter") << QByteArray() << kNota1 << QStringLiteral(",")
                                                          << QStringLiteral(",5,") << 1 << 0 << 0 << 1
                                                          << QStringLiteral(",5,");
    }
    void mergeKeepsThisComputersFiles()
    {
        QFETCH(QByteArray, here);
        QFETCH(QByteArray, backup);
        QFETCH(QString, marksHere);
        QFETCH(QString, marksBackup);
        const QString note = m_local.pastaNotas + QStringLiteral("/ÊXODO_2.rtf");
        if (!here.isEmpty())
            writeFile(note, here);
        // An empty value gives no bytes, so no file is made on that side. Otherwise a second
        // section, the same on both sides, goes along to show that the merge neither doubles nor
        // counts verses that are equal.
        auto ini = [](const QString &value) {
            return value.isEmpty() ? QByteArray()
                                   : Cp1252::encode(QStringLiteral("[ÊXODO]\r\n2=%1\r\n[LEVÍTICO]\r\n1=,4,\r\n").arg(value));
        };
        if (!marksHere.isEmpty())
            writeFile(m_local.marcaTexto, ini(marksHere));
        const QString file = copiaDe({{QStringLiteral("ÊXODO_2.rtf"), backup}}, ini(marksBackup));
        QString error;
        const auto plan = CopiaDeSeguranca::Prepara(file, m_local, &error);
        QVERIFY2(plan, qPrintable(error));
        // QTEST compares with the column of the same name in the current row.
        QTEST(plan->novas, "novas");
        QTEST(plan->iguais, "iguais");
        QTEST(plan->diferentes, "diferentes");
        QTEST(plan->marcasNovas, "marcasNovas");
        QVERIFY2(CopiaDeSeguranca::Aplica(*plan, m_local, &error), qPrintable(error));

        // A note already here always wins; the backup's text takes its place only when there was
        // none.
        QCOMPARE(readFile(note), here.isEmpty() ? backup : here);
        const QStringList copies = QDir(m_local.pastaNotas + QStringLiteral("/Cópias")).entryList(QDir::Files);
        QFETCH(int, diferentes);
        // Listing a folder that does not exist gives an empty list, so rows without a clash expect
        // 0 here whether or not "Cópias" was made.
        QCOMPARE(copies.size(), diferentes);
        if (diferentes) {
            // The expected name comes from the same function that the program offers, so the next
            // check looks for the date on its own, as year, month and day.
            QCOMPARE(copies.first(), CopiaDeSeguranca::NomeDaCopia(QStringLiteral("ÊXODO_2.rtf"), plan->data));
            QVERIFY(copies.first().contains(plan->data.toString(QStringLiteral("yyyy-MM-dd"))));
            QCOMPARE(readFile(m_local.pastaNotas + QStringLiteral("/Cópias/") + copies.first()), backup);
            QVERIFY(CopiaDeSeguranca::Concluido(*plan).contains(QStringLiteral("1 anotações eram diferentes")));
        }
        QFETCH(QString, marksAfter);
        if (!marksAfter.isEmpty()) {
            QCOMPARE(LeIniInteiro(QStringLiteral("ÊXODO"), QStringLiteral("2"), m_local.marcaTexto), marksAfter);
            QCOMPARE(LeIniInteiro(QStringLiteral("LEVÍTICO"), QStringLiteral("1"), m_local.marcaTexto), QStringLiteral(",4,"));
        }

        // Restoring the same file again changes nothing at all.
        const Arvore after = arvore(raiz());
        // In the row with a different note, the note here still differs from the backup. The count
        // must be 0 all the same, because the backup's text is already in "Cópias"; otherwise each
        // restore would add another copy.
        const auto again = CopiaDeSeguranca::Prepara(file, m_local, &error);
        QVERIFY2(again, qPrintable(error));
        QVERIFY(again->NadaAFazer());
        QCOMPARE(again->novas + again->diferentes + again->marcasNovas, 0);
        // Applying a plan with nothing to do is a success, not an error.
        QVERIFY(CopiaDeSeguranca::Aplica(*again, m_local, &error));
        QCOMPARE(arvore(raiz()), after);
    }

    // Damaged, foreign and hostile files are refused with the program's message, and nothing
    // is written.
    void hostileArchivesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<QString>("why");
        const QString good = copiaDe({{QStringLiteral("GÊNESIS_1.rtf"), kNota1}}, QByteArray("[GÊNESIS]\r\n1=,1,\r\n"),
                                     QStringLiteral("boa.sarvinel"));
        const QByteArray bytes = readFile(good);
        // The rows below rely on the order of this list: the manifest is first and the note is at
        // index 1. A change in the order Guarda writes would make them test something else.
        QList<ArquivoZip::Membro> members = *ArquivoZip::Le(bytes);
        // Each row changes its own copy of the list, so no change carries over to the next. The
        // manifest is not made again, so it goes on describing the members as they were.
        auto with = [&members](const std::function<void(QList<ArquivoZip::Membro> &)> &change) {
            QList<ArquivoZip::Membro> m = members;
            change(m);
            QByteArray z;
            ArquivoZip::Escreve(m, &z);
            return z;
        };
        // Rows with no reason given check only the fixed opening of the message, since contains()
        // is true for an empty text.
        QTest::newRow("truncated") << bytes.left(bytes.size() / 2) << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
        // Cut within the directory at its end: every member is still there to read in order.
        QTest::newRow("its last byte cut") << bytes.chopped(1) << QStringLiteral("incompleto");
        QTest::newRow("not a zip") << QByteArray("isto não é um zip, é texto") << QStringLiteral("não é um arquivo zip");
        QTest::newRow("a zip without manifest")
            << with([](auto &m) { m.removeFirst(); }) << QStringLiteral("falta o manifesto");
        // Both words have seven letters, so the member keeps its size and only its checksum can
        // give it away.
        QTest::newRow("a member changed after the manifest")
            << with([](auto &m) { m[1].dados.replace("negrito", "NEGRITO"); }) << QStringLiteral("soma de verificação");
        QTest::newRow("a member the manifest does not list")
            << with([](auto &m) { m.append({QStringLiteral("Notas/ÊXODO_1.rtf"), kNota2}); })
            << QStringLiteral("manifesto");
        // From the notes folder, two steps up lead to m_dir, where the test below looks for
        // fora.rtf.
        QTest::newRow("parent folder in a name")
            << with([](auto &m) { m[1].nome = QStringLiteral("Notas/../../fora.rtf"); }) << QStringLiteral("sairia da pasta");
        QTest::newRow("absolute name")
            << with([](auto &m) { m[1].nome = QStringLiteral("/tmp/fora.rtf"); }) << QStringLiteral("sairia da pasta");
        QTest::newRow("unknown member")
            << with([](auto &m) { m[1].nome = QStringLiteral("Notas/sub/x.rtf"); }) << QStringLiteral("desconhecido");
        // The second member is the same in name and bytes, and is refused even so.
        QTest::newRow("repeated member") << with([](auto &m) { m.append(m[1]); }) << QStringLiteral("duas vezes");
        // This zip has no manifest either, so the expected message also requires that the kind of
        // entry is judged before the missing manifest.
        QTest::newRow("symbolic link")
            << zipComEntrada("Notas/GÊNESIS_1.rtf", AE_IFLNK, {}, "/etc/passwd") << QStringLiteral("não é um arquivo comum");
        // The member really has 5 bytes and claims 4294967280. That is still below 0xFFFFFFFF,
        // which zip keeps to mark a size stored elsewhere as zip64, so it is read as a plain size.
        QTest::newRow("huge declared size")
            << zipArmazenado("MarcaTexto.ini", "[A]\r\n", 0xFFFFFFF0u) << QStringLiteral("grande demais");
        // The added names are not in the manifest, so the message also shows that the limit is
        // applied before the members are compared with it.
        QTest::newRow("too many members") << with([](auto &m) {
            for (int i = 0; i < 100000; ++i)
                m.append({QStringLiteral("Notas/%1.rtf").arg(i), QByteArray()});
        }) << QStringLiteral("mais de 20000 membros");
    }
    void hostileArchivesAreRefused()
    {
        QFETCH(QByteArray, zip);
        QFETCH(QString, why);
        // The note here differs from the one in the good backup, so even a partial restore would
        // change the tree.
        writeFile(m_local.pastaNotas + QStringLiteral("/GÊNESIS_1.rtf"), kNota2);
        const Arvore before = arvore(raiz());
        const QString file = m_dir.path() + QStringLiteral("/hostil.sarvinel");
        writeFile(file, zip);
        QString error;
        const auto plan = CopiaDeSeguranca::Prepara(file, m_local, &error);
        QVERIFY(!plan);
        QVERIFY2(error.startsWith(QStringLiteral("Cópia de segurança inválida: ")), qPrintable(error));
        QVERIFY2(error.contains(why), qPrintable(error));
        QCOMPARE(arvore(raiz()), before);
        // This path is outside raiz(), where the tree comparison would not notice a stray file.
        QVERIFY(!QFileInfo::exists(m_dir.path() + QStringLiteral("/fora.rtf")));
    }

    // A backup that cannot be written leaves no file.
    void failedBackupLeavesNoFile()
    {
        // On Linux /dev/full opens normally but every write to it fails for lack of space, so this
        // is a failure in mid-write. The second case fails earlier, because the folder does not
        // exist, and Guarda must not make it.
        writeFile(m_local.pastaNotas + QStringLiteral("/GÊNESIS_1.rtf"), kNota1);
        QString error;
        QVERIFY(!CopiaDeSeguranca::Guarda(QStringLiteral("/dev/full"), m_local, nullptr, &error));
        QVERIFY(!error.isEmpty());
        const QString missing = m_dir.path() + QStringLiteral("/nao-ha/c.sarvinel");
        QVERIFY(!CopiaDeSeguranca::Guarda(missing, m_local, nullptr, &error));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // ---- export

    // In Bible order, headings and highlighted verses quoted, formatting kept, unreadable and
    // stray notes present; the book filter and the "só" choices leave the rest out.
    void exportReadsBackInBibleOrder_data()
    {
        // The format travels as an int, which needs no metatype declaration, and is cast back in
        // the test.
        QTest::addColumn<int>("format");
        QTest::newRow("pdf") << int(Exportacao::Formato::Pdf);
        QTest::newRow("odt") << int(Exportacao::Formato::Odt);
        QTest::newRow("html") << int(Exportacao::Formato::Html);
    }
    void exportReadsBackInBibleOrder()
    {
        QFETCH(int, format);
        const auto formato = Exportacao::Formato(format);
        // By file name alone ÊXODO would come after LEVÍTICO and even after "minha lista", so the
        // order checked below can only come from the Bible's order of books.
        writeFile(m_local.pastaNotas + QStringLiteral("/ÊXODO_2.rtf"), kNota2);
        writeFile(m_local.pastaNotas + QStringLiteral("/GÊNESIS_1.rtf"), kNota1);
        writeFile(m_local.pastaNotas + QStringLiteral("/GÊNESIS.rtf"),
                  "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Sobre o livro\\par}");
        // Not RTF, so it is counted as unreadable, yet it must still appear, by file name, at its
        // place in the order.
        writeFile(m_local.pastaNotas + QStringLiteral("/LEVÍTICO_1.rtf"), "isto não é RTF");
        writeFile(m_local.pastaNotas + QStringLiteral("/minha lista.rtf"),
                  "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Solta\\par}");
        // Verse 3 is marked before verse 1, but the export must quote them in verse order.
        writeFile(m_local.marcaTexto, Cp1252::encode(QStringLiteral("[ÊXODO]\r\n2=,3,1,\r\n")));
        // Stands in for the Bible text: it gets the book's ordinal and the chapter, so Exodus 2
        // yields "1 Primeiro de 2 2." Verse 2 is not highlighted and must not be quoted.
        Exportacao::Fontes fontes{m_local.pastaNotas, m_local.marcaTexto, [](int ordinal, int chapter) {
                                      return QStringLiteral("\r\n1 Primeiro de %1 %2.\r\n2 Segundo.\r\n3 Terceiro verso.\r\n")
                                          .arg(ordinal)
                                          .arg(chapter);
                                  }};
        const QString file = m_dir.path() + QStringLiteral("/anotacoes") + Exportacao::Extensao(formato);
        Exportacao::Resultado r;
        QString error;
        QVERIFY2(Exportacao::Exporta(file, formato, {}, fontes, &r, &error), qPrintable(error));
        // The count of five includes the note on the whole book, the unreadable one and the stray
        // one.
        QCOMPARE(r.anotacoes, 5);
        QCOMPARE(r.ilegiveis, 1);
        QCOMPARE(r.destaques, 2);

        QString text;
        QString formatting;
        if (formato == Exportacao::Formato::Pdf) {
            // A skip ends only this row, and comes after the export itself has already been
            // checked.
            if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
                QSKIP("pdftotext is not installed");
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            text = QString::fromUtf8(p.readAllStandardOutput());
        } else if (formato == Exportacao::Formato::Odt) {
            if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
                QSKIP("unzip is not installed");
            QProcess p;
            p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("content.xml")});
            QVERIFY(p.waitForFinished(30000));
            formatting = QString::fromUtf8(p.readAllStandardOutput());
            QTextDocument doc;
            // The tags are replaced in a copy, because the styles are checked in the original
            // below. Loading the rest as HTML decodes its entities and folds the extra blanks into
            // one.
            doc.setHtml(QString(formatting).replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" ")));
            text = doc.toPlainText();
            // The note's bold and italic are in the document's styles.
            QVERIFY(formatting.contains(QStringLiteral("fo:font-weight=\"bold\"")));
            QVERIFY(formatting.contains(QStringLiteral("fo:font-style=\"italic\"")));
        } else {
            formatting = QString::fromUtf8(readFile(file));
            QTextDocument doc;
            doc.setHtml(formatting);
            text = doc.toPlainText();
            // Qt writes bold as weight 700 in its HTML.
            QVERIFY(formatting.contains(QStringLiteral("font-weight:700")));
            QVERIFY(formatting.contains(QStringLiteral("font-style:italic")));
        }
        const QStringList order = {QStringLiteral("GÊNESIS"), QStringLiteral("Sobre o livro"), QStringLiteral("GÊNESIS 1"),
                                   QStringLiteral("negrito"), QStringLiteral("ÊXODO 2"), QStringLiteral("1 Primeiro de 2 2."),
                                   QStringLiteral("3 Terceiro verso."), QStringLiteral("Outra"), QStringLiteral("LEVÍTICO 1"),
                                   QStringLiteral("(anotação ilegível) LEVÍTICO_1.rtf"), QStringLiteral("minha lista.rtf"),
                                   QStringLiteral("Solta")};
        // Each search starts where the last piece ended, so a piece that stands only earlier in
        // the text counts as missing. The pieces are short because formatting may split a
        // sentence.
        qsizetype at = 0;
        for (const QString &piece : order) {
            const qsizetype found = text.indexOf(piece, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" after %2 in:\n%3").arg(piece).arg(at).arg(text)));
            at = found + piece.size();
        }
        QVERIFY(!text.contains(QStringLiteral("Segundo")));

        // Only Exodus, only its highlights.
        QVERIFY(Exportacao::Exporta(file, Exportacao::Formato::Html, {2, false, true}, fontes, &r, &error));
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(readFile(file)));
        const QString only = doc.toPlainText();
        QVERIFY(only.contains(QStringLiteral("ÊXODO 2")) && only.contains(QStringLiteral("3 Terceiro verso.")));
        QVERIFY(!only.contains(QStringLiteral("GÊNESIS")) && !only.contains(QStringLiteral("Outra")) &&
                !only.contains(QStringLiteral("Solta")));
    }
};

// A GUI application is needed, not just a core one, because QTextDocument and the export work with
// fonts.
QTEST_MAIN(TestCopiaDeSeguranca)
#include "tst_copiadeseguranca.moc"
