// Sarvinel tests — the local web site: its addresses answer as the program expects, and each
// fault really happens on the wire.
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "SiteLocal.h"
#include "common/Globais.h"
#include "scripture/FrmBib.h"
#include "support/TestSupport.h"

namespace {

// What a raw client saw: each read as it came, and whether the server closed.
struct Troca {
    // Holds one entry for each time troca() drained the socket, so the number and edges of the
    // entries depend on timing. TCP may merge neighbouring writes, which is why the fault checks
    // ask for a minimum number of reads instead of an exact one.
    QList<QByteArray> leituras;
    QByteArray tudo;
    // Set only by the disconnected signal. It stays false when troca() gave up on its time or its
    // byte limit, which is how the silent, stalled and endless answers are told from finished
    // ones.
    bool fechou = false;
    // UnknownSocketError here means that no error was recorded. An ordinary close by the server is
    // not stored, since troca() filters RemoteHostClosedError out.
    QAbstractSocket::SocketError erro = QAbstractSocket::UnknownSocketError;

    // Cuts right after the blank line, so the separator belongs to the header block. For "HTTP/1.1
    // 200 OK\r\n\r\nabc" the separator is at 15, so this returns 19 bytes and corpo() starts at
    // offset 19 with "abc". An empty answer gives an empty block and an empty body.
    QByteArray cabecalhos() const { return tudo.left(tudo.indexOf("\r\n\r\n") + 4); }
    QByteArray corpo() const { return tudo.mid(tudo.indexOf("\r\n\r\n") + 4); }
    // Finds a header by name without regard to case and returns the first match. Splitting at '\n'
    // leaves a '\r' on each line, which trimmed() removes with the space after the colon. The
    // colon is part of the comparison, so "Content" does not match "Content-Length". An absent
    // header and one with no value both come back empty.
    QByteArray campo(const QByteArray &nome) const
    {
        const QList<QByteArray> linhas = cabecalhos().split('\n');
        for (const QByteArray &linha : linhas) {
            if (linha.toLower().startsWith(nome.toLower() + ':'))
                return linha.mid(nome.size() + 1).trimmed();
        }
        return {};
    }
};

// Builds the body that /bytes/N is expected to serve: the byte at offset p is p % 251. Because 251
// shares no factor with 1024, a block lost or repeated at a power-of-two boundary shifts the
// pattern and shows up. Sequencia(990, 10) runs from 237 to 246, as 990 - 3 * 251 = 237.
QByteArray Sequencia(qint64 inicio, qint64 n)
{
    // The memory may start uninitialized because the loop below writes each of the n bytes.
    QByteArray bytes(n, Qt::Uninitialized);
    for (qint64 i = 0; i < n; ++i)
        bytes[i] = char((inicio + i) % 251);
    return bytes;
}

// Puts the target into the request line untouched, so dots and percent escapes reach the site
// exactly as the table spells them. It sends no Connection header, so a close seen by troca() is
// the site's own decision.
QByteArray Get(const QByteArray &alvo)
{
    return "GET " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

} // namespace

// Each test, and each row of a table, gets a site of its own from init(), so faults, request lists
// and counters start fresh. The folder of served files is shared by the whole run and written once
// in initTestCase(); tests must leave it unchanged.
class TestSite : public QObject
{
    Q_OBJECT
    QTemporaryDir m_raiz;
    // Null outside init() to cleanup(). The _data functions run before init(), so they must not
    // use it.
    std::unique_ptr<SiteLocal> m_site;
    // Used by obtem() only. Tests that need the exact bytes on the wire, or the reads one by one,
    // go through troca() instead.
    QNetworkAccessManager m_rede;

    // Sends a raw request and collects the answer until the server closes, \a esperaMs pass or
    // \a limite bytes arrived.
    Troca troca(const QByteArray &pedido, int esperaMs = 5000, qint64 limite = -1)
    {
        // Everything the handlers capture by reference lives in this function, which does not
        // return before the loop ends. The handlers are connected before connectToHost(), so no
        // signal can be missed.
        Troca t;
        QTcpSocket socket;
        // The site answers from this same process, so both ends need a running event loop; a
        // blocking wait on the socket would keep the site from replying. Being declared last, the
        // loop is destroyed first, and the handlers that have it as context go with it. Closing a
        // still open socket on the way out therefore cannot set fechou.
        QEventLoop laco;
        connect(&socket, &QTcpSocket::connected, &socket, [&] { socket.write(pedido); });
        connect(&socket, &QTcpSocket::readyRead, &socket, [&] {
            const QByteArray b = socket.readAll();
            t.leituras.append(b);
            t.tudo += b;
            // Tested after the append, so the collected answer may be somewhat longer than limite.
            // A negative limit switches the test off.
            if (limite >= 0 && t.tudo.size() >= limite)
                laco.quit();
        });
        connect(&socket, &QTcpSocket::disconnected, &laco, [&] {
            t.fechou = true;
            laco.quit();
        });
        // When the server closes, Qt reports RemoteHostClosedError and then emits disconnected, so
        // that error is left to the handler above. Others, such as a refused connection, may never
        // be followed by disconnected and have to end the loop here.
        connect(&socket, &QTcpSocket::errorOccurred, &laco, [&](QAbstractSocket::SocketError e) {
            if (e != QAbstractSocket::RemoteHostClosedError) {
                t.erro = e;
                laco.quit();
            }
        });
        // The loop is the timer's context, so a shot still pending when the function returns is
        // dropped instead of reaching a dead object.
        QTimer::singleShot(esperaMs, &laco, &QEventLoop::quit);
        socket.connectToHost(QHostAddress::LocalHost, m_site->Porta());
        laco.exec();
        // Picks up bytes that are in the socket's buffer but were not yet announced when the loop
        // ended. They count as one more read.
        if (socket.bytesAvailable() > 0) {
            t.leituras.append(socket.readAll());
            t.tudo += t.leituras.last();
        }
        return t;
    }

