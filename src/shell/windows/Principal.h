// Sarvinel — the program's frame: every tool opens as a child window inside it.
#pragma once

#include <QKeySequence>
#include <QMainWindow>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

class Principal : public QMainWindow
{
    Q_OBJECT
public:
    explicit Principal(QWidget *parent = nullptr);

    // The start-up sequence: globals, the "temp" folder, the splash window (which loads the
    // texts), the saved font size and the book lists.
    void Load();

    QMdiArea *MdiArea() const { return m_mdi; }
    // The running frame, for windows that open others.
    static Principal *Instancia();

    // Puts a tool window in the frame as a child, deleted when closed; once the start-up layout
    // is built, a child wider than the toolbar strip takes the strip's width, centred.
    QMdiSubWindow *AbreJanela(QWidget *window);
    void AjustaLargura(QMdiSubWindow *sub) const;
    // The width of the toolbar strip (16470 twips).
    static constexpr int LarguraDaFaixa = 16470 / 15;

    // A tool the frame opens from its toolbar and its "&Principal" menu.
    QAction *AdicionaFerramenta(const QString &menuCaption, const QString &tooltip, const QIcon &icon,
                                const QKeySequence &shortcut, std::function<void()> open);

Q_SIGNALS:
    // Once, when the frame is first activated: the place where the start-up layout is built.
    void PrimeiraAtivacao();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void primeiraAtivacao();

    QMdiArea *m_mdi;
    QToolBar *m_barra;
    QMenu *m_menuPrincipal;
    bool m_ativado = false;
};
