// Sarvinel tests — a write that cannot finish (full disk, file size limit) never empties or
// cuts the file it was replacing, and is reported as failed.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/Gravacao.h"
#include "common/Ini.h"
#include "reader/MarcaTexto.h"
#include "reader/Notas.h"
#include "shell/Pastas.h"
#include "shell/StyledText.h"
#include "support/TestSupport.h"

namespace {

enum class Escritor { Arquivo, EmPartes, Ini, Nota, Marca };

// Runs one write of \a escritor over \a file; true when it reported success.
bool escreve(Escritor escritor, const QString &file)
{
    switch (escritor) {
    case Escritor::Arquivo:
        return GravaArquivo(file, QByteArray(6000, 'x'));
    case Escritor::EmPartes: { // a download: many small pieces
        GravacaoEmPartes out(file);
        if (!out.Abre())
            return false;
        for (int i = 0; i < 60; ++i)
            out.Escreve(QByteArray(100, 'p').constData(), 100);
        return out.Conclui();
    }
    case Escritor::Ini:
        return GravaIni(QStringLiteral("GÊNESIS"), QStringLiteral("2"), QString(6000, u'7'), file);
    case Escritor::Nota: {
        StyledText note;
        note.SetText(QString(6000, u'n'));
        return Notas::Salva(note, true, QStringLiteral("GÊNESIS 3")) == Notas::Resultado::Salva;
    }
    case Escritor::Marca:
        return MarcaTexto::GravaMarcaTexto(file, QStringLiteral("SALMOS"), 119, QStringLiteral("176")) !=
               MarcaTexto::Resultado::Falhou;
    }
    return false;
}

// The same write in a child process whose files may not grow past \a limit bytes, as a full
// disk would stop them. The child's exit status: 0 written, 1 refused.
int escreveComLimite(Escritor escritor, const QString &file, rlim_t limit)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
        _exit(escreve(escritor, file) ? 0 : 1);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

Q_DECLARE_METATYPE(Escritor)

class TestGravacao : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }

    void refusedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<Escritor>("escritor");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("limit");
        QString verses = QStringLiteral(",");
        for (int v = 1; v <= 175; ++v)
            verses += QString::number(v) + u',';
        const QByteArray marks = TestSupport::cp1252(QStringLiteral("[SALMOS]\r\n119=") + verses + QStringLiteral("\r\n"));
        const QByteArray ini = TestSupport::cp1252(QStringLiteral("[GÊNESIS]\r\n1=,3,16,1,\r\n[ÊXODO]\r\n20=,3,\r\n"));
        QTest::newRow("plain file") << Escritor::Arquivo << m_dir.filePath(QStringLiteral("dados.txt")) << QByteArray("antigo\r\n") << 4096;
        QTest::newRow("file in pieces") << Escritor::EmPartes << m_dir.filePath(QStringLiteral("rev_22.mp3"))
                                        << QByteArray("audio antigo") << 4096;
        QTest::newRow("settings through the INI writer") << Escritor::Ini << m_dir.filePath(QStringLiteral("config.ini")) << ini << 4096;
        QTest::newRow("note") << Escritor::Nota << Notas::NomeNota(QStringLiteral("GÊNESIS 3"))
                              << QByteArray("{\\rtf1\\ansi A serpente e a mulher.\\par}") << 4096;
        // One more verse on a long list: four bytes past the limit.
        QTest::newRow("highlights") << Escritor::Marca << m_dir.filePath(QStringLiteral("MarcaTexto.ini")) << marks
                                    << int(marks.size() + 2);
    }
    void refusedWriteKeepsTheOldFile()
    {
        QFETCH(Escritor, escritor);
        QFETCH(QString, file);
        QFETCH(QByteArray, old);
        QFETCH(int, limit);
        TestSupport::writeFile(file, old);
        // Small writes are the dangerous ones: they sit in a buffer until the file is closed.
        QCOMPARE(escreveComLimite(escritor, file, rlim_t(limit)), 1);
        QCOMPARE(TestSupport::readFile(file), old);
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("*.rtf.*"), QStringLiteral("*.ini.*"), QStringLiteral("*.mp3.*")},
                                                                 QDir::Files),
                 QStringList()); // no temporary file left behind
        // The same write with room enough goes through.
        QCOMPARE(escreveComLimite(escritor, file, 1 << 20), 0);
        QVERIFY(TestSupport::readFile(file).size() > limit);
    }

    // A real full disk: a small memory file system, nearly full. Needs the right to mount one.
    void fullFileSystemKeepsTheOldFile()
    {
        QTemporaryDir mount;
        QProcess p;
        p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                         QStringLiteral("size=256k"), QStringLiteral("tmpfs"), mount.path()});
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            QSKIP("no right to mount a small file system here");
        auto desmonta = qScopeGuard([&mount] { QProcess::execute(QStringLiteral("umount"), {mount.path()}); });
        const QString file = mount.filePath(QStringLiteral("MarcaTexto.ini"));
        const QByteArray old = TestSupport::cp1252(QStringLiteral("[GÊNESIS]\r\n1=,3,16,1,\r\n"));
        TestSupport::writeFile(file, old);
        {
            // Fill it up to the last few hundred bytes.
            QFile filler(mount.filePath(QStringLiteral("enche")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size()) {
            }
            filler.resize(filler.size() - 512);
        }
        QVERIFY(!GravaIni(QStringLiteral("GÊNESIS"), QStringLiteral("2"), QString(2000, u'7'), file));
        QCOMPARE(TestSupport::readFile(file), old);
        StyledText note;
        note.SetText(QString(3000, u'n'));
        QString error;
        QVERIFY(!note.SaveFile(file, true, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(TestSupport::readFile(file), old);
    }
};

QTEST_GUILESS_MAIN(TestGravacao)
#include "tst_gravacao.moc"
