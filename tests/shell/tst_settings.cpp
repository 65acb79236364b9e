// Sarvinel tests — the settings store, the folders and the start-up values.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "shell/Editor.h"
#include "shell/Inicio.h"
#include "shell/Pastas.h"
#include "shell/clsRegistryAccess.h"
#include "support/TestSupport.h"

using Raiz = clsRegistryAccess::Raiz;
// Lets the enum travel as a test-data column: addColumn and QFETCH need a type known to Qt's
// meta-object system. The macro has to stand outside the class.
Q_DECLARE_METATYPE(Raiz)

class TestSettings : public QObject
{
    Q_OBJECT
    clsRegistryAccess reg;

    // Deletes the stores of the three roots listed; removing one that does not exist does no harm.
    // Files in the system's folder are not touched, so a test that writes one cleans it up itself.
    static void limpa()
    {
        for (Raiz r : {Raiz::CurrentUser, Raiz::LocalMachine, Raiz::ClassesRoot})
            QFile::remove(clsRegistryAccess::ArquivoDaRaiz(r));
    }

private Q_SLOTS:
    // Runs ahead of the first init(), so limpa() deletes files only after the isolated home has
    // been checked.
    void initTestCase() { TestSupport::requireIsolatedHome(); }
    // Gives each test, and each data row, an empty store, so absent values really yield the
    // defaults.
    void init() { limpa(); }

