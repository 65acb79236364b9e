// Sarvinel — Bible readings for difficult moments: a situation, one of its passages, the reading.
#pragma once

#include <QWidget>

class ConsultaSobMouse;
class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;
class RichTextPane;

class FrmAutoAjuda : public QWidget
{
    Q_OBJECT
public:
    explicit FrmAutoAjuda(QWidget *parent = nullptr);

    QWidget *ToolBar;
    QLabel *Label1;     // "Auxílio quando você está..."
    QComboBox *Combo1;  // the twenty situations
    QWidget *Picture1;  // holds the two icons
    QToolButton *Image4; // open in the text editor
    QToolButton *Image3; // print
    QWidget *PicLado;
    QWidget *PicList;
    QWidget *Image2; // decorative strip at the panel's right edge
    QListWidget *List1; // the passages of the current situation
    RichTextPane *Rich1;
    ConsultaSobMouse *Consulta;

    // Shows passage \a n (from 1) of the current situation.
    void MostraPassagem(int n);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

public:
    // What its hand-placed controls need: arranging never leaves less.
    QSize minimumSizeHint() const override;

protected:

private:
    void situacaoEscolhida(int index);
};
