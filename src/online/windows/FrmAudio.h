// Sarvinel — the spoken Bible: one chapter at a time, from the downloaded files or streamed
// from the site, picked from a grid of the book's chapters.
#pragma once

#include <QList>
#include <QPointer>

#include <functional>
#include <QWidget>

#include "online/windows/GradeDeCapitulos.h"
#include "online/windows/PaginaDeAudio.h"
#include "online/windows/PlayerDeAudio.h"

class QAction;
class QCheckBox;
class QRect;
class QLabel;
class QMenu;

// The window composes its three parts (the player, the web page in the player's place and
// the chapter grid) and decides between them: which way a chapter plays, and what the user is
// told, naming the site, when it does not.
class FrmAudio : public QWidget
{
    Q_OBJECT

    // Made first: many of the names below are theirs.
    PlayerDeAudio *m_player;
    PaginaDeAudio *m_web;
    GradeDeCapitulos *m_grade;

public:
    // The one audio window, made on first use.
    static FrmAudio *Instancia();
    static FrmAudio *Existente();

    // What the reader hands over before showing the window: the chapter to play, its book's
    // chapter count; the window is placed over \a reader's centre when it is not showing.
    static void Ouvir(const QString &livro, int capitulo, int capitulos, QWidget *reader = nullptr);

    // How a chapter is read aloud on this computer instead, in \a reader: when the user chose
    // it, and when the site's recording cannot be played. False when it could not start.
    static void DefineLeituraLocal(std::function<bool(QWidget *reader, int chapter)> read);

    void FormaPicCapitulos(int n);
    // Plays chapter k of the current book.
    void Toca(int k);

    QString Livro() const { return m_livro; }
    int Capitulo() const { return m_capitulo; }
    QString EnderecoDaPagina() const { return m_pagina; }
    QString PastaStreaming() const;
    // The notice shown when a chapter could not be played, empty while none shows.
    QString Aviso() const;

    // Tests: the screen area the window keeps inside (by default its screen's free area).
    static void DefineAreaDaTela(const QRect &area);
    // Tests: how long a chapter may take to start before the window says so (15 s; 0 restores).
    static void DefineEspera(int ms);

    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label7;
    QLabel *Label8;
    QMenu *MenuOpcoes;
    QAction *menu_wmp[2];
    QAction *menu_fala; // "Ler em voz alta neste computador"
    QCheckBox *ChkFala; // the same choice, always in sight

    QWidget *PicBaixo;
    // The parts' controls, under the window's names.
    QWidget *WMP = m_player->WMP;
    QMediaPlayer *&Player = m_player->Player; // made anew after a failure
    QAudioOutput *Saida = m_player->Saida;
    QToolButton *BotaoTocar = m_player->BotaoTocar;
    QSlider *Posicao = m_player->Posicao;
    QLabel *Tempo = m_player->Tempo;
    QSlider *Volume = m_player->Volume;
    QWidget *PicAviso = m_player->PicAviso; // in the player's place when a chapter cannot be played
    QLabel *LabelAviso = m_player->LabelAviso;
    QPushButton *CmdTentar = m_player->CmdTentar; // "Tentar novamente"
    QPushButton *CmdAjuda = m_player->CmdAjuda;
    QTimer *TimerEspera = m_player->TimerEspera; // how long a chapter may take to start
    DL *DL1 = m_player->DL1;
    QWidget *Picture3 = m_web;
    QWidget *Picture1 = m_web->Picture1;
    QWebEngineView *&WB = m_web->WB; // null until the first page played in it
    QLabel *Label6 = m_web->Label6;
    QTimer *Timer1 = m_web->Timer1;
    QList<QLabel *> &Label1 = m_grade->Label1; // Label1[k - 1] is chapter k
    QWidget *Shape1 = m_grade->Shape1;

Q_SIGNALS:
    // Each chapter started, whatever its way.
    void CapituloTocado(int k);
    // Every page the pane finished loading, and whether it loaded.
    void PaginaCarregada(bool ok);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit FrmAudio(QWidget *parent = nullptr);
    void ativacao();
    void escolheModo(int entry);
    // Starts the wait for the chapter in the player or the page; true after a failure, when
    // the part starts afresh.
    bool comecaTentativa(bool player);
    void mostraPlayer(bool player);
    void oferta();
    void falhou(const QString &why, bool ajuda = false);
    void fitOnScreen();

    QString m_livro;
    int m_capitulo = 1;
    int m_capitulos = 1;
    bool m_ativado = true;
    QString m_pagina;
    bool m_falhou = false;
    QPointer<QWidget> m_leitor; // the reader that asked
    bool leNesteComputador(int k);
    void escolheLeituraLocal(bool local);
};
