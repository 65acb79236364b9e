// Sarvinel — the local site's HTTP: the request read from its head, the answer written with
// its ranges, in pieces as fast as the client takes them.
#include "SitePrivado.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

using namespace SiteInterno;

namespace {

// Big answers go out in pieces, never more than LimiteFila waiting in the socket, so a 100 MB
// answer is never held in memory.
constexpr qint64 Bloco = 64 * 1024;
// alimenta tests this limit before taking a block, not after, so the queue can end one Bloco above
// it: just under 320 KiB.
constexpr qint64 LimiteFila = 256 * 1024;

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
    // Stateless makes a sequence cut off at the end count as an error too. A lone byte E3, "ã" in
    // Windows-1252, is invalid UTF-8 and so comes out as U+00E3 through the Latin-1 branch.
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
    // A bare "-" and numbers over 15 digits count as not understood; the digit limit keeps
    // toLongLong from overflowing.
    if (!m.hasMatch() || (m.capturedLength(1) == 0 && m.capturedLength(2) == 0)
        || m.capturedLength(1) > 15 || m.capturedLength(2) > 15)
        return std::nullopt;
    // Of 2000 bytes, "-500" gives 1500 to 1999; "-5000" is clamped to the whole body, 0 to 1999.
    if (m.capturedLength(1) == 0) { // the last n bytes
        const qint64 n = m.captured(2).toLongLong();
        if (n == 0 || tamanho == 0)
            return std::make_pair(qint64(-1), qint64(-1));
        return std::make_pair(qMax<qint64>(0, tamanho - n), tamanho - 1);
    }
    const qint64 a = m.captured(1).toLongLong();
    // This also catches every range on an empty body, so tamanho - 1 is never negative below.
    if (a >= tamanho)
        return std::make_pair(qint64(-1), qint64(-1));
    if (m.capturedLength(2) == 0)
        return std::make_pair(a, tamanho - 1);
    const qint64 b = m.captured(2).toLongLong();
    // A reversed range such as "5-2" is ignored, but only when its start lies inside the body; the
    // test above comes first.
    if (b < a)
        return std::nullopt;
    return std::make_pair(a, qMin(b, tamanho - 1));
}

} // namespace

void SiteLocal::Privado::recusaPedido(const std::shared_ptr<Conexao> &c, int status)
{
    c->pedidoLido = true;
    c->entrada.clear();
    envia(c, false, {status, TipoTexto, CorpoDe(Razao(status) + '\n')}, {});
}

// Takes the head without its separator as fimCabecalho bytes, records the request, reduces the
// target to path and query, then lets a fault answer before the method and path are checked. Each
// path through here announces the request once, after its answer has been set up.
void SiteLocal::Privado::atende(const std::shared_ptr<Conexao> &c, qsizetype fimCabecalho, qsizetype tamanhoSeparador)
{
    c->pedidoLido = true;
    const QByteArray bruto = c->entrada.left(fimCabecalho + tamanhoSeparador);
    c->entrada.clear();
    // Splitting at LF and then dropping a final CR accepts both line endings.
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
        // A repeated Range header overrides the earlier one.
        if (doisPontos > 0 && linhas.at(i).left(doisPontos).trimmed().compare("range", Qt::CaseInsensitive) == 0)
            faixa = linhas.at(i).mid(doisPontos + 1).trimmed();
    }

    const QList<QByteArray> partes = linhaPedido.simplified().split(' ');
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

    // Matched by prefix against path and query together, with host and fragment already gone. It
    // is set before any later refusal, so envia applies the fault to 405 and 404 answers as well.
    c->falha = falhaDe(TextoDoPedido(alvo));
    if (falhaSemRota(c, metodo == "HEAD", avisa))
        return;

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
    // The steps come from the decoded path, so "%2e%2e" is caught as "..".
    const QStringList passos = caminho.split(u'/');
    for (const QString &passo : passos) {
        if (passo == QLatin1String("..") || passo == QLatin1String("."))
            seguro = false;
    }
    const Resposta resposta = seguro ? rotas.Responde(caminho, QUrlQuery(TextoDoPedido(consultaBruta))) : NaoEncontrada();
    envia(c, metodo == "HEAD", resposta, faixa);
    avisa();
}

void SiteLocal::Privado::envia(const std::shared_ptr<Conexao> &c, bool head, Resposta r, const QByteArray &faixa)
{
    const bool semTamanho = Privado::semTamanho(c->falha);
    // The body is reshaped before its size is read, so ranges and Content-Length describe the
    // padded body, not the route's own.
    moldaCorpo(c->falha, &r.corpo);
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
                // Faixa gives an inclusive last byte while fim is exclusive: "bytes=0-99" becomes
                // 0 and 100, a length of 100.
                r.status = 206;
                inicio = f->first;
                fim = f->second + 1;
                cabecalho += "Content-Range: bytes " + QByteArray::number(inicio) + '-' + QByteArray::number(fim - 1)
                             + '/' + QByteArray::number(tamanho) + "\r\n";
            }
        }
    }
    // fim still holds the full size here; without this reset a 416 would announce a length its
    // empty body lacks.
    if (r.status == 416)
        fim = inicio = 0;
    cabecalho = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + Razao(r.status) + "\r\nContent-Type: " + r.tipo
                + "\r\n" + cabecalho;
    // Written before cortaCorpo shortens fim, so a truncated answer still promises the full
    // length. HEAD likewise announces what GET would send.
    if (!semTamanho)
        cabecalho += "Content-Length: " + QByteArray::number(fim - inicio) + "\r\n";
    if (r.status == 200 || r.status == 206)
        cabecalho += "Accept-Ranges: bytes\r\n";
    cabecalho += "Connection: close\r\n\r\n";

    c->cabecalho = cabecalho;
    c->corpo = r.corpo;
    c->pos = inicio;
    c->fim = head ? inicio : fim;
    cortaCorpo(*c);
    c->enviando = true;
    // When ritma returns true it has taken over the pace, by timer or pause, and alimenta must not
    // fill the socket at once.
    if (!ritma(c))
        alimenta(c);
}

// Header bytes go first and never share a piece with the body. An empty result means the answer is
// over, which is what alimenta and goteja take as the signal to call termina.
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
    // With enviando cleared, later calls to alimenta or goteja send nothing more.
    c.enviando = false;
    if (c.gota)
        c.gota->stop();
    // disconnectFromHost lets bytes still queued go out before the socket closes.
    if (!ficaAberta(c.falha) && c.socket)
        c.socket->disconnectFromHost();
}

// Does nothing while a pause or a drip timer sets the pace. It returns once the queue is full, so
// it has to be called again as the socket drains; position is kept in the connection.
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

