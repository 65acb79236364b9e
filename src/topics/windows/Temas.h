// Sarvinel — the Bible topics: five collections stepped through with two arrows, a topic list,
// and the topic's passages.
#pragma once

#include <QWidget>

class ConsultaSobMouse;
class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;
class RichTextPane;

class Temas : public QWidget
{
    Q_OBJECT
public:
    explicit Temas(QWidget *parent = nullptr);

    QComboBox *Combo1; // the collections, hidden
    QLabel *Label2;    // the collection's name; a click goes to the next
    QToolButton *Image2[2] = {}; // previous, next
    QToolButton *Image3; // "Imprimir"
    QToolButton *Image4; // "Abrir texto no Word"
    QWidget *PicLado;
    QListWidget *List1;
    RichTextPane *Rich1;
    ConsultaSobMouse *Consulta;

    // Shows a collection and its first topic.
    void MostraColecao(int index);
    // Shows a topic's reading; the window's caption becomes its title.
    void MostraTema(const QString &title);
    void Anterior();
    void Seguinte();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    int m_pedido = 0; // the last topic asked for wins over one still being shown
};
