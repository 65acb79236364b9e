// Sarvinel tests — one version everywhere: the program, the "version.ini" of its folder and the
// package all take the project() line of the top CMakeLists.txt.
#include <QFileInfo>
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
};

QTEST_GUILESS_MAIN(TestVersao)
#include "tst_versao.moc"
