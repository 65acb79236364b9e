// Sarvinel — how every topical reading is made: a composed plain text, some of its runs
// formatted, margins on both sides, then shown whole in a locked pane.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "shell/StyledText.h"

namespace Leitura {

// A run to format: its first occurrence in the reading (letter case ignored, from the start).
struct Destaque {
    QString texto;
    double tamanho = 12;
    bool negrito = true;
    QColor cor = QColor(0, 0, 0);
};

// The reading as the pane shows it: \a texto in the pane's typing format \a base, each run
// formatted where it first occurs (a run not found is left alone, so of two equal headings
// only the first is formatted), and \a margem twips on both sides of every paragraph.
StyledText Compoe(const QString &texto, const QList<Destaque> &destaques, int margem,
                  const FormatoTexto &base = FormatoTexto());

// The heading of a passage as a run: "SALMOS [23]" read as "SALMOS 23".
QString SemColchetes(QString heading);

// Why a structured reference does not name its passage whole, or empty when it does: it must
// resolve, start on the start verse's line and end on the end verse's line.
QString Confere(const QString &passageRef);

} // namespace Leitura