    // The defaults are what obtem() returns when the request did not finish in time: status 0,
    // which no row expects.
    struct Obtido {
        int status = 0;
        QByteArray tipo;
        QByteArray faixa;
        QByteArray corpo;
    };
    // Fetches an address through Qt's HTTP client, for tests that care about status, type and body
    // and not about the raw bytes. The optional range goes out as a Range header.
    Obtido obtem(const QString &alvo, const QByteArray &range = {})
    {
        QNetworkRequest pedido(QUrl(m_site->Base() + alvo));
        if (!range.isEmpty())
            pedido.setRawHeader("Range", range);
        // The caller owns the reply that get() returns. The pointer deletes it on each way out,
        // including the timeout.
        std::unique_ptr<QNetworkReply> resposta(m_rede.get(pedido));
        // Runs the event loop while waiting, which the site needs in order to answer. Ten seconds
        // is also the time a chapter read aloud has to be made in, since capituloLidoEmVozAlta()
        // fetches it through here.
        if (!QTest::qWaitFor([&] { return resposta->isFinished(); }, 10000))
            return {};
        // The values must stand in the order of Obtido's fields, since this is aggregate
        // initialization. Error answers such as 404 are filled in the same way.
        return {resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                resposta->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                resposta->rawHeader("Content-Range"), resposta->readAll()};
    }
    // Fills in the placeholders of the tables. The port is known only after init() has started a
    // site, and the _data functions run before that, so they write {BASE} and {PORTA}. The text is
    // taken by value because replace() edits it in place.
    QByteArray comBase(QByteArray texto) const
    {
        return texto.replace("{BASE}", m_site->Base().toUtf8()).replace("{PORTA}", QByteArray::number(m_site->Porta()));
    }

private Q_SLOTS:
    // Writes the files that the site serves. rotas_data() repeats their contents as expected
    // bodies, so a change here needs the same change there.
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        QVERIFY(m_raiz.isValid());
        const QString r = m_raiz.path();
        // The "[Lista]" marker also serves caminhosRecusados(): if it turns up in an answer to a
        // refused path, the list was handed out.
        TestSupport::writeFile(r + QStringLiteral("/lista.txt"),
                               QStringLiteral("[Lista]\nhttps://www.youtube.com/hashtag/criacao=A criação\n").toUtf8());
        TestSupport::writeFile(r + QStringLiteral("/html/suporte_biblia.html"), "<p>suporte</p>");
        TestSupport::writeFile(r + QStringLiteral("/html/faleconosco.html"), "<p>fale</p>");
        TestSupport::writeFile(r + QStringLiteral("/html/download.html"), "<p>baixar</p>");
        // The only chapter with a recording. Other valid chapters without one fall back to
        // aviso.mp3, which is how the tables tell the two cases apart.
        TestSupport::writeFile(r + QStringLiteral("/audio/gen_01.mp3"), "mp3 de Gênesis 1");
        TestSupport::writeFile(r + QStringLiteral("/audio/aviso.mp3"), "mp3 do aviso");
        // Without this a proxy configured for the machine or the process could take the requests
        // meant for the local site.
        m_rede.setProxy(QNetworkProxy::NoProxy);
    }
    // Runs before each row of a table. The root is set before the start, so the site has its files
    // from the first request on.
    void init()
    {
        m_site = std::make_unique<SiteLocal>();
        m_site->DefineRaiz(m_raiz.path());
        QVERIFY(m_site->Inicia());
    }
    // Destroys the site after each row, so the next init() starts with no connection or fault left
    // over.
    void cleanup() { m_site.reset(); }

