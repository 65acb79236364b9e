// Sarvinel — the program's transfers.
#include "online/Transferencia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <cmath>

#include "common/Cancelamento.h"
#include "common/Cp1252.h"
#include "common/Globais.h"
#include "common/Gravacao.h"
#include "online/Site.h"
#include "shell/Editor.h"

namespace Transferencia {

namespace {
// Fetches text and files from the network in two ways: PegaPagina speaks HTTP/1.0 over its own
// socket, and DL::transfere runs a request on the shared manager for GetConteudo, Download and
// BaixaSemTamanho. BuscaComAlternativas chains them and ends with BaixaParaTemp. The waits are
// local event loops, so other events run meanwhile and the caller's objects can be deleted or
// cancelled during them; the guarded pointers and the m_vivo flag exist for that. Failures come
// back as an empty text or a status.
double g_escala = 1.0;
}

void DefineEscalaDeTempo(double escala)
{
    g_escala = escala > 0 ? escala : 1.0;
}

// Rounds to the nearest millisecond and gives at least 1, so a zero or tiny wait still makes a
// usable timer interval: 8 seconds at scale 0.01 give 80, and 0 seconds give 1.
int Milissegundos(double segundos)
{
    return qMax(1, int(std::lround(segundos * 1000.0 * g_escala)));
}

QNetworkAccessManager *Rede()
{
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager;
        m->setCache(nullptr);
        m->setAutoDeleteReplies(false);
        return m;
    }();
    return manager;
}

QString TextoDaResposta(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes. A lone byte E9 is thus invalid UTF-8 and is read as é in Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Cp1252::decode(bytes);
}

QString PegaPagina(const QString &url, int timeout, const QString &headers, Cancelamento *cancel)
{
    if (cancel && cancel->Cancelado())
        return QString();
    // The address must name its host after "//"; without one nothing is sent.
    const QStringList pieces = url.split(u'/');
    if (pieces.size() < 3 || pieces.at(1).size() != 0 || pieces.at(2).isEmpty())
        return QString();
    // A bare socket speaks plain HTTP only.
    if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        return QString();
    const QUrl parsed(url);
    const QString host = parsed.host();
    if (host.isEmpty())
        return QString();
    const quint16 port = quint16(parsed.port(80));

    bool ok = true;
    // The last line break makes the blank line that ends the request, so headers must be empty or
    // end with a line break, as CabecalhoPadrao does.
    const QByteArray request = Cp1252::encode(QStringLiteral("GET ") + url + QStringLiteral(" HTTP/1.0\r\n") + headers
                                                  + QStringLiteral("\r\n"),
                                              &ok);

    QTcpSocket socket;
    QEventLoop loop;
    QByteArray answer;
    bool closed = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] { answer += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&] {
        answer += socket.readAll();
        closed = true;
        loop.quit();
    });
    // A close by the server is how an HTTP/1.0 answer ends, so it counts as success here; other
    // errors leave closed false and the result empty.
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) {
            answer += socket.readAll();
            closed = true;
        }
        loop.quit();
    });
    if (cancel)
        QObject::connect(cancel, &Cancelamento::cancelado, &loop, &QEventLoop::quit);
    deadline.start(Milissegundos(qMax(0, timeout)));
    socket.connectToHost(host, port);
    // A connection that failed at once has already called quit(), which a loop not yet running
    // ignores; entering it then would only wait for the deadline.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        loop.exec();
    // Whatever arrives from now on, or the close itself, is too late.
    socket.disconnect();
    socket.abort();
    if (!closed || (cancel && cancel->Cancelado()))
        return QString(); // refused, failed, cancelled or still talking when the time ran out
    // The status line is dropped with the headers, so the body of an error answer is returned too
    // and the caller must judge it, as usavel does in the chain.
    const int end = answer.indexOf("\r\n\r\n");
    if (end < 0)
        return QString();
    return TextoDaResposta(answer.mid(end + 4));
}

