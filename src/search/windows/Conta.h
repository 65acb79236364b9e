// Sarvinel — counting a word or phrase in each testament.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Conta : public QWidget
{
    Q_OBJECT
public:
    explicit Conta(QWidget *parent = nullptr);

    QLineEdit *Text1;
    QPushButton *Command1;
    QCheckBox *Check1; // whole word
    QCheckBox *Check2; // match case
    QCheckBox *CheckAcentos; // accents (and case) forgiven
    QLabel *Label3;    // the counted text
    QLabel *Label11;   // the criteria
    QLabel *Label5;    // Old Testament
    QLabel *Label8;    // New Testament
    QLabel *Label7;    // "Bíblia inteira:"
    QLabel *Label9;    // the whole Bible

    void Contar();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;
};