    // A path is a root name, short or long and in any letter case, then a backslash and the
    // subkey. The backslash belongs to neither part: "hkcr\a" gives ClassesRoot and "a".
    void analisa_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Raiz>("raiz");
        QTest::addColumn<QString>("subchave");
        QTest::newRow("short") << "HKCU\\Software\\Tavolen\\Radudo" << Raiz::CurrentUser << "Software\\Tavolen\\Radudo";
        QTest::newRow("long") << "HKEY_CURRENT_USER\\Software\\X" << Raiz::CurrentUser << "Software\\X";
        QTest::newRow("long, any case") << "hkey_local_machine\\Software\\X" << Raiz::LocalMachine << "Software\\X";
        QTest::newRow("short, lower case") << "hkcr\\a" << Raiz::ClassesRoot << "a";
        // A root with no subkey is still valid; it is the root, not the empty subkey, that tells
        // it from a failed parse.
        QTest::newRow("root alone") << "HKCC" << Raiz::CurrentConfig << "";
        QTest::newRow("long root alone") << "HKEY_USERS" << Raiz::Users << "";
        QTest::newRow("all seven: HKPD") << "HKEY_PERFORMANCE_DATA\\p" << Raiz::PerformanceData << "p";
        QTest::newRow("all seven: HKDD") << "HKEY_DYN_DATA\\d" << Raiz::DynData << "d";
        // With an unknown root the subkey is dropped too, so "Software" does not come back.
        QTest::newRow("unknown root") << "HKXX\\Software" << Raiz::Nenhuma << "";
        QTest::newRow("empty") << "" << Raiz::Nenhuma << "";
    }
    void analisa()
    {
        QFETCH(QString, path);
        QFETCH(Raiz, raiz);
        QFETCH(QString, subchave);
        const auto c = clsRegistryAccess::Analisa(path);
        QCOMPARE(c.raiz, raiz);
        QCOMPARE(c.subchave, subchave);
    }

    void writeThenRead()
    {
        // An absent value returns the default passed in, and reading does not store it.
        QCOMPARE(reg.ReadString(ChaveAplicacao(), QStringLiteral("FB"), QStringLiteral("13")), QStringLiteral("13"));
        QCOMPARE(reg.ReadString(ChaveAplicacao(), QStringLiteral("nada"), QString()), QString());
        // WriteString returns 1 for success and 0 for failure.
        QCOMPARE(reg.WriteString(ChaveAplicacao(), QStringLiteral("FB"), QStringLiteral("25aa")), 1L);
        // The long spelling reaches the value written through ChaveAplicacao(), so both name the
        // same key.
        QCOMPARE(reg.ReadString(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tavolen\\Sarvinel"), QStringLiteral("FB"),
                                QStringLiteral("13")),
                 QStringLiteral("25aa"));
        QCOMPARE(reg.WriteString(ChaveRadudo(), QStringLiteral("Promessas"), QStringLiteral("não")), 1L);
        QCOMPARE(reg.ReadString(ChaveRadudo(), QStringLiteral("Promessas"), QString()), QStringLiteral("não"));
        // The unnamed value.
        QCOMPARE(reg.WriteString(QStringLiteral("HKCU\\Software\\Nova\\Chave"), QStringLiteral("@"), QStringLiteral("v")), 1L);
        // Written under "@" and read under an empty name: both mean the key's unnamed value.
        QCOMPARE(reg.ReadString(QStringLiteral("HKCU\\Software\\Nova\\Chave"), QString(), QStringLiteral("d")), QStringLiteral("v"));
        // These describe the latest call, with the root already separated from the subkey.
        QCOMPARE(reg.UltimaRaiz(), Raiz::CurrentUser);
        QCOMPARE(reg.UltimaSubchave(), QStringLiteral("Software\\Nova\\Chave"));
    }
    void rootAlone()
    {
        QCOMPARE(reg.WriteString(QStringLiteral("HKCU"), QStringLiteral("v"), QStringLiteral("raiz")), 1L);
        QCOMPARE(reg.ReadString(QStringLiteral("hkey_current_user"), QStringLiteral("v"), QString()), QStringLiteral("raiz"));
        // A value stored directly under the root is not inherited by the keys below it.
        QCOMPARE(reg.ReadString(QStringLiteral("HKCU\\Software"), QStringLiteral("v"), QStringLiteral("d")), QStringLiteral("d"));
    }
    // A path that cannot be parsed raises no error: writing returns 0, and both readers hand back
    // the default.
    void unknownRootFails()
    {
        QCOMPARE(reg.WriteString(QStringLiteral("HKXX\\a"), QStringLiteral("v"), QStringLiteral("x")), 0L);
        QCOMPARE(reg.ReadString(QStringLiteral("HKXX\\a"), QStringLiteral("v"), QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(reg.ReadDWORD(QStringLiteral("HKXX\\a"), QStringLiteral("v"), -1), -1);
    }
    // 1023 characters come back whole. With one more, the reader gets the default and not a
    // shortened text.
    void sizeLimit()
    {
        const QString key = QStringLiteral("HKCU\\Software\\T");
        reg.WriteString(key, QStringLiteral("a"), QString(1023, u'x'));
        reg.WriteString(key, QStringLiteral("b"), QString(1024, u'x'));
        QCOMPARE(reg.ReadString(key, QStringLiteral("a"), QStringLiteral("d")).size(), 1023);
        QCOMPARE(reg.ReadString(key, QStringLiteral("b"), QStringLiteral("d")), QStringLiteral("d"));
    }
    void machineFallsBackToUser()
    {
        const QString hklm = ChaveMaquina();
        // Without hkcu the user key is never consulted.
        reg.WriteString(ChaveAplicacao(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"));
        QCOMPARE(reg.ReadString(hklm, QStringLiteral("ExibeDica_B"), QString()), QString());
        // The last argument, hkcu, allows the search to go on under the current user when the
        // machine key has no such value; UltimaRaiz() then tells which root answered.
        QCOMPARE(reg.ReadString(hklm, QStringLiteral("ExibeDica_B"), QString(), true), QStringLiteral("N"));
        QCOMPARE(reg.UltimaRaiz(), Raiz::CurrentUser);

        // A machine-wide file the user may not write: the write fails, and with hkcu it lands
        // under the current user.
        const QString machineFile = clsRegistryAccess::ArquivoDaRaiz(Raiz::LocalMachine);
        // Checked before a folder is created at this path and later removed with all its contents.
        QVERIFY(machineFile.contains(QLatin1String("testhome")));
        QDir().mkpath(machineFile);  // a folder where the file should be: unwritable
        QCOMPARE(reg.WriteString(hklm, QStringLiteral("X"), QStringLiteral("1")), 0L);
        QCOMPARE(reg.WriteString(hklm, QStringLiteral("X"), QStringLiteral("2"), true), 1L);
        QCOMPARE(reg.ReadString(ChaveAplicacao(), QStringLiteral("X"), QString()), QStringLiteral("2"));
        // With the obstacle gone the machine root can be written again. The user key still holds
        // "2" while the machine key reads "3", so the two remain separate values.
        QDir(machineFile).removeRecursively();
        QCOMPARE(reg.WriteString(hklm, QStringLiteral("X"), QStringLiteral("3")), 1L);
        QCOMPARE(reg.ReadString(hklm, QStringLiteral("X"), QString()), QStringLiteral("3"));
    }
    // Machine-wide values live in the user's own store, over any an administrator laid down in
    // the system's folder, which the program never writes.
    void machineValuesStayWithTheUser()
    {
        const QString system = clsRegistryAccess::ArquivosDoSistema().constFirst();
        QVERIFY(system.contains(QLatin1String("testhome")));
        // QSettings needs a folder it can write to, and this one may not exist yet.
        QDir().mkpath(QFileInfo(system).absolutePath());
        {
            // The inner block ends the life of this object, whose destructor writes the file; the
            // reads below need it on disk. The slashes here match the backslashes of the
            // registry-style path.
            QSettings admin(system, QSettings::IniFormat);
            admin.setValue(QStringLiteral("Software/Tavolen/Sarvinel/Site"), QStringLiteral("http://admin"));
            admin.setValue(QStringLiteral("Software/Tavolen/Sarvinel/Outro"), QStringLiteral("sistema"));
        }
        // limpa() does not cover this file, and its values would show through in other tests.
        auto cleanup = qScopeGuard([&] { QFile::remove(system); });
        const QByteArray before = TestSupport::readFile(system);
        // With nothing stored by the user, the administrator's value is what the program sees.
        QCOMPARE(reg.ReadString(ChaveMaquina(), QStringLiteral("Site"), QString()), QStringLiteral("http://admin"));
        QCOMPARE(reg.WriteString(ChaveMaquina(), QStringLiteral("Site"), QStringLiteral("http://meu")), 1L);
        QCOMPARE(reg.ReadString(ChaveMaquina(), QStringLiteral("Site"), QString()), QStringLiteral("http://meu"));
        // The user's store covers the system's value by value, not file by file: Site is replaced,
        // but Outro still shows through.
        QCOMPARE(reg.ReadString(ChaveMaquina(), QStringLiteral("Outro"), QString()), QStringLiteral("sistema"));
        // Byte for byte the same, so the write to Site went elsewhere.
        QCOMPARE(TestSupport::readFile(system), before);
        QVERIFY(clsRegistryAccess::ArquivoDaRaiz(Raiz::LocalMachine)
                    .startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    }
    // The number is kept as text and converted on reading: "120" gives 120, while an absent value
    // or a word such as "muito" gives the default and not 0.
    void readDword()
    {
        const QString key = QStringLiteral("HKCU\\Control Panel\\Desktop\\WindowMetrics");
        QCOMPARE(reg.ReadDWORD(key, QStringLiteral("AppliedDPI"), -1), -1);
        reg.WriteString(key, QStringLiteral("AppliedDPI"), QStringLiteral("120"));
        QCOMPARE(reg.ReadDWORD(key, QStringLiteral("AppliedDPI"), -1), 120);
        reg.WriteString(key, QStringLiteral("AppliedDPI"), QStringLiteral("muito"));
        QCOMPARE(reg.ReadDWORD(key, QStringLiteral("AppliedDPI"), -1), -1);
    }

    void documentsFolder()
    {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Guards the recursive delete on the next step from reaching a real documents folder.
        QVERIFY(docs.contains(QLatin1String("testhome")));
        QDir(docs).removeRecursively();
        // No documents folder: the shell-folders value, then the home folder.
        QTemporaryDir personal;
        reg.WriteString(QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"),
                        QStringLiteral("Personal"), personal.path());
        QCOMPARE(PastaDocumentos(), personal.path() + u'/');
        // Drops the stored Personal value, leaving the home folder as the last resort.
        limpa();
        QCOMPARE(PastaDocumentos(), QDir::homePath() + u'/');
        // Once the documents folder exists it comes first. In all three cases the result ends in a
        // slash, so callers can append a file name directly.
        QVERIFY(QDir().mkpath(docs));
        QCOMPARE(PastaDocumentos(), docs + u'/');
    }
    void audioAndSpecialFolders()
    {
        const QString audio = PastaAudio();
        QVERIFY(audio.endsWith(u'/'));
        QVERIFY(QFileInfo(audio).isDir());
        QVERIFY(QFileInfo(audio).isWritable());
        QVERIFY(PastaEspecial(PastaSistema::Documentos).endsWith(u'/'));
        QVERIFY(PastaEspecial(PastaSistema::AreaDeTrabalho).endsWith(u'/'));
    }

    // The number in front counts and the "aa" after it is ignored. Text without a number gives 12,
    // and so does 9, although 10 is kept as it is; 999 comes down to 37.
    void fontSize_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("9aa gives 12") << "9aa" << 12;
        QTest::newRow("25aa") << "25aa" << 25;
        QTest::newRow("10aa") << "10aa" << 10;
        QTest::newRow("default 13") << "13" << 13;
        QTest::newRow("not a number") << "abc" << 12;
        QTest::newRow("empty") << "" << 12;
        QTest::newRow("too large") << "999aa" << 37;
    }
    void fontSize()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(int(Inicio::TamanhoDaFonte(stored)), expected);
    }
    void fontSizeStoredAndRead()
    {
        Inicio::LeTamanhosDeFonte();
        QCOMPARE(int(Globais::TamanhoFonte), 13); // absent
        Globais::TamanhoFonte = 21;
        Inicio::GravaTamanhoDeFonte();
        QCOMPARE(reg.ReadString(ChaveAplicacao(), QStringLiteral("FB"), QString()), QStringLiteral("21aa"));
        // Cleared so that the 21 below can come only from the store.
        Globais::TamanhoFonte = 0;
        Inicio::LeTamanhosDeFonte();
        QCOMPARE(int(Globais::TamanhoFonte), 21);
        // Storing 21 for the main text leaves the search size at 12.
        QCOMPARE(int(Globais::TamanhoFonteBusca), 12);
    }

    // Scaling needs both a first argument other than 96 and a picture whose size has changed.
    // 120/96 is 1.25, and 701 by 241 times 1.25 is 876.25 by 301.25, hence the 876 by 301 used
    // here.
    void escala()
    {
        const QSize pic(701, 241);
        QVERIFY(!Inicio::CalculaEscala(96, pic, QSize(876, 301)).ativa);
        QVERIFY(!Inicio::CalculaEscala(120, pic, pic).ativa);
        const auto e = Inicio::CalculaEscala(120, pic, QSize(876, 301));
        QVERIFY(e.ativa);
        // The factors lead back to the original size, about 0.8002 across and 0.8007 down; as the
        // whole-pixel sizes are rounded, each axis keeps its own.
        QCOMPARE(e.x, 701.0f / 876);
        QCOMPARE(e.y, 241.0f / 301);
    }

    void versionDescription()
    {
        QTemporaryDir dir;
        // An empty program folder, so the built-in description is used until Version.INI is
        // written.
        PastaPrograma::Define(dir.path());
        QCOMPARE(Inicio::DescricaoDaVersao(), QStringLiteral("Tradução de Marvane Atualizada (MVA)"));
        // Encoded as Windows-1252, so the accented "í" is a single byte and must be decoded as
        // such. The file is looked up again on the next call; the first answer is not kept.
        TestSupport::writeFile(dir.path() + QStringLiteral("/Version.INI"),
                               TestSupport::cp1252(QStringLiteral("[texto]\r\nversaoDesc=Bíblia Livre\r\n")));
        QCOMPARE(Inicio::DescricaoDaVersao(), QStringLiteral("Bíblia Livre"));
        // Nothing is made in the program folder, which may be read-only.
        Inicio::CriaPastaTemp();
        QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/temp")));
        QVERIFY(QFileInfo(PastaPrograma::ArquivoDoUsuario(QStringLiteral("temp"))).isDir());
        Inicio::CriaPastaTemp(); // already there: nothing happens
    }
};

// Runs with a QCoreApplication only, so no display is needed and no widget may be created in these
// tests.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
