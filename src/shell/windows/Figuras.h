// Sarvinel — pictures the windows share: theme icons with drawn fall-backs, and the pointers.
#pragma once

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

class QToolButton;
class QWidget;

namespace Figuras {

// An icon of the desktop's theme (Adwaita when the desktop names none); where the theme lacks
// it, \a glyph drawn on a rounded tile.
QIcon Icone(const QString &themeName, const QString &glyph);
// Picks an installed icon theme when the platform gave none.
void EscolheTemaDeIcones();

// The hand shown over words and references that open something.
QPixmap Mao();
QCursor PonteiroMao();
// The highlighter pen of the highlight mode.
QPixmap MarcaTexto();
QCursor PonteiroMarcaTexto();

// A toolbar picture button of a tool window: its face, its tip (none when empty), the hand
// over it, raised only under the pointer; named "Image1_" + \a index.
QToolButton *BotaoDaJanela(QWidget *parent, int index, const QString &tip, const QString &themeName,
                           const QString &glyph, int iconSize = 28);

// The tip of a control that shows a picture, never a text: also its name to screen readers.
void Dica(QWidget *control, const QString &tip);

// A font as the windows name them: family, points, bold, underline.
QFont Fonte(const QString &family, double points, bool bold = false, bool underline = false);

// Under the screen-density adjustment, a picture control takes its scaled size; otherwise
// nothing changes.
void AjustaADensidade(QWidget *control);

} // namespace Figuras
