// Sarvinel — the local web site as a program of its own: demonstrations, benchmarks, and the
// installed program's site, started by systemd on the first connection.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "SiteLocal.h"
#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"

namespace {

// Runs the local site as a command-line program. Options are read first: plain settings go
// straight into the SiteLocal object, while folders and the port wait in local variables because
// they have fallbacks or are needed later. Then the site's folder is chosen, the text for reading
// chapters aloud is loaded if one is found, and the site starts listening, on a socket inherited
// from systemd if there is one, otherwise on the chosen port. From then on the Qt event loop does
// the serving. The exit status is 2 for a bad command line and 1 when listening fails.
const char *const kAjuda =
    "Uso: sarvinel-site [opções]\n"
    "Serve o site do Sarvinel neste computador (somente 127.0.0.1), para testes e demonstrações.\n"
    "\n"
    "  --porta N                 porta de escuta (padrão 8765)\n"
    "  --raiz PASTA              pasta com audio/, html/ e lista.txt (padrão: a pasta deste programa)\n"
    "  --falha PREFIXO=TIPO      faz falhar os endereços que começam por PREFIXO (pode repetir);\n"
    "                            TIPO: fecha, silencio, gotejamento, lixo, trunca, semtamanho,\n"
    "                            naoencontrado, dividido, para, gotaagota (um byte por segundo),\n"
    "                            semfim (sem fim, rápido), excesso (1 MB), nenhuma\n"
    "                            (ex.: --falha /audio/mp3/=gotejamento; PREFIXO vazio: todos)\n"
    "  --versao X                versão anunciada pela atualização (padrão: a deste programa)\n"
    "  --obrigatoria             anuncia a atualização como obrigatória\n"
    "  --streaming MODO          resposta de Acao=pastastreaming: pasta, naohabilitado, lixo\n"
    "  --arquivo MODO            resposta de Acao=pastanew: propria, externa, mensagem, lixo\n"
    "  --biblia PASTA            pasta com Velho.txt e Novo.txt (padrão: a pasta do programa)\n"
    "  --armazem PASTA           onde guardar os capítulos lidos em voz alta pelo site, feitos no\n"
    "                            primeiro pedido (padrão: ~/.cache/sarvinel-site/audio)\n"
    "  --sem-leitura             não lê capítulos: sem gravação, serve o aviso falado\n"
    "  --help                    mostra esta ajuda\n"
    "\n"
    "O site fica no ar até o programa ser encerrado (Ctrl+C).\n"
    "Iniciado pelo systemd (sarvinel-site.socket, ativação por soquete), usa o soquete que recebe\n"
    "em vez de --porta.\n";

// Matches the whole name, case included, so "Lixo" is not "lixo". When nothing matches, the output
// is left untouched and the caller must go by the return value.
bool Falha(const QString &nome, SiteLocal::Falha *falha)
{
    // Built once, on the first call, and kept for repeated --falha options. A new fault needs an
    // entry here as well as a word in the help text.
    static const QList<QPair<QString, SiteLocal::Falha>> tipos = {
        {QStringLiteral("nenhuma"), SiteLocal::Falha::Nenhuma},
        {QStringLiteral("fecha"), SiteLocal::Falha::Fecha},
        {QStringLiteral("silencio"), SiteLocal::Falha::Silencio},
        {QStringLiteral("gotejamento"), SiteLocal::Falha::Gotejamento},
        {QStringLiteral("lixo"), SiteLocal::Falha::Lixo},
        {QStringLiteral("trunca"), SiteLocal::Falha::Trunca},
        {QStringLiteral("semtamanho"), SiteLocal::Falha::SemTamanho},
        {QStringLiteral("naoencontrado"), SiteLocal::Falha::NaoEncontrado},
        {QStringLiteral("dividido"), SiteLocal::Falha::Dividido},
        {QStringLiteral("para"), SiteLocal::Falha::Para},
        {QStringLiteral("gotaagota"), SiteLocal::Falha::GotaAGota},
        {QStringLiteral("semfim"), SiteLocal::Falha::SemFim},
        {QStringLiteral("excesso"), SiteLocal::Falha::Excesso},
    };
    for (const auto &tipo : tipos) {
        if (tipo.first == nome) {
            *falha = tipo.second;
            return true;
        }
    }
    return false;
}

// The first listening socket systemd hands over (socket activation): descriptor 3 when
// LISTEN_PID names this process and LISTEN_FDS counts at least one; -1 otherwise. The values are
// removed so that nothing started from here takes them for its own.
int soqueteDoSystemd()
{
    // All the values are read before the variables are unset. An absent LISTEN_PID converts as an
    // empty text and leaves ok false; an absent LISTEN_FDS counts as 0.
    bool ok = false;
    const qint64 pid = qEnvironmentVariable("LISTEN_PID").toLongLong(&ok);
    const int quantos = qEnvironmentVariableIntValue("LISTEN_FDS");
    qunsetenv("LISTEN_PID");
    qunsetenv("LISTEN_FDS");
    qunsetenv("LISTEN_FDNAMES");
    // The pid must match because environment variables pass from parent to child: values meant for
    // another process say nothing about descriptor 3 in this one.
    if (!ok || pid != qint64(::getpid()) || quantos < 1)
        return -1;
    // Close-on-exec keeps a program started from here from inheriting the listening socket and
    // holding the port open after this one ends.
    constexpr int primeiro = 3; // SD_LISTEN_FDS_START
    ::fcntl(primeiro, F_SETFD, FD_CLOEXEC);
    return primeiro;
}

// The site answers only this machine: a socket unit changed to listen elsewhere is refused.
bool soNesteComputador(int descritor)
{
    // sockaddr_storage has room and alignment for either address family; ss_family then tells
    // which cast is valid.
    sockaddr_storage endereco{};
    socklen_t tamanho = sizeof endereco;
    if (::getsockname(descritor, reinterpret_cast<sockaddr *>(&endereco), &tamanho) != 0)
        return false;
    if (endereco.ss_family == AF_INET)
        return ntohl(reinterpret_cast<const sockaddr_in &>(endereco).sin_addr.s_addr) >> 24 == 127;
    // Only ::1 passes; the wildcard :: is refused.
    if (endereco.ss_family == AF_INET6)
        return IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6 &>(endereco).sin6_addr);
    // Other families, such as a Unix socket, have no loopback address to check and are refused.
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    // Declared after the application and the streams, so it is destroyed before them: the handler
    // connected below writes to out by reference.
    SiteLocal site;
    quint16 porta = 8765;
    QString raiz;
    QString biblia;
    QString armazem;
    bool semLeitura = false;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &opcao = args.at(i);
        if (opcao == QLatin1String("--help") || opcao == QLatin1String("-h")) {
            out << QString::fromUtf8(kAjuda);
            return 0;
        }
        if (opcao == QLatin1String("--obrigatoria")) {
            site.DefineObrigatoria(true);
            continue;
        }
        if (opcao == QLatin1String("--sem-leitura")) {
            semLeitura = true;
            continue;
        }
        // Options that take a value are recognised together first, so an unknown option is
        // reported as such even when it comes last, instead of as one lacking its value.
        const bool comValor = opcao == QLatin1String("--porta") || opcao == QLatin1String("--raiz")
                              || opcao == QLatin1String("--falha") || opcao == QLatin1String("--versao")
                              || opcao == QLatin1String("--streaming") || opcao == QLatin1String("--arquivo")
                              || opcao == QLatin1String("--biblia") || opcao == QLatin1String("--armazem");
        if (!comValor) {
            err << "Opção desconhecida: " << opcao << "\n\n" << QString::fromUtf8(kAjuda);
            return 2;
        }
        if (i + 1 >= args.size()) {
            err << "Falta o valor de " << opcao << '\n';
            return 2;
        }
        // Advancing i consumes the value, whatever it looks like: "--raiz --help" sets the folder
        // to "--help" and shows no help.
        const QString valor = args.at(++i);
        if (opcao == QLatin1String("--porta")) {
            bool ok = false;
            const uint n = valor.toUInt(&ok);
            // The range is checked before narrowing to 16 bits, where 65536 would become 0. Zero
            // is refused too, since Inicia takes it as a request for any free port.
            if (!ok || n == 0 || n > 65535) {
                err << "Porta inválida: " << valor << '\n';
                return 2;
            }
            porta = quint16(n);
        } else if (opcao == QLatin1String("--raiz")) {
            raiz = valor;
        } else if (opcao == QLatin1String("--biblia")) {
            biblia = valor;
        } else if (opcao == QLatin1String("--armazem")) {
            armazem = valor;
        } else if (opcao == QLatin1String("--versao")) {
            site.DefineVersao(valor);
        } else if (opcao == QLatin1String("--falha")) {
            // Split at the last '=', as type names have none but a prefix may: "/a=b=lixo" gives
            // the prefix "/a=b" and the type "lixo". "=lixo" gives an empty prefix, which covers
            // every address.
            const qsizetype igual = valor.lastIndexOf(u'=');
            SiteLocal::Falha falha = SiteLocal::Falha::Nenhuma;
            if (igual < 0 || !Falha(valor.mid(igual + 1), &falha)) {
                err << "Falha inválida: " << valor << " (use PREFIXO=TIPO; veja --help)\n";
                return 2;
            }
            // Faults are kept by prefix, so repeating a prefix replaces its earlier type.
            site.DefineFalha(valor.left(igual), falha);
        } else if (opcao == QLatin1String("--streaming")) {
            if (valor == QLatin1String("pasta"))
                site.DefineStreaming(SiteLocal::Streaming::Pasta);
            else if (valor == QLatin1String("naohabilitado"))
                site.DefineStreaming(SiteLocal::Streaming::NaoHabilitado);
            else if (valor == QLatin1String("lixo"))
                site.DefineStreaming(SiteLocal::Streaming::Lixo);
            else {
                err << "Modo de --streaming inválido: " << valor << " (pasta, naohabilitado, lixo)\n";
                return 2;
            }
        } else if (opcao == QLatin1String("--arquivo")) {
            if (valor == QLatin1String("propria"))
                site.DefineArquivo(SiteLocal::Arquivo::PastaPropria);
            else if (valor == QLatin1String("externa"))
                site.DefineArquivo(SiteLocal::Arquivo::PastaExterna);
            else if (valor == QLatin1String("mensagem"))
                site.DefineArquivo(SiteLocal::Arquivo::Mensagem);
            else if (valor == QLatin1String("lixo"))
                site.DefineArquivo(SiteLocal::Arquivo::Lixo);
            else {
                err << "Modo de --arquivo inválido: " << valor << " (propria, externa, mensagem, lixo)\n";
                return 2;
            }
        }
    }

    // Built beside its data: the program's own folder is the site when it holds the list.
    // Installed, the site's data lies under share/sarvinel/site of the same prefix.
    const QString pasta = QCoreApplication::applicationDirPath();
    // An explicit --raiz wins, even if that folder holds no list; the fallbacks run only while
    // raiz is empty.
    if (raiz.isEmpty() && QFileInfo::exists(pasta + QStringLiteral("/lista.txt")))
        raiz = pasta;
