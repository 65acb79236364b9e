// Sarvinel — the pieces the reading windows are drawn with: coloured strips, their fonts, and the
// pair of pictures that open the reading in the editor and print it.
#pragma once

#include <QFont>
#include <QString>

class QToolButton;
class QWidget;

namespace Faixas {

// Places and sizes were designed in twips; 15 make a pixel at 96 dpi.
constexpr int Tw(int twips)
{
    return (twips + 7) / 15;
}

// A strip painted with \a background (a colour or gradient), its labels white on it: it keeps
// its colours under every skin, so its captions stay legible.
QWidget *Faixa(QWidget *parent, const char *name, const QString &background);
// The holder \a name with "Abrir texto no Word" (picture \a wordIndex) and "Imprimir" (3).
QWidget *Icones(QWidget *parent, const char *name, int wordIndex, QToolButton **word, QToolButton **print);

} // namespace Faixas
