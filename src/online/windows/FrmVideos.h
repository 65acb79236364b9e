// Sarvinel — the recommended Bible videos: a list whose entries open in the user's browser.
#pragma once

#include <QList>
#include <QWidget>

#include "online/Videos.h"

class DL;
class Principal;
class QLabel;
class QListWidget;

class FrmVideos : public QWidget
{
    Q_OBJECT
public:
    explicit FrmVideos(QWidget *parent = nullptr);

    // Fetches the list (once per run) and opens a new window in the frame; on failure says
    // what the site answered and opens nothing. The window, or null.
    static FrmVideos *Abre(Principal *frame);
    // Loads the list into the window; false (after the message) when there is none.
    bool Carrega();

    QWidget *Picture2;
    QLabel *Label3;
    QLabel *Label2;
    QWidget *PicLado;
    QListWidget *List1;
    QWidget *PicOpc;
    DL *DL1;
    const QList<Videos::Entrada> &Entradas() const { return m_entradas; }

    static QString TextoDoAviso();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void escolhe(int row);
    QList<Videos::Entrada> m_entradas;
};
