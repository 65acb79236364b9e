// Sarvinel tests — the transfers and the online models against the program's local site.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "SiteDeTeste.h"
#include "common/Globais.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "online/Atualizacao.h"
#include "online/Audio.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "online/Videos.h"
#include "shell/Editor.h"
#include "scripture/BookTable.h"
#include "support/TestSupport.h"

using Falha = SiteLocal::Falha;
// Lets the fault travel through addColumn and QFETCH as a value of its own type. The macro
// specializes a Qt template and therefore has to stand outside any class or namespace.
Q_DECLARE_METATYPE(SiteLocal::Falha)

class TstTransferencia : public QObject
{
    Q_OBJECT

private:
    // One site serves the whole class and keeps its port. Tests set faults, versions and refusal
    // without undoing them, and rely on the Reinicia call in init() to clear that before the next
    // row.
    SiteLocal m_site;
    QString endereco(const QString &path) const { return m_site.Base() + path; }
    // Destinations lie in one folder below the home directory, which init() removes, so a file
    // found there was put there by the current row.
    QString destino(const QString &name) const { return QDir::homePath() + QStringLiteral("/baixados/") + name; }
    QStringList pedidosDeAudio() const
    {
        QStringList out;
        for (const QString &line : m_site.Pedidos())
            if (line.contains(QLatin1String(".mp3")))
                out << line.section(u' ', 1, 1).section(u'/', -1);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(SiteDeTeste::Prepara(m_site));
    }

    // Runs before each row, so no row depends on what the one before it set or downloaded.
    void init()
    {
        SiteDeTeste::Reinicia(m_site);
        QDir(QDir::homePath() + QStringLiteral("/baixados")).removeRecursively();
    }

    // The bare request: exactly the request line and the caller's headers, nothing added.
    void pegaPaginaEnviaOPedidoNu()
    {
        const QString url = endereco(QStringLiteral("/update.php?tradu=padrao&prog=Sarvinel"));
        const QString body = Transferencia::PegaPagina(url, 5, Transferencia::CabecalhoPadrao);
        // Shows that the header block was cut off: the text starts with the first marker of the
        // body.
        QVERIFY(body.startsWith(QStringLiteral("!*!Sarvinel!*!") + Globais::VersaoPrograma));
        // Compares the complete request, so a Host, Connection or Accept header added by some
        // network layer would make this fail.
        QCOMPARE(m_site.UltimoPedidoBruto(),
                 (QStringLiteral("GET ") + url + QStringLiteral(" HTTP/1.0\r\nUser-Agent: MSIE 5.0; Mozilla/5.0;\r\n\r\n")).toLatin1());
    }

