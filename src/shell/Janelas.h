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

} // namespace Janelas
