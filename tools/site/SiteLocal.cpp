// Sarvinel — the program's own web site on 127.0.0.1: every address the program asks for, and
// the ways a real network fails, on demand.
#include "SiteLocal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "common/Globais.h"
#include "scripture/BookTable.h"

namespace {

// A request line longer than this is refused; so is a request head longer than the second.
constexpr qsizetype LimiteLinha = 8 * 1024;
constexpr qsizetype LimiteCabecalho = 32 * 1024;
// The largest body of /bytes/N.
constexpr qint64 MaxBytes = 100LL * 1024 * 1024;
// Big answers go out in pieces, never more than LimiteFila waiting in the socket, so a 100 MB
// answer is never held in memory.
constexpr qint64 Bloco = 64 * 1024;
constexpr qint64 LimiteFila = 256 * 1024;
// Dripping: 10 KB/s, with ticks far below the clients' inactivity limits.
constexpr int GotaBytes = 512;
constexpr int GotaIntervaloMs = 50;
constexpr int DivididoMs = 300;
// An oversized answer: far past any short answer a client should keep.
constexpr qint64 TamanhoExcesso = 1024 * 1024;
// A split answer's body goes out in one write up to this size.
constexpr qint64 DivididoInteiro = 8 * 1024 * 1024;

// Folder and file prefix of each book's chapter files, in the order of the book table.
struct PastaAudio {
    const char *pasta;
    const char *prefixo;
};
constexpr PastaAudio PastasAudio[BookTable::NumLivros] = {
    {"genesis", "gen"}, {"exodus", "exo"}, {"leviticus", "lev"}, {"numbers", "num"},
    {"deuteronomy", "deu"}, {"joshua", "jos"}, {"judges", "jud"}, {"ruth", "rut"},
    {"1samuel", "1sam"}, {"2samuel", "2sam"}, {"1kings", "1kin"}, {"2kings", "2kin"},
    {"1chronicles", "1chr"}, {"2chronicles", "2chr"}, {"ezra", "ezra"}, {"nehemiah", "neh"},
    {"esther", "est"}, {"job", "job"}, {"psalms", "psa"}, {"proverbs", "pro"},
    {"ecclesiastes", "ecl"}, {"song", "son"}, {"isaiah", "isa"}, {"jeremiah", "jer"},
    {"lamentations", "lam"}, {"ezekiel", "eze"}, {"daniel", "dan"}, {"hosea", "hos"},
    {"joel", "joe"}, {"amos", "amo"}, {"obadiah", "oba"}, {"jonah", "jon"},
    {"micah", "mic"}, {"nahum", "nah"}, {"habakkuk", "hab"}, {"zephaniah", "zep"},
    {"haggai", "hag"}, {"zechariah", "zec"}, {"malachi", "mal"}, {"matthew", "mat"},
    {"mark", "mar"}, {"luke", "luk"}, {"john", "joh"}, {"acts", "act"},
    {"romans", "rom"}, {"1corinthians", "1cor"}, {"2corinthians", "2cor"}, {"galatians", "gal"},
    {"ephesians", "eph"}, {"philippians", "phi"}, {"colossians", "col"}, {"1thessalonians", "1the"},
    {"2thessalonians", "2the"}, {"1timothy", "1tim"}, {"2timothy", "2tim"}, {"titus", "titus"},
    {"philemon", "phil"}, {"hebrews", "heb"}, {"james", "jam"}, {"1peter", "1pet"},
    {"2peter", "2pet"}, {"1john", "1joh"}, {"2john", "2joh"}, {"3john", "3joh"},
    {"jude", "jude"}, {"revelation", "rev"},
};

// A chapter file of the program's naming ("gen_01.mp3", "psa_117.mp3"): its book ordinal and
// chapter, or 0 when the name is not one. One spelling per chapter: "gen_1.mp3" and
// "gen_001.mp3" are not chapter files.
int CapituloDoArquivo(const QString &nome, int *capitulo)
{
    static const QRegularExpression formato(QStringLiteral("^([0-9a-z]+)_([0-9]{2,3})\\.mp3$"));
    const QRegularExpressionMatch m = formato.match(nome);
    if (!m.hasMatch())
        return 0;
    int ordinal = 0;
    for (int i = 0; i < BookTable::NumLivros; ++i) {
        if (m.capturedView(1) == QLatin1String(PastasAudio[i].prefixo)) {
            ordinal = i + 1;
            break;
        }
    }
    const Livro *livro = BookTable::PorOrdinal(ordinal);
    const int cap = m.captured(2).toInt();
    if (!livro || cap < 1 || cap > livro->capitulos
        || m.captured(2) != QString::number(cap).rightJustified(2, u'0'))
        return 0;
    *capitulo = cap;
    return ordinal;
}

// A body read piece by piece: a fixed text, a file, or a generated run of bytes.
struct Corpo {
    qint64 tamanho = 0;
    std::function<QByteArray(qint64 inicio, qint64 tamanho)> ler;
};

Corpo CorpoDe(const QByteArray &bytes)
{
    return {bytes.size(), [bytes](qint64 inicio, qint64 n) { return bytes.mid(inicio, n); }};
}

std::optional<Corpo> CorpoDoArquivo(const QString &caminho)
{
    auto arquivo = std::make_shared<QFile>(caminho);
    if (!QFileInfo(caminho).isFile() || !arquivo->open(QIODevice::ReadOnly))
        return std::nullopt;
    return Corpo{arquivo->size(), [arquivo](qint64 inicio, qint64 n) {
                     return arquivo->seek(inicio) ? arquivo->read(n) : QByteArray();
                 }};
}

// N bytes, byte i being i % 251: any piece can be checked without the rest.
Corpo CorpoSequencia(qint64 n)
{
    return {n, [](qint64 inicio, qint64 tamanho) {
                QByteArray pedaco(tamanho, Qt::Uninitialized);
                for (qint64 i = 0; i < tamanho; ++i)
                    pedaco[i] = char((inicio + i) % 251);
                return pedaco;
            }};
}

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

struct Resposta {
    int status = 200;
    QByteArray tipo;
    Corpo corpo;
};

const QByteArray TipoTexto = QByteArrayLiteral("text/plain; charset=utf-8");
const QByteArray TipoHtml = QByteArrayLiteral("text/html; charset=utf-8");

Resposta Texto(const QString &texto, const QByteArray &tipo = TipoTexto)
{
    return {200, tipo, CorpoDe(texto.toUtf8())};
}

Resposta NaoEncontrada()
{
    return {404, TipoHtml,
            CorpoDe(QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                                   "<title>Não encontrado</title></head><body><h1>404</h1>"
                                   "<p>Endereço não encontrado neste site.</p></body></html>\n")
                        .toUtf8())};
}

