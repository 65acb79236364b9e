// Sarvinel — every reference the fixed reading tables hold, for checking them against the text.
#pragma once

#include <QList>
#include <QString>

struct Referencia {
    QString origem; // where the table holds it, for a person: "Promessa 56", "Dia: Páscoa, 2"
    QString texto;  // exactly as the table holds it
    // "SALMOS,13,1,SALMOS,13,6,VELHO" / "Sl.33" / "Salmos 1:1"
    enum class Tipo { Passagem, Curta, Exibicao } tipo;
};