    // Rows with an empty esperado and exato false check only status and type, because a body
    // contains the empty text whatever it holds. The refusals use this, so the wording of the
    // error page is free.
    void rotas_data()
    {
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QByteArray>("esperado");
        QTest::addColumn<bool>("exato"); // else the body contains esperado

        const QByteArray html = "text/html; charset=utf-8";
        const QByteArray texto = "text/plain; charset=utf-8";
        // No installer was set for this row, so this is the site's built-in one.
        QTest::newRow("installer") << "/instalador/Atualizar_Sarvinel.deb" << 200
                                   << QByteArray("application/vnd.debian.binary-package")
                                   << QByteArray("instalador de teste do Sarvinel\n") << true;
        // The file parameter carries the book's folder, but the page plays from the flat
        // /audio/mp3/ folder: genesis/gen_01.mp3 becomes /audio/mp3/gen_01.mp3.
        QTest::newRow("player page") << "/audio/audio.php?file=genesis/gen_01.mp3&vs=1" << 200 << html
                                     << QByteArray("<audio id=\"player\" autoplay controls src=\"/audio/mp3/gen_01.mp3\">")
                                     << false;
        QTest::newRow("player page title") << "/audio/audio.php?file=psalms/psa_117.mp3&vs=1" << 200 << html
                                           << QStringLiteral("Salmos, capítulo 117").toUtf8() << false;
        QTest::newRow("player page link to open") << "/audio/audio.php?file=jude/jude_01.mp3&vs=1" << 200 << html
                                                  << QByteArray("<a id=\"https://") << false;
        // Genesis has 50 chapters, so 51 is the first number that must be refused.
        QTest::newRow("player page of no chapter") << "/audio/audio.php?file=genesis/gen_51.mp3&vs=1" << 404
                                                   << html << QByteArray() << false;
        QTest::newRow("chapter file") << "/audio/mp3/gen_01.mp3" << 200 << QByteArray("audio/mpeg")
                                      << QStringLiteral("mp3 de Gênesis 1").toUtf8() << true;
        // A chapter that exists but has no recording is answered with 200 and the spoken notice,
        // not with an error. A 404 is kept for chapters that do not exist.
        QTest::newRow("other chapter: the notice") << "/audio/mp3/psa_119.mp3" << 200 << QByteArray("audio/mpeg")
                                                   << QByteArray("mp3 do aviso") << true;
        QTest::newRow("three-digit chapter") << "/audio/mp3/psa_150.mp3" << 200 << QByteArray("audio/mpeg")
                                             << QByteArray("mp3 do aviso") << true;
        QTest::newRow("archive tree") << "/arquivo/genesis/gen_01.mp3" << 200 << QByteArray("audio/mpeg")
                                      << QStringLiteral("mp3 de Gênesis 1").toUtf8() << true;
        QTest::newRow("archive tree, last book") << "/arquivo/revelation/rev_22.mp3" << 200
                                                 << QByteArray("audio/mpeg") << QByteArray("mp3 do aviso") << true;
        // Psalm 23 exists, yet not under genesis: in the archive tree the folder has to belong to
        // the book of the file name.
        QTest::newRow("archive folder of another book") << "/arquivo/genesis/psa_23.mp3" << 404 << html
                                                        << QByteArray() << false;
        QTest::newRow("archive without folder") << "/arquivo/gen_01.mp3" << 404 << html << QByteArray() << false;
        QTest::newRow("chapter past the book") << "/audio/mp3/gen_51.mp3" << 404 << html << QByteArray() << false;
        // Jude has a single chapter, so the limit has to come from the book and not from a common
        // maximum.
        QTest::newRow("chapter past a short book") << "/audio/mp3/jude_02.mp3" << 404 << html << QByteArray() << false;
        QTest::newRow("chapter zero") << "/audio/mp3/rev_00.mp3" << 404 << html << QByteArray() << false;
        // Chapter numbers are padded to two digits, so gen_1 is not another spelling of gen_01.
        QTest::newRow("one-digit chapter") << "/audio/mp3/gen_1.mp3" << 404 << html << QByteArray() << false;
        QTest::newRow("unknown prefix") << "/audio/mp3/xyz_01.mp3" << 404 << html << QByteArray() << false;
        QTest::newRow("video list") << "/lista.php?prog=Sarvinel&versao=3.8.3" << 200 << texto
                                    << QStringLiteral("[Lista]\nhttps://www.youtube.com/hashtag/criacao=A criação\n").toUtf8()
                                    << true;
        QTest::newRow("support page") << "/html/suporte_biblia.html" << 200 << html << QByteArray("<p>suporte</p>") << true;
        QTest::newRow("contact page") << "/html/faleconosco.html" << 200 << html << QByteArray("<p>fale</p>") << true;
        QTest::newRow("download page") << "/html/download.php?prog=biblia" << 200 << html << QByteArray("<p>baixar</p>")
                                       << true;
        QTest::newRow("generated bytes") << "/bytes/1000" << 200 << QByteArray("application/octet-stream")
                                         << Sequencia(0, 1000) << true;
        // One more than 100 * 1024 * 1024 = 104857600, a size the site declines to generate.
        QTest::newRow("too many bytes") << "/bytes/104857601" << 404 << html << QByteArray() << false;
        QTest::newRow("path letter case") << "/Lista.php" << 404 << html << QByteArray() << false;
        QTest::newRow("unknown address") << "/index.html" << 404 << html << QByteArray() << false;
    }
    void rotas()
    {
        QFETCH(QString, alvo);
        QFETCH(int, status);
        QFETCH(QByteArray, tipo);
        QFETCH(QByteArray, esperado);
        QFETCH(bool, exato);
        const Obtido r = obtem(alvo);
        QCOMPARE(r.status, status);
        // Compares the whole header, so the charset is part of what is checked.
        QCOMPARE(r.tipo, tipo);
        if (exato)
            QCOMPARE(r.corpo, esperado);
        else
            QVERIFY2(r.corpo.contains(esperado), r.corpo.constData());
    }

