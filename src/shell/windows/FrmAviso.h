// Sarvinel — the notice shown before a pane opens in the user's text editor.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class FrmAviso : public QDialog
{
    Q_OBJECT
public:
    explicit FrmAviso(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QCheckBox *Check1;
    QPushButton *Command1;

private:
    void ok();
};
