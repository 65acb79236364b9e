// Sarvinel — the chronological chart's measures and fonts, shared by its layout
// (CronologiaDisposicao.cpp) and its drawing (CronologiaDesenho.cpp).
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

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

// How a label's text wraps in a line of \a width: between words, or, when a word is longer
// than the line (only data made by hand has one), anywhere, so that it stays inside its label.
inline int Quebra(const QFontMetrics &fm, const QString &text, int width)
{
    return fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).width() > width ? Qt::TextWrapAnywhere
                                                                                             : Qt::TextWordWrap;
}

} // namespace Cronologia::Grafia
