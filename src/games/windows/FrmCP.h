// Sarvinel — the Bible word search: the 24 × 24 board, the words to find, the clock, and the
// marks of the words found by dragging from a word's first letter to its last.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QVector>

#include "games/CacaPalavras.h"

class QTimer;
class QToolButton;

// The board: letters, the marks of found words and the line being dragged.
class TabuleiroCP : public QWidget
{
    Q_OBJECT
public:
    explicit TabuleiroCP(QWidget *parent = nullptr);
    static constexpr int Casa = 255 / 15; // a cell's side

    const CacaPalavras::Jogo *jogo = nullptr;
    QVector<QPair<int, int>> marcas; // found words: first and last cell
    QVector<bool> negrito;           // by cell − 1
    bool desistiu = false;           // filler letters grey, word letters black
    QVector<bool> daPalavra;         // cells of the hidden words
    int inicio = 0, atual = 0;       // the line being dragged, cell numbers
    int cursor = 1;                  // the keyboard's cell, framed while the board has the focus

    // The cell under a point of the board, or 0 outside it.
    static int CasaEm(const QPoint &p);
    static QPoint Centro(int cell);

Q_SIGNALS:
    void Pressionou(const QPoint &p);
    void Moveu(const QPoint &p);
    void Soltou(const QPoint &p);
    // From the keyboard: the cursor moved to \a cell; Space or Enter on \a cell; Esc.
    void CursorMoveu(int cell);
    void Marcou(int cell);
    void Cancelou();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class FrmCP : public QDialog
{
    Q_OBJECT
public:
    explicit FrmCP(QWidget *parent = nullptr);

    TabuleiroCP *Picture2;
    // 0 "Novo Jogo", 1 "Sair", 3 "Desistir", 4 "Imprimir", 5 "Ranking".
    QToolButton *Label5[6] = {};
    QLabel *Label6; // the clock
    QLabel *Label3; // the theme
    QList<QLabel *> Label4; // the words, 1..20 at 0..19
    QLabel *Label7; // the difficulty
    QLabel *Label8; // the words found
    QTimer *Timer1;

    // A new game: with \a tela the new-game dialog first (cancelling keeps the game there is).
    void NovoJogo(bool tela);
    // Starts a given game (the seed fixes it).
    bool Comeca(int level, quint64 seed);
    void Desistir();
    // Removes the marks of the words found.
    void ZeraMarca();
    // The cells of each word found, "first-last" ("25-97"), empty for the others.
    QStringList Solucoes() const { return m_solucoes; }
    void Imprimir();
    // A selection from cell \a inicio to cell \a fim, as a drag ends: true for a new find.
    bool Verifica(int fim, int inicio);

    bool Terminado() const { return m_terminado; }
    int Resolvidos() const { return m_resolvidos; }
    const CacaPalavras::Jogo &Jogo() const { return m_jogo; }
    QString TempoFinal() const { return m_tempoFinal; }
    // Test hook: the seconds the clock counts (elapsed time by default).
    void DefineRelogio(std::function<qint64()> seconds) { m_segundos = std::move(seconds); }

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void tique();
    void som(const char *file);
    void soltou(const QPoint &p);
    // The mark started at the board's start cell ends at \a cell: the word there, if any, is found.
    void terminaMarca(int cell);
    void comecaMarca(int cell);

    CacaPalavras::Jogo m_jogo;
    QVector<bool> m_achadas;
    QStringList m_solucoes;
    int m_resolvidos = 0;
    bool m_terminado = true;
    bool m_ativada = false;
    QString m_tempoFinal;
    QElapsedTimer m_relogio;
    std::function<qint64()> m_segundos;
};