// An HTML page that is no answer the program knows: none of "Pasta::", "msg:", "Não Habilitado".
Resposta PaginaQualquer()
{
    return Texto(QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                                "<title>Em manutenção</title></head><body>"
                                "<p>Página em manutenção. Tente mais tarde.</p></body></html>\n"),
                 TipoHtml);
}

QByteArray Razao(int status)
{
    switch (status) {
    case 200: return QByteArrayLiteral("OK");
    case 206: return QByteArrayLiteral("Partial Content");
    case 400: return QByteArrayLiteral("Bad Request");
    case 404: return QByteArrayLiteral("Not Found");
    case 405: return QByteArrayLiteral("Method Not Allowed");
    case 414: return QByteArrayLiteral("URI Too Long");
    case 416: return QByteArrayLiteral("Range Not Satisfiable");
    case 431: return QByteArrayLiteral("Request Header Fields Too Large");
    default: return QByteArrayLiteral("Error");
    }
}

// Request bytes as text: UTF-8 when they are, else one byte a letter (the program's own
// requests are in Windows-1252).
QString TextoDoPedido(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

// "bytes=a-b", "bytes=a-", "bytes=-n" against a body of \a tamanho: the first and last byte,
// {-1,-1} when the range lies beyond the body, nullopt when the header is not understood (the
// whole body is sent then, as HTTP allows).
std::optional<std::pair<qint64, qint64>> Faixa(const QByteArray &valor, qint64 tamanho)
{
    static const QRegularExpression formato(QStringLiteral("^\\s*bytes\\s*=\\s*(\\d*)\\s*-\\s*(\\d*)\\s*$"));
    const QRegularExpressionMatch m = formato.match(QString::fromLatin1(valor));
    if (!m.hasMatch() || (m.capturedLength(1) == 0 && m.capturedLength(2) == 0)
        || m.capturedLength(1) > 15 || m.capturedLength(2) > 15)
        return std::nullopt;
    if (m.capturedLength(1) == 0) { // the last n bytes
        const qint64 n = m.captured(2).toLongLong();
        if (n == 0 || tamanho == 0)
            return std::make_pair(qint64(-1), qint64(-1));
        return std::make_pair(qMax<qint64>(0, tamanho - n), tamanho - 1);
    }
    const qint64 a = m.captured(1).toLongLong();
    if (a >= tamanho)
        return std::make_pair(qint64(-1), qint64(-1));
    if (m.capturedLength(2) == 0)
        return std::make_pair(a, tamanho - 1);
    const qint64 b = m.captured(2).toLongLong();
    if (b < a)
        return std::nullopt;
    return std::make_pair(a, qMin(b, tamanho - 1));
}

} // namespace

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