QString BaixaParaTemp(const QString &url, Cancelamento *cancel)
{
    const QString file = Editor::PastaTemp() + QStringLiteral("temp.dat");
    DL dl;
    dl.OuveCancelamento(cancel);
    if (dl.BaixaSemTamanho(url, file, 8) != DL::Concluido)
        return QString();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    return TextoDaResposta(in.readAll());
}

QString BuscaComAlternativas(const Consulta &consulta)
{
    const auto usavel = [&](const QString &answer) { return consulta.usavel ? consulta.usavel(answer) : !answer.isEmpty(); };
    const QPointer<Cancelamento> cancel = consulta.cancelamento;
    const auto cancelado = [&] { return cancel && cancel->Cancelado(); };
    QString answer = PegaPagina(consulta.url, consulta.segundos, CabecalhoPadrao, cancel);
    if (cancelado())
        return QString();
    if (usavel(answer))
        return answer;
    if (consulta.dl) {
        // GetConteudo runs events, and the caller's object may be deleted meanwhile; the guarded
        // pointer then turns null. If the object is already busy, GetConteudo returns the empty
        // text at once and the chain moves on.
        QPointer<DL> dl = consulta.dl;
        dl->OuveCancelamento(cancel);
        answer = dl->GetConteudo(consulta.url, consulta.tag, consulta.segundosDL);
        if (dl)
            dl->OuveCancelamento(nullptr);
    } else {
        DL own;
        own.OuveCancelamento(cancel);
        answer = own.GetConteudo(consulta.url, consulta.tag, consulta.segundosDL);
    }
    if (cancelado())
        return QString();
    if (usavel(answer))
        return answer;
    // The last answer is returned untested, so a caller with its own rule has to check the result
    // again.
    return BaixaParaTemp(consulta.url, cancel);
}

} // namespace Transferencia

DL::DL(QObject *parent)
    : QObject(parent)
    , m_vivo(std::make_shared<bool>(true))
{
}

// A running transfere still has its frame on the stack: the flag tells it, once its loop ends, to
// leave the members alone. The reply is disconnected before abort(), whose finished signal would
// otherwise reach a half-destroyed object.
DL::~DL()
{
    *m_vivo = false;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    if (m_loop)
        m_loop->quit();
}

QString DL::GetConteudo(const QString &sWWWFile, const QString &sID, int timeout)
{
    QByteArray bytes;
    if (transfere(sWWWFile, QString(), sID, timeout, false, &bytes) != Concluido)
        return QString();
    return Transferencia::TextoDaResposta(bytes);
}

qint16 DL::Download(const QString &sWWWFile, const QString &sDestination, const QString &sID, int timeout)
{
    return transfere(sWWWFile, sDestination, sID, timeout, true, nullptr);
}

qint16 DL::BaixaSemTamanho(const QString &url, const QString &destination, int timeout)
{
    return transfere(url, destination, QStringLiteral("temp"), timeout, false, nullptr);
}

void DL::OuveCancelamento(Cancelamento *cancel)
{
    if (m_cancelamento)
        disconnect(m_cancelamento, nullptr, this, nullptr);
    m_cancelamento = cancel;
    if (cancel)
        connect(cancel, &Cancelamento::cancelado, this, [this] { CancelDownload(); });
}

// The status is set before abort(), so that transfere, woken by the finished signal or by quit(),
// finds Cancelado and not Executando. With nothing running, the next transfer overwrites it.
void DL::CancelDownload(const QString &sID)
{
    Q_UNUSED(sID) // one transfer at a time: the running one is the one meant
    m_status = Cancelado;
    if (m_reply)
        m_reply->abort();
    if (m_loop)
        m_loop->quit();
}

