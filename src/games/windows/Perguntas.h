// Sarvinel — the Bible quiz: ten questions drawn from "biblia.tes", four answers each, the
// passage shown after a wrong answer and the score at the end; and its three small windows.
#pragma once

#include <QDialog>

#include "games/Quiz.h"

class QLabel;
class QPushButton;
class RichTextPane;

class Perguntas : public QDialog
{
    Q_OBJECT
public:
    explicit Perguntas(QWidget *parent = nullptr);

    // Opens the quiz modally over \a parent (the open one when there is one). Without a question
    // file holding at least one record it does not open: it says so and gives nullptr.
    static Perguntas *Abre(QWidget *parent);

    static constexpr int PerguntasPorQuiz = 10;

    QLabel *Label6;     // the question
    QLabel *Image[5];   // the answer bars, 1..4 as the window names them ([0] unused)
    QLabel *Label1[5];  // the answers on the bars, 1..4 ([0] unused)
    QLabel *Label3;     // the position badges "1", "2", "3", "4"
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label2;
    QLabel *Image10[2]; // behind the running count (0) and behind "Sair" (1)
    QLabel *Label11;    // "Acertos"
    QLabel *Label9;     // hits " de " answered
    QLabel *Label7;     // "Sair"

    // Shows the next question, or after the last one the score, and then closes the quiz (or,
    // with "Jogar novamente", starts another round).
    void EXIBEPERGUNTA();
    // The running count.
    void ExibeStatus();
    // The answer at position \a i (1..4) was chosen.
    void Responde(int i);

    int Respondidas() const { return m_respondidas; }
    int Acertos() const { return m_acertos; }
    int Erros() const { return m_erros; }
    int Registro() const { return m_registro; }
    int PosicaoCerta() const { return m_posicao; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // 1 to 4, on the keypad too, answer.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void sairNormal();

    int m_total = 0;
    int m_respondidas = 0;
    int m_acertos = 0;
    int m_erros = 0;
    int m_registro = 0;
    int m_posicao = 1;
    Quiz::Pergunta m_pergunta;
    QString m_lista;      // the asked list as this quiz has drawn it
    bool m_avisou = false; // a list that could not be saved is told once a quiz
};

// A right answer.
class FrmCorreta : public QDialog
{
    Q_OBJECT
public:
    explicit FrmCorreta(QWidget *parent = nullptr);

    QLabel *Label1;          // "Parabéns, Resposta correta."
    QPushButton *Command1;   // "OK&"

protected:
    void showEvent(QShowEvent *e) override;
};

// A wrong answer: the right position and the passage that answers the question.
class Frmtrecho : public QDialog
{
    Q_OBJECT
public:
    explicit Frmtrecho(QWidget *parent = nullptr);

    QLabel *Label1;       // "Errado: a resposta correta é a " and the position
    RichTextPane *Rich1;  // the passage, read-only

protected:
    void showEvent(QShowEvent *e) override;
};

// The score at the end of a quiz.
class FrmPlacar : public QDialog
{
    Q_OBJECT
public:
    FrmPlacar(int hits, int answered, int errors, QWidget *parent = nullptr);

    QLabel *Label1;         // "Sua Pontuação:"
    QLabel *Label2;         // "Nº de perguntas:"
    QLabel *Label3;         // "Erros:"
    QLabel *Pontos;         // the score
    QLabel *Numero;         // how many were answered
    QLabel *Erradas;        // the wrong answers
    QPushButton *Command1;  // "&OK"
    QPushButton *Command2;  // "&Jogar novamente": another round, the quiz stays open

    // What exec() gives when the player asks for another round.
    static constexpr int JogarNovamente = 2;

protected:
    void showEvent(QShowEvent *e) override;
};