#ifdef SITE_DADOS_INSTALADOS
    const QString instalada = QDir::cleanPath(pasta + QStringLiteral("/" SITE_DADOS_INSTALADOS));
    if (raiz.isEmpty() && QFileInfo::exists(instalada + QStringLiteral("/lista.txt")))
        raiz = instalada;
#endif
    // With nothing found, no folder is set and SiteLocal::Raiz makes its own choice.
    if (!raiz.isEmpty())
        site.DefineRaiz(raiz);

    // The chapters it has no recording of are read aloud from the program's text: the build's
    // program folder beside the site's, or the installed program's data.
    if (!semLeitura) {
        // In order of preference. A --biblia folder without Velho.txt is passed over without a
        // message and the next one is tried.
        QStringList pastas{biblia, pasta + QStringLiteral("/../sarvinel"), PastaPrograma::Caminho()};
#ifdef SITE_DADOS_INSTALADOS
        pastas << QDir::cleanPath(pasta + QStringLiteral("/" SITE_DADOS_INSTALADOS "/.."));
#endif
        for (const QString &p : pastas) {
            // The empty check matters when --biblia was not given: an empty entry would otherwise
            // look for /Velho.txt at the root of the file system.
            if (!p.isEmpty() && QFileInfo::exists(p + QStringLiteral("/Velho.txt"))) {
                // The folder is set before the text is loaded, and the first one holding Velho.txt
                // ends the search.
                PastaPrograma::Define(QDir::cleanPath(p));
                FrmBib::instance().Carrega();
                break;
            }
        }
        if (armazem.isEmpty())
            armazem = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                      + QStringLiteral("/sarvinel-site/audio");
        // The store is set only when there is text to read from. Otherwise it stays empty and the
        // spoken notice is served for chapters without a recording, as with --sem-leitura.
        if (!FrmBib::instance().RichNovo.IsEmpty())
            site.DefineArmazem(armazem);
    }

    const int herdado = soqueteDoSystemd();
    if (herdado >= 0) {
        // The address is checked first, so a socket open to other machines is never handed to the
        // site. A refused socket ends the program; it does not fall back to --porta.
        if (!soNesteComputador(herdado) || !site.IniciaComDescritor(herdado)) {
            err << "O soquete recebido do systemd não é um soquete de escuta em 127.0.0.1: confira "
                   "ListenStream= em sarvinel-site.socket.\n";
            return 1;
        }
    } else if (!site.Inicia(porta)) {
        err << "Não foi possível abrir a porta " << porta
            << " em 127.0.0.1: ela já está em uso por outro programa. Use --porta para escolher outra.\n";
        return 1;
    }
    // Base gives the port actually in use, which for an inherited socket may differ from porta.
    out << "Site local em " << site.Base() << '\n';
    out << "Pasta do site: " << site.Raiz() << '\n';
    if (!site.Armazem().isEmpty())
        out << "Capítulos lidos em voz alta guardados em: " << site.Armazem() << '\n';
    // Flushed now because exec does not return while the site is up, and buffered text could stay
    // unseen until then.
    out.flush();
    // Started by systemd the output goes to the journal, which need not hold every request.
    if (herdado < 0) {
        QObject::connect(&site, &SiteLocal::Pedido, &site, [&out](const QString &linha) {
            out << linha << '\n';
            out.flush();
        });
    }
    return app.exec();
}
