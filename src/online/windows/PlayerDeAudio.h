// Sarvinel — the audio window's player: the chapter's sound with its own controls, from a
// downloaded file or streamed straight from the site's folder, and in its place the notice
// of a chapter that could not be played.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class DL;
class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;

// The player plays, waits and says why it gave up; which way a chapter plays, and the page
// that may stand in the player's place, are the window's.
class PlayerDeAudio : public QWidget
{
    Q_OBJECT
public:
    explicit PlayerDeAudio(QWidget *parent);

    QWidget *WMP;         // the controls
    QMediaPlayer *Player; // made anew after a failure
    QAudioOutput *Saida;
    QToolButton *BotaoTocar;
    QSlider *Posicao;
    QLabel *Tempo;
    QSlider *Volume;
    QWidget *PicAviso;      // the notice, in the controls' place
    QLabel *LabelAviso;
    QPushButton *CmdTentar; // "Tentar novamente"
    QPushButton *CmdAjuda;
    QTimer *TimerEspera;    // how long a chapter may take to start, whatever its way
    DL *DL1;                // asks the site for the stream folder

    // Plays \a source, in a new player when \a novoPlayer (after a failure, so that nothing the
    // failed one still has to say is taken for the new attempt's news).
    void Toca(const QUrl &source, bool novoPlayer);
    void Para();
    // What the player streams from the web, or an empty address.
    QUrl FonteNaRede() const;

    // The wait for a chapter to start: Falhou if it is not ended in time.
    void Espera();
    void FimDaEspera();
    // Tests: how long the wait lasts (15 s; 0 restores).
    static void DefineEspera(int ms);
    // The notice, with the help button when \a ajuda; the focus on "Tentar novamente".
    void MostraAviso(const QString &text, bool ajuda);
    void EscondeAviso();
    QString Aviso() const; // empty while no notice shows

    // The folder the chapters stream from: asked of the site once in the window's life (with
    // the wait the user sees and may cancel), else the stored one.
    enum class Pasta { Pronta, NaoHabilitada, Cancelada };
    Pasta PreparaPasta(const QString &pieceMp3);
    QString PastaStreaming() const { return m_pasta; }
    // True while the site is being asked for the folder.
    bool Consultando() const { return m_consultando; }

Q_SIGNALS:
    // The chapter cannot be played, or did not start in time; \a why may hold %1 for the site.
    void Falhou(const QString &why);

private:
    void liga();
    void renova();
    void falhou(bool unanswered);

    QString m_pasta;
    bool m_consultando = false;
};
