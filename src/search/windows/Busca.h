// Sarvinel — the quick search window: one chapter at a time that holds the text.
#pragma once

#include <QWidget>

#include "search/BuscaRapida.h"

class ConsultaSobMouse;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RichTextPane;

class Busca : public QWidget
{
    Q_OBJECT
public:
    explicit Busca(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Text1;
    QCheckBox *Check1; // whole word
    QCheckBox *Check2; // match case
    QCheckBox *CheckAcentos; // accents (and case) forgiven
    QPushButton *Command1; // New Testament
    QPushButton *Command2; // Old Testament
    QToolButton *Image4;   // open in the text editor
    QLabel *Label2;        // the chapter's title
    RichTextPane *RichTextBox1;
    ConsultaSobMouse *Consulta;

    // One step of the search in a testament (the buttons' click).
    void Passo(Testamento t);
    // Where the search stands, to reopen it there: the testament searched last and where its
    // next step starts; Retoma runs the steps again, unseen, up to the chapter shown then.
    Testamento Ultimo() const { return m_ultimo; }
    qsizetype Inicio(Testamento t) const { return m_busca.Inicio(t); }
    void Retoma(Testamento t, qsizetype inicio);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;

private:
    void textoMudou(const QString &text);
    void estendeSelecao(int key);
    int opcoes() const; // the find options of the boxes, the same for every step

    BuscaRapida::Busca m_busca;
    Testamento m_ultimo = Testamento::Novo;
};
