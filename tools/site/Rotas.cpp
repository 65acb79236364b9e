// Sarvinel — the local site's answers: the update, the audio's pages and files, the video
// list, the help pages, and runs of bytes of any length for the download tests.
#include "Rotas.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

#include <memory>

#include "Gravacoes.h"
#include "common/Gravacao.h"
#include "scripture/BookTable.h"

namespace SiteInterno {

namespace {

// The largest body of /bytes/N.
constexpr qint64 MaxBytes = 100LL * 1024 * 1024;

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

// A file of the site's folder, read as it goes out.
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

Resposta Texto(const QString &texto, const QByteArray &tipo = TipoTexto)
{
    return {200, tipo, CorpoDe(texto.toUtf8())};
}

// An HTML page that is no answer the program knows: none of "Pasta::", "msg:", "Não Habilitado".
Resposta PaginaQualquer()
{
    return Texto(QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                                "<title>Em manutenção</title></head><body>"
                                "<p>Página em manutenção. Tente mais tarde.</p></body></html>\n"),
                 TipoHtml);
}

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

// The chapters of the Bible, one recording each.
constexpr int TotalDeCapitulos = 1189;

} // namespace

Resposta NaoEncontrada()
{
    return {404, TipoHtml,
            CorpoDe(QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                                   "<title>Não encontrado</title></head><body><h1>404</h1>"
                                   "<p>Endereço não encontrado neste site.</p></body></html>\n")
                        .toUtf8())};
}

Resposta Rotas::Responde(const QString &caminho, const QUrlQuery &consulta) const
{
    if (caminho == QLatin1String("/update.php")) {
        QString texto = QStringLiteral("!*!Sarvinel!*!") + versao + QStringLiteral("!*!") + site->Base()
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

Resposta Rotas::audioPhp(const QUrlQuery &consulta) const
{
    const QString acao = Valor(consulta, QStringLiteral("Acao")).toLower();
    const QString pastaPropria = QStringLiteral("Pasta::") + site->Base() + QStringLiteral("/audio/mp3/");
    if (acao == QLatin1String("pastastreaming")) {
        switch (streaming) {
        case SiteLocal::Streaming::Pasta: return Texto(pastaPropria);
        case SiteLocal::Streaming::NaoHabilitado: return Texto(QStringLiteral("Não Habilitado"));
        case SiteLocal::Streaming::Lixo: return PaginaQualquer();
        }
    }
    if (acao == QLatin1String("tamanho")) {
        // What all 1,189 chapters weigh as this site serves them: its recordings, and the
        // spoken notice for every other chapter.
        const QDir audio(site->Raiz() + QStringLiteral("/audio"));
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
        case SiteLocal::Arquivo::PastaPropria: return Texto(pastaPropria);
        // The same server under another host name: to the program, an archive elsewhere.
        case SiteLocal::Arquivo::PastaExterna:
            return Texto(QStringLiteral("Pasta::http://localhost:%1/arquivo/").arg(site->Porta()));
        case SiteLocal::Arquivo::Mensagem: return Texto(QStringLiteral("msg:Download temporariamente indisponível"));
        case SiteLocal::Arquivo::Lixo: return PaginaQualquer();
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

Resposta Rotas::arquivoDeCapitulo(const QString &nome) const
{
    int capitulo = 0;
    const int ordinal = CapituloDoArquivo(nome, &capitulo);
    if (ordinal == 0)
        return NaoEncontrada();
    // A chapter read aloud when the site has it; else the one made earlier, or made now with the
    // program's own reading; else the spoken notice, so that downloading the whole Bible runs
    // from end to end.
    std::optional<Corpo> corpo = CorpoDoArquivo(site->Raiz() + QStringLiteral("/audio/") + nome);
    if (!corpo && !armazem.isEmpty()) {
        const QString guardado = armazem + u'/' + nome;
        corpo = CorpoDoArquivo(guardado);
        if (!corpo) {
            QString erro;
            if (const std::optional<QByteArray> mp3 = Mp3DoCapitulo(ordinal, capitulo, &erro)) {
                ++geradas;
                QDir().mkpath(armazem);
                // Served even when it cannot be kept (a full disk): made again next time.
                corpo = GravaArquivo(guardado, *mp3, &erro) ? CorpoDoArquivo(guardado) : CorpoDe(*mp3);
            }
        }
    }
    if (!corpo)
        corpo = CorpoDoArquivo(site->Raiz() + QStringLiteral("/audio/aviso.mp3"));
    if (!corpo)
        return NaoEncontrada();
    return {200, QByteArrayLiteral("audio/mpeg"), *corpo};
}

Resposta Rotas::arquivoDaRaiz(const QString &relativo, const QByteArray &tipo) const
{
    std::optional<Corpo> corpo = CorpoDoArquivo(site->Raiz() + u'/' + relativo);
    if (!corpo)
        return NaoEncontrada();
    return {200, tipo, *corpo};
}

} // namespace SiteInterno
