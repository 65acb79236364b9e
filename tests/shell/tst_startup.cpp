// Sarvinel tests — starting the program: splash window, texts, saved font size.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Apresenta.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "support/TestSupport.h"

// The tests share one program folder and one message hook; init() puts both back to a known state
// before each test, together with the saved settings. FrmBib and Globais are global and keep what
// the previous test left in them.
class TestStartup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_folder;
    // Collects messages that would otherwise open a box and wait for a click. It stays installed
    // until cleanupTestCase() takes it out, before this object is destroyed.
    Mensagens::Gancho m_msgs;

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        // A short splash delay keeps the tests quick, yet leaves a minimum that the clock can
        // check.
        Apresenta::EsperaMs = 50;
        Mensagens::DefineGancho(&m_msgs);
    }
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }
    void init()
    {
        m_msgs.mostradas.clear();
        // Removes the stored font size, so a start falls back to 13.
        QFile::remove(clsRegistryAccess::ArquivoDaRaiz(clsRegistryAccess::Raiz::CurrentUser));
        // Needed each time because startsWithBothTexts() points the program folder elsewhere.
        PastaPrograma::Define(m_folder.path());
    }

    void splashShowsVersionAndTranslation()
    {
        // The name is in lower case here and "Version.INI" in the settings tests; both spellings
        // are found.
        TestSupport::writeFile(m_folder.path() + QStringLiteral("/version.ini"),
                               TestSupport::cp1252(QStringLiteral("[texto]\r\nversaoDesc=Bíblia Livre (BLIVRE)\r\n")));
        Apresenta splash;
        QCOMPARE(splash.Label5->text(), QStringLiteral("Versão 3.8.3"));
        QCOMPARE(splash.Label7->text(), QStringLiteral("Bíblia Livre (BLIVRE)"));
        QVERIFY(!splash.Label2->text().isEmpty());
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.size(), QSize(701, 241));
        // The folder is shared, and a later start would read this description.
        QFile::remove(m_folder.path() + QStringLiteral("/version.ini"));
    }

    void startsWithBothTextsMissing()
    {
        // Text left over in the shared form shows that loading empties it when the file is
        // missing, instead of keeping the old contents.
        FrmBib::instance().RichVelho.SetText(QStringLiteral("resto de outro teste"));
        Principal principal;
        QElapsedTimer clock;
        clock.start();
        principal.Load();
        QVERIFY(clock.elapsed() >= Apresenta::EsperaMs);
        QVERIFY(FrmBib::instance().RichVelho.IsEmpty());
        QVERIFY(FrmBib::instance().RichNovo.IsEmpty());
        // The scratch folder is the user's; the program folder stays as installed.
        QVERIFY(!QFileInfo::exists(m_folder.path() + QStringLiteral("/temp")));
        QVERIFY(QFileInfo(PastaPrograma::ArquivoDoUsuario(QStringLiteral("temp"))).isDir());
        QCOMPARE(int(Globais::TamanhoFonte), 13);
        // The user is told which files are missing and where they were looked for.
        QCOMPARE(m_msgs.mostradas.size(), 1);
        const QString &said = m_msgs.mostradas.first();
        QVERIFY2(said.contains(QStringLiteral("O arquivo \"Velho.txt\" não foi encontrado na pasta \"%1\"").arg(m_folder.path())) &&
                     said.contains(QStringLiteral("O arquivo \"Novo.txt\" não foi encontrado")),
                 qPrintable(said));

        bool activated = false;
        connect(&principal, &Principal::PrimeiraAtivacao, [&] { activated = true; });
        principal.show();
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        // The signal may arrive after the window has become active, so the check is repeated while
        // events are processed.
        QTRY_VERIFY(activated);
        QCOMPARE(principal.windowTitle(), QStringLiteral("Radudo Sagrada"));
        QVERIFY(principal.MdiArea());
    }

    void startsWithBothTexts()
    {
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        PastaPrograma::Define(TestSupport::programDir());
        clsRegistryAccess().WriteString(ChaveAplicacao(), QStringLiteral("FB"), QStringLiteral("25aa"));
        Principal principal;
        principal.Load();
        QCOMPARE(m_msgs.mostradas, QStringList());
        // More than a million characters, so a text cut short does not pass.
        QVERIFY(FrmBib::instance().RichVelho.Length() > 1000000);
        // Book 66, chapter 22 is the end of the Bible, so finding it shows that the file was read
        // through to its last part.
        QVERIFY(FrmBib::instance().RichNovo.ChapterBody(66, 22).contains(QStringLiteral("Jesus")));
        QCOMPARE(int(Globais::TamanhoFonte), 25);

        // Closing the frame stores the size back.
        Globais::TamanhoFonte = 30;
        principal.show();
        QVERIFY(principal.close());
        QCOMPARE(clsRegistryAccess().ReadString(ChaveAplicacao(), QStringLiteral("FB"), QString()),
                 QStringLiteral("30aa"));
    }

    void splashPaintsBeforeLoading()
    {
        // The texts load after the window is on screen, and it closes by itself.
        Apresenta splash;
        bool visibleWhileLoading = false;
        // A zero timer fires once exec() runs its event loop, by which time the dialog has been
        // shown.
        QTimer::singleShot(0, &splash, [&] { visibleWhileLoading = splash.isVisible(); });
        // Nothing here clicks or closes the window; exec() returns because the splash accepts
        // itself.
        QCOMPARE(splash.exec(), int(QDialog::Accepted));
        QVERIFY(visibleWhileLoading);
        QCOMPARE(splash.windowTitle(), QStringLiteral("Sarvinel"));
    }
};

// A full QApplication is needed for the frame and the splash window.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
