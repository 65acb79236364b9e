// Sarvinel — what every terminal command shares: the book and chapter typed, the options,
// the texts loaded, the answers written as the terminal expects them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace Cli {

// Line ends as the terminal expects them.
QString ParaTerminal(QString text);
// The same, ending in a line break.
QString ComFimDeLinha(QString text);

// Loads the two texts; the exit status, after saying what is wrong, when one is missing or cut.
std::optional<int> CarregaTextos(QTextStream &err);
// The same, after the arguments: \a usage and status 2 when they are not \a validos.
std::optional<int> ArgumentosETextos(bool validos, const char *usage, QTextStream &err);

// Book and chapter of a command ("LIVRO... CAP": the book may come as several words); the exit
// status when they are wrong.
std::optional<int> LivroValido(const QStringList &args, const char *usage, QTextStream &err, int *ordinal,
                               int *capitulo);
// The same, with the texts loaded.
std::optional<int> LivroDoComando(const QStringList &args, const char *usage, QTextStream &err, int *ordinal,
                                  int *capitulo);

// Options are removed from \a args; true when present.
bool Opcao(QStringList &args, const char *name);
// The value after the option \a name, both removed from \a args; null when absent or last.
QString Valor(QStringList &args, const char *name);
// A whole number argument within [low, high]; false when it is not one.
bool NumeroEntre(const QString &text, int low, int high, int *value);

// A reading chosen by \a needed arguments: the usage when they are fewer, \a missing and the
// arguments when \a compose finds nothing for them.
int LeituraFixa(const QStringList &args, int needed, const char *usage, QTextStream &out, QTextStream &err,
                const std::function<QString(const QStringList &)> &compose, const QString &missing);

} // namespace Cli