struct SiteLocal::Privado {
    SiteLocal *q = nullptr;
    QTcpServer *servidor = nullptr;
    QList<QPointer<QTcpSocket>> sockets;
    quint16 porta = 0;
    bool iniciado = false;
    bool recusando = false;
    QString raiz;
    QHash<QString, Falha> falhas;
    int intervaloGota = 1000;
    QString versao = Globais::VersaoPrograma;
    bool obrigatoria = false;
    QByteArray instalador = QByteArrayLiteral("instalador de teste do Sarvinel\n");
    std::optional<QString> soma;
    Streaming streaming = Streaming::Pasta;
    Arquivo arquivo = Arquivo::PastaPropria;
    QStringList pedidos;
    QByteArray ultimoBruto;

    void aceita();
    void le(const std::shared_ptr<Conexao> &c);
    void atende(const std::shared_ptr<Conexao> &c, qsizetype fimCabecalho, qsizetype tamanhoSeparador);
    void recusaPedido(const std::shared_ptr<Conexao> &c, int status);
    Falha falhaDe(const QString &alvo) const;
    Resposta rota(const QString &caminho, const QUrlQuery &consulta) const;
    Resposta audioPhp(const QUrlQuery &consulta) const;
    Resposta arquivoDeCapitulo(const QString &nome) const;
    Resposta arquivoDaRaiz(const QString &relativo, const QByteArray &tipo) const;
    void envia(const std::shared_ptr<Conexao> &c, bool head, Resposta r, const QByteArray &faixa);
    void alimenta(const std::shared_ptr<Conexao> &c);
    void goteja(const std::shared_ptr<Conexao> &c, qint64 bytes);
    QByteArray proximo(Conexao &c, qint64 maximo);
    void termina(Conexao &c);
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(porta); }
};

void SiteLocal::Privado::aceita()
{
    while (QTcpSocket *socket = servidor->nextPendingConnection()) {
        auto c = std::make_shared<Conexao>();
        c->socket = socket;
        sockets.removeAll(QPointer<QTcpSocket>());
        sockets.append(socket);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, c] { le(c); });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, c] { alimenta(c); });
        // The client went away (at any point of the answer): stop and free everything of it.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [c] {
            c->enviando = false;
            if (c->gota)
                c->gota->stop();
            if (c->socket)
                c->socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [c](QAbstractSocket::SocketError) {
            c->enviando = false;
            if (c->gota)
                c->gota->stop();
        });
        if (socket->bytesAvailable() > 0)
            le(c);
    }
}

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
    if ((fimLinha < 0 && c->entrada.size() > LimiteLinha) || fimLinha > LimiteLinha) {
        recusaPedido(c, 414);
        return;
    }
    qsizetype fim = c->entrada.indexOf("\r\n\r\n");
    qsizetype separador = 4;
    const qsizetype fimLf = c->entrada.indexOf("\n\n");
    if (fimLf >= 0 && (fim < 0 || fimLf < fim)) {
        fim = fimLf;
        separador = 2;
    }
    if (fim < 0) {
        if (c->entrada.size() > LimiteCabecalho)
            recusaPedido(c, 431);
        return;
    }
    atende(c, fim, separador);
}

void SiteLocal::Privado::recusaPedido(const std::shared_ptr<Conexao> &c, int status)
{
    c->pedidoLido = true;
    c->entrada.clear();
    envia(c, false, {status, TipoTexto, CorpoDe(Razao(status) + '\n')}, {});
}

