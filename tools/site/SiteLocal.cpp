// Sarvinel — the program's own web site on 127.0.0.1: the server and its connections. What
// each address answers is in Rotas.cpp, the request and the answer on the wire in Http.cpp,
// the ways a real network fails in Falhas.cpp.
#include "SitePrivado.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace SiteInterno;

namespace {

// A request line longer than this is refused; so is a request head longer than the second.
constexpr qsizetype LimiteLinha = 8 * 1024;
constexpr qsizetype LimiteCabecalho = 32 * 1024;

} // namespace

void SiteLocal::Privado::aceita()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = servidor->nextPendingConnection()) {
        auto c = std::make_shared<Conexao>();
        c->socket = socket;
        // Drops the entries of sockets already deleted, or the list would grow with each
        // connection.
        sockets.removeAll(QPointer<QTcpSocket>());
        sockets.append(socket);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, c] { le(c); });
        // Keeps a long answer moving: as the socket drains, alimenta tops it up, so no loop ever
        // has to wait for the client.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, c] { alimenta(c); });
        // The client went away (at any point of the answer): stop and free everything of it.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [c] {
            c->enviando = false;
            if (c->gota)
                c->gota->stop();
            // Deferred because this runs inside a signal of that same socket.
            if (c->socket)
                c->socket->deleteLater();
        });
        // Only stops the sending; the socket is deleted by the disconnected handler.
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [c](QAbstractSocket::SocketError) {
            c->enviando = false;
            if (c->gota)
                c->gota->stop();
        });
        // Bytes that arrived before readyRead was connected would otherwise wait for a signal that
        // may not come again.
        if (socket->bytesAvailable() > 0)
            le(c);
    }
}

// Runs once per arrival of data, and a request may come in many pieces. Input gathers in entrada
// until the blank line that ends the head is there; then atende takes over.
void SiteLocal::Privado::le(const std::shared_ptr<Conexao> &c)
{
    QTcpSocket *socket = c->socket;
    if (!socket)
        return;
    if (c->pedidoLido) { // anything after the request is not ours to read
        socket->readAll();
        return;
    }
    c->entrada += socket->readAll();
    const qsizetype fimLinha = c->entrada.indexOf('\n');
    // Two cases: no line end yet but already too much text, or a line end found too far along. The
    // first refuses without waiting for a line that may never end.
    if ((fimLinha < 0 && c->entrada.size() > LimiteLinha) || fimLinha > LimiteLinha) {
        recusaPedido(c, 414);
        return;
    }
    qsizetype fim = c->entrada.indexOf("\r\n\r\n");
    qsizetype separador = 4;
    const qsizetype fimLf = c->entrada.indexOf("\n\n");
    // Bare line feeds are accepted as well as CR LF, and the earlier ending wins. The separator's
    // length goes along so that the raw request can be cut exactly after it.
    if (fimLf >= 0 && (fim < 0 || fimLf < fim)) {
        fim = fimLf;
        separador = 2;
    }
    // An incomplete head is no error: what came so far stays in entrada and the next readyRead
    // continues from it.
    if (fim < 0) {
        if (c->entrada.size() > LimiteCabecalho)
            recusaPedido(c, 431);
        return;
    }
    atende(c, fim, separador);
}

SiteLocal::SiteLocal(QObject *parent)
    : QObject(parent), d(new Privado)
{
    d->q = this;
    d->rotas.site = this;
    d->servidor = new QTcpServer(this);
    connect(d->servidor, &QTcpServer::newConnection, this, [this] { d->aceita(); });
}

SiteLocal::~SiteLocal()
{
    // Drops the connections first, so their handlers, which use d, are gone before d is deleted.
    Para();
    delete d->servidor; // its sockets go with it, before the state their handlers use
    delete d;
}

bool SiteLocal::Inicia(quint16 porta)
{
    // A server that is already listening can't listen again, so starting twice becomes a restart,
    // and open connections are dropped.
    Para();
    if (!d->servidor->listen(QHostAddress::LocalHost, porta))
        return false;
    // Read back from the server because with port 0 the system picks a free one.
    d->porta = d->servidor->serverPort();
    d->iniciado = true;
    // Listening first and closing afterwards settles the port even while refusing, so Base gives
    // an address where connections are turned away.
    if (d->recusando)
        d->servidor->close();
    return true;
}

