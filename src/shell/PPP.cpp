// Sarvinel — keeping hand-placed controls aligned with background pictures.
#include "shell/PPP.h"

namespace PPP {

Resultado AjustarDpi(const QSizeF &inner, const QSizeF &outer, const QSizeF &picture, const QVector<Controle> &controls)
{
    Resultado r;
    r.externa = outer;
    r.controles = controls;
    // An empty size would make the factors below zero or a division by zero, so the window is
    // returned as it came, with ajustou false.
    if (picture.isEmpty() || inner.isEmpty() || picture == outer)
        return r;
    r.ajustou = true;
    // The border keeps its thickness and only the inside takes the picture's size: inner 400 by
    // 300, outer 410 by 330 and picture 800 by 600 give 810 by 630 and factors of 2.
    r.externa = QSizeF(picture.width() + (outer.width() - inner.width()),
                       picture.height() + (outer.height() - inner.height()));
    const double rx = picture.width() / inner.width();
    const double ry = picture.height() / inner.height();
    for (Controle &c : r.controles) {
        if (c.linha) {
            c.inicio = QPointF(rx * c.inicio.x(), ry * c.inicio.y());
            // The distance is scaled like the start, so the line's end lands at its own scaled
            // place.
            c.delta = QPointF(rx * c.delta.x(), ry * c.delta.y());
            continue;
        }
        const QRectF g = c.geometria;
        c.geometria = QRectF(rx * g.left(), ry * g.top(), rx * g.width(), c.combo ? g.height() : ry * g.height());
        c.fonte *= ry;
    }
    return r;
}

Controle Ajusta(const Controle &control, double ex, double ey)
{
    Controle c = control;
    if (c.linha) {
        c.inicio = QPointF(ex * c.inicio.x(), ey * c.inicio.y());
        c.delta = QPointF(ex * c.delta.x(), ey * c.delta.y());
        return c;
    }
    const QRectF g = c.geometria;
    c.geometria = QRectF(ex * g.left(), ey * g.top(), ex * g.width(), ey * g.height());
    // The font follows the horizontal factor here, but the vertical one in AjustarDpi.
    c.fonte *= ex;
    return c;
}

} // namespace PPP
