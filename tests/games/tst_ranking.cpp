// Sarvinel tests — the word search's ranking: who gets in, in what order, and a file that stays
// whole whatever was in it.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "common/Cp1252.h"
#include "common/PastaPrograma.h"
#include "games/Ranking.h"
#include "support/NaoComum.h"
#include "support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Level 1's three entries, written under a section line as another program might write it.
QByteArray comNivel1(const QByteArray &header, bool levelTwoFirst)
{
    const QByteArray one = header + "\r\nN1=Maria\r\nP1=00:02:00\r\nN2=Paulo\r\nP2=00:04:00\r\nN3=Ana\r\nP3=00:06:00\r\n";
    const QByteArray two = "[Nivel2]\r\nN1=Rute\r\nP1=00:03:00\r\n";
    return levelTwoFirst ? two + one : one + two;
}

// Runs \a write as a user who may not read \a file: as root, in a child that gives up root
// (root reads anything); otherwise with the file's read permission taken away. The child's
// answer: 0 written, 1 refused.
int semPermissaoDeLer(const QString &file, const std::function<bool()> &write)
{
    // Writable, so that only the read can stop the save.
    QFile::setPermissions(file, QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    if (::geteuid() != 0)
        return write() ? 0 : 1;
    QFile::setPermissions(QFileInfo(file).absolutePath(), QFileDevice::Permissions(0x7777));
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            _exit(2);
        _exit(write() ? 0 : 1);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

Q_DECLARE_METATYPE(NaoComum::Tipo)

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

    // However the section line of a level is written, it is the one read and the one written:
    // saving another level keeps it whole, saving this one moves its entries down.
    void secaoComoOLeitorAVe_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("levelTwoFirst");
        QTest::newRow("blank before [, after level 2") << QByteArray(" [Nivel1]") << true;
        QTest::newRow("blank before [, first") << QByteArray(" [Nivel1]") << false;
        QTest::newRow("blanks inside [], after level 2") << QByteArray("[ Nivel1 ]") << true;
        QTest::newRow("blanks inside [], first") << QByteArray("[ Nivel1 ]") << false;
    }
    void secaoComoOLeitorAVe()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, levelTwoFirst);
        TestSupport::writeFile(m_file, comNivel1(header, levelTwoFirst));
        QCOMPARE(Ranking::LeNomeRecord(1, 2, m_file), QStringLiteral("Paulo"));
        // A level-2 record leaves level 1 as it was.
        QVERIFY(Ranking::GravaRecord(QStringLiteral("João"), QStringLiteral("00:01:00"), 2, 1, m_file));
        const QStringList names{QStringLiteral("Maria"), QStringLiteral("Paulo"), QStringLiteral("Ana")};
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(Ranking::LeNomeRecord(1, i, m_file), names[i - 1]);
        QCOMPARE(Ranking::LeNomeRecord(2, 1, m_file), QStringLiteral("João"));
        QCOMPARE(Ranking::LeNomeRecord(2, 2, m_file), QStringLiteral("Rute"));
        // A level-1 record goes in among them, in the same section.
        QVERIFY(Ranking::GravaRecord(QStringLiteral("Zé"), QStringLiteral("00:03:00"), 1, 2, m_file));
        const QStringList after{QStringLiteral("Maria"), QStringLiteral("Zé"), QStringLiteral("Paulo"), QStringLiteral("Ana")};
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(Ranking::LeNomeRecord(1, i, m_file), after[i - 1]);
        const QString text = Cp1252::decode(TestSupport::readFile(m_file));
        QCOMPARE(text.count(QStringLiteral("Nivel1"), Qt::CaseInsensitive), 1);
        QCOMPARE(text.count(QStringLiteral("[Nivel2]")), 1);
    }

    // A ranking that is there but cannot be read is never written over: the save says why and
    // the file keeps every entry.
    void arquivoIlegivel()
    {
        const QByteArray before = comNivel1("[Nivel1]", false);
        TestSupport::writeFile(m_file, before);
        const QString file = m_file;
        const int answer = semPermissaoDeLer(file, [file] {
            QString why;
            return Ranking::GravaRecord(QStringLiteral("Novo"), QStringLiteral("00:00:30"), 1, 1, file, &why) ||
                   why.isEmpty();
        });
        QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(answer, 1);
        QCOMPARE(TestSupport::readFile(m_file), before);
    }

    // A pipe, a device or a folder in the ranking's place: refused at once, left as it was.
    void naoEArquivoComum_data()
    {
        QTest::addColumn<NaoComum::Tipo>("tipo");
        QTest::newRow("named pipe") << NaoComum::Tipo::Pipe;
        QTest::newRow("device") << NaoComum::Tipo::Dispositivo;
    }
    void naoEArquivoComum()
    {
        QFETCH(NaoComum::Tipo, tipo);
        if (!NaoComum::Cria(tipo, m_file))
            QSKIP("this machine does not let the test make one");
        bool written = true;
        int position = -1;
        QString why;
        QVERIFY(NaoComum::SemBloquear(m_file, [&] {
            position = Ranking::Posicao(QStringLiteral("00:01:00"), 1, m_file);
            written = Ranking::GravaRecord(QStringLiteral("Ana"), QStringLiteral("00:01:00"), 1, 1, m_file, &why);
        }));
        QCOMPARE(position, 1); // read as empty
        QVERIFY(!written);
        QVERIFY2(why.contains(QStringLiteral("não é um arquivo comum")), qPrintable(why));
        QVERIFY(NaoComum::Continua(tipo, m_file));
        QFile::remove(m_file);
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
