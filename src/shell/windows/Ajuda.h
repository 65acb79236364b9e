// Sarvinel — the program's help: in the desktop's browser when there is one, else in a window
// of the program, at the section asked for.
#pragma once

#include <QString>

class QWidget;

namespace Ajuda {

// Opens "\ajuda.html" at \a section (an anchor such as "audio"; empty for the top); whether
// the desktop has a browser is HaProgramaPara("text/html").
void Abre(QWidget *parent, const QString &section = QString());

// The help window, when it is open.
QWidget *Janela();

} // namespace Ajuda
