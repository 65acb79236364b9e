// Sarvinel tests — the local site started the way systemd's socket unit starts it: the listening
// socket is already open when the program starts, as descriptor 3, and the site serves on it.
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket listening on 127.0.0.1 at a free port, as the socket unit opens it.
struct Escuta {
    int fd = -1;
    quint16 porta = 0;
    Escuta()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n) != 0) {
            fecha();
            return;
        }
        porta = ntohs(a.sin_port);
    }
    ~Escuta() { fecha(); }
    void fecha()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

QByteArray Busca(quint16 porta, const QByteArray &alvo)
{
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), porta);
    if (!s.waitForConnected(5000))
        return {};
    s.write("GET " + alvo + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray tudo;
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(10000))
        tudo += s.readAll();
    return tudo + s.readAll();
}

} // namespace

class TestAtivacao : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The socket is the site's only when LISTEN_PID names the site's own process: --porta gives
    // the very port the inherited socket holds, so a site that tried to open it itself fails.
    void siteServesTheInheritedSocket_data()
    {
        QTest::addColumn<QString>("listenPid");
        QTest::addColumn<bool>("serve");
        QTest::newRow("for the site") << "$$" << true;
        QTest::newRow("for another process") << "1" << false;
    }
    void siteServesTheInheritedSocket()
    {
        QFETCH(QString, listenPid);
        QFETCH(bool, serve);
        Escuta escuta;
        QVERIFY2(escuta.fd >= 0, "no listening socket on 127.0.0.1");

        QProcess site;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LISTEN_FDS"), QStringLiteral("1"));
        site.setProcessEnvironment(env);
        const int fd = escuta.fd;
        // In the child, before the site starts: the socket becomes descriptor 3 (dup2 leaves it
        // open across exec), and the shell gives its own process number to the site it becomes.
        site.setChildProcessModifier([fd] {
            if (fd == 3)
                ::fcntl(3, F_SETFD, 0);
            else
                ::dup2(fd, 3);
        });
        site.start(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), QStringLiteral("LISTEN_PID=%1 exec \"$0\" \"$@\"").arg(listenPid),
                    QStringLiteral(SITE_PROGRAMA), QStringLiteral("--porta"), QString::number(escuta.porta)});
        QVERIFY(site.waitForStarted(5000));

        if (serve) {
            // The first connection may come before the site runs: the socket holds it until then.
            const QByteArray resposta = Busca(escuta.porta, "/html/suporte_biblia.html");
            escuta.fecha();
            QVERIFY2(resposta.startsWith("HTTP/1.") && resposta.contains(" 200 "), resposta.left(200).constData());
            QFile pagina(QStringLiteral(SITE_FONTE "/html/suporte_biblia.html"));
            QVERIFY(pagina.open(QIODevice::ReadOnly));
            QCOMPARE(resposta.mid(resposta.indexOf("\r\n\r\n") + 4), pagina.readAll());
            QVERIFY(Busca(escuta.porta, "/lista.php?prog=Sarvinel").contains("[Lista]"));
            QCOMPARE(site.state(), QProcess::Running);
            site.kill();
            site.waitForFinished(5000);
        } else {
            QVERIFY(site.waitForFinished(10000));
            QCOMPARE(site.exitCode(), 1);
            QVERIFY2(site.readAllStandardError().contains("Não foi possível abrir a porta"), "the site did not try its own port");
        }
    }
};

QTEST_GUILESS_MAIN(TestAtivacao)
#include "tst_ativacao.moc"
