// Sarvinel — the mini Bible dictionary: the word list, a box that follows the typing, and the
// entry of the chosen word, whose words and references open at a click.
#pragma once

#include <QStringList>
#include <QWidget>

class ConsultaSobMouse;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class RichTextPane;

class FrmDic : public QWidget
{
    Q_OBJECT
public:
    explicit FrmDic(QWidget *parent = nullptr);

    // "Localizar e selecionar textos", "Busca rápida", "Exportar para o Word", "Imprimir",
    // "Copiar para memória" (pictures only).
    QToolButton *Image1[5] = {};
    QWidget *PicLadoDic;
    QLabel *Label1;
    QLineEdit *Text1;
    QListWidget *List1;
    RichTextPane *RichTextBox1;
    QLabel *Aviso; // names a data file that is missing; hidden while both are there
    // The data maintenance buttons, hidden in the program.
    QPushButton *Command1, *Command2, *Command3;
    ConsultaSobMouse *Consulta;

    // The step every activation runs: the themes for "milagres"/"parábolas", a start word in an
    // empty box, then the box's word selected in the list (or no selection).
    void Ativa();
    // Shows the entry of list line \a row.
    void MostraVerbete(int row);
    bool Sincroniza() const { return m_sincroniza; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void textoMudou(const QString &text);
    void copiar();
    void abreNoEditor();
    void abreBusca(int code);
    void converte(int button);

    QStringList m_palavras; // the list's words, as read at load
    bool m_sincroniza = true;    // a list selection copies the word into the box
    bool m_autocompleta = true;  // the box's changes drive the list
    bool m_mudandoTexto = false; // the window itself is writing the box
};
