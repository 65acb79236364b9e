// Sarvinel — the about box.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class FrmSobre : public QDialog
{
    Q_OBJECT
public:
    explicit FrmSobre(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3; // the Bible text's credit
    QLabel *Label7;
    QLabel *Label10;
    QPushButton *Command1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
