// Sarvinel — the program's frame: every tool opens as a child window inside it.
#pragma once

#include <QMainWindow>

class QMdiArea;

class Principal : public QMainWindow
{
    Q_OBJECT
public:
    explicit Principal(QWidget *parent = nullptr);

    // The start-up sequence: globals, the "temp" folder, the splash window (which loads the
    // texts), the saved font size and the book lists.
    void Load();

    QMdiArea *MdiArea() const { return m_mdi; }

Q_SIGNALS:
    // Once, when the frame is first activated: the place where the start-up layout is built.
    void PrimeiraAtivacao();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiArea *m_mdi;
    bool m_ativado = false;
};