void SiteLocal::Privado::atende(const std::shared_ptr<Conexao> &c, qsizetype fimCabecalho, qsizetype tamanhoSeparador)
{
    c->pedidoLido = true;
    const QByteArray bruto = c->entrada.left(fimCabecalho + tamanhoSeparador);
    c->entrada.clear();
    QList<QByteArray> linhas = bruto.left(fimCabecalho).split('\n');
    for (QByteArray &linha : linhas) {
        if (linha.endsWith('\r'))
            linha.chop(1);
    }
    const QByteArray linhaPedido = linhas.value(0);
    const QString textoLinha = TextoDoPedido(linhaPedido);
    pedidos.append(textoLinha);
    ultimoBruto = bruto;

    QByteArray faixa;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype doisPontos = linhas.at(i).indexOf(':');
        if (doisPontos > 0 && linhas.at(i).left(doisPontos).trimmed().compare("range", Qt::CaseInsensitive) == 0)
            faixa = linhas.at(i).mid(doisPontos + 1).trimmed();
    }

    const QList<QByteArray> partes = linhaPedido.simplified().split(' ');
    QPointer<QTcpSocket> socket = c->socket;
    auto avisa = [this, textoLinha] { Q_EMIT q->Pedido(textoLinha); };
    if (partes.size() != 3 || !partes.at(2).startsWith("HTTP/")) {
        recusaPedido(c, 400);
        avisa();
        return;
    }
    const QByteArray metodo = partes.at(0);
    // The program's own request names the whole address ("GET http://host:port/path HTTP/1.0").
    QByteArray alvo = partes.at(1);
    const qsizetype esquema = alvo.indexOf("://");
    if (esquema > 0 && esquema < 8) {
        const qsizetype barra = alvo.indexOf('/', esquema + 3);
        alvo = barra < 0 ? QByteArray("/") : alvo.mid(barra);
    }
    if (const qsizetype fragmento = alvo.indexOf('#'); fragmento >= 0)
        alvo.truncate(fragmento);
    if (!alvo.startsWith('/')) {
        recusaPedido(c, 400);
        avisa();
        return;
    }
    const qsizetype interrogacao = alvo.indexOf('?');
    const QByteArray caminhoBruto = interrogacao < 0 ? alvo : alvo.left(interrogacao);
    const QByteArray consultaBruta = interrogacao < 0 ? QByteArray() : alvo.mid(interrogacao + 1);

    c->falha = falhaDe(TextoDoPedido(alvo));
    switch (c->falha) {
    case Falha::Fecha:
        avisa();
        if (socket)
            socket->close();
        return;
    case Falha::Silencio:
        avisa();
        return;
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
        return;
    }
    case Falha::NaoEncontrado:
        envia(c, metodo == "HEAD", NaoEncontrada(), {});
        avisa();
        return;
    default:
        break;
    }

    if (metodo != "GET" && metodo != "HEAD") {
        recusaPedido(c, 405);
        avisa();
        return;
    }
    // Nothing outside the site: no encoded separators, no "." or ".." steps.
    const QByteArray minusculo = caminhoBruto.toLower();
    const QString caminho = QUrl::fromPercentEncoding(caminhoBruto);
    bool seguro = !minusculo.contains("%2f") && !minusculo.contains("%5c") && !minusculo.contains("%00")
                  && !caminho.contains(u'\\') && !caminho.contains(QChar(0));
    const QStringList passos = caminho.split(u'/');
    for (const QString &passo : passos) {
        if (passo == QLatin1String("..") || passo == QLatin1String("."))
            seguro = false;
    }
    const Resposta resposta = seguro ? rota(caminho, QUrlQuery(TextoDoPedido(consultaBruta))) : NaoEncontrada();
    envia(c, metodo == "HEAD", resposta, faixa);
    avisa();
}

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

namespace {
// A query value by a name in any letter case, "%20" read as a blank.
QString Valor(const QUrlQuery &consulta, const QString &nome)
{
    const auto itens = consulta.queryItems(QUrl::FullyDecoded);
    for (const auto &item : itens) {
        if (item.first.compare(nome, Qt::CaseInsensitive) == 0)
            return item.second;
    }
    return {};
}
} // namespace

