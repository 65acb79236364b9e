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
#include <optional>

#include "common/Cancelamento.h"
#include "common/Cp1252.h"
#include "common/Globais.h"
#include "common/Gravacao.h"
#include "online/Site.h"
#include "shell/Editor.h"

namespace Transferencia {

namespace {
double g_escala = 1.0;
int g_prazo = 30;

// A header block longer than this is no answer of a web site.
constexpr qsizetype LimiteDoCabecalho = 16 * 1024;

// The value of the header \a name in a header block; nullopt when the block has none.
std::optional<QByteArray> campoDoCabecalho(const QByteArray &head, QByteArrayView name)
{
    const QList<QByteArray> lines = head.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) { // the status line is no header
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0 && lines.at(i).left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return lines.at(i).mid(colon + 1).trimmed();
    }
    return std::nullopt;
}

// An announced length: -1 when the header has none, -2 when it is no number.
qint64 tamanhoAnunciado(const QByteArray &head)
{
    const std::optional<QByteArray> value = campoDoCabecalho(head, "Content-Length");
    if (!value)
        return -1;
    bool ok = false;
    const qint64 n = value->size() <= 18 ? value->toLongLong(&ok) : -1;
    return ok && n >= 0 ? n : -2;
}

QDeadlineTimer oMaisCedo(QDeadlineTimer a, QDeadlineTimer b)
{
    return b < a ? b : a;
}
} // namespace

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

void DefinePrazo(int segundos)
{
    g_prazo = segundos > 0 ? segundos : 30;
}

int Prazo()
{
    return g_prazo;
}

qint64 PrazoDoArquivo(qint64 bytes)
{
    // Clamped far above any real file, so the product cannot overflow.
    const qint64 size = qBound<qint64>(0, bytes, qint64(1) << 40);
    return Milissegundos(g_prazo) + size * 1000 / TaxaMinima;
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

QString PegaPagina(const QString &url, int timeout, const QString &headers, Cancelamento *cancel,
                   QDeadlineTimer prazo)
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
    const QByteArray request = Cp1252::encode(QStringLiteral("GET ") + url + QStringLiteral(" HTTP/1.0\r\n") + headers
                                                  + QStringLiteral("\r\n"),
                                              &ok);

    QTcpSocket socket;
    socket.setReadBufferSize(LimiteDeTexto);
    QEventLoop loop;
    QByteArray answer;
    qsizetype headEnd = -1; // where the body begins, once the header block is in
    bool closed = false;
    bool tooBig = false;
    // Keeps what arrived, up to the limits: a header block that never ends, a body past the
    // limit or announced past it ends the request at once.
    const auto take = [&] {
        if (tooBig)
            return;
        const qint64 room = (headEnd < 0 ? LimiteDoCabecalho + LimiteDeTexto : headEnd + LimiteDeTexto) - answer.size();
        answer += socket.read(qMax<qint64>(0, room) + 1);
        if (headEnd < 0) {
            const qsizetype end = answer.indexOf("\r\n\r\n");
            if (end >= 0)
                headEnd = end + 4;
            else if (answer.size() > LimiteDoCabecalho)
                tooBig = true;
            if (headEnd >= 0 && tamanhoAnunciado(answer.left(headEnd)) > LimiteDeTexto)
                tooBig = true;
        }
        if (headEnd >= 0 && answer.size() - headEnd > LimiteDeTexto)
            tooBig = true;
        if (tooBig)
            loop.quit();
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, take);
    const auto end = [&] {
        while (!tooBig && socket.bytesAvailable() > 0)
            take();
        closed = true;
        loop.quit();
    };
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, end);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            end();
        else
            loop.quit();
    });
    if (cancel)
        QObject::connect(cancel, &Cancelamento::cancelado, &loop, &QEventLoop::quit);
    const QDeadlineTimer limit = oMaisCedo(oMaisCedo(QDeadlineTimer(Milissegundos(qMax(0, timeout))), prazo),
                                           QDeadlineTimer(Milissegundos(g_prazo)));
    deadline.start(int(qBound<qint64>(0, limit.remainingTime(), qint64(Milissegundos(g_prazo)))));
    socket.connectToHost(host, port);
    if (socket.state() != QAbstractSocket::UnconnectedState && !limit.hasExpired())
        loop.exec();
    // Whatever arrives from now on, or the close itself, is too late.
    socket.disconnect();
    socket.abort();
    if (!closed || tooBig || (cancel && cancel->Cancelado()))
        return QString(); // refused, failed, cancelled, too big or still talking when the time ran out
    if (headEnd < 0)
        return QString();
    // A body cut short of the length announced (or running past it) is no answer.
    const qint64 announced = tamanhoAnunciado(answer.left(headEnd));
    if (announced == -2 || (announced >= 0 && announced != answer.size() - headEnd))
        return QString();
    return TextoDaResposta(answer.mid(headEnd));
}

