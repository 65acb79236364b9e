// Sarvinel — the local site's faults: the ways a real network fails, each played at its point
// of the answer (before it, in its body, in its length, in its pace).
#include "SitePrivado.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <limits>

using namespace SiteInterno;

namespace {

// Dripping: 10 KB/s, with ticks far below the clients' inactivity limits.
constexpr int GotaBytes = 512;
constexpr int GotaIntervaloMs = 50;
constexpr int DivididoMs = 300;
// An oversized answer: far past any short answer a client should keep.
constexpr qint64 TamanhoExcesso = 1024 * 1024;
// A split answer's body goes out in one write up to this size.
constexpr qint64 DivididoInteiro = 8 * 1024 * 1024;

// \a corpo followed by blanks up to \a tamanho bytes.
Corpo CorpoPreenchido(const Corpo &corpo, qint64 tamanho)
{
    if (corpo.tamanho >= tamanho)
        return corpo;
    return {tamanho, [corpo](qint64 inicio, qint64 n) {
                QByteArray pedaco = inicio < corpo.tamanho ? corpo.ler(inicio, qMin(n, corpo.tamanho - inicio)) : QByteArray();
                pedaco.append(QByteArray(n - pedaco.size(), ' '));
                return pedaco;
            }};
}

// \a corpo over and over (blanks when it is empty), to no end a client will reach.
Corpo CorpoSemFim(const Corpo &corpo)
{
    return {std::numeric_limits<qint64>::max() / 2, [corpo](qint64 inicio, qint64 n) {
                if (corpo.tamanho <= 0)
                    return QByteArray(n, ' ');
                QByteArray pedaco;
                while (pedaco.size() < n) {
                    const qint64 at = (inicio + pedaco.size()) % corpo.tamanho;
                    const QByteArray parte = corpo.ler(at, qMin(n - pedaco.size(), corpo.tamanho - at));
                    if (parte.isEmpty())
                        break;
                    pedaco += parte;
                }
                return pedaco;
            }};
}


} // namespace

SiteLocal::Falha SiteLocal::Privado::falhaDe(const QString &alvo) const
{
    Falha falha = Falha::Nenhuma;
    qsizetype maior = -1;
    for (auto i = falhas.cbegin(); i != falhas.cend(); ++i) {
        if (alvo.startsWith(i.key()) && i.key().size() > maior) {
            maior = i.key().size();
            falha = i.value();
        }
    }
    return falha;
}

bool SiteLocal::Privado::falhaSemRota(const std::shared_ptr<Conexao> &c, bool head, const std::function<void()> &avisa)
{
    switch (c->falha) {
    case Falha::Fecha:
        avisa();
        if (c->socket)
            c->socket->close();
        return true;
    case Falha::Silencio:
        avisa();
        return true;
    case Falha::Lixo: {
        // Random bytes, but never the marks the program looks for ('!' of "!*!", ':' of
        // "Pasta::" and "msg:"): whatever the client makes of them, it is no answer.
        QRandomGenerator gerador(20240601);
        QByteArray lixo(2048, Qt::Uninitialized);
        for (char &b : lixo) {
            do
                b = char(gerador.bounded(256));
            while (b == '!' || b == ':');
        }
        c->cabecalho = QByteArrayLiteral("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") + lixo;
        c->corpo = CorpoDe({});
        c->pos = c->fim = 0;
        c->enviando = true;
        alimenta(c);
        avisa();
        return true;
    }
    case Falha::NaoEncontrado:
        envia(c, head, NaoEncontrada(), {});
        avisa();
        return true;
    default:
        return false;
    }
}

void SiteLocal::Privado::moldaCorpo(Falha falha, Corpo *corpo)
{
    if (falha == Falha::Excesso)
        *corpo = CorpoPreenchido(*corpo, TamanhoExcesso);
    else if (falha == Falha::SemFim)
        *corpo = CorpoSemFim(*corpo);
}

bool SiteLocal::Privado::semTamanho(Falha falha)
{
    return falha == Falha::SemTamanho || falha == Falha::SemFim;
}

void SiteLocal::Privado::cortaCorpo(Conexao &c)
{
    if (c.falha == Falha::Trunca)
        c.fim = c.pos + (c.fim - c.pos) / 2;
    else if (c.falha == Falha::Para)
        c.fim = c.pos + (c.fim - c.pos) / 3;
}

bool SiteLocal::Privado::ritma(const std::shared_ptr<Conexao> &c)
{
    if (c->falha == Falha::Gotejamento || c->falha == Falha::GotaAGota) {
        const bool umAUm = c->falha == Falha::GotaAGota;
        if (umAUm && c->socket) {
            c->socket->write(c->cabecalho);
            c->cabecalho.clear();
        }
        const qint64 bytes = umAUm ? 1 : GotaBytes;
        c->gota = new QTimer(c->socket);
        c->gota->setInterval(umAUm ? intervaloGota : GotaIntervaloMs);
        QObject::connect(c->gota, &QTimer::timeout, c->socket, [this, c, bytes] { goteja(c, bytes); });
        c->gota->start();
        if (!umAUm)
            goteja(c, bytes);
        return true;
    }
    if (c->falha == Falha::Dividido && c->socket) {
        c->socket->write(c->cabecalho);
        c->cabecalho.clear();
        c->pausa = true;
        QTimer::singleShot(DivididoMs, c->socket, [this, c] {
            c->pausa = false;
            if (c->socket && c->enviando && c->fim - c->pos <= DivididoInteiro)
                c->socket->write(proximo(*c, c->fim - c->pos));
            alimenta(c);
        });
        return true;
    }
    return false;
}

void SiteLocal::Privado::goteja(const std::shared_ptr<Conexao> &c, qint64 bytes)
{
    QTcpSocket *socket = c->socket;
    if (!socket || !c->enviando || socket->state() != QAbstractSocket::ConnectedState) {
        if (c->gota)
            c->gota->stop();
        return;
    }
    if (socket->bytesToWrite() > GotaBytes) // the client is not reading: wait for it
        return;
    const QByteArray pedaco = proximo(*c, bytes);
    if (pedaco.isEmpty())
        termina(*c);
    else
        socket->write(pedaco);
}
