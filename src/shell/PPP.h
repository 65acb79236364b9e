// Sarvinel — keeping hand-placed controls aligned with background pictures drawn for 96 dots
// per inch when the screen has another density.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QVector>

namespace PPP {

// One control as remembered before adapting: a line by its start and the distance to its end,
// anything else by its place, size and font size (0 when it has no font).
struct Controle {
    bool linha = false;
    QPointF inicio;
    QPointF delta;
    QRectF geometria;
    double fonte = 0;
    bool combo = false; // a combo box's height follows its font
};

struct Resultado {
    bool ajustou = false;
    QSizeF externa;               // the window's new outer size
    QVector<Controle> controles;  // the controls at their new places
};

// Fits a window to its picture's natural size and moves its controls with it. Nothing changes
// when the picture already has the window's outer size.
Resultado AjustarDpi(const QSizeF &inner, const QSizeF &outer, const QSizeF &picture,
                     const QVector<Controle> &controls);

// One control rescaled by the program-wide factors: font and horizontal measures by \a ex,
// vertical measures by \a ey.
Controle Ajusta(const Controle &control, double ex, double ey);

} // namespace PPP
