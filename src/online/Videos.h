// Sarvinel — the list of recommended videos, fetched from the program's site once per run.
#pragma once

#include <QList>
#include <QString>

class Cancelamento;
class DL;

namespace Videos {

struct Entrada {
    QString endereco;
    QString titulo;
};

// base + "/lista.php?prog=" + title (blanks as "%20") + "&versao=" + version.
QString Pedido();
// The answer from its first "[Lista]" on; the whole answer when it has none.
QString Recorta(const QString &answer);
bool Valida(const QString &list); // begins with "[Lista]"
// The entry lines ("http..." + "=" + title [+ "=" ...]), in file order; the titles without
// control characters.
QList<Entrada> Interpreta(const QString &list);

// The valid list kept for the rest of the run (empty until one was fetched).
QString &ListaGuardada();
// The kept list, or a fetch through the fallback chain. \a answer receives what the site
// answered; false when it was no list (the kept list is then forgotten) or when \a cancel
// fired (nothing is forgotten then).
bool Obtem(DL *dl, QString *list, QString *answer = nullptr, Cancelamento *cancel = nullptr);

QString MensagemDeFalha(const QString &answer);

} // namespace Videos
