// Sarvinel — readings for ten special days of the year: the fixed table and a day's reading.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "topics/Referencias.h"

namespace Comemorativos {

inline constexpr int NumDias = 10;

struct Dia {
    QString entrada;        // the drop-down list's text, "Ano novo"
    QString titulo;         // what the reading names, with its leading blank: " Ano Novo"
    QStringList passagens;  // short references in reading order, "Cl.3:5-17"
};

// Days 0..9 in the list's order.
const QList<Dia> &Dias();
QStringList Entradas();

// Day 0..9: a line break, "Leitura bíblia para: " and the day's heading, a blank line, then
// its passages with two blank lines between them (a passage that names nothing leaves its
// separators); empty for another number.
QString TextoDaLeitura(int dia);

QList<Referencia> Referencias();

} // namespace Comemorativos