Resposta SiteLocal::Privado::rota(const QString &caminho, const QUrlQuery &consulta) const
{
    if (caminho == QLatin1String("/update.php")) {
        QString texto = QStringLiteral("!*!Sarvinel!*!") + versao + QStringLiteral("!*!") + base()
                        + QStringLiteral("/instalador/Atualizar_Sarvinel.deb!*!")
                        + (obrigatoria ? QStringLiteral("obrigatorio") : QStringLiteral("opcional")) + QStringLiteral("!*!");
        const QString somaAnunciada = soma ? *soma
                                           : QString::fromLatin1(
                                                 QCryptographicHash::hash(instalador, QCryptographicHash::Sha256).toHex());
        if (!somaAnunciada.isEmpty())
            texto += somaAnunciada + QStringLiteral("!*!");
        return Texto(texto);
    }
    if (caminho == QLatin1String("/instalador/Atualizar_Sarvinel.deb"))
        return {200, QByteArrayLiteral("application/vnd.debian.binary-package"), CorpoDe(instalador)};
    if (caminho == QLatin1String("/audio/audio.php"))
        return audioPhp(consulta);
    if (caminho.startsWith(QLatin1String("/audio/mp3/"))) {
        const QString nome = caminho.mid(11);
        return nome.contains(u'/') ? NaoEncontrada() : arquivoDeCapitulo(nome);
    }
    if (caminho.startsWith(QLatin1String("/arquivo/"))) {
        // The external archive's tree: one folder per book, the folder matching the file's prefix.
        const QStringList partes = caminho.mid(9).split(u'/');
        int capitulo = 0;
        const int ordinal = partes.size() == 2 ? CapituloDoArquivo(partes.at(1), &capitulo) : 0;
        if (ordinal == 0 || partes.at(0) != QLatin1String(PastasAudio[ordinal - 1].pasta))
            return NaoEncontrada();
        return arquivoDeCapitulo(partes.at(1));
    }
    if (caminho == QLatin1String("/lista.php"))
        return arquivoDaRaiz(QStringLiteral("lista.txt"), TipoTexto);
    if (caminho == QLatin1String("/html/suporte_biblia.html") || caminho == QLatin1String("/html/faleconosco.html"))
        return arquivoDaRaiz(caminho.mid(1), TipoHtml);
    if (caminho == QLatin1String("/html/download.php"))
        return arquivoDaRaiz(QStringLiteral("html/download.html"), TipoHtml);
    if (caminho.startsWith(QLatin1String("/bytes/"))) {
        const QString numero = caminho.mid(7);
        static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
        const qint64 n = digitos.match(numero).hasMatch() ? numero.toLongLong() : -1;
        if (n < 0 || n > MaxBytes)
            return NaoEncontrada();
        return {200, QByteArrayLiteral("application/octet-stream"), CorpoSequencia(n)};
    }
    return NaoEncontrada();
}

// The chapters of the Bible, one recording each.
constexpr int TotalDeCapitulos = 1189;

Resposta SiteLocal::Privado::audioPhp(const QUrlQuery &consulta) const
{
    const QString acao = Valor(consulta, QStringLiteral("Acao")).toLower();
    const QString pastaPropria = QStringLiteral("Pasta::") + base() + QStringLiteral("/audio/mp3/");
    if (acao == QLatin1String("pastastreaming")) {
        switch (streaming) {
        case Streaming::Pasta: return Texto(pastaPropria);
        case Streaming::NaoHabilitado: return Texto(QStringLiteral("Não Habilitado"));
        case Streaming::Lixo: return PaginaQualquer();
        }
    }
    if (acao == QLatin1String("tamanho")) {
        // What all 1,189 chapters weigh as this site serves them: its recordings, and the
        // spoken notice for every other chapter.
        const QDir audio(q->Raiz() + QStringLiteral("/audio"));
        qint64 total = 0;
        int recordings = 0;
        for (const QFileInfo &f : audio.entryInfoList({QStringLiteral("*_*.mp3")}, QDir::Files)) {
            total += f.size();
            ++recordings;
        }
        total += (TotalDeCapitulos - recordings) * QFileInfo(audio.filePath(QStringLiteral("aviso.mp3"))).size();
        return Texto(QStringLiteral("Tamanho::%1").arg(total));
    }
    if (acao == QLatin1String("pastanew")) {
        switch (arquivo) {
        case Arquivo::PastaPropria: return Texto(pastaPropria);
        // The same server under another host name: to the program, an archive elsewhere.
        case Arquivo::PastaExterna:
            return Texto(QStringLiteral("Pasta::http://localhost:%1/arquivo/").arg(porta));
        case Arquivo::Mensagem: return Texto(QStringLiteral("msg:Download temporariamente indisponível"));
        case Arquivo::Lixo: return PaginaQualquer();
        }
    }
    if (!acao.isEmpty())
        return NaoEncontrada();

    // The player page of a chapter.
    const QString caminho = Valor(consulta, QStringLiteral("file"));
    const QString nome = caminho.mid(caminho.lastIndexOf(u'/') + 1);
    int capitulo = 0;
    const int ordinal = CapituloDoArquivo(nome, &capitulo);
    if (ordinal == 0)
        return NaoEncontrada();
    const QString titulo = QStringLiteral("%1, capítulo %2").arg(BookTable::PorOrdinal(ordinal)->nome).arg(capitulo);
    const QString pagina = QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1 — Bíblia falada</title>\n"
        "<style>\n"
        "body { font-family: sans-serif; background: #f4f1ea; color: #2b2b2b; margin: 0; padding: 1.2em; text-align: center; }\n"
        "h1 { font-size: 1.4em; color: #5a3e1b; margin: 0.3em 0 0.8em; }\n"
        "audio { width: 90%; max-width: 480px; }\n"
        "p { font-size: 0.95em; }\n"
        "a { color: #1d4f91; }\n"
        "</style>\n</head>\n<body>\n"
        "<h1>%1</h1>\n"
        "<audio id=\"player\" autoplay controls src=\"/audio/mp3/%2\"></audio>\n"
        "<p>Leitura em áudio do site local de demonstração do Sarvinel.</p>\n"
        "<p><a id=\"https://www.youtube.com/hashtag/bibliafalada\" href=\"#\">Mais áudios bíblicos</a></p>\n"
        "</body>\n</html>\n")
                               .arg(titulo.toHtmlEscaped(), nome.toHtmlEscaped());
    return Texto(pagina, TipoHtml);
}

