// Sarvinel — the terminal's themed readings, and the check of all their references.
#include "cli/Manipuladores.h"

#include "cli/Comum.h"
#include "common/TextoUtil.h"
#include "scripture/Passagem.h"
#include "topics/AutoAjuda.h"
#include "topics/Comemorativos.h"
#include "topics/Leitura.h"
#include "topics/Profecias.h"
#include "topics/Promessas.h"
#include "topics/Temas.h"

namespace Cli {

// Answers the themed-reading commands and checks the references behind them. tema resolves a title
// and loads the texts itself; profecia, auxilio, dia and promessa hand LeituraFixa a lambda that
// turns the arguments into text, where an empty string means there is no such reading. conferir
// loads the texts, then walks the themes and the fixed tables, printing a line for each failure.
// Status 2 marks misuse, 1 a reading not found or a failed check, 0 success.
int tema(QStringList args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        err << "Uso: sarvinel-cli tema \"TÍTULO\"\n";
        return 2;
    }
    QString title = args.join(u' ');
    if (!Topicos::TodosOsTitulos().contains(title)) {
        // "Torre de Babel" finds "Torre de Babél": accents and capitals set aside.
        const QString bare = SemAcentos(title.simplified());
        // The first title in list order that folds to the same text wins. title then takes the
        // list's own spelling, which the lookups below need.
        for (const QString &t : Topicos::TodosOsTitulos()) {
            if (SemAcentos(t.simplified()) == bare) {
                title = t;
                break;
            }
        }
    }
    if (!Topicos::TodosOsTitulos().contains(title)) {
        err << "Tema não encontrado: " << title << '\n';
        return 1;
    }
    // A problem with the themes' file ends the command before the texts are loaded.
    if (const QString missing = Topicos::Problema(Topicos::Arquivo()); !missing.isEmpty()) {
        err << missing << '\n';
        return 1;
    }
    if (const auto status = CarregaTextos(err))
        return *status;
    out << ComFimDeLinha(Topicos::Leitura(title, Topicos::Arquivo()).Text());
    return 0;
}

int profecia(QStringList args, QTextStream &out, QTextStream &err)
{
    return LeituraFixa(args, 1, "Uso: sarvinel-cli profecia N", out, err, [](const QStringList &a) {
        int n = 0;
        return NumeroEntre(a[0], 1, Profecia::NumLinhas, &n) ? Profecia::TextoDeExportacao(n) : QString();
    }, QStringLiteral("Profecia inexistente: "));
}

int auxilio(QStringList args, QTextStream &out, QTextStream &err)
{
    return LeituraFixa(args, 2, "Uso: sarvinel-cli auxilio N M", out, err, [](const QStringList &a) {
        int n = 0, m = 0;
        // The order matters: n must be proved a valid index before Rotulos(n) supplies the upper
        // limit for m. n counts from 0 and m from 1, so with three names n may be 0 to 2.
        if (!NumeroEntre(a[0], 0, int(AutoAjuda::Nomes().size()) - 1, &n) ||
            !NumeroEntre(a[1], 1, int(AutoAjuda::Rotulos(n).size()), &m))
            return QString();
        return AutoAjuda::TextoDaLeitura(n, m);
    }, QStringLiteral("Leitura inexistente: "));
}

int dia(QStringList args, QTextStream &out, QTextStream &err)
{
    return LeituraFixa(args, 1, "Uso: sarvinel-cli dia N", out, err, [](const QStringList &a) {
        int n = 0;
        // Days count from 0, so the last valid number is the size less one; an empty table gives
        // the range 0 to -1, which refuses every number.
        return NumeroEntre(a[0], 0, int(Comemorativos::Dias().size()) - 1, &n) ? Comemorativos::TextoDaLeitura(n) : QString();
    }, QStringLiteral("Dia inexistente: "));
}

int promessa(QStringList args, QTextStream &out, QTextStream &err)
{
    // Without an argument a drawn number stands in for the typed one and goes through the same
    // range check, so the usage text is not reached from here.
    const QStringList given = args.isEmpty() ? QStringList{QString::number(Promessas::Sorteia())} : args;
    return LeituraFixa(given, 1, "Uso: sarvinel-cli promessa [N]", out, err, [](const QStringList &a) {
        int n = 0;
        if (!NumeroEntre(a[0], 1, Promessas::NumPromessas, &n))
            return QString();
        // The line break keeps this result from ever being empty, so only the range check above
        // can lead to the "inexistente" message.
        return Promessas::Rotulo(n) + u'\n' + Promessas::Verso(n);
    }, QStringLiteral("Promessa inexistente: "));
}

int conferir(QStringList, QTextStream &out, QTextStream &err)
{
    if (const auto status = CarregaTextos(err))
        return *status;
    int total = 0, failed = 0;
    // Counts and prints a failure only; each caller adds to total itself, before the check.
    auto falhou = [&](const QString &origin, const QString &ref, const QString &why) {
        ++failed;
        out << origin << " | " << ref << " | " << why << '\n';
    };
    for (const QString &title : Topicos::TodosOsTitulos()) {
        const QStringList refs = Topicos::Referencias(title, Topicos::Arquivo());
        // Needs at least one entry in refs, even a blank one. A blank first entry is counted here
        // as one failure of the theme, and the loop below skips it, so it is not counted twice.
        if (refs.first().isEmpty()) {
            ++total;
            falhou(QStringLiteral("Temas: ") + title, QString(), QStringLiteral("sem referência"));
        }
        // The number reported is the place in the whole list, blanks included: with refs[1] blank,
        // a failure in refs[2] is still shown as 3.
        for (int n = 0; n < refs.size(); ++n) {
            if (refs[n].isEmpty())
                continue;
            ++total;
            const QString why = Leitura::Confere(refs[n]);
            if (!why.isEmpty())
                falhou(QStringLiteral("Temas: %1, %2").arg(title).arg(n + 1), refs[n], why);
        }
    }
    // The fixed tables of the other readings.
    QList<Referencia> fixed = Profecia::Referencias();
    fixed << AutoAjuda::Referencias() << Comemorativos::Referencias() << Promessas::Referencias();
    for (const Referencia &r : fixed) {
        ++total;
        QString why;
        if (r.tipo == Referencia::Tipo::Passagem) {
            why = Leitura::Confere(r.texto);
        } else if (r.tipo == Referencia::Tipo::Curta) {
            // The call gets a copy, so r.texto stays as written in the table for the failure line.
            QString copy = r.texto;
            if (Passagem::TextoDaReferencia(copy).isEmpty())
                why = QStringLiteral("não encontrada no texto");
        } else {
            const QString converted = Passagem::ConverteReferencia(r.texto);
            if (converted.isEmpty() || Passagem::TextoDoVersiculo(converted).trimmed().isEmpty())
                why = QStringLiteral("versículo não encontrado");
        }
        if (!why.isEmpty())
            falhou(r.origem, r.texto, why);
    }
    out << "Referências conferidas: " << total << "; com falha: " << failed << '\n';
    // Failures went to out as part of the answer; a script learns of them from the status.
    return failed > 0 ? 1 : 0;
}

} // namespace Cli
