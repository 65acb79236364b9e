// Sarvinel — the terminal's reading plans: a plan's reading of a day, and the plans' names.
#include "cli/Manipuladores.h"

#include "cli/Comum.h"
#include "plans/PlanoAtivo.h"
#include "plans/Planos.h"

namespace Cli {

namespace {

// Finds which day of a reading plan is wanted and prints its reading. The day is either typed or
// worked out from a date and the plan's start, and both ways end in one day number checked against
// the plan's length. Everything that can be refused from the arguments is refused first; only then
// are the texts loaded and the plan calculated by PlanoAtivo.
const char *const kUso = "Uso: sarvinel-cli plano NOME [--dia N | --data AAAA-MM-DD] [--inicio AAAA-MM-DD] | --lista";

// Gives nothing for text that is not a real calendar date: "2023-02-30" has the right form but is
// refused.
std::optional<QDate> data(const QString &text)
{
    const QDate d = QDate::fromString(text, Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

} // namespace

int plano(QStringList args, QTextStream &out, QTextStream &err)
{
    if (Opcao(args, "--lista")) {
        if (!args.isEmpty()) {
            err << kUso << '\n';
            return 2;
        }
        for (const Planos::Definicao &d : Planos::Catalogo())
            out << d.nome << '\n';
        return 0;
    }
    // Noted before Valor takes the options out of the list; what remains after that is the plan's
    // name, which may be several words.
    const bool hasDay = args.contains(QStringLiteral("--dia")), hasDate = args.contains(QStringLiteral("--data")),
               hasStart = args.contains(QStringLiteral("--inicio"));
    const QString dayText = Valor(args, "--dia"), dateText = Valor(args, "--data"), startText = Valor(args, "--inicio");
    const std::optional<QDate> date = dateText.isNull() ? std::optional<QDate>(QDate::currentDate()) : data(dateText);
    // This test is what allows *date and *data(startText) to be read further down without another
    // check. A typed day and a date exclude each other, as both would decide the day.
    if (args.isEmpty() || (hasDay && hasDate) || (hasDay && dayText.isNull()) || !date ||
        (hasStart && (startText.isNull() || !data(startText)))) {
        err << kUso << '\n';
        return 2;
    }
    const Planos::Definicao *d = Planos::PorNome(args.join(u' '));
    if (!d) {
        err << "Plano desconhecido: " << args.join(u' ') << " (os planos: sarvinel-cli plano --lista)\n";
        return 1;
    }
    int day = 0;
    // A typed day outside the plan is status 1, not 2: the command was well formed, but this plan
    // has no such day.
    if (hasDay && !NumeroEntre(dayText, 1, d->dias, &day)) {
        err << "Dia inexistente: " << dayText << " (o plano \"" << d->nome << "\" tem os dias 1 a " << d->dias << ")\n";
        return 1;
    }
    // Without a start the plan begins on 1 January of the date's year.
    const QDate start = hasStart ? *data(startText) : QDate(date->year(), 1, 1);
    if (!hasDay) {
        day = Planos::DiaDaData(start, *date);
        // A date can fall on either side of the plan. Counting 1 January as day 1, 31 December of
        // a leap year is day 366 and lies outside a plan of 365 days.
        if (day < 1 || day > d->dias) {
            err << "A data " << date->toString(Qt::ISODate) << " está fora do plano começado em "
                << start.toString(Qt::ISODate) << " (dia " << day << "; o plano tem " << d->dias << " dias)\n";
            return 1;
        }
    }
    if (const auto status = CarregaTextos(err))
        return *status;
    QString error;
    // The plan stays with PlanoAtivo; the pointer is only read here and must not be deleted. Null
    // means it could not be calculated, with the reason in error.
    const Planos::Plano *p = PlanoAtivo::Instancia().Calculado(*d, &error);
    if (!p) {
        err << ParaTerminal(error) << '\n';
        return 1;
    }
    out << d->nome << ", dia " << day << " de " << p->Dias();
    // With --dia alone no start was given, so a calendar date would rest on an assumed 1 January;
    // it is left out.
    if (!hasDay || hasStart)
        out << " (" << Planos::DataDoDia(start, day).toString(QStringLiteral("dd/MM/yyyy")) << ")";
    out << '\n' << Planos::Leitura(p->Dia(day)) << '\n';
    return 0;
}

} // namespace Cli
