// Sarvinel tests — reading and writing initialization files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/Gravacao.h"
#include "common/Ini.h"
#include "common/LeLinhas.h"
#include "support/NaoComum.h"
#include "support/TestSupport.h"

// Puts exact bytes into files of one temporary folder, runs the initialization-file readers and
// writers on them, and compares the value read or the bytes left on disk. Several slots share the
// same t.ini, so each one overwrites or removes it first and none relies on what another left.
// What is written is also read back with LeIni, which holds writer and reader to the same idea of
// sections and keys. The declaration here lets the enum serve as a column type in the table of
// things that are not plain files.
Q_DECLARE_METATYPE(NaoComum::Tipo)

class TestIni : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The folder belongs to the test object and is removed with it, so the slots need not clean up
    // after themselves.
    QString file(const QString &name = QStringLiteral("t.ini")) const { return m_dir.path() + u'/' + name; }

private Q_SLOTS:
    // DEF is the default that leIni passes, so a row expecting it says that the reader found no
    // usable value.
    void leIni_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString basic = QStringLiteral("[texto]\r\nversaoDesc=Bíblia Livre\r\n[outra]\r\nchave=valor\r\n");
        QTest::newRow("plain") << basic << "texto" << "versaoDesc" << "Bíblia Livre";
        QTest::newRow("names ignore case") << basic << "TEXTO" << "VERSAODESC" << "Bíblia Livre";
        QTest::newRow("key of another section") << basic << "texto" << "chave" << "DEF";
        QTest::newRow("missing section") << basic << "nada" << "chave" << "DEF";
        QTest::newRow("no final line end") << QStringLiteral("[a]\r\nk=fim") << "a" << "k" << "fim";
        QTest::newRow("value trimmed") << QStringLiteral("[a]\r\n  k  =   v v  \r\n") << "a" << "k" << "v v";
        // A key that is present but empty counts as absent, so a caller cannot use an empty value
        // to override a default.
        QTest::newRow("empty value gives default") << QStringLiteral("[a]\r\nk=\r\n") << "a" << "k" << "DEF";
        QTest::newRow("blank value gives default") << QStringLiteral("[a]\r\nk=   \r\n") << "a" << "k" << "DEF";
        // Only the first equals sign divides the line; later ones belong to the value.
        QTest::newRow("value holding =") << QStringLiteral("[a]\r\nk=x=y=z\r\n") << "a" << "k" << "x=y=z";
        // The section name ends at the bracket, so the equals sign after it does not turn the line
        // into a key.
        QTest::newRow("text after ] ignored") << QStringLiteral("[palav]=\r\nDificult=2\r\n") << "palav" << "Dificult" << "2";
        QTest::newRow("CR-only lines") << QStringLiteral("[a]\rk=1\rj=2\r") << "a" << "j" << "2";
        QTest::newRow("LF-only lines") << QStringLiteral("[a]\nk=1\nj=2\n") << "a" << "j" << "2";
        // An empty pair of brackets opens a section of its own, so k=0 does not belong to a and
        // the answer is 1.
        QTest::newRow("blank lines and blank section") << QStringLiteral("\r\n[]\r\nk=0\r\n\r\n[a]\r\n\r\nk=1\r\n") << "a" << "k" << "1";
        QTest::newRow("duplicate section, key in first") << QStringLiteral("[a]\r\nk=1\r\n[b]\r\n[a]\r\nk=2\r\n") << "a" << "k" << "1";
        // Sections of the same name act as one, searched in file order: the first [a] lacks k, so
        // the search goes on to the second. When both have it, as in the row above, the first
        // wins.
        QTest::newRow("duplicate section, key in second") << QStringLiteral("[a]\r\nx=1\r\n[a]\r\nk=2\r\n") << "a" << "k" << "2";
        QTest::newRow("duplicate key, first wins") << QStringLiteral("[a]\r\nk=1\r\nk=2\r\n") << "a" << "k" << "1";
        QTest::newRow("line without =") << QStringLiteral("[a]\r\nk\r\n") << "a" << "k" << "DEF";
        // Of the 300 letters only the first 254 come back. LeIniInteiro, used further down, is a
        // separate reader.
        QTest::newRow("cut at 254") << QStringLiteral("[a]\r\nk=") + QString(300, u'x') + QStringLiteral("\r\n") << "a" << "k" << QString(254, u'x');
        // Blanks around a value are trimmed, but U+00A0 is not. QString::trimmed would remove it,
        // because Qt counts it as a space.
        QTest::newRow("no-break space kept") << QStringLiteral("[a]\r\nk=\u00A0t\u00A0\r\n") << "a" << "k" << QStringLiteral("\u00A0t\u00A0");
        QTest::newRow("key before any section") << QStringLiteral("k=1\r\n[a]\r\n") << "a" << "k" << "DEF";
    }
    void leIni()
    {
        QFETCH(QString, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The text is encoded in the code page first, so the í of Bíblia is one byte in the file
        // and not the two of UTF-8.
        TestSupport::writeFile(file(), TestSupport::cp1252(content));
        QCOMPARE(LeIni(section, key, file(), QStringLiteral("DEF")), expected);
    }
    void leIniMissingFile()
    {
        QCOMPARE(LeIni(QStringLiteral("a"), QStringLiteral("k"), file(QStringLiteral("nao-existe.ini")),
                       QStringLiteral("padrão")),
                 QStringLiteral("padrão"));
    }

    // Another program rewrites the file in place, at the same size, many times within one
    // clock tick: every read sees the latest text, never a remembered one.
    void leIniNeverServesStaleData()
    {
        const QString path = file(QStringLiteral("outro.ini"));
        for (int i = 0; i < 200; ++i) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // A single digit keeps the file at 10 bytes each time. With the same name and size,
            // and perhaps the same time stamp, a cache that trusted those would return the
            // previous digit.
            f.write("[a]\r\nk=" + QByteArray::number(i % 10) + "\r\n");
            // Closing flushes the buffered bytes; without it the reader could meet a file still
            // empty.
            f.close();
            QCOMPARE(LeIni(QStringLiteral("a"), QStringLiteral("k"), path), QString::number(i % 10));
        }
    }

    void gravaIni_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file") << QByteArray() << "system" << "aviso" << "1" << QByteArray("[system]\r\naviso=1\r\n");
        // The names are given as A and K yet match a and k. The file's own spelling, the comment
        // line, the other keys and the k of section b all stay.
        QTest::newRow("replace value, keep the rest")
            << QByteArray("; nota\r\n[a]\r\nx=1\r\nk=velho\r\ny=2\r\n[b]\r\nk=b\r\n") << "A" << "K" << "novo"
            << QByteArray("; nota\r\n[a]\r\nx=1\r\nk=novo\r\ny=2\r\n[b]\r\nk=b\r\n");
        // The new key goes right after the last key of the section, before the blank line, so the
        // gap between sections is kept.
        QTest::newRow("new key at end of section")
            << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n") << "a" << "k" << "3"
            << QByteArray("[a]\r\nx=1\r\nk=3\r\n\r\n[b]\r\ny=2\r\n");
        // The last line lacks an end, so one is added first. Otherwise the new header would be
        // glued to x=1 and read as part of its value.
        QTest::newRow("new section after a file without final line end")
            << QByteArray("[a]\r\nx=1") << "b" << "k" << "v" << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
        // New lines take the line end that the file already uses; a new file gets CR LF.
        QTest::newRow("LF file keeps LF")
            << QByteArray("[a]\nx=1\n") << "a" << "k" << "v" << QByteArray("[a]\nx=1\nk=v\n");
        QTest::newRow("value with =") << QByteArray("[a]\r\n") << "a" << "k" << "p=q" << QByteArray("[a]\r\nk=p=q\r\n");
    }
    void gravaIni()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        // The row for a new file has no starting bytes and must find no file at all, so whatever
        // an earlier row left is removed.
        QFile::remove(file());
        if (!before.isEmpty())
            TestSupport::writeFile(file(), before);
        QVERIFY(GravaIni(section, key, value, file()));
        QCOMPARE(TestSupport::readFile(file()), after);
        QCOMPARE(LeIni(section, key, file()), value);
    }
    void gravaIniAccents()
    {
        QFile::remove(file());
        QVERIFY(GravaIni(QStringLiteral("Radudo"), QStringLiteral("Promessas"), QStringLiteral("não"), file()));
        // The ã is the single byte 0xE3 of the code page; UTF-8 would have written two. The names
        // keep the spelling they were given, and the check after this one finds them in lower
        // case.
        QCOMPARE(TestSupport::readFile(file()), QByteArray("[Radudo]\r\nPromessas=n\xE3o\r\n"));
        QCOMPARE(LeIni(QStringLiteral("radudo"), QStringLiteral("promessas"), file()), QStringLiteral("não"));
    }
    // The writer finds a section exactly as the reader does, however its line is written:
    // the key goes into the section read, which stays the only one of that name.
    void gravaIniFindsTheReadersSection_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The header has a blank before its bracket. A writer that looked only at the first
        // character of the line would miss it and add a second Nivel1 at the end.
        QTest::newRow("blank before [") << QByteArray("[Nivel2]\r\nN1=b\r\n [Nivel1]\r\nN1=a\r\n")
                                        << QByteArray("[Nivel2]\r\nN1=b\r\n [Nivel1]\r\nN1=a\r\nP1=00:01:00\r\n");
        QTest::newRow("blanks inside []") << QByteArray("[ Nivel1 ]\r\nN1=a\r\n[Nivel2]\r\nN1=b\r\n")
                                          << QByteArray("[ Nivel1 ]\r\nN1=a\r\nP1=00:01:00\r\n[Nivel2]\r\nN1=b\r\n");
        // The header line stays byte for byte, tab included, while the key's line is written anew,
        // without the blanks around the equals sign.
        QTest::newRow("other case, tab after") << QByteArray("[NIVEL1]\t\r\nP1 = 99:99:99\r\n")
                                               << QByteArray("[NIVEL1]\t\r\nP1=00:01:00\r\n");
    }
    void gravaIniFindsTheReadersSection()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        TestSupport::writeFile(file(), before);
        QVERIFY(GravaIni(QStringLiteral("Nivel1"), QStringLiteral("P1"), QStringLiteral("00:01:00"), file()));
        QCOMPARE(TestSupport::readFile(file()), after);
        QCOMPARE(LeIni(QStringLiteral("Nivel1"), QStringLiteral("P1"), file()), QStringLiteral("00:01:00"));
    }

    // Many keys in one write, each found or added as GravaIni would one by one, and a
    // section's keys as the file holds them, whatever it claims.
    void arquivoIniManyKeys()
    {
        // Holds two traps: k2 and K2 are the same key twice, and section a appears again after b.
        TestSupport::writeFile(file(), "[a]\r\nk2=velho\r\nK2=segundo\r\n\r\n[b]\r\nx=1\r\n[a]\r\nk9=nove\r\n");
        ArquivoIni ini;
        QVERIFY(ini.Le(file()));
        QCOMPARE(ini.Valor(QStringLiteral("A"), QStringLiteral("k9")), QStringLiteral("nove"));
        // Replaces the first k2, leaves the duplicate K2 alone, and adds k1 and k3 in the order
        // given at the end of the first section a, before its blank line.
        ini.Define(QStringLiteral("a"), {{QStringLiteral("k1"), QStringLiteral("um")},
                                         {QStringLiteral("k2"), QStringLiteral("dois")},
                                         {QStringLiteral("k3"), QStringLiteral("três")}});
        // The new value is already visible in memory, before Grava has written anything.
        QCOMPARE(ini.Valor(QStringLiteral("a"), QStringLiteral("k2")), QStringLiteral("dois"));
        QVERIFY(ini.Grava());
        QVERIFY(!ini.MudouNoDisco()); // what is there is what it wrote
        QCOMPARE(TestSupport::readFile(file()),
                 QByteArray("[a]\r\nk2=dois\r\nK2=segundo\r\nk1=um\r\nk3=tr\xEAs\r\n\r\n[b]\r\nx=1\r\n[a]\r\nk9=nove\r\n"));
        const QHash<QString, QString> keys = LeSecaoIni(QStringLiteral("A"), file());
        QCOMPARE(keys.value(QStringLiteral("k1")), QStringLiteral("um"));
        QCOMPARE(keys.value(QStringLiteral("k2")), QStringLiteral("dois"));
        QCOMPARE(keys.value(QStringLiteral("k9")), QStringLiteral("nove"));
        // Both sections a are merged and K2 folds into k2, where the first value wins. That leaves
        // k1, k2, k3 and k9.
        QCOMPARE(keys.size(), 4);
        QVERIFY(LeSecaoIni(QStringLiteral("c"), file()).isEmpty());
        // Different content from another writer must now be noticed, where the object's own write
        // above was not.
        TestSupport::writeFile(file(), "[a]\r\nk1=outro programa\r\n");
        QVERIFY(ini.MudouNoDisco());
    }

    // A pipe, a device or a folder where a user file should be is refused at once: the
    // readers give nothing, the writers say why, and the thing stays as it was.
    void notAPlainFile_data()
    {
        QTest::addColumn<NaoComum::Tipo>("tipo");
        QTest::newRow("named pipe") << NaoComum::Tipo::Pipe;
        QTest::newRow("device") << NaoComum::Tipo::Dispositivo;
        QTest::newRow("folder") << NaoComum::Tipo::Pasta;
    }
    void notAPlainFile()
    {
        QFETCH(NaoComum::Tipo, tipo);
        const QString path = file(QStringLiteral("MarcaTexto.ini"));
        // Creating a device or a pipe can need rights or a system that the test does not have, so
        // the row is skipped rather than failed.
        if (!NaoComum::Cria(tipo, path))
            QSKIP("this machine does not let the test make one");
        // Each result starts as the opposite of what is expected, so a call that leaves its output
        // untouched cannot pass.
        QString read = QStringLiteral("x"), whole = QStringLiteral("x"), why, whyRaw;
        bool lido = true, written = true, writtenRaw = true, readRaw = true;
        QByteArray bytes;
        // Opening a named pipe can wait for ever for the other end. The five calls therefore run
        // inside SemBloquear, and its answer is checked before their results.
        QVERIFY(NaoComum::SemBloquear(path, [&] {
            read = LeIni(QStringLiteral("a"), QStringLiteral("k"), path, QStringLiteral("padrão"));
            whole = LeIniInteiro(QStringLiteral("a"), QStringLiteral("k"), path, &lido);
            readRaw = LeArquivo(path, &bytes);
            written = GravaIni(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v"), path, &why);
            writtenRaw = GravaArquivo(path, "[a]\r\nk=v\r\n", &whyRaw);
        }));
        QCOMPARE(read, QStringLiteral("padrão"));
        QVERIFY(whole.isEmpty() && !lido);
        QVERIFY(!readRaw);
        QVERIFY(!written && !writtenRaw);
        QVERIFY2(why.contains(QStringLiteral("não é um arquivo comum")), qPrintable(why));
        QVERIFY2(whyRaw.contains(QStringLiteral("não é um arquivo comum")), qPrintable(whyRaw));
        QVERIFY(NaoComum::Continua(tipo, path));
        // No file named after the target with an extra suffix may remain, so a refused write
        // leaves no half-made copy beside it.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("MarcaTexto.ini.*")}, QDir::Files), QStringList());
        // The rows share one path, so it must be free for the next. This call removes a pipe or a
        // device but not a folder; the next line takes care of the folder.
        QFile::remove(path);
        QDir(path).removeRecursively();
    }

    void gravaIniFailsCleanly()
    {
        // A folder that does not exist cannot take the file; nothing is left behind.
        const QString path = m_dir.path() + QStringLiteral("/falta/x.ini");
        // Without an error pointer the failure must still show in the result, and the missing
        // folder must not be created on the way.
        QVERIFY(!GravaIni(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v"), path));
        QVERIFY(!QFile::exists(path));
    }
};

// Defines this file's own main, so it is built as a program apart from the other tests.
QTEST_GUILESS_MAIN(TestIni)
#include "tst_ini.moc"
