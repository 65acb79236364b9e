// Sarvinel — what every terminal command shares.
#include "cli/Comum.h"

#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"

namespace Cli {

// Gives the commands their common steps: line ends, loading the texts, reading arguments and
// options, and printing a chosen reading. The checks return an empty optional when the command may
// go on, or the exit status once the message is already in err. Arguments are checked before the
// texts are loaded, so a mistyped command fails without that work.
QString ParaTerminal(QString text)
{
    // Pairs go first: if lone returns were replaced before them, "a\r\nb" would become "a\n\nb",
    // with a blank line added.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString ComFimDeLinha(QString text)
{
    text = ParaTerminal(text);
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

std::optional<int> CarregaTextos(QTextStream &err)
{
    FrmBib &bib = FrmBib::instance();
    bib.Carrega();
    if (bib.Problema().isEmpty())
        return std::nullopt;
    err << ParaTerminal(bib.Problema()) << '\n';
    return 1;
}

std::optional<int> ArgumentosETextos(bool validos, const char *usage, QTextStream &err)
{
    if (!validos) {
        err << usage << '\n';
        return 2;
    }
    return CarregaTextos(err);
}

namespace {

bool livroECapitulo(const QStringList &args, int *ordinal, int *capitulo, QString *nome)
{
    if (args.size() < 2)
        return false;
    // The last argument is the chapter and all before it the book: "1", "João", "3" give the name
    // "1 João" and chapter 3. The result tells only whether the chapter is a number; an unknown
    // book is left as ordinal 0 for the caller, and the chapter's range is not checked.
    bool ok = false;
    *capitulo = args.last().toInt(&ok);
    *nome = args.mid(0, args.size() - 1).join(u' ');
    *ordinal = BookTable::LivroPorNome(*nome);
    // The accentless lookup runs only when the name as typed finds nothing.
    if (*ordinal == 0)
        *ordinal = BookTable::LivroSemAcentos(*nome);
    return ok;
}

} // namespace

std::optional<int> LivroValido(const QStringList &args, const char *usage, QTextStream &err, int *ordinal,
                               int *capitulo)
{
    QString nome;
    if (!livroECapitulo(args, ordinal, capitulo, &nome)) {
        err << usage << '\n';
        return 2;
    }
    if (*ordinal == 0) {
        err << "Livro não encontrado: " << nome << '\n';
        return 1;
    }
    return std::nullopt;
}

std::optional<int> LivroDoComando(const QStringList &args, const char *usage, QTextStream &err, int *ordinal,
                                  int *capitulo)
{
    if (const auto status = LivroValido(args, usage, err, ordinal, capitulo))
        return status;
    return CarregaTextos(err);
}

bool Opcao(QStringList &args, const char *name)
{
    return args.removeAll(QLatin1String(name)) > 0;
}

QString Valor(QStringList &args, const char *name)
{
    const qsizetype at = args.indexOf(QLatin1String(name));
    // When the name comes last with no value after it, it stays in args.
    if (at < 0 || at + 1 >= args.size())
        return QString();
    // Copied before the removal, which would invalidate a reference into the list.
    const QString v = args.at(at + 1);
    args.remove(at, 2);
    return v;
}

bool NumeroEntre(const QString &text, int low, int high, int *value)
{
    // value is written even when the answer is false: 0 for text that is no number, or the number
    // itself when out of range.
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= low && *value <= high;
}

int LeituraFixa(const QStringList &args, int needed, const char *usage, QTextStream &out, QTextStream &err,
                const std::function<QString(const QStringList &)> &compose, const QString &missing)
{
    if (const auto status = ArgumentosETextos(args.size() >= needed, usage, err))
        return *status;
    // compose may index args up to needed - 1 and use the texts, as both were checked above. Extra
    // arguments are ignored, and the message below leaves them out.
    const QString text = compose(args);
    if (text.isEmpty()) {
        err << missing << args.mid(0, needed).join(u' ') << '\n';
        return 1;
    }
    out << ComFimDeLinha(text);
    return 0;
}

} // namespace Cli
