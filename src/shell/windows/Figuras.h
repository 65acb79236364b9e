// Sarvinel — pictures the windows share: theme icons with drawn fall-backs, and the pointers.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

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

} // namespace Figuras
