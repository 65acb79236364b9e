// Sarvinel tests — one version everywhere: the program, the "version.ini" of its folder and the
// package all take the project() line of the top CMakeLists.txt.
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "common/Globais.h"
#include "common/Ini.h"

class TestVersao : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programaEPastaDizemAVersaoDoProjeto()
    {
        const QString projeto = QStringLiteral(VERSAO_DO_PROJETO);
        QCOMPARE(Globais::VersaoPrograma, projeto);

        const QString ini = QStringLiteral(PROGRAM_DIR "/version.ini");
        QVERIFY2(QFileInfo::exists(ini), qPrintable(ini));
        QCOMPARE(LeIni(QStringLiteral("programa"), QStringLiteral("versao"), ini), projeto);
        // The translation's names, which the about box and the searches show, are still there.
        QCOMPARE(LeIni(QStringLiteral("texto"), QStringLiteral("versaoNome"), ini), QStringLiteral("Bíblia Livre (BLIVRE)"));
        QVERIFY(LeIni(QStringLiteral("texto"), QStringLiteral("versaoDesc"), ini).contains(QStringLiteral("CC BY 3.0 BR")));
    }

    // From a terminal without a display (a server, a script, a packager's check), the program's
    // --version and --help answer in Portuguese instead of aborting for want of a screen; an
    // answer that cannot be written ends with status 1.
    void semTela_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("inicio");
        const QString versao = QStringLiteral(VERSAO_DO_PROJETO);
        QTest::newRow("sarvinel --version") << "sarvinel" << "--version" << "sarvinel (Sarvinel) versão " + versao + "\n";
        QTest::newRow("sarvinel --help") << "sarvinel" << "--help" << "Uso: sarvinel [--site ENDEREÇO]\n";
        QTest::newRow("sarvinel-cli --version") << "sarvinel-cli" << "--version"
                                                << "sarvinel-cli (Sarvinel) versão " + versao + "\n";
    }
    void semTela()
    {
        QFETCH(QString, programa);
        QFETCH(QString, opcao);
        QFETCH(QString, inicio);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(nome));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PROGRAM_DIR "/") + programa, {opcao});
        QVERIFY(p.waitForFinished(30000));
        const QString erro = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, qPrintable(erro));
        QCOMPARE(erro, QString());
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(saida.startsWith(inicio), qPrintable(saida));
        QVERIFY2(saida.contains(QStringLiteral("Bíblia")), qPrintable(saida));

        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(PROGRAM_DIR "/") + programa, {opcao});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).startsWith(QStringLiteral("Erro de escrita: ")));
    }
};

QTEST_GUILESS_MAIN(TestVersao)
#include "tst_versao.moc"
