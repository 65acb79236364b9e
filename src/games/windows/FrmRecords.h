// Sarvinel — the word search's ranking windows: the ten best times of a level, the name asked of
// a player who joins them, and the flow that runs when a game is won.
#pragma once

#include <QDialog>

#include <array>

#include "games/Ranking.h"

class QLabel;
class QLineEdit;

class FrmRecords : public QDialog
{
    Q_OBJECT
public:
    // The ranking of \a level with row \a highlighted (1..10, 0 for none) in yellow, read
    // once from \a file (every level of it: stepping through them reads nothing more).
    explicit FrmRecords(int level, int highlighted = 0, QWidget *parent = nullptr,
                        const QString &file = Ranking::Arquivo());
    // The same from a ranking already read.
    FrmRecords(int level, int highlighted, const Ranking::Tabela &tabela, QWidget *parent = nullptr);

    QLabel *Label2; // "Posição"
    QLabel *Label3; // "Tempo"
    QLabel *Label4; // "Nome"
    std::array<QLabel *, 11> Label1{}; // 1..10: "1." … "10."
    std::array<QLabel *, 11> Tempo{};
    std::array<QLabel *, 11> nome{};
    QLabel *Label6; // the level's name; a click shows the next level
    QLabel *Label7; // "OK"

    // Fills the rows with the ranking of \a level.
    void ExibeRecords(int level);
    int Nivel() const { return m_nivel; }
    int Destacada() const { return m_destacada; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void monta(int level);
    void proximoNivel();

    Ranking::Tabela m_tabela;
    int m_nivel = 1;
    int m_destacada = 0;
};

class FrmEntrarecord : public QDialog
{
    Q_OBJECT
public:
    explicit FrmEntrarecord(QWidget *parent = nullptr);

    QLabel *Label3;   // "Seu nome:"
    QLineEdit *Text1; // the name, at most 40 characters
    QLabel *Label1;   // "OK"
    QLabel *Label2;   // "Cancelar"

    // The name as typed after "OK", "Sem nome" after "Cancelar" or Esc.
    QString Nome() const { return m_nome; }

    void Ok();
    // Esc and every other way out but "OK" pass here, so a closed dialog still names the entry.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QString m_nome;
};

// Run when a game of \a level is won in \a time ("hh:mm:ss"): when the time takes a place in the
// ranking, asks the name, stores the entry and shows the ranking with it highlighted. True when
// the time took a place, even if the name was left empty and nothing was stored.
bool VerificaRecord(QWidget *parent, const QString &time, int level, const QString &file = Ranking::Arquivo());
