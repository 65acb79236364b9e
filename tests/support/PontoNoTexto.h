// Sarvinel tests — where a character of a text pane is on screen.
#pragma once

#include <QTextCursor>

#include "shell/windows/RichTextPane.h"

namespace TestSupport {

// A point just inside the character at content position \a pos, in viewport coordinates.
inline QPoint PontoDoCaractere(RichTextPane *pane, qsizetype pos)
{
    QTextCursor c(pane->document());
    c.setPosition(int(pane->ParaDocumento(pos)));
    const QRect r = pane->cursorRect(c);
    return QPoint(r.left() + 3, r.center().y());
}

} // namespace TestSupport
