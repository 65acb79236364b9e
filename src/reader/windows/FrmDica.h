// Sarvinel — the tip that explains the hand pointer to new readers.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class FrmDica : public QDialog
{
    Q_OBJECT
public:
    explicit FrmDica(QWidget *parent = nullptr);

    QLabel *Texto;
    QLabel *Exemplo;
    QPushButton *BotaoOK;

    // Shows the tip modally, centred on \a over.
    static void Mostra(QWidget *over);
    // Shows the tip once per machine, centred on \a over; inside the frame, not before the
    // frame's start-up layout is complete.
    static void MostraUmaVez(QWidget *over);
};
