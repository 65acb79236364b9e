// Sarvinel — the terminal's search commands: counting, selecting verses and the quick search.
#include "cli/Manipuladores.h"

#include "cli/Comum.h"
#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"
#include "search/BuscaRapida.h"
#include "search/Contagem.h"
#include "search/Relatorio.h"
#include "search/Selecao.h"

namespace Cli {

// Runs three kinds of text search over the Old and New Testament documents held by FrmBib. Each
// command first takes its options out of the argument list and joins what is left with blanks, so
// a search text of several words needs no quotes and options may stand among the words. The texts
// are loaded only after the first argument checks, and they must be loaded before FrmBib's
// documents are used. Counting and selecting finish in one pass, while the quick search is a loop
// that asks for one chapter at a time.
int contar(QStringList args, QTextStream &out, QTextStream &err)
{
    const bool whole = Opcao(args, "--palavra-inteira");
    const bool matchCase = Opcao(args, "--maiusculas");
    const bool semAcentos = Opcao(args, "--sem-acentos");
    const QString term = Selecao::TermoDe(args.join(u' '), semAcentos);
    if (term.isEmpty()) {
        err << "Uso: sarvinel-cli contar TEXTO [--palavra-inteira] [--maiusculas] [--sem-acentos]\n";
        return 2;
    }
    // The minimum length depends on whether accents are ignored, so the same flag has to go to
    // both TermoDe and MinimoDeLetras. A short text is a refusal with status 1, not a usage error.
    if (term.size() < Selecao::MinimoDeLetras(semAcentos)) {
        err << BuscaRapida::CurtaDemais << '\n';
        return 1;
    }
    // CarregaTextos gives back a value only when the command must stop, and that value is the exit
    // status; an empty optional means go on.
    if (const auto status = CarregaTextos(err))
        return *status;
    FrmBib &bib = FrmBib::instance();
    const int options = BuscaRapida::Opcoes(whole, matchCase, semAcentos);
    // The testaments are counted apart with the same options and the total is their sum. Zero
    // occurrences is a valid answer here and still ends with status 0, unlike the two commands
    // below.
    const int velho = Contagem::Conta(bib.RichVelho, term, options);
    const int novo = Contagem::Conta(bib.RichNovo, term, options);
    out << "Velho Testamento: " << velho << '\n' << "Novo Testamento: " << novo << '\n'
        << "Bíblia inteira: " << velho + novo << '\n';
    return 0;
}

// Collects the criteria, lets Selecao::Pesquisa find the verses and hands them to Relatorio for
// printing. Finding nothing ends with status 1, so a script can tell it from a list.
int selecionar(QStringList args, QTextStream &out, QTextStream &err)
{
    Selecao::Criterios c;
    const QString scope = Valor(args, "--escopo").toUpper();
    c.todos = Opcao(args, "--todos");
    c.maiusculas = Opcao(args, "--maiusculas");
    // Whole words are the rule in this command and --parcial switches them off; contar and busca
    // work the other way round, with --palavra-inteira.
    c.palavraInteira = !Opcao(args, "--parcial");
    c.semAcentos = Opcao(args, "--sem-acentos");
    if (scope == QLatin1String("VT"))
        c.escopo = Selecao::Escopo::Velho;
    else if (scope == QLatin1String("NT"))
        c.escopo = Selecao::Escopo::Novo;
    else if (!scope.isEmpty() && scope != QLatin1String("BI")) {
        err << "Escopo desconhecido: " << scope << " (use BI, VT ou NT)\n";
        return 2;
    }
    const QString box = args.join(u' ');
    // TermoDe serves only to find out whether there is anything to search for. Pesquisa gets the
    // joined text itself, with the "/" that separates several texts still in it.
    if (Selecao::TermoDe(box, c.semAcentos).isEmpty()) {
        err << "Uso: sarvinel-cli selecionar TEXTO [--escopo BI|VT|NT] [--todos] [--maiusculas] [--parcial] "
               "[--sem-acentos]\n";
        return 2;
    }
    if (const auto status = CarregaTextos(err))
        return *status;
    FrmBib &bib = FrmBib::instance();
    const Selecao::Resultado r = Selecao::Pesquisa(box, c, bib.RichVelho, bib.RichNovo,
                                                   PastaPrograma::Arquivo(QStringLiteral("\\nomesSA.txt")));
    if (r.invalido) {
        err << ParaTerminal(Selecao::TextosInvalidos) << '\n';
        return 1;
    }
    if (!r.encontrado) {
        err << Selecao::NaoEncontrada(c.escopo) << '\n';
        return 1;
    }
    // When the search worked with a replacement text, the report names that one, so its heading
    // agrees with the verses listed under it.
    const QString shown = r.substituto.isEmpty() ? box.trimmed() : r.substituto;
    // Capitals are reported as significant only when accents are too: with --maiusculas and
    // --sem-acentos together this field is false.
    const Relatorio::Dados d{shown, Selecao::NomeDoEscopo(c.escopo), c.maiusculas && !c.semAcentos, c.palavraInteira,
                             r.nota, c.semAcentos};
    Relatorio::Escreve(out, d, r.versiculos);
    return 0;
}

// Prints the title of each chapter as the search reaches it, then the closing message. Bad options
// are refused before the texts are loaded, but an empty search text is noticed only by the search
// itself, as the Nada result.
int busca(QStringList args, QTextStream &out, QTextStream &err)
{
    static const char Uso[] =
        "Uso: sarvinel-cli busca TEXTO --testamento VT|NT [--palavra-inteira] [--maiusculas] [--sem-acentos]\n";
    const QString which = Valor(args, "--testamento").toUpper();
    const bool whole = Opcao(args, "--palavra-inteira");
    const bool matchCase = Opcao(args, "--maiusculas");
    const bool semAcentos = Opcao(args, "--sem-acentos");
    QString term = args.join(u' ');
    if (which != QLatin1String("VT") && which != QLatin1String("NT")) {
        err << Uso;
        return 2;
    }
    const Testamento t = which == QLatin1String("VT") ? Testamento::Velho : Testamento::Novo;
    if (const auto status = CarregaTextos(err))
        return *status;
    FrmBib &bib = FrmBib::instance();
    // Keeps the place between calls, since Proximo is given no position. It has to live outside
    // the loop; a new one each round would start the search over.
    BuscaRapida::Busca search;
    const QString table = PastaPrograma::Arquivo(QStringLiteral("\\nomesSA.txt"));
    for (;;) {
        const auto step = search.Proximo(t, bib.Documento(t), term, BuscaRapida::Opcoes(whole, matchCase, semAcentos), table);
        // The replacement has to be carried into the next call, so that the search goes on with
        // the text it has already begun to use.
        if (!step.substituto.isEmpty())
            term = step.substituto;
        using R = BuscaRapida::Busca::Resultado;
        switch (step.resultado) {
        case R::Bloco:
            out << step.titulo << '\n';
            // This continues the outer loop, not the switch. It is the only case that does; the
            // other results return, which is how the loop ends.
            continue;
        case R::Final:
            out << BuscaRapida::FinalDaBusca << '\n';
            return 0;
        case R::NaoEncontrada:
            out << ParaTerminal(BuscaRapida::NaoEncontrada) << '\n';
            return 1;
        case R::Curta:
            err << BuscaRapida::CurtaDemais << '\n';
            return 1;
        case R::Nada:
            err << Uso;
            return 2;
        }
    }
}

} // namespace Cli
