// Sarvinel — the spoken Bible: one chapter at a time, from the downloaded files or streamed
// from the site, picked from a grid of the book's chapters.
#pragma once

#include <QList>
#include <QWidget>

class DL;
class QAction;
class QAudioOutput;
class QRect;
class QLabel;
class QMediaPlayer;
class QMenu;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;
class QWebEngineProfile;
class QWebEngineView;

class FrmAudio : public QWidget
{
    Q_OBJECT
public:
    // The one audio window, made on first use.
    static FrmAudio *Instancia();
    static FrmAudio *Existente();

    // What the reader hands over before showing the window: the chapter to play, its book's
    // chapter count; the window is placed over \a reader's centre when it is not showing.
    static void Ouvir(const QString &livro, int capitulo, int capitulos, QWidget *reader = nullptr);

    void FormaPicCapitulos(int n);
    // Plays chapter k of the current book.
    void Toca(int k);

    QString Livro() const { return m_livro; }
    int Capitulo() const { return m_capitulo; }
    QString EnderecoDaPagina() const { return m_pagina; }
    QString PastaStreaming() const { return m_pasta; }
    // The notice shown when a chapter could not be played, empty while none shows.
    QString Aviso() const;

    // Tests: the screen area the window keeps inside (by default its screen's free area).
    static void DefineAreaDaTela(const QRect &area);
    // Tests: how long a chapter may take to start before the window says so (15 s; 0 restores).
    static void DefineEspera(int ms);

    QLabel *Label3;
    QLabel *Label4;
    QList<QLabel *> Label1; // Label1[k - 1] is chapter k
    QWidget *Shape1;
    QWidget *WMP;
    QMediaPlayer *Player;
    QAudioOutput *Saida;
    QToolButton *BotaoTocar;
    QSlider *Posicao;
    QLabel *Tempo;
    QSlider *Volume;
    QWidget *Picture3;
    QWidget *Picture1;
    QWebEngineView *WB = nullptr; // made at the first page played in it
    QPushButton *CmdAjuda;
    QLabel *Label6;
    QTimer *Timer1;
    QLabel *Label7;
    QLabel *Label8;
    QWidget *PicAviso;          // in the player's place when a chapter cannot be played
    QLabel *LabelAviso;
    QPushButton *CmdTentar;     // "Tentar novamente"
    QTimer *TimerEspera;        // how long a chapter may take to start
    QMenu *MenuOpcoes;
    QAction *menu_wmp[2];
    DL *DL1;
    QWidget *PicBaixo;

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
    void mostraNavegador(bool show);
    void paraNavegador();
    void carregaPagina();
    void criaNavegador();
    void criaVista(QWebEngineProfile *profile);
    void tocaNoPlayer(const QUrl &source);
    void oferta();
    void falhou(const QString &why);
    void falhouNoPlayer(bool unanswered);
    void falhouNaPagina();
    void comecou();
    void fitOnScreen();
    void ligaPlayer();

    QString m_livro;
    int m_capitulo = 1;
    int m_capitulos = 1;
    bool m_ativado = true;
    QString m_pagina;
    QString m_pasta;
    bool m_consultando = false;
    bool m_falhou = false;
    QWebEngineProfile *m_perfil = nullptr;
};