Resposta SiteLocal::Privado::arquivoDeCapitulo(const QString &nome) const
{
    int capitulo = 0;
    if (CapituloDoArquivo(nome, &capitulo) == 0)
        return NaoEncontrada();
    // A chapter read aloud when the site has it, else the spoken notice, so that downloading
    // the whole Bible runs from end to end.
    std::optional<Corpo> corpo = CorpoDoArquivo(q->Raiz() + QStringLiteral("/audio/") + nome);
    if (!corpo)
        corpo = CorpoDoArquivo(q->Raiz() + QStringLiteral("/audio/aviso.mp3"));
    if (!corpo)
        return NaoEncontrada();
    return {200, QByteArrayLiteral("audio/mpeg"), *corpo};
}

Resposta SiteLocal::Privado::arquivoDaRaiz(const QString &relativo, const QByteArray &tipo) const
{
    std::optional<Corpo> corpo = CorpoDoArquivo(q->Raiz() + u'/' + relativo);
    if (!corpo)
        return NaoEncontrada();
    return {200, tipo, *corpo};
}

void SiteLocal::Privado::envia(const std::shared_ptr<Conexao> &c, bool head, Resposta r, const QByteArray &faixa)
{
    const bool semTamanho = c->falha == Falha::SemTamanho || c->falha == Falha::SemFim;
    if (c->falha == Falha::Excesso)
        r.corpo = CorpoPreenchido(r.corpo, TamanhoExcesso);
    else if (c->falha == Falha::SemFim)
        r.corpo = CorpoSemFim(r.corpo);
    const qint64 tamanho = r.corpo.tamanho;
    qint64 inicio = 0;
    qint64 fim = tamanho;
    QByteArray cabecalho;
    if (r.status == 200 && !faixa.isEmpty() && !semTamanho) {
        if (const auto f = Faixa(faixa, tamanho)) {
            if (f->first < 0) {
                r = {416, TipoTexto, CorpoDe({})};
                cabecalho += "Content-Range: bytes */" + QByteArray::number(tamanho) + "\r\n";
            } else {
                r.status = 206;
                inicio = f->first;
                fim = f->second + 1;
                cabecalho += "Content-Range: bytes " + QByteArray::number(inicio) + '-' + QByteArray::number(fim - 1)
                             + '/' + QByteArray::number(tamanho) + "\r\n";
            }
        }
    }
    if (r.status == 416)
        fim = inicio = 0;
    cabecalho = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + Razao(r.status) + "\r\nContent-Type: " + r.tipo
                + "\r\n" + cabecalho;
    if (!semTamanho)
        cabecalho += "Content-Length: " + QByteArray::number(fim - inicio) + "\r\n";
    if (r.status == 200 || r.status == 206)
        cabecalho += "Accept-Ranges: bytes\r\n";
    cabecalho += "Connection: close\r\n\r\n";

    c->cabecalho = cabecalho;
    c->corpo = r.corpo;
    c->pos = inicio;
    c->fim = head ? inicio : fim;
    if (c->falha == Falha::Trunca)
        c->fim = c->pos + (c->fim - c->pos) / 2;
    else if (c->falha == Falha::Para)
        c->fim = c->pos + (c->fim - c->pos) / 3;
    c->enviando = true;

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
        return;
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
        return;
    }
    alimenta(c);
}

