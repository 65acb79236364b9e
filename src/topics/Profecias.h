// Sarvinel — the 22 prophecies about the Messiah and their fulfilments: the fixed table and
// what the window shows, prints and exports for a row.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "topics/Referencias.h"

// The window keeps the name "Profecias"; its table lives here.
namespace Profecia {

inline constexpr int NumLinhas = 22;

struct Linha {
    QString profecia;       // the list entry, "Daniel 9:24 e 25"
    QString cumprimento;    // the fulfilment's label, "João 4:25 e 26"
    QString refProfecia;    // passage references
    QString refCumprimento;
};

// Rows 1..22 at indexes 0..21.
const QList<Linha> &Tabela();
// The list entries in table order.
QStringList Lista();
// The first row (1..22) whose prophecy is exactly \a selecionado; 0 when none.
int Procura(const QString &selecionado);

// What the window shows for a list text: its two title bars and its two panes' plain texts
// (a line break, then the passage's block). A text that is no row gets an empty fulfilment
// label and panes holding the line break alone.
struct Exibicao {
    QString titulo1; // "Profecia: " + the prophecy
    QString titulo2; // "Cumprimento: " + the fulfilment label
    QString texto1;
    QString texto2;
};
Exibicao Rexibe(const QString &selecionado);

// The text printed and exported: "Profecia:", the upper pane, a blank line, "Cumprimento:",
// the lower pane (the panes' texts begin with their own line break).
QString TextoDeExportacao(const QString &pane1, const QString &pane2);
// The same for row 1..22; empty for another number.
QString TextoDeExportacao(int row);

QList<Referencia> Referencias();

} // namespace Profecia
