// Sarvinel — the terminal's games: a quiz question and a word-search grid.
#include "cli/Manipuladores.h"

#include "cli/Comum.h"
#include "games/CacaPalavras.h"
#include "games/Quiz.h"
#include "scripture/Passagem.h"

#include <QDateTime>

namespace Cli {

// Prints a quiz question with its answers, and a new word-search game as plain text. The question
// goes through the shared helper LeituraFixa, which calls the lambda to turn the argument into
// text, while the game reads its own option pairs, builds the grid from a seed and a level, and
// lists the hidden words under it. Both take their data from files named by the games module.
int pergunta(QStringList args, QTextStream &out, QTextStream &err)
{
    return LeituraFixa(args, 1, "Uso: sarvinel-cli pergunta N", out, err, [](const QStringList &a) {
        int n = 0;
        // The upper limit is counted from the question file, so the valid range follows the file.
        // An empty string from the lambda stands for a question that does not exist.
        if (!NumeroEntre(a[0], 1, Quiz::Quantas(Quiz::Arquivo()), &n))
            return QString();
        const auto q = Quiz::Le(Quiz::Arquivo(), n);
        if (!q)
            return QString();
        // One item per line: the question, the right answer, three wrong ones, the reference, a
        // blank line made by the empty QString, and the passage. The right answer comes first and
        // is not shuffled.
        return QStringList{q->pergunta, q->certa, q->erradas[0], q->erradas[1], q->erradas[2], q->referencia, QString(),
                           Passagem::ExtraiPassagem(q->referencia).texto}
            .join(u'\n');
    }, QStringLiteral("Pergunta inexistente: "));
}

// The seed is printed with the game, so that typing it back with --semente, with the same level
// and word list, asks for the same game again.
int cacapalavras(QStringList args, QTextStream &out, QTextStream &err)
{
    const char *usage = "Uso: sarvinel-cli cacapalavras [--semente N] [--nivel 1|2|3]";
    quint64 seed = quint64(QDateTime::currentMSecsSinceEpoch());
    const QString file = CacaPalavras::ArquivoDePalavras();
    int level = CacaPalavras::DificuldadeSalva();
    // Arguments are read in pairs of option and value, hence the step of 2. An option without its
    // value, as in "--nivel 2 --semente", reaches i = 2 with i + 1 = 3 outside the list and gives
    // the usage. A repeated option takes the last value.
    for (int i = 0; i < args.size(); i += 2) {
        bool ok = i + 1 < args.size();
        if (ok && args[i] == QLatin1String("--semente"))
            seed = args[i + 1].toULongLong(&ok);
        else if (ok && args[i] == QLatin1String("--nivel"))
            ok = (level = args[i + 1].toInt(&ok)) >= 1 && level <= 3 && ok;
        else
            ok = false;
        if (!ok) {
            err << usage << '\n';
            return 2;
        }
    }
    // A typed level is already from 1 to 3 here; this limits the saved one, which has not been
    // checked in this function.
    level = qBound(1, level, 3);
    const CacaPalavras::Resultado r = CacaPalavras::NovoJogo(level, file, seed);
    if (!r.ok) {
        err << r.mensagem << '\n';
        return 1;
    }
    out << "Semente: " << seed << '\n' << "Dificuldade: " << CacaPalavras::NomeDoNivel(level) << '\n';
    // Colunas bounds the rows too: the grid is square. Letra takes the column first and the row
    // second.
    for (int row = 0; row < CacaPalavras::Colunas; ++row) {
        QStringList letters;
        for (int c = 0; c < CacaPalavras::Colunas; ++c)
            letters << QString(r.jogo.Letra(c, row));
        out << letters.join(u' ') << '\n';
    }
    out << '\n';
    for (const CacaPalavras::Palavra &p : r.jogo.palavras)
        out << p.exibicao << '\t' << p.grade << '\t' << p.primeira << '-' << p.ultima << '\n';
    return 0;
}

} // namespace Cli