QByteArray SiteLocal::Privado::proximo(Conexao &c, qint64 maximo)
{
    if (!c.cabecalho.isEmpty()) {
        const QByteArray pedaco = c.cabecalho.left(maximo);
        c.cabecalho.remove(0, pedaco.size());
        return pedaco;
    }
    if (c.pos < c.fim) {
        const QByteArray pedaco = c.corpo.ler(c.pos, qMin(maximo, c.fim - c.pos));
        c.pos = pedaco.isEmpty() ? c.fim : c.pos + pedaco.size(); // a file that shrank ends the body
        return pedaco;
    }
    return {};
}

void SiteLocal::Privado::termina(Conexao &c)
{
    c.enviando = false;
    if (c.gota)
        c.gota->stop();
    // A stalled answer keeps the connection open until the client gives up.
    if (c.falha != Falha::Para && c.socket)
        c.socket->disconnectFromHost();
}

void SiteLocal::Privado::alimenta(const std::shared_ptr<Conexao> &c)
{
    QTcpSocket *socket = c->socket;
    if (!socket || !c->enviando || c->pausa || c->gota || socket->state() != QAbstractSocket::ConnectedState)
        return;
    while (socket->bytesToWrite() < LimiteFila) {
        const QByteArray pedaco = proximo(*c, Bloco);
        if (pedaco.isEmpty()) {
            termina(*c);
            return;
        }
        socket->write(pedaco);
    }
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

SiteLocal::SiteLocal(QObject *parent)
    : QObject(parent), d(new Privado)
{
    d->q = this;
    d->servidor = new QTcpServer(this);
    connect(d->servidor, &QTcpServer::newConnection, this, [this] { d->aceita(); });
}

SiteLocal::~SiteLocal()
{
    Para();
    delete d->servidor; // its sockets go with it, before the state their handlers use
    delete d;
}

bool SiteLocal::Inicia(quint16 porta)
{
    Para();
    if (!d->servidor->listen(QHostAddress::LocalHost, porta))
        return false;
    d->porta = d->servidor->serverPort();
    d->iniciado = true;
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
    const QList<QPointer<QTcpSocket>> sockets = d->sockets;
    d->sockets.clear();
    for (const QPointer<QTcpSocket> &socket : sockets) {
        if (!socket)
            continue;
        socket->disconnect(); // no handler of ours runs for a socket being dropped
        socket->abort();
        socket->deleteLater();
    }
}

quint16 SiteLocal::Porta() const
{
    return d->porta;
}

QString SiteLocal::Base() const
{
    return d->base();
}

void SiteLocal::DefineRaiz(const QString &pasta)
{
    d->raiz = pasta;
}

QString SiteLocal::Raiz() const
{
    if (!d->raiz.isEmpty())
        return d->raiz;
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
    if (!d->iniciado)
        return;
    if (recusar)
        d->servidor->close();
    else if (!d->servidor->isListening())
        d->servidor->listen(QHostAddress::LocalHost, d->porta);
}

void SiteLocal::DefineVersao(const QString &versao)
{
    d->versao = versao;
}

void SiteLocal::DefineObrigatoria(bool obrigatoria)
{
    d->obrigatoria = obrigatoria;
}

void SiteLocal::DefineInstalador(const QByteArray &conteudo)
{
    d->instalador = conteudo;
}

void SiteLocal::DefineSoma(const QString &soma)
{
    d->soma = soma;
}

void SiteLocal::SomaVerdadeira()
{
    d->soma.reset();
}

void SiteLocal::DefineStreaming(Streaming modo)
{
    d->streaming = modo;
}

void SiteLocal::DefineArquivo(Arquivo modo)
{
    d->arquivo = modo;
}

QStringList SiteLocal::Pedidos() const
{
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
