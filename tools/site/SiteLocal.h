// Sarvinel — the program's own web site, served from this machine (127.0.0.1 only) for the
// tests, the benchmarks and a demonstration without the internet. It answers every address the
// program asks for, and can be told to misbehave in the ways a real network does.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

class SiteLocal : public QObject
{
    Q_OBJECT
public:
    // How an address misbehaves.
    enum class Falha {
        Nenhuma,      // a normal answer
        Fecha,        // accepts the connection and closes it without a byte
        Silencio,     // accepts, reads the request and never answers nor closes
        Gotejamento,  // the whole answer, a few bytes at a time, steadily (never a pause over 1 s)
        Lixo,         // a status line, then random bytes that are no answer of ours
        Trunca,       // announces the full length, sends half the body, closes
        SemTamanho,   // the whole body without Content-Length (closed at the end)
        NaoEncontrado,// 404 with a short HTML body
        Dividido,     // header block and body sent 300 ms apart, in two writes
        Para,         // sends a third of the body, then stalls without closing
        GotaAGota,    // the header block at once, then the body one byte at a time, a second
                      // apart (DefineIntervaloDaGota), never closing before the end
        SemFim,       // no Content-Length, then the body over and over, as fast as the client
                      // reads, without end
        Excesso,      // a whole, honest answer padded with blanks to 1 MB (Content-Length 1 MB)
    };

    // What "/audio/audio.php?...&Acao=pastastreaming" answers.
    enum class Streaming { Pasta, NaoHabilitado, Lixo };
    // What "/audio/audio.php?...&Acao=pastanew" answers.
    enum class Arquivo { PastaPropria, PastaExterna, Mensagem, Lixo };

    explicit SiteLocal(QObject *parent = nullptr);
    ~SiteLocal() override;

    // Listens on 127.0.0.1; port 0 takes a free one. False when the port is taken.
    bool Inicia(quint16 porta = 0);
    // Serves on a socket that is already listening (the one systemd hands over when the first
    // connection arrives); false when the descriptor is no listening socket.
    bool IniciaComDescritor(qintptr descritor);
    void Para();
    quint16 Porta() const;
    // "http://127.0.0.1:PORT"
    QString Base() const;

    // The folder whose files the site serves (audio/*.mp3, lista.txt, html/*). By default the
    // folder "site" beside the executable, else SITE_RAIZ of the build.
    void DefineRaiz(const QString &pasta);
    QString Raiz() const;

    // Faults, by the start of the path ("/update.php", "/audio/mp3/", "/lista.php", ...); the
    // longest matching prefix wins; an empty prefix is every address.
    void DefineFalha(const QString &prefixo, Falha falha);
    void LimpaFalhas();
    // The time between two bytes of GotaAGota, in milliseconds (1000 by default).
    void DefineIntervaloDaGota(int ms);
    // Refuses every connection (the server stops listening on its port, keeping the port
    // number for when it is allowed again).
    void Recusa(bool recusar);

    // The update answer: "!*!Sarvinel!*!" + version + "!*!" + installer address + "!*!" +
    // ("obrigatorio" | "opcional") + "!*!" + SHA-256 of the installer in hex + "!*!".
    void DefineVersao(const QString &versao);         // default: the running program's version
    void DefineObrigatoria(bool obrigatoria);         // default false
    void DefineInstalador(const QByteArray &conteudo); // served at /instalador/Atualizar_Sarvinel.deb
    // Overrides the announced sum: an empty text leaves the field out (answer ends after field 4).
    void DefineSoma(const QString &soma);
    void SomaVerdadeira();                            // back to the real sum (the default)

    // The folder where the chapters the site has no recording of are kept, made on first
    // request with the program's own reading aloud (the text must be loaded); empty, the
    // default, serves the spoken notice for them instead.
    void DefineArmazem(const QString &pasta);
    QString Armazem() const;
    // How many chapters were made so far.
    int Geradas() const;

    void DefineStreaming(Streaming modo);             // default Pasta (base + "/audio/mp3/")
    void DefineArquivo(Arquivo modo);                 // default PastaPropria (base + "/audio/mp3/")

    // Every request line received ("GET /lista.php?prog=Sarvinel&versao=3.8.3 HTTP/1.0"), in
    // order, and the raw bytes of the last request (request line and headers).
    QStringList Pedidos() const;
    QByteArray UltimoPedidoBruto() const;
    void LimpaPedidos();

Q_SIGNALS:
    void Pedido(const QString &linha);

private:
    struct Privado;
    Privado *d;
};