    // A chapter the site has no recording of is read aloud by the program's own routine and
    // encoded on the first request, kept in the store, and served from there afterwards; a
    // chapter without text still gets the notice, and nothing is kept for it.
    void capituloLidoEmVozAlta()
    {
        // A new, empty folder: the recording found in it later can only have been made by this
        // test.
        QTemporaryDir armazem;
        // The text of one chapter as the program holds it, a heading line with book and chapter
        // and then the numbered verses. The form is a shared instance, so what is set here would
        // be seen by later tests and is emptied again at the end.
        FrmBib::instance().RichNovo.SetText(QStringLiteral(">III JOÃO [1]\r\n1 O ancião ao amado Gaio, a quem eu amo "
                                                           "na verdade.\r\n2 Amado, desejo que prosperes.\r\n>\r\n"));
        // With no Old Testament text, Psalm 119 below has nothing to read aloud and must get the
        // notice.
        FrmBib::instance().RichVelho.SetText(QString());
        m_site->DefineArmazem(armazem.path());
        const Obtido feito = obtem(QStringLiteral("/audio/mp3/3joh_01.mp3"));
        QCOMPARE(feito.status, 200);
        QCOMPARE(feito.tipo, QByteArray("audio/mpeg"));
        // The counter tells a recording made now from one taken out of the store. It must stay at
        // 1 through all the requests that follow.
        QCOMPARE(m_site->Geradas(), 1);
        // An MP3: an ID3 tag or a frame's sync bits at the start, and some seconds of it at 32 kbps.
        QVERIFY(feito.corpo.startsWith("ID3")
                || (uchar(feito.corpo.at(0)) == 0xFF && (uchar(feito.corpo.at(1)) & 0xE0) == 0xE0));
        // At 32 kbps a second takes 32000 / 8 = 4000 bytes, so this asks for more than four
        // seconds of sound.
        QVERIFY2(feito.corpo.size() > 4 * 4000, QByteArray::number(feito.corpo.size()).constData());
        const QString guardado = armazem.path() + QStringLiteral("/3joh_01.mp3");
        // What was sent and what was kept must be the same bytes, or the first and later listeners
        // would get different files.
        QCOMPARE(TestSupport::readFile(guardado), feito.corpo);

        // Again: from the store, not made anew, even through the archive's tree.
        QCOMPARE(obtem(QStringLiteral("/audio/mp3/3joh_01.mp3")).corpo, feito.corpo);
        // The archive address names the same chapter by another path, so it has to reach the same
        // stored file.
        QCOMPARE(obtem(QStringLiteral("/arquivo/3john/3joh_01.mp3")).corpo, feito.corpo);
        QCOMPARE(m_site->Geradas(), 1);

        // A recording the site has is served as it is; a chapter without text gets the notice.
        QCOMPARE(obtem(QStringLiteral("/audio/mp3/gen_01.mp3")).corpo, QStringLiteral("mp3 de Gênesis 1").toUtf8());
        QCOMPARE(obtem(QStringLiteral("/audio/mp3/psa_119.mp3")).corpo, QByteArray("mp3 do aviso"));
        QCOMPARE(m_site->Geradas(), 1);
        // A notice stored under the chapter's name would pass for its recording later, even once
        // the text is there.
        QVERIFY(!QFileInfo::exists(armazem.path() + QStringLiteral("/psa_119.mp3")));
        FrmBib::instance().RichNovo.SetText(QString());
    }

