// Sarvinel — the local site inside: the server, its connections, and the faults they play.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "Rotas.h"
#include "SiteLocal.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace SiteInterno {

// One connection: the request read so far, then the answer on its way out.
struct Conexao {
    QPointer<QTcpSocket> socket;
    QByteArray entrada;
    bool pedidoLido = false;
    SiteLocal::Falha falha = SiteLocal::Falha::Nenhuma;
    QByteArray cabecalho; // not yet written
    Corpo corpo;
    qint64 pos = 0;
    qint64 fim = 0;       // one past the last body byte to send
    bool enviando = false;
    bool pausa = false;   // a split answer between its two writes
    QTimer *gota = nullptr;
};

} // namespace SiteInterno

struct SiteLocal::Privado {
    using Conexao = SiteInterno::Conexao;
    using Corpo = SiteInterno::Corpo;
    using Resposta = SiteInterno::Resposta;

    SiteLocal *q = nullptr;
    QTcpServer *servidor = nullptr;
    QList<QPointer<QTcpSocket>> sockets;
    quint16 porta = 0;
    bool iniciado = false;
    bool recusando = false;
    QString raiz;
    SiteInterno::Rotas rotas;
    QHash<QString, Falha> falhas;
    int intervaloGota = 1000;
    QStringList pedidos;
    QByteArray ultimoBruto;

    // The server and its connections (SiteLocal.cpp).
    void aceita();
    void le(const std::shared_ptr<Conexao> &c);

    // The request and its answer on the wire (Http.cpp).
    void atende(const std::shared_ptr<Conexao> &c, qsizetype fimCabecalho, qsizetype tamanhoSeparador);
    void recusaPedido(const std::shared_ptr<Conexao> &c, int status);
    void envia(const std::shared_ptr<Conexao> &c, bool head, Resposta r, const QByteArray &faixa);
    void alimenta(const std::shared_ptr<Conexao> &c);
    QByteArray proximo(Conexao &c, qint64 maximo);
    void termina(Conexao &c);

    // The faults (Falhas.cpp): which one an address plays, and each at its point of the answer.
    Falha falhaDe(const QString &alvo) const;
    // The faults that answer before (or instead of) the address's own answer: true when the
    // connection's fault was one of them and has been played; \a avisa tells of the request.
    bool falhaSemRota(const std::shared_ptr<Conexao> &c, bool head, const std::function<void()> &avisa);
    // The body as the fault sends it (padded, endless), and whether its length is announced.
    static void moldaCorpo(Falha falha, Corpo *corpo);
    static bool semTamanho(Falha falha);
    // Where a cut answer stops sending (a half, a third).
    static void cortaCorpo(Conexao &c);
    // Paced answers (dripping, a byte at a time, split in two): true when the fault sends the
    // answer at its own pace.
    bool ritma(const std::shared_ptr<Conexao> &c);
    void goteja(const std::shared_ptr<Conexao> &c, qint64 bytes);
    // A stalled answer keeps the connection open until the client gives up.
    static bool ficaAberta(Falha falha) { return falha == Falha::Para; }
};
