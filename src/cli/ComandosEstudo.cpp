// Sarvinel — the terminal's study commands: the dictionary and the chronology.
#include "cli/Manipuladores.h"

#include "cli/Comum.h"
#include "common/PastaPrograma.h"
#include "study/Cronologia.h"
#include "study/Dicionario.h"

namespace Cli {

// Two look-ups over data files of the study module, each printing what could be read and reporting
// a damaged or missing file through the error stream and status 1. A problem with a file therefore
// does not stop the output by itself: the dictionary gives up early only when it has no words, and
// the chronology prints its periods before naming the problem.
int dicionario(QStringList args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty() || args.join(u' ').trimmed().isEmpty()) {
        err << "Uso: sarvinel-cli dicionario PALAVRA | --lista\n";
        return 2;
    }
    // A missing file is named first; without the list there is no word to look up at all.
    const QString problem = Dicionario::Problema();
    // The problem is written at once but the command goes on while there are words to search. The
    // last line of the function looks at it again, so an entry printed from incomplete files still
    // ends with status 1.
    if (!problem.isEmpty())
        err << problem << '\n';
    const QStringList list = Dicionario::Lista();
    if (list.isEmpty() && !problem.isEmpty())
        return 1;
    // Only the first argument is tested. In any other position "--lista" becomes part of the word
    // to look up.
    if (args.first() == QLatin1String("--lista")) {
        for (const QString &word : list)
            out << word << '\n';
        // An empty list with no problem reported gets this far, and still counts as a failure.
        return list.isEmpty() ? 1 : 0;
    }
    // The word the dictionary window would select for what was typed.
    const QString typed = args.join(u' ');
    const int row = Dicionario::SearchListBox(list, typed, -1);
    if (row < 0) {
        err << "Palavra não encontrada no dicionário: " << typed << '\n';
        return 1;
    }
    const QString word = list[row];
    QString entry = Dicionario::Verbete(word);
    // The test is for null, not for empty: only a word without an entry gets the fallback, built
    // as the word with a comma, a blank line and its short text.
    if (entry.isNull())
        entry = word + QStringLiteral(",\r\n\r\n") + Dicionario::TextoCurto(word);
    out << word << '\n' << ComFimDeLinha(entry);
    return problem.isEmpty() ? 0 : 1;
}

// Walks the periods and, under each, its entries, in the order the loaded data holds them.
int cronologia(QStringList args, QTextStream &out, QTextStream &err)
{
    if (!args.isEmpty()) {
        err << "Uso: sarvinel-cli cronologia\n";
        return 2;
    }
    const Cronologia::Dados d = Cronologia::CarregaArquivo(PastaPrograma::Arquivo(QStringLiteral("\\cronologia.txt")));
    for (const Cronologia::Periodo &p : d.periodos) {
        // Three cases: an undated period says "sem datas", one that starts and ends in the same
        // year shows that year once, and the others show both ends with a dash between.
        const QString years = !p.datado ? QStringLiteral("sem datas")
                              : p.inicio == p.fim
                                  ? Cronologia::TextoDoAno(p.inicio)
                                  : Cronologia::TextoDoAno(p.inicio) + QStringLiteral(" – ") + Cronologia::TextoDoAno(p.fim);
        out << p.titulo << " (" << years << ")\n";
        for (const Cronologia::Entrada &e : p.entradas) {
            out << "  " << Cronologia::TituloDaFaixa(e.faixa) << ": ";
            // An entry's years are printed only inside a dated period, so under "sem datas" its
            // own inicio and fim are left out.
            if (p.datado)
                out << Cronologia::TextoDoAno(e.inicio)
                    << (e.fim != e.inicio ? QStringLiteral(" – ") + Cronologia::TextoDoAno(e.fim) : QString()) << ": ";
            out << e.texto << (e.palavra.isEmpty() ? QString() : QStringLiteral(" → ") + e.palavra) << '\n';
        }
    }
    if (d.problema.isEmpty())
        return 0;
    err << d.problema << '\n';
    return 1;
}

} // namespace Cli
