// Sarvinel — the reader's status strip: the key help, and the hidden maintenance buttons.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The key help names every key the reader answers. The maintenance buttons that rebuild the
// program's data files are never shown: they are kept out of the layout, for the maintainer.
class FaixaStatus : public QFrame
{
    Q_OBJECT
public:
    explicit FaixaStatus(QWidget *parent);

    QLabel *Label3;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
};
