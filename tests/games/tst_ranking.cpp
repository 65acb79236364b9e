// Sarvinel tests — the word search's ranking: who gets in, in what order, and a file that stays
// whole whatever was in it.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/Cp1252.h"
#include "common/PastaPrograma.h"
#include "games/Ranking.h"
#include "support/TestSupport.h"

class TestRanking : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_file;

private Q_SLOTS:
    void initTestCase() { TestSupport::requireIsolatedHome(); }
    void init()
    {
        m_file = m_dir.filePath(QStringLiteral("Ranking.dat"));
        QFile::remove(m_file);
    }

    // An empty ranking takes any time at 1; a full one only a strictly better time, which moves
    // the others down and drops the tenth.
    void insercao()
    {
        QCOMPARE(Ranking::Posicao(QStringLiteral("00:03:10"), 1, m_file), 1);
        for (int i = 1; i <= 10; ++i) {
            const QString t = QStringLiteral("00:%1:00").arg(i * 5, 2, 10, QLatin1Char('0'));
            const int p = Ranking::Posicao(t, 2, m_file);
            QCOMPARE(p, i);
            QVERIFY(Ranking::GravaRecord(QStringLiteral("Jogador %1").arg(i), t, 2, p, m_file));
        }
        QCOMPARE(Ranking::Posicao(QStringLiteral("00:50:00"), 2, m_file), 0); // equal to the tenth
        QCOMPARE(Ranking::Posicao(QStringLiteral("00:51:00"), 2, m_file), 0);
        const int p = Ranking::Posicao(QStringLiteral("00:12:00"), 2, m_file);
        QCOMPARE(p, 3);
        QVERIFY(Ranking::GravaRecord(QStringLiteral("Ana"), QStringLiteral("00:12:00"), 2, p, m_file));
        QCOMPARE(Ranking::LeNomeRecord(2, 3, m_file), QStringLiteral("Ana"));
        QCOMPARE(Ranking::LeNomeRecord(2, 4, m_file), QStringLiteral("Jogador 3"));
        QCOMPARE(Ranking::LeTempoRecord(2, 10, m_file), QStringLiteral("00:45:00"));
        QCOMPARE(Ranking::LeNomeRecord(2, 10, m_file), QStringLiteral("Jogador 9"));
        // The other levels are untouched.
        QCOMPARE(Ranking::LeTempoRecord(1, 1, m_file), QStringLiteral("99:99:99"));
        QCOMPARE(Ranking::LeNomeRecord(3, 1, m_file), QString());
    }

    // Whatever the file held, a write keeps every other line and section, and a time that is not
    // one reads as the slowest.
    void arquivoEstranho()
    {
        TestSupport::writeFile(m_file, Cp1252::encode(QStringLiteral(
            "lixo sem seção\r\n[Nivel1]\r\nN1=Maria\r\nP1=00:02:00\r\nN2=Zé\r\nP2=duas horas\r\n[Outra]\r\nchave=valor\r\n"
            "[Nivel3]\r\nN1=Paulo\r\nP1=00:09:09\r\n")));
        QCOMPARE(Ranking::LeTempoRecord(1, 2, m_file), QStringLiteral("99:99:99"));
        QCOMPARE(Ranking::Posicao(QStringLiteral("00:05:00"), 1, m_file), 2);
        QVERIFY(Ranking::GravaRecord(QStringLiteral("João"), QStringLiteral("00:05:00"), 1, 2, m_file));
        const QString text = Cp1252::decode(TestSupport::readFile(m_file));
        QVERIFY(text.startsWith(QStringLiteral("lixo sem seção\r\n[Nivel1]\r\nN1=Maria\r\nP1=00:02:00\r\nN2=João\r\nP2=00:05:00\r\nN3=Zé\r\n")));
        QVERIFY(text.contains(QStringLiteral("[Outra]\r\nchave=valor\r\n")));
        QCOMPARE(Ranking::LeNomeRecord(3, 1, m_file), QStringLiteral("Paulo"));
        QCOMPARE(text.count(QStringLiteral("[Nivel1]")), 1);
    }

    void limpaNome_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("trimmed") << "  Ana  " << "Ana";
        QTest::newRow("control characters out") << "An\na\t" << "Ana";
        QTest::newRow("outside Windows-1252") << "João ✝" << "João";
        QTest::newRow("blank") << "   " << "";
        QTest::newRow("forty at most") << QString(50, u'x') << QString(40, u'x');
    }
    void limpaNome()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(Ranking::LimpaNome(typed), stored);
    }

    // A ranking that cannot be written says so and changes nothing.
    void falhaAoGravar()
    {
        QDir().mkpath(m_file); // a folder where the file should be
        QString why;
        QVERIFY(!Ranking::GravaRecord(QStringLiteral("Ana"), QStringLiteral("00:01:00"), 1, 1, m_file, &why));
        QVERIFY(!why.isEmpty());
        QDir(m_file).removeRecursively();
    }

    // The program's own file lives in the user's data folder, made on the first write.
    void pastaDoUsuario()
    {
        QVERIFY(Ranking::Arquivo().endsWith(QStringLiteral("/Sarvinel/Ranking.dat")));
        QVERIFY(!Ranking::Arquivo().startsWith(PastaPrograma::Caminho() + u'/') || PastaPrograma::Caminho().isEmpty());
        QVERIFY(Ranking::GravaRecord(QStringLiteral("Ana"), QStringLiteral("00:01:00"), 1, 1));
        QCOMPARE(Ranking::LeNomeRecord(1, 1), QStringLiteral("Ana"));
    }
};

QTEST_GUILESS_MAIN(TestRanking)
#include "tst_ranking.moc"