bool SiteLocal::IniciaComDescritor(qintptr descritor)
{
    Para();
    if (!d->servidor->setSocketDescriptor(descritor) || !d->servidor->isListening())
        return false;
    d->porta = d->servidor->serverPort();
    d->iniciado = true;
    return true;
}

void SiteLocal::Para()
{
    d->servidor->close();
    d->iniciado = false;
    // Works on a copy, with the member already empty, so nothing that happens during the dropping
    // can change the list being walked.
    const QList<QPointer<QTcpSocket>> sockets = d->sockets;
    d->sockets.clear();
    for (const QPointer<QTcpSocket> &socket : sockets) {
        if (!socket)
            continue;
        socket->disconnect(); // no handler of ours runs for a socket being dropped
        socket->abort();
        // Needed here because the handler that normally deletes the socket has just been
        // disconnected.
        socket->deleteLater();
    }
}

quint16 SiteLocal::Porta() const
{
    // 0 before the first successful start; after Para it still gives the last port.
    return d->porta;
}

QString SiteLocal::Base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->porta);
}

void SiteLocal::DefineRaiz(const QString &pasta)
{
    d->raiz = pasta;
}

QString SiteLocal::Raiz() const
{
    // Tried in order: the folder set by DefineRaiz, a "site" folder beside the program, the one
    // fixed at build time, and "site" in the working directory. It is worked out at each call, so
    // a change applies from the next request.
    if (!d->raiz.isEmpty())
        return d->raiz;
    // applicationDirPath needs the application object to exist.
    if (QCoreApplication::instance()) {
        const QString junto = QCoreApplication::applicationDirPath() + QStringLiteral("/site");
        if (QFileInfo(junto).isDir())
            return junto;
    }
#ifdef SITE_RAIZ
    return QStringLiteral(SITE_RAIZ);
#else
    return QStringLiteral("site");
#endif
}

void SiteLocal::DefineFalha(const QString &prefixo, Falha falha)
{
    // Nenhuma is kept too: a longer prefix can exempt addresses from a broader fault.
    d->falhas.insert(prefixo, falha);
}

void SiteLocal::LimpaFalhas()
{
    d->falhas.clear();
}

void SiteLocal::DefineIntervaloDaGota(int ms)
{
    d->intervaloGota = qMax(1, ms);
}

void SiteLocal::Recusa(bool recusar)
{
    d->recusando = recusar;
    // Before the start only the wish is kept; Inicia acts on it.
    if (!d->iniciado)
        return;
    // Closes only the listener: connections already accepted go on to their end.
    if (recusar)
        d->servidor->close();
    else if (!d->servidor->isListening())
        d->servidor->listen(QHostAddress::LocalHost, d->porta);
}

void SiteLocal::DefineVersao(const QString &versao)
{
    d->rotas.versao = versao;
}

void SiteLocal::DefineObrigatoria(bool obrigatoria)
{
    d->rotas.obrigatoria = obrigatoria;
}

void SiteLocal::DefineInstalador(const QByteArray &conteudo)
{
    d->rotas.instalador = conteudo;
}

void SiteLocal::DefineSoma(const QString &soma)
{
    d->rotas.soma = soma;
}

void SiteLocal::SomaVerdadeira()
{
    d->rotas.soma.reset();
}

void SiteLocal::DefineStreaming(Streaming modo)
{
    d->rotas.streaming = modo;
}

void SiteLocal::DefineArmazem(const QString &pasta)
{
    d->rotas.armazem = pasta;
}

QString SiteLocal::Armazem() const
{
    return d->rotas.armazem;
}

int SiteLocal::Geradas() const
{
    return d->rotas.geradas;
}

void SiteLocal::DefineArquivo(Arquivo modo)
{
    d->rotas.arquivo = modo;
}

QStringList SiteLocal::Pedidos() const
{
    // Request lines as text, in the order they were handled, until LimpaPedidos empties them;
    // restarting the site doesn't.
    return d->pedidos;
}

QByteArray SiteLocal::UltimoPedidoBruto() const
{
    return d->ultimoBruto;
}

void SiteLocal::LimpaPedidos()
{
    d->pedidos.clear();
    d->ultimoBruto.clear();
}