    // The update answer, and its sum is that of the installer actually served.
    void atualizacao_data()
    {
        // somaDada and soma together give three cases: not given, where the site computes the sum;
        // given but empty, where the field is left out of the answer; and given with text, which
        // is sent as it stands even if wrong.
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("obrigatoria");
        QTest::addColumn<QByteArray>("instalador");
        QTest::addColumn<bool>("somaDada");
        QTest::addColumn<QString>("soma");
        QTest::newRow("defaults") << QString() << false << QByteArray() << false << QString();
        QTest::newRow("required, other version and installer")
            << "9.9.9" << true << QByteArray("outro instalador") << false << QString();
        QTest::newRow("sum left out") << QString() << false << QByteArray() << true << QString();
        QTest::newRow("wrong sum") << QString() << false << QByteArray() << true << "abc";
    }
    void atualizacao()
    {
        QFETCH(QString, versao);
        QFETCH(bool, obrigatoria);
        QFETCH(QByteArray, instalador);
        QFETCH(bool, somaDada);
        QFETCH(QString, soma);
        // An empty version or installer in the table means that the site keeps its own default, so
        // nothing is set.
        if (!versao.isEmpty())
            m_site->DefineVersao(versao);
        m_site->DefineObrigatoria(obrigatoria);
        if (!instalador.isEmpty())
            m_site->DefineInstalador(instalador);
        if (somaDada)
            m_site->DefineSoma(soma);

        // The installer is fetched first and the expected sum computed from the bytes received.
        // This also covers the default installer, whose contents the test does not need to know.
        const QByteArray servido = obtem(QStringLiteral("/instalador/Atualizar_Sarvinel.deb")).corpo;
        if (!instalador.isEmpty())
            QCOMPARE(servido, instalador);
        // Builds the whole answer by hand. In the required row it reads !*!Sarvinel!*!9.9.9!*!,
        // the installer's address, !*!obrigatorio!*!, then 64 hex digits and a last !*!. The
        // fields are found by these separators, so their order and the closing one matter.
        QByteArray esperado = "!*!Sarvinel!*!" + (versao.isEmpty() ? Globais::VersaoPrograma : versao).toUtf8()
                              + comBase("!*!{BASE}/instalador/Atualizar_Sarvinel.deb!*!")
                              + (obrigatoria ? "obrigatorio" : "opcional") + "!*!";
        if (!somaDada)
            esperado += QCryptographicHash::hash(servido, QCryptographicHash::Sha256).toHex() + "!*!";
        else if (!soma.isEmpty())
            esperado += soma.toUtf8() + "!*!";
        QCOMPARE(obtem(QStringLiteral("/update.php?tradu=padrao&prog=Sarvinel")).corpo, esperado);
    }

    // The Acao parameter decides which of the two settings answers. Each row sets the one it is
    // about and gives 0 for the other.
    void acoes_data()
    {
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<int>("streaming");
        QTest::addColumn<int>("arquivo");
        QTest::addColumn<QByteArray>("esperado"); // empty: none of the program's markers

        const QString streaming = QStringLiteral("/audio/audio.php?file=genesis/gen_01.mp3&vs=1&Acao=pastastreaming");
        const QString novo = QStringLiteral("/audio/audio.php?vs=1&Acao=pastanew");
        using S = SiteLocal::Streaming;
        using A = SiteLocal::Arquivo;
        QTest::newRow("streaming folder") << streaming << int(S::Pasta) << 0 << QByteArray("Pasta::{BASE}/audio/mp3/");
        QTest::newRow("streaming disabled") << streaming << int(S::NaoHabilitado) << 0
                                            << QStringLiteral("Não Habilitado").toUtf8();
        QTest::newRow("streaming garbage") << streaming << int(S::Lixo) << 0 << QByteArray();
        QTest::newRow("archive of the site") << novo << 0 << int(A::PastaPropria) << QByteArray("Pasta::{BASE}/audio/mp3/");
        // The same site under another host name. The program treats such a folder as foreign and
        // asks it for the full archive path, as enderecoNaPasta() in tst_transferencia.cpp shows.
        QTest::newRow("archive elsewhere") << novo << 0 << int(A::PastaExterna)
                                           << QByteArray("Pasta::http://localhost:{PORTA}/arquivo/");
        QTest::newRow("archive message") << novo << 0 << int(A::Mensagem)
                                         << QStringLiteral("msg:Download temporariamente indisponível").toUtf8();
        QTest::newRow("archive garbage") << novo << 0 << int(A::Lixo) << QByteArray();
    }
    void acoes()
    {
        QFETCH(QString, alvo);
        QFETCH(int, streaming);
        QFETCH(int, arquivo);
        QFETCH(QByteArray, esperado);
        // The enum values travel through the table as int, which needs no metatype declaration,
        // and are cast back here.
        m_site->DefineStreaming(SiteLocal::Streaming(streaming));
        m_site->DefineArquivo(SiteLocal::Arquivo(arquivo));
        const Obtido r = obtem(alvo);
        QCOMPARE(r.status, 200);
        if (!esperado.isEmpty()) {
            QCOMPARE(r.corpo, comBase(esperado));
        } else {
            // Garbage has to be a real answer that merely lacks the markers; an empty body would
            // test a different case.
            QVERIFY(!r.corpo.isEmpty());
            for (const QByteArray &marca : {QByteArray("Pasta::"), QByteArray("msg:"), QStringLiteral("Não Habilitado").toUtf8()})
                QVERIFY2(!r.corpo.contains(marca), r.corpo.constData());
        }
    }

