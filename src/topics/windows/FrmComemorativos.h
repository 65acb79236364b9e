// Sarvinel — readings for special days of the year: a day chosen from a list, its passages.
#pragma once

#include <QWidget>

class ConsultaSobMouse;
class QComboBox;
class QLabel;
class QToolButton;
class RichTextPane;

class FrmComemorativos : public QWidget
{
    Q_OBJECT
public:
    explicit FrmComemorativos(QWidget *parent = nullptr);

    // The widest the window opens.
    static constexpr int LarguraMaxima = 9200 / 15;

    QWidget *Picture2;  // top strip
    QLabel *Label3;     // "Leitura para dias especiais:"
    QComboBox *Combo1;  // the ten days
    QWidget *Picture3;  // holds the two icons
    QToolButton *Image4; // open in the text editor
    QToolButton *Image3; // print
    RichTextPane *Rich1;
    ConsultaSobMouse *Consulta;

    // Shows the reading of day 0..9.
    void MostraDia(int dia);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

public:
    // What its hand-placed controls need: arranging never leaves less.
    QSize minimumSizeHint() const override;

protected:
};
