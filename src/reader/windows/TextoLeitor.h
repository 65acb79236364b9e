// Sarvinel — the reader's reading pane: the page on screen, its copying and its right-click menu.
#pragma once

#include "reader/windows/BotaoMarcaTexto.h"
#include "shell/windows/RichTextPane.h"

class ConsultaSobMouse;
class FrmMenu;

// The page stays read-only: copying and the menu only read it, and only the pen colours it.
// Names and references open at a click, except while the pen is on; the menu offers the verse
// under the pointer only on a chapter, and only when nothing is selected.
class TextoLeitor : public RichTextPane
{
    Q_OBJECT
public:
    // \a pen marks in this pane, on the page that \a lugar tells.
    TextoLeitor(BotaoMarcaTexto *pen, BotaoMarcaTexto::Lugar lugar, QWidget *parent);

    ConsultaSobMouse *Consulta;

    // Scrolls to a verse and selects it, as a search marks its hit.
    void MarcaVersiculo(int verse);
    // The selection, or the whole page, on the clipboard as rich text.
    void Copiar();
    void MenuDeContexto(const QPoint &viewportPos);
    // The selected verses, or the verse at \a at when nothing is selected, headed by their
    // reference ("João 3:16-17"), as plain text on the clipboard; false when there is none.
    bool CopiarComReferencia(qsizetype at);

Q_SIGNALS:
    // A click that is neither the menu's nor the pen's, before any look-up it opens.
    void Clique();
    // The mouse's back (true) or forward button.
    void Historia(bool back);

private:
    BotaoMarcaTexto *m_caneta;
    BotaoMarcaTexto::Lugar m_lugar;
    FrmMenu *m_menu;
};