    // The program's own request: the whole address in the request line, HTTP/1.0, no Host.
    void pedidoDoPrograma()
    {
        // The full address stands where a bare path is usual, so the site has to strip scheme and
        // host before it looks up the path.
        const QByteArray linha = "GET " + m_site->Base().toUtf8() + "/update.php?tradu=padrao&prog=Sarvinel HTTP/1.0";
        const QByteArray pedido = linha + "\r\nUser-Agent: MSIE 5.0; Mozilla/5.0;\r\n\r\n";
        // Created before the request is sent, or the signal would be missed.
        QSignalSpy avisos(m_site.get(), &SiteLocal::Pedido);
        const Troca t = troca(pedido);
        QVERIFY(t.fechou);
        QVERIFY2(t.tudo.startsWith("HTTP/1.1 200 OK\r\n"), t.tudo.constData());
        QVERIFY(t.corpo().startsWith("!*!Sarvinel!*!"));
        QCOMPARE(t.campo("Content-Length").toLongLong(), t.corpo().size());
        // The list keeps the request line without its line end, while UltimoPedidoBruto() keeps
        // the full bytes up to and including the blank line.
        QCOMPARE(m_site->Pedidos(), QStringList{QString::fromUtf8(linha)});
        QCOMPARE(m_site->UltimoPedidoBruto(), pedido);
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.at(0).at(0).toString(), QString::fromUtf8(linha));
    }

    // Both ends of a range count, so 100-199 is 100 bytes. A leading minus counts from the end:
    // the last 5 of 1000 start at 995. An end past the body is cut to 999, which leaves 500 bytes
    // from 500. A start at 1000 is already past the last offset and gives 416.
    void faixas_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("middle") << QByteArray("bytes=100-199") << 206 << QByteArray("bytes 100-199/1000") << 100 << 100;
        QTest::newRow("to the end") << QByteArray("bytes=990-") << 206 << QByteArray("bytes 990-999/1000") << 990 << 10;
        QTest::newRow("whole, as players ask") << QByteArray("bytes=0-") << 206 << QByteArray("bytes 0-999/1000") << 0 << 1000;
        QTest::newRow("last bytes") << QByteArray("bytes=-5") << 206 << QByteArray("bytes 995-999/1000") << 995 << 5;
        QTest::newRow("end past the body") << QByteArray("bytes=500-5000") << 206 << QByteArray("bytes 500-999/1000") << 500 << 500;
        QTest::newRow("start past the body") << QByteArray("bytes=1000-") << 416 << QByteArray("bytes */1000") << 0 << 0;
    }
    void faixas()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(QByteArray, contentRange);
        QFETCH(int, inicio);
        QFETCH(int, tamanho);
        const Obtido r = obtem(QStringLiteral("/bytes/1000"), range);
        QCOMPARE(r.status, status);
        QCOMPARE(r.faixa, contentRange);
        // For a 416 only the status and Content-Range matter, so the body is not compared.
        if (status == 206)
            QCOMPARE(r.corpo, Sequencia(inicio, tamanho));
    }

    // HEAD, as a player asks before playing: the length of the whole, no body.
    void cabecaSemCorpo()
    {
        // Sent raw, because the test has to see that not one byte follows the header block before
        // the site closes.
        const Troca t = troca("HEAD /bytes/1000 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QVERIFY(t.fechou);
        QVERIFY(t.tudo.startsWith("HTTP/1.1 200 OK\r\n"));
        QCOMPARE(t.campo("Content-Length"), QByteArray("1000"));
        QVERIFY(t.corpo().isEmpty());
    }

    // Nothing outside the site, however the path is spelt (raw requests: a browser would
    // resolve the dots itself).
    void caminhosRecusados_data()
    {
        // Several targets would lead to something the site really serves if they were resolved, so
        // a lenient path check would answer 200 and give itself away.
        QTest::addColumn<QByteArray>("alvo");
        QTest::newRow("dots to a file of the site") << QByteArray("/html/../lista.php");
        QTest::newRow("dots out of the folder") << QByteArray("/audio/mp3/../../lista.txt");
        // %2e is an encoded dot. The check has to hold for the decoded path too, not only for the
        // text as sent.
        QTest::newRow("encoded dots") << QByteArray("/html/%2e%2e/lista.php");
        // Decoded, this is the valid archive address that rotas_data() expects to work, so the
        // refusal is about the encoded slash itself.
        QTest::newRow("encoded slash") << QByteArray("/arquivo/genesis%2Fgen_01.mp3");
        QTest::newRow("encoded backslash") << QByteArray("/audio/mp3/..%5Clista.txt");
        QTest::newRow("dots in an absolute address") << QByteArray("http://127.0.0.1/html/../lista.php");
        QTest::newRow("not a path") << QByteArray("lista.php");
    }
    void caminhosRecusados()
    {
        QFETCH(QByteArray, alvo);
        const Troca t = troca(Get(alvo));
        QVERIFY(t.fechou);
        // Either refusal will do: the test demands that nothing is served, not which error is
        // given.
        QVERIFY2(t.tudo.startsWith("HTTP/1.1 404 ") || t.tudo.startsWith("HTTP/1.1 400 "), t.tudo.constData());
        QVERIFY(!t.tudo.contains("[Lista]"));
    }

    // esperaMs has two meanings. For the silent and stalled rows it is how long the test watches
    // nothing more arrive, so it is short and always used up. For the others it is only an upper
    // bound, as the close or the byte limit ends the wait sooner.
    void falhas_data()
    {
        QTest::addColumn<int>("falha");
        QTest::addColumn<QByteArray>("alvo");
        QTest::addColumn<int>("esperaMs");
        using F = SiteLocal::Falha;
        QTest::newRow("closes") << int(F::Fecha) << QByteArray("/bytes/3000") << 5000;
        QTest::newRow("silent") << int(F::Silencio) << QByteArray("/bytes/3000") << 1000;
        QTest::newRow("drips") << int(F::Gotejamento) << QByteArray("/bytes/5000") << 10000;
        QTest::newRow("garbage") << int(F::Lixo) << QByteArray("/update.php?tradu=padrao&prog=Sarvinel") << 5000;
        QTest::newRow("truncates") << int(F::Trunca) << QByteArray("/bytes/3000") << 5000;
        QTest::newRow("no length") << int(F::SemTamanho) << QByteArray("/bytes/3000") << 5000;
        QTest::newRow("not found") << int(F::NaoEncontrado) << QByteArray("/lista.php?prog=Sarvinel") << 5000;
        QTest::newRow("split") << int(F::Dividido) << QByteArray("/bytes/3000") << 5000;
        QTest::newRow("stalls") << int(F::Para) << QByteArray("/bytes/3000") << 1500;
        QTest::newRow("one byte at a time") << int(F::GotaAGota) << QByteArray("/bytes/30") << 10000;
        QTest::newRow("endless") << int(F::SemFim) << QByteArray("/bytes/3000") << 10000;
        QTest::newRow("oversized") << int(F::Excesso) << QByteArray("/update.php?tradu=padrao&prog=Sarvinel") << 10000;
    }
    void falhas()
    {
        QFETCH(int, falha);
        QFETCH(QByteArray, alvo);
        QFETCH(int, esperaMs);
        // Faults are set by path, without the query: "/update.php?tradu=padrao&prog=Sarvinel" is
        // cut to "/update.php".
        const qsizetype interrogacao = alvo.indexOf('?');
        m_site->DefineFalha(QString::fromUtf8(interrogacao < 0 ? alvo : alvo.left(interrogacao)), SiteLocal::Falha(falha));
        // Twenty milliseconds between single bytes lets the 30-byte row finish in about 0.6
        // seconds, well inside its wait.
        m_site->DefineIntervaloDaGota(20);
        // An endless answer is read far past its body, then left.
        const qint64 limite = SiteLocal::Falha(falha) == SiteLocal::Falha::SemFim ? 2 * 1024 * 1024 : -1;
        const Troca t = troca(Get(alvo), esperaMs, limite);
        QCOMPARE(m_site->Pedidos().size(), 1); // the request was read in every case
        const QByteArray sequencia = Sequencia(0, 3000);
        // There is no default branch, so a compiler that checks enum switches can point out a
        // fault added later without a check.
        switch (SiteLocal::Falha(falha)) {
        case SiteLocal::Falha::Fecha:
            QVERIFY(t.fechou);
            QVERIFY(t.tudo.isEmpty());
            break;
        case SiteLocal::Falha::Silencio:
            QVERIFY(!t.fechou);
            QVERIFY(t.tudo.isEmpty());
            break;
        // A slow answer that is nevertheless complete. Only a minimum of reads is asked for, since
        // the system may merge pieces.
        case SiteLocal::Falha::Gotejamento:
            QVERIFY(t.fechou);
            QCOMPARE(t.corpo(), Sequencia(0, 5000));
            QVERIFY2(t.leituras.size() >= 5, QByteArray::number(t.leituras.size()).constData());
            break;
        case SiteLocal::Falha::Lixo:
            QVERIFY(t.fechou);
            QVERIFY(t.tudo.startsWith("HTTP/1.1 200 OK\r\n"));
            QVERIFY(t.tudo.size() > 1000);
            QVERIFY(!t.tudo.contains("!*!"));
            break;
        // The header still announces 3000 bytes, so a client can notice the cut only by comparing
        // that with what came. The part that did arrive must be the true beginning.
        case SiteLocal::Falha::Trunca:
            QVERIFY(t.fechou);
            QCOMPARE(t.campo("Content-Length"), QByteArray("3000"));
            QVERIFY(t.corpo().size() < 3000);
            QVERIFY(sequencia.startsWith(t.corpo()));
            break;
        // campo() returns empty for an absent header and for one without a value, so the name
        // itself is searched for as well. Only the close marks the end of this body.
        case SiteLocal::Falha::SemTamanho:
            QVERIFY(t.fechou);
            QVERIFY(t.campo("Content-Length").isEmpty());
            QVERIFY(!t.cabecalhos().toLower().contains("content-length"));
            QCOMPARE(t.corpo(), sequencia);
            break;
        case SiteLocal::Falha::NaoEncontrado:
            QVERIFY(t.fechou);
            QVERIFY(t.tudo.startsWith("HTTP/1.1 404 "));
            QVERIFY(!t.tudo.contains("[Lista]"));
            break;
        case SiteLocal::Falha::Dividido:
            QVERIFY(t.fechou);
            QVERIFY(t.leituras.size() >= 2);
            QCOMPARE(t.leituras.first(), t.cabecalhos()); // the first read holds no body byte
            QCOMPARE(t.corpo(), sequencia);
            break;
        // The first 1000 bytes arrive, and then the connection stays open with nothing more to
        // read, which a client can detect only by its own clock.
        case SiteLocal::Falha::Para:
            QVERIFY(!t.fechou);
            QCOMPARE(t.campo("Content-Length"), QByteArray("3000"));
            QCOMPARE(t.corpo(), sequencia.left(1000));
            break;
        case SiteLocal::Falha::GotaAGota:
            QVERIFY(t.fechou);
            QCOMPARE(t.campo("Content-Length"), QByteArray("30"));
            QCOMPARE(t.leituras.first(), t.cabecalhos()); // the header block came whole, first
            QCOMPARE(t.corpo(), Sequencia(0, 30));
            // Twenty of the 30 possible reads are enough, which leaves room for bytes that arrive
            // together.
            QVERIFY2(t.leituras.size() >= 20, QByteArray::number(t.leituras.size()).constData());
            break;
        // troca() left at its 2 MiB limit, hence no close. The body repeats the 3000-byte block
        // from its start: offset 3000 holds 0 again, where a continued pattern would have 3000 %
        // 251 = 239. That is why two blocks are joined here.
        case SiteLocal::Falha::SemFim:
            QVERIFY(!t.fechou);
            QVERIFY(!t.cabecalhos().toLower().contains("content-length"));
            QVERIFY(t.corpo().size() > 1024 * 1024);
            QCOMPARE(t.corpo().left(6000), sequencia + sequencia);
            break;
        // The usual answer followed by spaces up to 1024 * 1024 = 1048576 bytes. It starts
        // correctly and keeps its announced length, so only its size is unusual.
        case SiteLocal::Falha::Excesso:
            QVERIFY(t.fechou);
            QCOMPARE(t.campo("Content-Length"), QByteArray("1048576"));
            QCOMPARE(t.corpo().size(), 1048576);
            QVERIFY(t.corpo().startsWith("!*!Sarvinel!*!"));
            QCOMPARE(t.corpo().right(100), QByteArray(100, ' '));
            break;
        // Guards the table: a row without a fault would otherwise pass with nothing checked.
        case SiteLocal::Falha::Nenhuma:
            QFAIL("no fault in the table");
        }
    }

    // The longest prefix wins, so one address can be spared from a fault of every address.
    void prefixoMaisLongo()
    {
        // The empty prefix matches every address. The longer "/bytes/" set next to Nenhuma then
        // exempts those addresses, which the two requests below confirm.
        m_site->DefineFalha(QString(), SiteLocal::Falha::Fecha);
        m_site->DefineFalha(QStringLiteral("/bytes/"), SiteLocal::Falha::Nenhuma);
        QVERIFY(troca(Get("/update.php")).tudo.isEmpty());
        QCOMPARE(troca(Get("/bytes/10")).corpo(), Sequencia(0, 10));
        m_site->LimpaFalhas();
        QVERIFY(troca(Get("/update.php")).corpo().startsWith("!*!Sarvinel!*!"));
    }

    void recusa()
    {
        // Noted before the refusal, because addresses already handed to the program contain the
        // port. The site has to come back on the same one or they would all go dead.
        const quint16 porta = m_site->Porta();
        m_site->Recusa(true);
        QCOMPARE(troca(Get("/bytes/10")).erro, QAbstractSocket::ConnectionRefusedError);
        m_site->Recusa(false);
        QCOMPARE(m_site->Porta(), porta);
        QCOMPARE(troca(Get("/bytes/10")).corpo(), Sequencia(0, 10));
    }

    // Over-long requests and clients that leave mid-answer do not stop the site.
    void robustez()
    {
        // The path alone is 9000 characters. The site has to answer 414 and close instead of
        // collecting an endless line.
        const Troca longo = troca("GET /" + QByteArray(9000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n");
        QVERIFY(longo.fechou);
        QVERIFY2(longo.tudo.startsWith("HTTP/1.1 414 "), longo.tudo.left(40).constData());

        // Covers a client lost during a fast answer and during a timed one, where the next piece
        // falls due after the socket has gone.
        for (const SiteLocal::Falha falha : {SiteLocal::Falha::Nenhuma, SiteLocal::Falha::Gotejamento}) {
            m_site->DefineFalha(QStringLiteral("/bytes/"), falha);
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, m_site->Porta());
            // Works without the site's event loop, as the operating system completes the
            // connection for a listening port. The request itself goes out while qWaitFor() runs
            // events.
            QVERIFY(socket->waitForConnected(5000));
            // Fifty million bytes, far more than has been taken when the first ones arrive, so the
            // site is still sending when the client disappears.
            socket->write(Get("/bytes/50000000"));
            QVERIFY(QTest::qWaitFor([&] { return socket->bytesAvailable() > 0; }, 5000));
            socket.reset(); // gone mid-answer
            // Gives the site time to notice the lost connection and to try its next write before
            // the following round.
            QTest::qWait(200);
        }
        m_site->LimpaFalhas();
        QCOMPARE(troca(Get("/bytes/10")).corpo(), Sequencia(0, 10));
    }
};

// Starts the tests with a QCoreApplication: the network needs its event loop, but no window system
// is required. The moc file is included because a class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestSite)
#include "tst_site.moc"
