// Sarvinel — the terminal front.
#include "cli/Comandos.h"

#include "common/PastaPrograma.h"
#include "reader/Pagina.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"
#include "shell/StyledText.h"

#include <QFile>

namespace {

const char *const kAjuda =
    "Uso: sarvinel-cli [--pasta PASTA] COMANDO [ARGUMENTOS]\n"
    "\n"
    "Comandos:\n"
    "  corpo LIVRO CAP   mostra o texto do capítulo CAP de LIVRO, como o programa o recorta\n"
    "                    (LIVRO: nome do livro, em qualquer caixa, ou abreviatura; ex.: \"I Samuel\", Gn)\n"
    "  pagina LIVRO CAP [--rtf]\n"
    "                    mostra a página do leitor já composta, com os títulos das seções\n"
    "                    (CAP 0: o comentário do livro, ou o capítulo 1 quando não há comentário)\n"
    "  rtf ARQUIVO       mostra o texto simples de um arquivo RTF (anotações, arquivos do editor)\n"
    "  --help            mostra esta ajuda\n"
    "\n"
    "Opções:\n"
    "  --pasta PASTA     lê os textos de PASTA em vez da pasta do programa\n";

// Line ends as the terminal expects them.
QString paraTerminal(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// "LIVRO... CAP": the book may come as several words ("I", "Samuel").
bool livroECapitulo(const QStringList &args, int *ordinal, int *capitulo, QString *nome)
{
    if (args.size() < 2)
        return false;
    bool ok = false;
    *capitulo = args.last().toInt(&ok);
    *nome = args.mid(0, args.size() - 1).join(u' ');
    *ordinal = BookTable::LivroPorNome(*nome);
    return ok;
}

int corpo(const QStringList &args, QTextStream &out, QTextStream &err)
{
    int ordinal = 0, capitulo = 0;
    QString nome;
    if (!livroECapitulo(args, &ordinal, &capitulo, &nome)) {
        err << "Uso: sarvinel-cli corpo LIVRO CAP\n";
        return 2;
    }
    if (ordinal == 0) {
        err << "Livro não encontrado: " << nome << '\n';
        return 1;
    }
    FrmBib &bib = FrmBib::instance();
    bib.Carrega();
    const QString body = bib.DocumentoDoLivro(ordinal).ChapterBody(ordinal, capitulo);
    if (body.isNull()) {
        err << "Capítulo não encontrado: " << BookTable::PorOrdinal(ordinal)->nome << ' ' << capitulo << '\n';
        return 1;
    }
    out << paraTerminal(body);
    return 0;
}

int pagina(QStringList args, QTextStream &out, QTextStream &err)
{
    const bool asRtf = args.removeAll(QStringLiteral("--rtf")) > 0;
    int ordinal = 0, capitulo = 0;
    QString nome;
    if (!livroECapitulo(args, &ordinal, &capitulo, &nome)) {
        err << "Uso: sarvinel-cli pagina LIVRO CAP [--rtf]\n";
        return 2;
    }
    if (ordinal == 0) {
        err << "Livro não encontrado: " << nome << '\n';
        return 1;
    }
    FrmBib &bib = FrmBib::instance();
    bib.Carrega();
    const Pagina::Composta page = Pagina::Compor(ordinal, capitulo, bib.DocumentoDoLivro(ordinal),
                                                 Pagina::FontesDoPrograma(), 13);
    if (page.titulo.isEmpty()) {
        err << "Capítulo não encontrado: " << BookTable::PorOrdinal(ordinal)->nome << ' ' << capitulo << '\n';
        return 1;
    }
    if (asRtf) {
        out.flush();
        out.device()->write(page.texto.TextRTF());
    } else {
        out << paraTerminal(page.texto.Text());
    }
    return 0;
}

int rtf(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "Uso: sarvinel-cli rtf ARQUIVO\n";
        return 2;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Não foi possível ler o arquivo: " << args.first() << '\n';
        return 1;
    }
    StyledText text;
    if (!text.SetTextRTF(file.readAll())) {
        err << "O arquivo não está no formato RTF: " << args.first() << '\n';
        return 1;
    }
    QString plain = paraTerminal(text.Text());
    if (!plain.isEmpty() && !plain.endsWith(u'\n'))
        plain += u'\n';
    out << plain;
    return 0;
}

} // namespace

int ExecutaComando(const QStringList &argsIn, QTextStream &out, QTextStream &err)
{
    QStringList args = argsIn;
    if (args.size() >= 2 && args.first() == QLatin1String("--pasta")) {
        PastaPrograma::Define(args.at(1));
        args = args.mid(2);
    }
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        (args.isEmpty() ? err : out) << kAjuda;
        return args.isEmpty() ? 2 : 0;
    }
    const QString comando = args.takeFirst();
    if (comando == QLatin1String("corpo"))
        return corpo(args, out, err);
    if (comando == QLatin1String("pagina"))
        return pagina(args, out, err);
    if (comando == QLatin1String("rtf"))
        return rtf(args, out, err);
    err << "Comando desconhecido: " << comando << "\n\n" << kAjuda;
    return 2;
}
