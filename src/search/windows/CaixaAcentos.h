// Sarvinel — the "Ignorar acentos" box the three search windows share.
#pragma once

#include <QCheckBox>

// Starts as the user last left it in any search window and remembers each change. While it is
// ticked letter case is ignored too, so the window's own match-case control is shown disabled.
class CaixaAcentos : public QCheckBox
{
    Q_OBJECT
public:
    CaixaAcentos(QWidget *matchCase, QWidget *parent);
};
