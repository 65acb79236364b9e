// Sarvinel — the prophecies about the Messiah: a list of 22, the prophecy's passage above and
// its fulfilment's below, printed or exported as one text.
#pragma once

#include <QWidget>

class ConsultaSobMouse;
class QLabel;
class QListWidget;
class QToolButton;
class RichTextPane;

class Profecias : public QWidget
{
    Q_OBJECT
public:
    explicit Profecias(QWidget *parent = nullptr);

    QWidget *Picture1; // top bar
    QLabel *Label3;    // "Profecias e seus cumprimentos"
    QWidget *Picture4; // holds the two icons
    QToolButton *Image2; // open in the text editor
    QToolButton *Image3; // print
    QWidget *PicLado;
    QWidget *PicList;
    QWidget *Image1; // decorative strip at the panel's right edge
    QListWidget *List1;
    QWidget *Picture2;
    QLabel *Label1; // "Profecia: " + the prophecy
    RichTextPane *Rich1;
    QWidget *Picture3;
    QLabel *Label2; // "Cumprimento: " + the fulfilment label
    RichTextPane *Rich2;
    RichTextPane *RichTextBox1; // out of sight: what is printed and exported
    ConsultaSobMouse *Consulta;  // one hover state for both panes

    // Shows the prophecy whose list text is \a selecionado and its fulfilment.
    void Rexibe(const QString &selecionado);
    // Composes the printed and exported text in RichTextBox1.
    void CompoeTexto();
    void Exporta();
    void Imprime();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

public:
    // What its hand-placed controls need: arranging never leaves less.
    QSize minimumSizeHint() const override;

protected:
};