QString BaixaParaTemp(const QString &url, Cancelamento *cancel, QDeadlineTimer prazo)
{
    const QString file = Editor::PastaTemp() + QStringLiteral("temp.dat");
    DL dl;
    dl.OuveCancelamento(cancel);
    if (dl.BaixaSemTamanho(url, file, 8, prazo) != DL::Concluido)
        return QString();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() > LimiteDeTexto)
        return QString();
    return TextoDaResposta(in.read(LimiteDeTexto));
}

QString BuscaComAlternativas(const Consulta &consulta)
{
    const auto usavel = [&](const QString &answer) { return consulta.usavel ? consulta.usavel(answer) : !answer.isEmpty(); };
    const QPointer<Cancelamento> cancel = consulta.cancelamento;
    const auto cancelado = [&] { return cancel && cancel->Cancelado(); };
    // One limit for the whole chain: a site that drips on every path is given up once.
    const QDeadlineTimer prazo(Milissegundos(g_prazo));
    QString answer = PegaPagina(consulta.url, consulta.segundos, CabecalhoPadrao, cancel, prazo);
    if (cancelado())
        return QString();
    if (usavel(answer) || prazo.hasExpired())
        return answer;
    if (consulta.dl) {
        QPointer<DL> dl = consulta.dl;
        dl->OuveCancelamento(cancel);
        answer = dl->GetConteudo(consulta.url, consulta.tag, consulta.segundosDL, prazo);
        if (dl)
            dl->OuveCancelamento(nullptr);
    } else {
        DL own;
        own.OuveCancelamento(cancel);
        answer = own.GetConteudo(consulta.url, consulta.tag, consulta.segundosDL, prazo);
    }
    if (cancelado())
        return QString();
    if (usavel(answer) || prazo.hasExpired())
        return answer;
    return BaixaParaTemp(consulta.url, cancel, prazo);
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

QString DL::GetConteudo(const QString &sWWWFile, const QString &sID, int timeout, QDeadlineTimer prazo)
{
    QByteArray bytes;
    if (transfere(sWWWFile, QString(), sID, timeout, false, &bytes, prazo) != Concluido)
        return QString();
    return Transferencia::TextoDaResposta(bytes);
}

qint16 DL::Download(const QString &sWWWFile, const QString &sDestination, const QString &sID, int timeout)
{
    return transfere(sWWWFile, sDestination, sID, timeout, true, nullptr, QDeadlineTimer(QDeadlineTimer::Forever));
}

qint16 DL::BaixaSemTamanho(const QString &url, const QString &destination, int timeout, QDeadlineTimer prazo)
{
    return transfere(url, destination, QStringLiteral("temp"), timeout, false, nullptr, prazo);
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

qint16 DL::transfere(const QString &url, const QString &destination, const QString &tag, int timeout, bool arquivo,
                     QByteArray *memory, QDeadlineTimer prazo)
{
    if (m_loop)
        return Falhou; // one transfer at a time per instance
    m_percent = 0;
    m_desistiu = false;
    m_status = Executando;
    if (m_cancelamento && m_cancelamento->Cancelado())
        return m_status = Cancelado;
    if (!Site::EnderecoWeb(url) || prazo.hasExpired())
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
    // Uncompressed, so the bytes counted are the bytes the site announced.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = Transferencia::Rede()->get(request);
    reply->setReadBufferSize(arquivo ? 256 * 1024 : Transferencia::LimiteDeTexto);
    m_reply = reply;

    const auto vivo = m_vivo;
    QEventLoop loop;
    m_loop = &loop;
    QElapsedTimer lastActivity;
    lastActivity.start();
    QElapsedTimer started;
    started.start();
    // A short answer has its fixed limit; a file's grows with the size its header announces.
    QDeadlineTimer limite =
        Transferencia::oMaisCedo(QDeadlineTimer(Transferencia::Milissegundos(Transferencia::Prazo())), prazo);
    qint64 announced = -1;
    qint64 received = 0;
    bool writeFailed = false;
    bool refused = false; // too big, no size for a file, an error answer: given up at once

    const auto giveUp = [&] {
        refused = true;
        loop.quit();
    };
    const auto drain = [&] {
        if (refused)
            return;
        const qint64 cap = arquivo ? announced : Transferencia::LimiteDeTexto;
        const QByteArray chunk = reply->read(qMax<qint64>(0, cap - received) + 1);
        received += chunk.size();
        if (received > cap) {
            giveUp();
            return;
        }
        if (memory)
            memory->append(chunk);
        else if (!file->Escreve(chunk.constData(), chunk.size()))
            writeFailed = true;
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [&] {
        const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (http >= 400) {
            giveUp(); // nothing of an error page is ever used
            return;
        }
        if (http < 200 || http >= 300)
            return; // a redirection, followed by the network layer
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        announced = length.isValid() ? qMax<qint64>(-1, length.toLongLong()) : -1;
        if (arquivo && announced < 0)
            giveUp();
        else if (!arquivo && announced > Transferencia::LimiteDeTexto)
            giveUp();
        else if (arquivo)
            limite = Transferencia::oMaisCedo(
                QDeadlineTimer(qMax<qint64>(0, Transferencia::PrazoDoArquivo(announced) - started.elapsed())), prazo);
    });
    connect(reply, &QNetworkReply::readyRead, this, drain);
    connect(reply, &QNetworkReply::downloadProgress, this, [&, tag](qint64 read, qint64 expected) {
        if (m_desistiu)
            return;
        Q_EMIT DownLoadProgress(read, expected, tag);
        if (read > 0 && expected > 0) {
            m_percent = int(std::nearbyint(100.0 / (double(expected) / double(read))));
            Q_EMIT PercentualMudou(m_percent);
        }
        lastActivity.restart();
    });
    connect(reply, &QNetworkReply::finished, this, [&] { loop.quit(); });

    QTimer watch;
    const int limit = Transferencia::Milissegundos(qMax(1, timeout));
    watch.start(qBound(5, limit / 20, 100));
    connect(&watch, &QTimer::timeout, this, [&] {
        if (lastActivity.elapsed() > limit || limite.hasExpired()) {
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
    reply->disconnect(this);

    qint16 result = m_status;
    if (result == Executando) {
        if (m_desistiu || refused || !reply->isFinished()) {
            result = Falhou;
        } else {
            drain();
            const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            bool complete = !refused && reply->error() == QNetworkReply::NoError && http >= 200 && http < 300
                            && !writeFailed;
            // Fewer bytes than announced is a cut answer, on every path.
            if (complete && arquivo)
                complete = length.isValid() && length.toLongLong() == received;
            else if (complete && length.isValid())
                complete = length.toLongLong() == received;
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