qint16 DL::transfere(const QString &url, const QString &destination, const QString &tag, int timeout, bool needsSize,
                     QByteArray *memory)
{
    if (m_loop)
        return Falhou; // one transfer at a time per instance
    m_percent = 0;
    m_desistiu = false;
    m_status = Executando;
    if (m_cancelamento && m_cancelamento->Cancelado())
        return m_status = Cancelado;
    if (!Site::EnderecoWeb(url))
        return m_status = Falhou;

    // The user's file is written as every user file is: nothing replaces it unless all of it
    // reached the disk.
    std::unique_ptr<GravacaoEmPartes> file;
    if (!memory) {
        QDir().mkpath(QFileInfo(destination).absolutePath());
        file = std::make_unique<GravacaoEmPartes>(destination);
        if (!file->Abre())
            return m_status = Falhou;
    }

    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, Globais::TituloAplicacao + u'/' + Globais::VersaoPrograma);
    QNetworkReply *reply = Transferencia::Rede()->get(request);
    // At most 256 KiB wait in the reply until drain takes them, so a large file on its way to disk
    // is not held in memory as a whole.
    reply->setReadBufferSize(256 * 1024);
    m_reply = reply;

    const auto vivo = m_vivo;
    QEventLoop loop;
    m_loop = &loop;
    QElapsedTimer lastActivity;
    lastActivity.start();
    qint64 received = 0;
    bool writeFailed = false;

    const auto drain = [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (memory)
            memory->append(chunk);
        else if (!file->Escreve(chunk.constData(), chunk.size()))
            writeFailed = true;
    };
    connect(reply, &QNetworkReply::readyRead, this, drain);
    connect(reply, &QNetworkReply::downloadProgress, this, [&, tag](qint64 read, qint64 expected) {
        if (m_desistiu)
            return;
        Q_EMIT DownLoadProgress(read, expected, tag);
        if (read > 0 && expected > 0) {
            // 50 bytes of 200 give 100 / (200 / 50) = 25 percent. An unknown size arrives as -1
            // and leaves the percentage unchanged.
            m_percent = int(std::nearbyint(100.0 / (double(expected) / double(read))));
            Q_EMIT PercentualMudou(m_percent);
        }
        lastActivity.restart();
    });
    connect(reply, &QNetworkReply::finished, this, [&] { loop.quit(); });

    QTimer watch;
    const int limit = Transferencia::Milissegundos(qMax(1, timeout));
    // Checks about twenty times per limit, between 5 and 100 milliseconds apart: a limit of 8000
    // gives 400, cut to 100, so silence is noticed soon after the limit.
    watch.start(qBound(5, limit / 20, 100));
    connect(&watch, &QTimer::timeout, this, [&] {
        if (lastActivity.elapsed() > limit) {
            m_desistiu = true;
            loop.quit();
        }
    });

    if (!reply->isFinished())
        loop.exec();
    if (!*vivo) {
        // The instance went away with its window: nothing of it may be touched.
        if (file)
            file->Cancela();
        return Cancelado;
    }
    m_loop = nullptr;
    watch.stop();
    // The connected lambdas refer to locals of this call, so none may run after it returns.
    reply->disconnect(this);

    qint16 result = m_status;
    if (result == Executando) {
        if (m_desistiu || !reply->isFinished()) {
            result = Falhou;
        } else {
            drain();
            const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
            bool complete = reply->error() == QNetworkReply::NoError && http >= 200 && http < 300 && !writeFailed;
            // Download demands a Content-Length equal to the received bytes; the others compare
            // only when one was sent. With 1000 announced and 800 received, all of them fail.
            if (complete && needsSize)
                complete = announced.isValid() && announced.toLongLong() == received;
            else if (complete && announced.isValid())
                complete = announced.toLongLong() == received;
            // Conclui comes after the checks because it completes the user's file; when it fails,
            // the transfer fails too.
            if (complete && file)
                complete = file->Conclui();
            result = complete ? Concluido : Falhou;
            if (complete)
                Q_EMIT DownloadComplete(received, tag);
        }
    }
    if (file && result != Concluido)
        file->Cancela();
    reply->abort();
    reply->deleteLater();
    m_reply = nullptr;
    m_status = result;
    return result;
}
