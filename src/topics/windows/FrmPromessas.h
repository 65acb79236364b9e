// Sarvinel — the promise box: one verse drawn at random over a picture; its label draws another,
// anything else closes it, and a tick decides whether it opens at start.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QToolButton;

class FrmPromessas : public QDialog
{
    Q_OBJECT
public:
    explicit FrmPromessas(QWidget *parent = nullptr);

    // Opens the box modally over \a parent; while one is open, brings that one forward instead.
    static void Mostra(QWidget *parent);
    // The open box, if any.
    static FrmPromessas *Aberta();

    QLabel *Label1;      // the verse; a click closes the box
    QLabel *Label2;      // the verse's label; a click draws another
    QCheckBox *Check1;   // open at start
    QLabel *Label3;      // "Exibir esta tela ao iniciar"
    QToolButton *Image1; // close

    // Draws a verse and shows it.
    void ExibeVerso();
    // The entry (1..131) shown.
    int Sorteada() const { return m_sorteada; }

    // Every way out passes here, so the setting is always written.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    int m_sorteada = 0;
};
