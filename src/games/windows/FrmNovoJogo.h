// Sarvinel — the word search's new-game dialog: the difficulty, remembered for the next game.
#pragma once

#include <QDialog>

#include "games/CacaPalavras.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;


using CacaPalavras::DificuldadeSalva;
using CacaPalavras::SalvaDificuldade;

class FrmNovoJogo : public QDialog
{
    Q_OBJECT
public:
    explicit FrmNovoJogo(QWidget *parent = nullptr);

    QGroupBox *Frame1;                    // "Dificuldade: "
    std::array<QRadioButton *, 4> Option1{}; // 1..3: "Fácil", "Médio", "Dificil"
    QLabel *Label1;                       // what the chosen difficulty means
    std::array<QLabel *, 2> Label5{};     // 1 "Iniciar", 0 "Cancelar"

    // The chosen difficulty (1..3).
    int Nivel() const { return m_nivel; }
    // True once "Iniciar" was clicked; a dialog closed any other way did not start a game.
    bool Iniciou() const { return m_iniciou; }

    // The two lines explaining a difficulty.
    static QString Explicacao(int level);

    void Iniciar();
    void Cancelar();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    // Enter starts the game and Esc cancels, wherever the focus is.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void escolhe(int level);

    QWidget *m_foco; // takes the focus from the options, so none keeps a focus frame
    int m_nivel = 1;
    bool m_iniciou = false;
};