    // An empty inicio means that an empty text is expected, except in the "normal" row, which
    // pegaPagina() recognizes by its tag.
    void pegaPagina_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Falha>("falha");
        QTest::addColumn<QString>("inicio"); // what the body begins with; empty: no body
        QTest::newRow("normal") << "/lista.php?prog=Sarvinel&versao=3.8.3" << Falha::Nenhuma << "";
        // The header block and the body come in separate reads, so the end of the headers must not
        // be taken for the end of the answer.
        QTest::newRow("cabeçalho e corpo separados") << "/update.php?tradu=padrao&prog=Sarvinel" << Falha::Dividido
                                                     << "!*!Sarvinel!*!";
        QTest::newRow("fecha sem responder") << "/update.php" << Falha::Fecha << "";
        QTest::newRow("nunca responde") << "/update.php" << Falha::Silencio << "";
        // Part of the body does arrive here, but an incomplete answer is given back as nothing and
        // not as a fragment.
        QTest::newRow("para no meio") << "/bytes/300000" << Falha::Para << "";
        // The status is not judged at this level: the error page itself comes back, and the
        // callers have to look for their markers in it.
        QTest::newRow("404") << "/nada" << Falha::NaoEncontrado << "<";
    }
    void pegaPagina()
    {
        QFETCH(QString, path);
        QFETCH(Falha, falha);
        QFETCH(QString, inicio);
        // The empty prefix puts the fault on every address, whichever path the row uses.
        if (falha != Falha::Nenhuma)
            m_site.DefineFalha(QString(), falha);
        const QString body = Transferencia::PegaPagina(endereco(path), 15, Transferencia::CabecalhoPadrao);
        // The list is searched for its marker anywhere in the body, because the site sends a
        // banner before it.
        if (QTest::currentDataTag() == QLatin1String("normal"))
            QVERIFY(body.contains(QLatin1String("[Lista]")));
        else if (inicio.isEmpty())
            QCOMPARE(body, QString());
        else
            QVERIFY2(body.startsWith(inicio), qPrintable(body.left(80)));
    }

    // Addresses this function does not handle: one without "//", one that needs TLS and an empty
    // one. Each gives an empty text, and the site must have seen no request at all.
    void pegaPaginaSemRede_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("sem //") << "127.0.0.1/update.php";
        QTest::newRow("https") << "https://127.0.0.1/update.php";
        QTest::newRow("vazio") << "";
    }
    void pegaPaginaSemRede()
    {
        QFETCH(QString, url);
        QCOMPARE(Transferencia::PegaPagina(url, 3, Transferencia::CabecalhoPadrao), QString());
        QVERIFY(m_site.Pedidos().isEmpty());
    }

    void pegaPaginaRecusada()
    {
        // Stays set at the end of the test; the next init() has to make the site accept
        // connections again.
        m_site.Recusa(true);
        QElapsedTimer t;
        t.start();
        QCOMPARE(Transferencia::PegaPagina(endereco(QStringLiteral("/update.php")), 30, Transferencia::CabecalhoPadrao), QString());
        QVERIFY(t.elapsed() < 2000); // refused at once, not after the limit
    }

    // Only a complete answer of the announced size becomes the file; anything else leaves the
    // destination as it was.
    void download_data()
    {
        // The numbers are the results of DL::Download: 1 for a finished file and 3 for a failure.
        // The value 2, for a cancelled one, is covered by the tests further down.
        QTest::addColumn<QString>("path");
        QTest::addColumn<Falha>("falha");
        QTest::addColumn<int>("status");
        QTest::newRow("completo") << "/bytes/200000" << Falha::Nenhuma << 1;
        // Slow but never quiet: the limit has to measure the time without new bytes, not the whole
        // duration, or this row would fail.
        QTest::newRow("gotejando sem parar") << "/bytes/12000" << Falha::Gotejamento << 1;
        QTest::newRow("404") << "/bytes/200000" << Falha::NaoEncontrado << 3;
        QTest::newRow("truncado") << "/bytes/200000" << Falha::Trunca << 3;
        // Without an announced size a finished file cannot be told from a cut one, so the answer
        // is refused although all its bytes arrive.
        QTest::newRow("sem tamanho") << "/bytes/200000" << Falha::SemTamanho << 3;
        QTest::newRow("parado") << "/bytes/200000" << Falha::Para << 3;
        QTest::newRow("recusado") << "/bytes/200000" << Falha::Fecha << 3;
        QTest::newRow("lixo") << "/bytes/200000" << Falha::Lixo << 3;
    }
    void download()
    {
        QFETCH(QString, path);
        QFETCH(Falha, falha);
        QFETCH(int, status);
        m_site.DefineFalha(QStringLiteral("/bytes/"), falha);
        const QString file = destino(QStringLiteral("x.bin"));
        // A file is already in place, so the failure rows can show that it is left as it was.
        TestSupport::writeFile(file, "anterior");
        DL dl;
        QSignalSpy complete(&dl, &DL::DownloadComplete);
        QCOMPARE(int(dl.Download(endereco(path), file)), status);
        const QByteArray got = TestSupport::readFile(file);
        if (status == 1) {
            // The size is the last piece of the path: "/bytes/200000" gives 200000.
            const int n = path.section(u'/', -1).toInt();
            QCOMPARE(got.size(), n);
            // The site's byte at offset p is p % 251, so the last of 200000 must be 199999 % 251 =
            // 203. Checking the far end catches lost or repeated pieces that the size alone would
            // miss.
            QCOMPARE(uchar(got.at(n - 1)), uchar((n - 1) % 251));
            QCOMPARE(dl.Percentual(), 100);
            // Completion has to be announced exactly once, even though the data came in many
            // pieces.
            QCOMPARE(complete.size(), 1);
        } else {
            QCOMPARE(got, QByteArray("anterior"));
        }
        // No temporary file is left beside the destination.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("x.bin")});
    }

    void downloadSoDeEnderecosWeb_data()
    {
        // The first two rows name a file that normally exists on Linux, so a transfer that
        // accepted local paths could succeed and be noticed.
        QTest::addColumn<QString>("url");
        QTest::newRow("arquivo local") << "file:///etc/hostname";
        QTest::newRow("sem esquema") << "/etc/hostname";
        QTest::newRow("outro esquema") << "ftp://127.0.0.1/x";
    }
    void downloadSoDeEnderecosWeb()
    {
        QFETCH(QString, url);
        DL dl;
        QCOMPARE(int(dl.Download(url, destino(QStringLiteral("y")))), 3);
        QVERIFY(!QFile::exists(destino(QStringLiteral("y"))));
        // Fetching into a text follows the same rule as fetching into a file.
        QCOMPARE(dl.GetConteudo(url), QString());
    }

    void cancelarDevolve2()
    {
        m_site.DefineFalha(QStringLiteral("/bytes/"), Falha::Gotejamento);
        DL dl;
        // Cancels from inside the progress signal, that is, while Download() is still waiting
        // further up the call stack. Waiting for read > 0 makes sure the transfer has really
        // begun.
        connect(&dl, &DL::DownLoadProgress, &dl, [&dl](qint64 read) {
            if (read > 0)
                dl.CancelDownload(QStringLiteral("id"));
        });
        // The third argument is the identifier that CancelDownload() is called with above.
        QCOMPARE(int(dl.Download(endereco(QStringLiteral("/bytes/100000")), destino(QStringLiteral("c")),
                                 QStringLiteral("id"))),
                 2);
        // What had already arrived must not appear under the destination's name.
        QVERIFY(!QFile::exists(destino(QStringLiteral("c"))));
    }

    // The object goes away with its window while it waits: the wait ends, nothing crashes.
    void apagadoDuranteAEspera()
    {
        m_site.DefineFalha(QStringLiteral("/bytes/"), Falha::Gotejamento);
        // Allocated on the heap and never deleted here: the timer does that while Download() is
        // running. The pointer is dead by the time the call returns and must not be used again.
        auto *dl = new DL;
        // Fires inside the event loop in which Download() waits, so the object is destroyed
        // beneath its own member function. Download() can therefore touch no member after the wait
        // and has to return 2 from what it kept elsewhere.
        QTimer::singleShot(150, dl, [dl] { dl->deleteLater(); });
        QCOMPARE(int(dl->Download(endereco(QStringLiteral("/bytes/100000")), destino(QStringLiteral("d")))), 2);
        QVERIFY(!QFile::exists(destino(QStringLiteral("d"))));
    }

    // One real stall of the full eight seconds.
    void paradaDeOitoSegundos()
    {
        // The scale is a static setting of the transfers. A value of 1 makes their limits run in
        // real time, so this row really takes the eight seconds.
        Transferencia::DefineEscalaDeTempo(1);
        m_site.DefineFalha(QStringLiteral("/bytes/"), Falha::Para);
        DL dl;
        QElapsedTimer t;
        t.start();
        QCOMPARE(int(dl.Download(endereco(QStringLiteral("/bytes/90000")), destino(QStringLiteral("p")))), 3);
        // The lower bound leaves 100 ms for timer tolerance; the upper one shows that the stall
        // limit ended the wait and not some longer one.
        QVERIFY2(t.elapsed() >= 7900 && t.elapsed() < 12000, qPrintable(QString::number(t.elapsed())));
    }

    // The chain moves on only while the answer is unusable, and ends with the last one.
    void cadeia_data()
    {
        // pedidos is the number of requests the site should have logged: one if the first answer
        // is usable, three if each of the chain's attempts fails.
        QTest::addColumn<bool>("inutil");
        QTest::addColumn<int>("pedidos");
        QTest::newRow("primeira resposta") << false << 1;
        QTest::newRow("três tentativas") << true << 3;
    }
    void cadeia()
    {
        QFETCH(bool, inutil);
        QFETCH(int, pedidos);
        // An unusable answer of a known length: one that runs to the close is now and then
        // asked for twice by Qt's network layer, which would blur the count.
        if (inutil)
            m_site.DefineFalha(QStringLiteral("/update.php"), Falha::NaoEncontrado);
        DL dl;
        // The text returned is that of the last attempt, so with the fault set it is an answer
        // without the "!*!" marker.
        const QString answer = Atualizacao::Busca(5, &dl, QStringLiteral("1"));
        QCOMPARE(answer.contains(QLatin1String("!*!")), !inutil);
        QVERIFY2(m_site.Pedidos().size() == pedidos, qPrintable(m_site.Pedidos().join(QStringLiteral(" | "))));
        // The attempts differ in how they fetch, not in what they ask for: each must request the
        // same address.
        for (const QString &line : m_site.Pedidos())
            QVERIFY2(line.contains(QLatin1String("/update.php?tradu=padrao&prog=Sarvinel")), qPrintable(line));
    }

    // The answers no site should send, on every path of the chain and on the chain itself:
    // a drip of one byte a second, a fast answer without end, one far past any short answer,
    // one cut short of its announced length and one of random bytes. Each request ends, by
    // its limit at the latest, as a failure; only the random bytes come back (and are no
    // answer); nothing is left in the scratch folder but the scratch download itself.
    void respostasRuins_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<Falha>("falha");
        QTest::addColumn<QString>("esperado"); // "inteira", "lixo" or "" (the empty text)
        const QList<QPair<const char *, Falha>> falhas = {
            {"normal", Falha::Nenhuma},       {"gota a gota", Falha::GotaAGota}, {"sem fim", Falha::SemFim},
            {"excesso", Falha::Excesso},      {"truncada", Falha::Trunca},       {"lixo", Falha::Lixo},
        };
        // Four ways of fetching times six kinds of answer make 24 rows. The expected outcome
        // depends on the fault alone, which states that the four ways must agree.
        for (const char *caminho : {"PegaPagina", "GetConteudo", "BaixaParaTemp", "cadeia"})
            for (const auto &[nome, falha] : falhas)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(caminho), QString::fromUtf8(nome))))
                    << QString::fromLatin1(caminho) << falha
                    << (falha == Falha::Nenhuma ? "inteira" : falha == Falha::Lixo ? "lixo" : "");
    }
    void respostasRuins()
    {
        QFETCH(QString, caminho);
        QFETCH(Falha, falha);
        QFETCH(QString, esperado);
        // Set for the path only, so it also covers the address with its query that
        // Atualizacao::Pedido() returns.
        m_site.DefineFalha(QStringLiteral("/update.php"), falha);
        const QString url = Atualizacao::Pedido();
        QString answer;
        if (caminho == QLatin1String("PegaPagina")) {
            answer = Transferencia::PegaPagina(url, 30, Transferencia::CabecalhoPadrao);
        } else if (caminho == QLatin1String("GetConteudo")) {
            DL dl;
            answer = dl.GetConteudo(url);
            // Random bytes of the announced length are a complete transfer at this level and give
            // status 1; only the callers can tell that they mean nothing. Download() into a file
            // reports 3 for the same fault.
            QCOMPARE(int(dl.Status()), esperado == QLatin1String("") ? 3 : 1);
        } else if (caminho == QLatin1String("BaixaParaTemp")) {
            answer = Transferencia::BaixaParaTemp(url);
        } else {
            DL dl;
            answer = Atualizacao::Busca(5, &dl, QStringLiteral("1"));
        }
        // The beginning of a proper answer up to the "opcional" field. The installer's sum follows
        // it and is not compared here.
        const QString whole = QStringLiteral("!*!Sarvinel!*!") + Globais::VersaoPrograma + QStringLiteral("!*!")
                              + endereco(QStringLiteral("/instalador/Atualizar_Sarvinel.deb!*!opcional!*!"));
        if (esperado == QLatin1String("inteira")) {
            QVERIFY2(answer.startsWith(whole), qPrintable(answer));
        } else if (esperado == QLatin1String("lixo")) {
            QVERIFY(!answer.isEmpty());
            QVERIFY(!answer.contains(QLatin1String("!*!")));
        } else {
            QVERIFY2(answer.isEmpty(), qPrintable(answer.left(200)));
        }
        // Hidden files are listed too, so a temporary file with a leading dot would not go
        // unnoticed.
        const QStringList left = QDir(Editor::PastaTemp()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty() || left == QStringList{QStringLiteral("temp.dat")}, qPrintable(left.join(u' ')));
    }

    // A file is held to the size it announces, not to a short answer's limit; a drip ends at
    // the file's limit; the destination changes only for the whole file.
    void arquivoRuim_data()
    {
        // Complements download_data() with the harsher faults, on a body of only 300 bytes.
        QTest::addColumn<Falha>("falha");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tamanho"); // of the file got, when status is 1
        QTest::newRow("gota a gota") << Falha::GotaAGota << 3 << 0;
        QTest::newRow("sem fim") << Falha::SemFim << 3 << 0;
        // The site announces 1 MiB and really sends it. For a file that is a proper transfer,
        // although the same fault makes a short text answer fail.
        QTest::newRow("excesso") << Falha::Excesso << 1 << 1024 * 1024;
        QTest::newRow("truncada") << Falha::Trunca << 3 << 0;
        QTest::newRow("lixo") << Falha::Lixo << 3 << 0;
    }
    void arquivoRuim()
    {
        QFETCH(Falha, falha);
        QFETCH(int, status);
        QFETCH(int, tamanho);
        m_site.DefineFalha(QStringLiteral("/bytes/"), falha);
        const QString file = destino(QStringLiteral("x.bin"));
        TestSupport::writeFile(file, "anterior");
        DL dl;
        QCOMPARE(int(dl.Download(endereco(QStringLiteral("/bytes/300")), file)), status);
        const QByteArray got = TestSupport::readFile(file);
        if (status == 1) {
            QCOMPARE(got.size(), tamanho);
            // Offset 299 is the end of the 300 bytes asked for, with 299 - 251 = 48 as its value.
            // What follows in the oversized file is filling.
            QCOMPARE(uchar(got.at(299)), uchar(299 % 251));
        } else {
            QCOMPARE(got, QByteArray("anterior"));
        }
        // Also proves that a failed transfer removed its temporary file from the destination's
        // folder.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("x.bin")});
    }

    // The update check and the video list over the same answers: each ends with its own
    // message, and nothing the run already had is lost.
    void chamadoresComFalhas_data()
    {
        // Two callers times five faults. Both addresses get the fault, so each caller meets it
        // whichever one it asks for.
        QTest::addColumn<QString>("chamador");
        QTest::addColumn<Falha>("falha");
        const QList<QPair<const char *, Falha>> falhas = {
            {"gota a gota", Falha::GotaAGota}, {"sem fim", Falha::SemFim}, {"excesso", Falha::Excesso},
            {"truncada", Falha::Trunca},       {"lixo", Falha::Lixo},
        };
        for (const char *chamador : {"atualizacao", "videos"})
            for (const auto &[nome, falha] : falhas)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(chamador), QString::fromUtf8(nome))))
                    << QString::fromLatin1(chamador) << falha;
    }
    void chamadoresComFalhas()
    {
        QFETCH(QString, chamador);
        QFETCH(Falha, falha);
        // A version far ahead of the program's own: if a damaged answer were accepted, it would
        // show up as an offer and not as the connection message.
        m_site.DefineVersao(QStringLiteral("9.9.9"));
        m_site.DefineFalha(QStringLiteral("/update.php"), falha);
        m_site.DefineFalha(QStringLiteral("/lista.php"), falha);
        if (chamador == QLatin1String("atualizacao")) {
            // Set beforehand, so that the check after the query can show that a failed one does
            // not take it back.
            Atualizacao::JaVerificado = true;
            QCOMPARE(Atualizacao::ConsultaAtualizacao(), Atualizacao::SemConexao);
            QVERIFY(Atualizacao::JaVerificado);
            return;
        }
        // The list is kept for the whole run. Without clearing it, Obtem() could return an earlier
        // test's list and never ask the site.
        Videos::ListaGuardada().clear();
        QString list = QStringLiteral("anterior"), answer;
        QVERIFY(!Videos::Obtem(nullptr, &list, &answer));
        // A failure leaves the caller's list alone and stores nothing, so a later attempt asks
        // again.
        QCOMPARE(list, QStringLiteral("anterior"));
        QVERIFY(Videos::ListaGuardada().isEmpty());
        // Only the random bytes come back as text. The other faults end in an empty answer, and
        // the message below then closes without one.
        QCOMPARE(answer.isEmpty(), falha != Falha::Lixo);
        QVERIFY(Videos::MensagemDeFalha(answer).startsWith(
            QStringLiteral("Não foi possível acessar a lista de Vídeos. Verifique se está conectado a internet.\r\n\r\n"
                           "O retorno obtido foi: \r\n")));
    }

    // Fields have to be compared as numbers. As text, "3.10.0" would sort before "3.8.3", because
    // '1' comes before '8', and the update would never be offered.
    void versaoMaior_data()
    {
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("candidata");
        QTest::addColumn<bool>("maior");
        QTest::newRow("igual") << "3.8.3" << "3.8.3" << false;
        QTest::newRow("revisão") << "3.8.3" << "3.8.4" << true;
        QTest::newRow("dois dígitos") << "3.8.3" << "3.10.0" << true;
        QTest::newRow("dez") << "3.8.3" << "10.0.0" << true;
        QTest::newRow("anterior") << "3.8.3" << "3.7.9" << false;
        // A candidate with fewer fields is still comparable: 4 against 3 decides at the first
        // field.
        QTest::newRow("faltando campos") << "3.8.3" << "4" << true;
        // Something that is no version must never count as newer, or a garbled answer would turn
        // into an offer.
        QTest::newRow("lixo") << "3.8.3" << "abc" << false;
    }
    void versaoMaior()
    {
        QFETCH(QString, atual);
        QFETCH(QString, candidata);
        QFETCH(bool, maior);
        QCOMPARE(Atualizacao::VersaoMaior(atual, candidata), maior);
    }

    // resultado is only the beginning of the text: a message for the user, or "!*!Link" followed
    // by the site's answer when there is something to install.
    void consultaAtualizacao_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("obrigatoria");
        QTest::addColumn<bool>("recusa");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("a mesma") << "3.8.3" << false << false << "Você já está utilizando a versão mais recente do Sarvinel";
        QTest::newRow("mais nova") << "3.10.0" << false << false << "!*!Link!*!Sarvinel!*!3.10.0!*!";
        QTest::newRow("obrigatória") << "4.0.0" << true << false << "!*!Link!*!Sarvinel!*!4.0.0!*!";
        QTest::newRow("sem servidor") << "4.0.0" << false << true << "Não foi possível conectar ao servidor";
    }
    void consultaAtualizacao()
    {
        QFETCH(QString, versao);
        QFETCH(bool, obrigatoria);
        QFETCH(bool, recusa);
        QFETCH(QString, resultado);
        m_site.DefineVersao(versao);
        m_site.DefineObrigatoria(obrigatoria);
        // Called in each row, with false to keep the site open and with true to close it.
        m_site.Recusa(recusa);
        const QString got = Atualizacao::ConsultaAtualizacao();
        QVERIFY2(got.startsWith(resultado), qPrintable(got));
        if (got.startsWith(QLatin1String("!*!Link"))) {
            // "!*!Link" is 7 characters long. Dropping them leaves the site's own answer, starting
            // at "!*!Sarvinel", which is the form that Interpreta() expects.
            const Atualizacao::Oferta o = Atualizacao::Interpreta(got.mid(7));
            QCOMPARE(o.instalador, endereco(QStringLiteral("/instalador/Atualizar_Sarvinel.deb")));
            QCOMPARE(o.obrigatoria, obrigatoria);
            // A SHA-256 sum written in hex has 64 digits.
            QCOMPARE(o.soma.size(), 64);
        }
    }

    void somaDoInstalador()
    {
        const QByteArray installer("pacote de teste\n");
        // Must come before the download, so that the file and the sum computed below describe the
        // same bytes.
        m_site.DefineInstalador(installer);
        const QString file = destino(QStringLiteral("i.deb"));
        DL dl;
        QCOMPARE(int(dl.Download(endereco(QStringLiteral("/instalador/Atualizar_Sarvinel.deb")), file)), 1);
        const QString sum = QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex());
        QVERIFY(Atualizacao::SomaConfere(file, sum));
        // Hex digits mean the same in either case, so a site that sends capitals must not cause a
        // mismatch.
        QVERIFY(Atualizacao::SomaConfere(file, sum.toUpper()));
        // A missing sum counts as a mismatch: an installer that nothing vouches for does not pass.
        QVERIFY(!Atualizacao::SomaConfere(file, QString()));
        QVERIFY(!Atualizacao::SomaConfere(file, QString(64, u'0')));
    }

    // The path is the English folder, a prefix and the chapter padded to two digits: 1 becomes 01
    // while 150 stays as it is. The prefix cannot be derived from the folder's first three
    // letters, as jude/jude_01 shows.
    void caminhoAudio_data()
    {
        QTest::addColumn<QString>("livro");
        QTest::addColumn<int>("capitulo");
        QTest::addColumn<QString>("caminho");
        QTest::newRow("Ap 22") << "Apocalipse" << 22 << "revelation/rev_22";
        QTest::newRow("Gn 1") << "Gênesis" << 1 << "genesis/gen_01";
        QTest::newRow("Sl 150") << "Salmos" << 150 << "psalms/psa_150";
        QTest::newRow("Jd 1") << "Judas" << 1 << "jude/jude_01";
        // The name in capitals has to match as well, including the accented letter.
        QTest::newRow("caixa") << "CANTARES DE SALOMÃO" << 2 << "song/son_02";
        QTest::newRow("1Co") << "I Corintios" << 10 << "1corinthians/1cor_10";
        // An unknown book gives an empty path, which the caller can test for.
        QTest::newRow("desconhecido") << "Macabeus" << 1 << "";
    }
    void caminhoAudio()
    {
        QFETCH(QString, livro);
        QFETCH(int, capitulo);
        QFETCH(QString, caminho);
        QCOMPARE(Audio::CaminhoAudio(livro, capitulo), caminho);
    }

    void enderecoNaPasta()
    {
        // The site's own folder is flat, so the book's folder is dropped: revelation/rev_22.mp3 is
        // fetched as rev_22.mp3.
        QCOMPARE(Audio::EnderecoNaPasta(endereco(QStringLiteral("/audio/mp3/")), QStringLiteral("revelation/rev_22.mp3")),
                 endereco(QStringLiteral("/audio/mp3/rev_22.mp3")));
        // The same server under another name counts as a foreign host, and there the whole path is
        // appended.
        const QString other = QStringLiteral("http://localhost:%1/arquivo/").arg(m_site.Porta());
        QCOMPARE(Audio::EnderecoNaPasta(other, QStringLiteral("revelation/rev_22.mp3")),
                 other + QStringLiteral("revelation/rev_22.mp3"));
    }

    void interpretaPastas_data()
    {
        // The same answer goes through both interpreters, because they recognize different
        // markers: "Não Habilitado" means something only for streaming and "msg:" only for the new
        // folder.
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<int>("streaming");
        QTest::addColumn<int>("nova");
        QTest::newRow("pasta") << "Pasta::http://a.b/mp3/" << int(Audio::Streaming::Pasta) << int(Audio::PastaNova::Pasta);
        QTest::newRow("não habilitado") << "x Não Habilitado x" << int(Audio::Streaming::NaoHabilitado)
                                        << int(Audio::PastaNova::Nenhuma);
        QTest::newRow("mensagem") << "msg:depois" << int(Audio::Streaming::Nenhuma) << int(Audio::PastaNova::Mensagem);
        // The marker is right but the address is not a web address, so both treat it like an
        // answer that says nothing.
        QTest::newRow("pasta que não é da web") << "Pasta::file:///etc/" << int(Audio::Streaming::Nenhuma)
                                                << int(Audio::PastaNova::Nenhuma);
        QTest::newRow("lixo") << "<html>" << int(Audio::Streaming::Nenhuma) << int(Audio::PastaNova::Nenhuma);
    }
    void interpretaPastas()
    {
        QFETCH(QString, resposta);
        QFETCH(int, streaming);
        QFETCH(int, nova);
        QCOMPARE(int(Audio::InterpretaStreaming(resposta)), streaming);
        QCOMPARE(int(Audio::InterpretaPastaNova(resposta)), nova);
    }

    // The last stream folder is kept scrambled in the user's folder, never in the program's.
    void pastaStreamingGuardada()
    {
        // Without a stored folder the site's own audio folder must come back as the default; a
        // file from an earlier test would hide that.
        QFile::remove(PastaPrograma::ArquivoDoUsuario(QStringLiteral("Dados/config.dat")));
        QCOMPARE(Audio::PastaStreamingGuardada(), endereco(QStringLiteral("/audio/mp3/")));
        // The spaces around the address must be gone when it is read back.
        Audio::GuardaPastaStreaming(QStringLiteral("  http://outro.exemplo/audio/  "));
        QCOMPARE(Audio::PastaStreamingGuardada(), QStringLiteral("http://outro.exemplo/audio/"));
        const QString file = PastaPrograma::ArquivoDoUsuario(QStringLiteral("Dados/config.dat"));
        QVERIFY(QFile::exists(file));
        // The host's name must not be readable in the stored file.
        QVERIFY(!TestSupport::readFile(file).contains("outro.exemplo"));
        QVERIFY(!QFile::exists(TestSupport::programDir() + QStringLiteral("/Dados/config.dat")));
    }

    // Control characters a site puts in a title never reach the list: tabs, bells, escapes,
    // a CR inside the line, a direction override.
    void videoTitlesWithoutControls_data()
    {
        // Only the control characters are to go; the text around them stays, even when it was part
        // of an escape sequence.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::newRow("tab and bell") << QStringLiteral("http://v/1=A\tCriação\a") << QStringLiteral("ACriação");
        // The escape character is removed but "[31m" remains as plain text, which is harmless to a
        // terminal without it.
        QTest::newRow("escape sequence") << QStringLiteral("http://v/2=\x1B[31mÊxodo\x1B[0m") << QStringLiteral("[31mÊxodo[0m");
        QTest::newRow("CR inside, CR at the end") << QStringLiteral("http://v/3=Rute\rBoaz\r") << QStringLiteral("RuteBoaz");
        QTest::newRow("direction override") << QStringLiteral("http://v/4=Davi\u202Eoãmolas") << QStringLiteral("Davioãmolas");
        // Covers two rules at once: U+0085 is dropped as a control character, and a second equals
        // sign ends the title.
        QTest::newRow("C1 control") << QStringLiteral("http://v/5=Ester\u0085=resto") << QStringLiteral("Ester");
        QTest::newRow("plain") << QStringLiteral("http://v/6=O Êxodo (1ª parte)") << QStringLiteral("O Êxodo (1ª parte)");
    }
    void videoTitlesWithoutControls()
    {
        QFETCH(QString, line);
        QFETCH(QString, title);
        const QList<Videos::Entrada> entries = Videos::Interpreta(QStringLiteral("[Lista]\n") + line + u'\n');
        // A single entry also shows that a carriage return inside the line was not taken for a
        // line break.
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().titulo, title);
        QCOMPARE(entries.first().endereco, line.section(u'=', 0, 0));
    }

    void videos()
    {
        Videos::ListaGuardada().clear();
        QString list;
        // The site's banner before "[Lista]" is cut on the first path: one request.
        QVERIFY(Videos::Obtem(nullptr, &list));
        QVERIFY2(m_site.Pedidos().size() == 1, qPrintable(m_site.Pedidos().join(QStringLiteral(" | "))));
        QVERIFY(list.startsWith(QStringLiteral("[Lista]")));
        const QList<Videos::Entrada> entries = Videos::Interpreta(list);
        // The number of entries in the list the test site serves. terminalVideos() expects the
        // same 12, so both change together with that list.
        QCOMPARE(entries.size(), 12);
        for (const Videos::Entrada &e : entries) {
            QVERIFY2(Site::EnderecoWeb(e.endereco) && !e.titulo.isEmpty(), qPrintable(e.endereco));
            // The address ends at the first equals sign of its line, so none can be left in it.
            QVERIFY(!e.endereco.contains(u'='));
        }
        // Kept for the run: the second time asks nothing.
        m_site.LimpaPedidos();
        QVERIFY(Videos::Obtem(nullptr, &list));
        QVERIFY(m_site.Pedidos().isEmpty());
    }

    void interpretaLista_data()
    {
        // valida and titulos are separate because a list with its marker but no entries is valid
        // and simply empty, while an answer without the marker is no list.
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("com prefixo") << "banner\n[Lista]\nhttp://a=Um\n" << true << QStringList{"Um"};
        QTest::newRow("segundo =") << "[Lista]\nhttps://b=Dois=resto\r\n" << true << QStringList{"Dois"};
        QTest::newRow("só o cabeçalho") << "[Lista]\n" << true << QStringList{};
        QTest::newRow("comentário") << "[Lista]\n# nada\nhttp://c=Três\r\n" << true << QStringList{"Três"};
        QTest::newRow("sem marcador") << "<html>erro</html>" << false << QStringList{};
    }
    void interpretaLista()
    {
        QFETCH(QString, resposta);
        QFETCH(bool, valida);
        QFETCH(QStringList, titulos);
        // Follows the order in which an answer is used: Recorta() drops what comes before the
        // marker, Valida() judges the rest and Interpreta() reads the entries.
        const QString cut = Videos::Recorta(resposta);
        QCOMPARE(Videos::Valida(cut), valida);
        QStringList got;
        for (const Videos::Entrada &e : Videos::Interpreta(cut))
            got << e.titulo;
        QCOMPARE(got, titulos);
    }

    // The terminal tool's online commands, run as a user would, against the same site.
    void terminal_data()
    {
        // versao chooses how the site is prepared: empty leaves it alone, "lixo" makes the video
        // list answer with random bytes, and anything else is the version to offer.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("saida"); // lines of the output, or of the errors when status is not 0
        const QString local = QStringLiteral("BibliaAudio/rev_22.mp3");
        QTest::newRow("audio") << QStringList{"audio", "Ap", "22"} << "" << 0
                               << QStringList{"revelation/rev_22.mp3", local};
        // Also asks for the book in lower case. The "(baixado)" note depends on the files that
        // terminal() puts in place for this tag.
        QTest::newRow("audio baixado") << QStringList{"audio", "ap", "22"} << "" << 0
                                       << QStringList{"revelation/rev_22.mp3", local + QStringLiteral(" (baixado)")};
        QTest::newRow("livro errado") << QStringList{"audio", "Xyz", "1"} << "" << 1 << QStringList{"Livro não encontrado: Xyz"};
        // Jude has one chapter, so the book is found and only the chapter is refused.
        QTest::newRow("capítulo errado") << QStringList{"audio", "Jd", "2"} << "" << 1
                                         << QStringList{"Capítulo não encontrado: Judas 2"};
        QTest::newRow("a mais recente") << QStringList{"atualizacao"} << "3.8.3" << 0
                                        << QStringList{"Você já está utilizando a versão mais recente do Sarvinel"};
        QTest::newRow("nova") << QStringList{"atualizacao"} << "3.9.1" << 0
                              << QStringList{"Versão disponível: 3.9.1", "Instalador: %1/instalador/Atualizar_Sarvinel.deb",
                                             "Obrigatória: não"};
        // Brings its own --site, a port where no server is expected, and terminal() then leaves
        // the arguments as they are.
        QTest::newRow("sem servidor") << QStringList{"--site", "http://127.0.0.1:9", "atualizacao"} << "" << 1
                                      << QStringList{"Não foi possível conectar ao servidor"};
        QTest::newRow("lista ruim") << QStringList{"videos"} << "lixo" << 1
                                    << QStringList{"Não foi possível acessar a lista de Vídeos. Verifique se está conectado a internet."};
    }
    void terminal()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, versao);
        QFETCH(int, status);
        QFETCH(QStringList, saida);
        // The argument is the first chapter of Apocalipse left out, as the later download tests
        // show. With 23, all of its 22 chapters are present.
        if (QTest::currentDataTag() == QLatin1String("audio baixado"))
            SiteDeTeste::PreencheAteApocalipse(23);
        if (versao == QLatin1String("lixo"))
            m_site.DefineFalha(QStringLiteral("/lista.php"), Falha::Lixo);
        else if (!versao.isEmpty())
            m_site.DefineVersao(versao);
        if (!args.contains(QStringLiteral("--site")))
            args = QStringList{QStringLiteral("--site"), m_site.Base()} + args;
        // The site answers from this process: wait for the tool with the events running.
        QProcess p;
        p.start(TestSupport::programDir() + QStringLiteral("/sarvinel-cli"), args);
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 30000);
        QCOMPARE(p.exitCode(), status);
        // Results go to standard output and messages about failures to standard error, so the exit
        // status decides which one is read.
        const QString text = QString::fromUtf8(status == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
        QStringList lines = text.split(u'\n');
        // The text must end in a newline, which leaves one empty piece after the split. Taking it
        // off makes the line counts comparable.
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), saida.size());
        for (int i = 0; i < lines.size(); ++i) {
            // Base() is inserted only where a line has the %1 mark; calling arg() on a text
            // without one only produces a warning.
            const QString expected = saida.at(i).contains(QLatin1String("%1")) ? saida.at(i).arg(m_site.Base()) : saida.at(i);
            // Compares line ends, because the site's address or the user's folder may stand before
            // the expected part.
            QVERIFY2(lines.at(i).endsWith(expected), qPrintable(lines.at(i)));
        }
    }

    // The terminal's two online commands over the same answers: each ends by its limit with its
    // message on the errors and status 1; a cut update answer is no offer.
    void terminalComFalhas_data()
    {
        // Each fault is run against both commands. The expected message depends on the command and
        // not on the kind of fault.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<Falha>("falha");
        QTest::addColumn<QString>("mensagem");
        const QList<QPair<const char *, Falha>> falhas = {
            {"gota a gota", Falha::GotaAGota}, {"sem fim", Falha::SemFim}, {"excesso", Falha::Excesso},
            {"truncada", Falha::Trunca},       {"lixo", Falha::Lixo},
        };
        for (const auto &[nome, falha] : falhas) {
            QTest::newRow(qPrintable(QStringLiteral("atualizacao, ") + QString::fromUtf8(nome)))
                << "atualizacao" << falha << "Não foi possível conectar ao servidor";
            QTest::newRow(qPrintable(QStringLiteral("videos, ") + QString::fromUtf8(nome)))
                << "videos" << falha
                << "Não foi possível acessar a lista de Vídeos. Verifique se está conectado a internet.";
        }
    }
    void terminalComFalhas()
    {
        QFETCH(QString, comando);
        QFETCH(Falha, falha);
        QFETCH(QString, mensagem);
        // Newer than the program, so a damaged update answer that was believed would print an
        // offer on standard output and fail the test.
        m_site.DefineVersao(QStringLiteral("9.9.9"));
        m_site.DefineFalha(QStringLiteral("/update.php"), falha);
        m_site.DefineFalha(QStringLiteral("/lista.php"), falha);
        QProcess p;
        // The --prazo option gives the tool a short limit, so that the dripping and endless
        // answers end well within the 30 seconds allowed below.
        p.start(TestSupport::programDir() + QStringLiteral("/sarvinel-cli"),
                {QStringLiteral("--site"), m_site.Base(), QStringLiteral("--prazo"), QStringLiteral("2"), comando});
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 30000);
        // Tested first, because the exit code means nothing for a process that crashed.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        // Nothing may reach standard output on a failure, as a script reading it would take that
        // for a result. The error text is compared whole, so no extra line is allowed there
        // either.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QString());
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), mensagem + u'\n');
    }

    // The program's scratch files live in a private folder of this user and run, inside TEMP,
    // gone when the program ends; a file or a link planted under the old fixed name in TEMP
    // changes nothing.
    void temporariosPrivados()
    {
        const QString temp = qEnvironmentVariable("TEMP");
        QVERIFY(!temp.isEmpty());
        QDir().mkpath(temp);
        // Clears what an interrupted run may have planted. The name can be a folder or a file, so
        // both ways of removing it are tried.
        QDir(temp + QStringLiteral("/temp.dat")).removeRecursively();
        QFile::remove(temp + QStringLiteral("/temp.dat"));
        QFile::remove(temp + QStringLiteral("/temp1.rtf"));
        // Taken after the cleaning and before the planting, so that at the end only new names
        // remain to be explained.
        const QStringList before = QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // Another account's "temp.dat": here a folder, which no one can open as a file.
        QVERIFY(QDir().mkpath(temp + QStringLiteral("/temp.dat")));
        // The link planted below points at this file. If the program wrote to the old fixed name,
        // the write would go through the link and change the text.
        const QString victim = temp + QStringLiteral("/vitima.txt");
        TestSupport::writeFile(victim, "intacto");
        QVERIFY(QFile::link(victim, temp + QStringLiteral("/temp1.rtf")));

        // In this process: one folder, the owner's alone.
        const QString mine = Editor::PastaTemp();
        QVERIFY2(mine.startsWith(temp + QStringLiteral("/sarvinel-")), qPrintable(mine));
        // A second call must give the same folder, since files put there earlier in the run have
        // to be found again.
        QCOMPARE(Editor::PastaTemp(), mine);
        QVERIFY(QFileInfo(mine).isDir());
        // Masks out the owner's bits and demands that no group or other bit is left, so other
        // accounts can neither list nor open the folder.
        QCOMPARE(QFileInfo(mine).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                                  | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QVERIFY(Editor::ArquivoTemporario(1).startsWith(mine));

        // The scratch download works beside the planted names and writes through none of them.
        QVERIFY(Transferencia::BaixaParaTemp(Videos::Pedido()).contains(QStringLiteral("[Lista]")));
        // The name is joined without a slash because the folder's path already ends in one.
        QVERIFY(QFile::exists(mine + QStringLiteral("temp.dat")));

        // A terminal run whose every path ends in the scratch download leaves nothing behind.
        m_site.DefineFalha(QStringLiteral("/lista.php"), Falha::NaoEncontrado);
        QProcess p;
        p.start(TestSupport::programDir() + QStringLiteral("/sarvinel-cli"), {QStringLiteral("--site"), m_site.Base(), QStringLiteral("videos")});
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 30000);
        QCOMPARE(p.exitCode(), 1); // every path was told 404
        QVERIFY(m_site.Pedidos().size() >= 3);
        // The victim file unchanged and the planted folder still in place show that the tool
        // neither wrote through the old names nor cleared them away.
        QCOMPARE(TestSupport::readFile(victim), QByteArray("intacto"));
        QVERIFY(QFileInfo(temp + QStringLiteral("/temp.dat")).isDir());
        // Nothing of the finished processes is left behind.
        QStringList left = QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // Takes off what was there before and what this test planted. removeOne() does nothing for
        // a name that is not in the list.
        for (const QString &name : before + QStringList{QStringLiteral("temp.dat"), QStringLiteral("temp1.rtf"), QStringLiteral("vitima.txt")})
            left.removeOne(name);
        // This process is still running, so its own private folder is rightly there. Any other
        // name would belong to the finished tool.
        left.removeOne(QFileInfo(mine).fileName());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    }

    void terminalVideos()
    {
        QProcess p;
        p.start(TestSupport::programDir() + QStringLiteral("/sarvinel-cli"), {QStringLiteral("--site"), m_site.Base(), QStringLiteral("videos")});
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 30000);
        QCOMPARE(p.exitCode(), 0);
        // Empty pieces are skipped, so the final newline does not count as a line.
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 12);
        for (const QString &line : lines) {
            // One video per line, title and address separated by a tab. This depends on titles
            // having lost their own tabs, or there would be more than two fields.
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.size(), 2);
            QVERIFY2(!fields.first().isEmpty() && fields.last().startsWith(QLatin1String("https://")), qPrintable(line));
        }
    }

    // The whole download over a folder already holding all but the last chapters.
    void baixaOQueFalta()
    {
        // The argument is the first chapter of Apocalipse left missing, so 21 and 22 are the only
        // ones to fetch.
        SiteDeTeste::PreencheAteApocalipse(21);
        BaixadorDeAudio baixador(endereco(QStringLiteral("/audio/mp3/")));
        QCOMPARE(int(baixador.Executa()), int(BaixadorDeAudio::Resultado::Concluido));
        // Shows both that existing files are not asked for again and that the missing ones are
        // fetched in order.
        QCOMPARE(pedidosDeAudio(), (QStringList{"rev_21.mp3", "rev_22.mp3"}));
        QVERIFY(Audio::DownloadCompleto());
        // The size rules out an empty or token file under the chapter's name.
        QVERIFY(QFileInfo(Audio::ArquivoLocal(QStringLiteral("Apocalipse"), 21)).size() > 1000);
    }

    // Another host keeps the archive's tree: the whole path piece is asked for.
    void baixaDeOutraPasta()
    {
        SiteDeTeste::PreencheAteApocalipse(22);
        // The host name differs from the site's own address although the server is the same, and
        // that is enough for the full archive path to be used.
        BaixadorDeAudio baixador(QStringLiteral("http://localhost:%1/arquivo/").arg(m_site.Porta()));
        QCOMPARE(int(baixador.Executa()), int(BaixadorDeAudio::Resultado::Concluido));
        QVERIFY(m_site.Pedidos().last().contains(QLatin1String("/arquivo/revelation/rev_22.mp3")));
    }

    // A file cut short stops the run without leaving itself behind; the next run starts there.
    void retomaOndeParou()
    {
        SiteDeTeste::PreencheAteApocalipse(20);
        // The prefix covers a single chapter, so chapter 20 still arrives whole before the run
        // meets the cut one.
        m_site.DefineFalha(QStringLiteral("/audio/mp3/rev_21"), Falha::Trunca);
        BaixadorDeAudio first(endereco(QStringLiteral("/audio/mp3/")));
        QCOMPARE(int(first.Executa()), int(BaixadorDeAudio::Resultado::Falhou));
        QVERIFY(Audio::Baixado(QStringLiteral("Apocalipse"), 20));
        // No truncated file may stay under the chapter's name, because the next run would take it
        // for downloaded and skip it.
        QVERIFY(!Audio::Baixado(QStringLiteral("Apocalipse"), 21));
        m_site.LimpaFalhas();
        // The log is emptied as well, so that the list checked below belongs to the second run
        // alone.
        m_site.LimpaPedidos();
        BaixadorDeAudio second(endereco(QStringLiteral("/audio/mp3/")));
        QCOMPARE(int(second.Executa()), int(BaixadorDeAudio::Resultado::Concluido));
        QCOMPARE(pedidosDeAudio(), (QStringList{"rev_21.mp3", "rev_22.mp3"}));
    }

    // Stopping before a third of a file arrived is a failure to report; after it, silence.
    void interromper_data()
    {
        QTest::addColumn<bool>("depoisDeUmTerco");
        QTest::addColumn<int>("resultado");
        QTest::newRow("antes") << false << int(BaixadorDeAudio::Resultado::Falhou);
        QTest::newRow("depois") << true << int(BaixadorDeAudio::Resultado::Interrompido);
    }
    void interromper()
    {
        QFETCH(bool, depoisDeUmTerco);
        QFETCH(int, resultado);
        // Leaves one file to fetch, so the stop can only fall within that one.
        SiteDeTeste::PreencheAteApocalipse(22);
        // The slow answer spreads the progress over several signals; a fast one might be complete
        // before the stop could fall on either side of the first third.
        m_site.DefineFalha(QStringLiteral("/audio/mp3/"), Falha::Gotejamento);
        BaixadorDeAudio baixador(endereco(QStringLiteral("/audio/mp3/")));
        // The first kind of row stops at the first progress report, the second waits until
        // TercoRecebido() says that a third has come. The call is made from inside Executa(),
        // while it is waiting.
        connect(&baixador, &BaixadorDeAudio::Percentual, &baixador, [&](int percent) {
            if (depoisDeUmTerco ? baixador.TercoRecebido() : percent >= 0)
                baixador.Cancela();
        });
        QCOMPARE(int(baixador.Executa()), resultado);
        // However the stop is reported, the partial file must not count as a downloaded chapter.
        QVERIFY(!Audio::Baixado(QStringLiteral("Apocalipse"), 22));
    }
};

// QTEST_MAIN picks the application class from the Qt modules the test is built with, where
// tst_site.cpp asks for the plain core one. The moc file is needed here for the same reason as
// there.
QTEST_MAIN(TstTransferencia)
#include "tst_transferencia.moc"
