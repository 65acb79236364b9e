// Sarvinel — the frame's tools: their codes, the saved window layout, and the start-up layout.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Janelas {

// The code of a window for the saved layout: "1," for Radudo, "2," for Busca... ; empty for
// windows that are not reopened.
QString Botao(const QString &windowName);
// The "FormsInit" text of the windows open, in the order they were opened.
QString FormsInit(const QStringList &windowNamesInOpeningOrder);
// The codes a saved layout reopens: at most eleven, stopping at the first empty field, skipping
// fields that are not numbers.
QVector<int> CodigosParaAbrir(const QString &formsInit);

// Screens of this width or less open one reader, tiled.
inline constexpr int LarguraTelaEstreita = 1024;
inline constexpr int AlturaTelaBaixa = 768;

// The first-run layout after tiling: the reader 1.2 times as wide, but never past the right
// edge of the frame's area; the dictionary 0.8 times, keeping its right edge.
QRect AlargaLeitor(const QRect &reader, int areaWidth);
QRect EstreitaDicionario(const QRect &dictionary);

// \a window moved (never resized) so that it lies wholly inside \a area; a window larger than
// the area keeps its top left corner in it.
QRect DentroDaArea(const QRect &window, const QRect &area);

// Splits \a total among windows with the given minimums: equal shares, but no window below its
// minimum, the others sharing what is left. When the minimums alone exceed the total, each
// window gets its minimum and together they run past it.
QVector<int> Reparte(int total, const QVector<int> &minimos);

// Cascade: each window \a passo further right and down than the one before it, all as large as
// the area leaves the last one, but none below its own minimum (they may then run past the area,
// and the frame scrolls).
QVector<QRect> Cascata(const QRect &area, const QVector<QSize> &minimos, int passo);

// How far to scroll so that \a window comes into \a view: nothing along a side where it already
// lies inside; a window larger than the view shows its top left corner.
QPoint Deslocamento(const QRect &window, const QRect &view);

// When the area shrinks from \a before to \a after (the download strip appears, another skin
// takes room), a window that lay wholly inside the old area is moved back and then shrunk, side
// by side, to lie inside the new one, never below \a minimum. Windows already past the old area
// (windows arranged to scroll) keep their place along that side.
QRect Reajusta(const QRect &window, const QSize &before, const QSize &after, const QSize &minimum);

} // namespace Janelas
