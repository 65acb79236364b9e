// Sarvinel — the chronological chart's measures and fonts, shared by its layout
// (CronologiaDisposicao.cpp) and its drawing (CronologiaDesenho.cpp).
#pragma once

#include <QFont>

namespace Cronologia::Grafia {

constexpr int Trilha = 6;      // one bar of a column, with its gap
constexpr int FolgaX = 3;      // text inside a label
constexpr int FolgaY = 1;

inline QFont Negrito(const QFont &base, double points)
{
    QFont f = base;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

inline QFont Tamanho(const QFont &base, double points)
{
    QFont f = base;
    f.setPointSizeF(points);
    return f;
}

} // namespace Cronologia::Grafia
