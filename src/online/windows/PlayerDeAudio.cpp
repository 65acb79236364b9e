// Sarvinel — the audio window's player.
#include "online/windows/PlayerDeAudio.h"

#include <QAudioOutput>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "online/Audio.h"
#include "online/Transferencia.h"
#include "shell/windows/Aguarde.h"
#include "shell/windows/Ajuda.h"
#include "shell/windows/Figuras.h"

namespace {

// How long a chapter may take to begin playing, or its page to load, before the window says so.
int g_espera = 15000;

// Minutes are not carried over into hours and the part of a second is dropped: 3725900 ms is 3725
// s, which reads "62:05".
QString relogio(qint64 ms)
{
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// The controls and the notice are laid in the same grid cell, so showing one over the other needs
// no new layout. What is connected here is connected once and outlives any one QMediaPlayer; what
// listens to the player itself is in liga(), which runs again for each new one.
PlayerDeAudio::PlayerDeAudio(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerDeAudio"));
    auto *place = new QGridLayout(this);
    place->setContentsMargins(0, 0, 0, 0);

    WMP = new QWidget(this);
    WMP->setObjectName(QStringLiteral("WMP"));
    Player = new QMediaPlayer(this);
    Saida = new QAudioOutput(this);
    Player->setAudioOutput(Saida);
    auto *controls = new QHBoxLayout(WMP);
    BotaoTocar = new QToolButton(WMP);
    BotaoTocar->setObjectName(QStringLiteral("BotaoTocar"));
    BotaoTocar->setIcon(Figuras::Icone(QStringLiteral("media-playback-start"), QStringLiteral("▶")));
    BotaoTocar->setToolTip(QStringLiteral("Tocar / pausar"));
    BotaoTocar->setIconSize(QSize(28, 28));
    Posicao = new QSlider(Qt::Horizontal, WMP);
    Posicao->setObjectName(QStringLiteral("Posicao"));
    Tempo = new QLabel(QStringLiteral("00:00 / 00:00"), WMP);
    Tempo->setObjectName(QStringLiteral("Tempo"));
    Volume = new QSlider(Qt::Horizontal, WMP);
    Volume->setObjectName(QStringLiteral("Volume"));
    Volume->setRange(0, 100);
    Volume->setValue(80);
    Volume->setFixedWidth(70);
    Volume->setToolTip(QStringLiteral("Volume"));
    // Set by hand to match the slider's 80, because the slider is connected to the output only
    // further down and its first value reaches nobody.
    Saida->setVolume(0.8f);
    controls->addWidget(BotaoTocar);
    controls->addWidget(Posicao, 1);
    controls->addWidget(Tempo);
    controls->addWidget(Volume);
    // The lambda reads the Player member at each click, so the button goes on working after
    // renova() has put another player there.
    connect(BotaoTocar, &QToolButton::clicked, this, [this] {
        if (Player->playbackState() == QMediaPlayer::PlayingState)
            Player->pause();
        else
            Player->play();
    });
    // The slider counts seconds and the player milliseconds: 90 becomes 90000. sliderMoved comes
    // only from the user's drag, so the setValue() call in liga() does not seek the player back to
    // a whole second.
    connect(Posicao, &QSlider::sliderMoved, this, [this](int s) { Player->setPosition(qint64(s) * 1000); });
    connect(Volume, &QSlider::valueChanged, this, [this](int v) { Saida->setVolume(float(v) / 100.0f); });
    place->addWidget(WMP, 0, 0);

    // What the user reads when a chapter cannot be played, and the way to try again.
    PicAviso = new QWidget(this);
    PicAviso->setObjectName(QStringLiteral("PicAviso"));
    auto *notice = new QHBoxLayout(PicAviso);
    CmdAjuda = new QPushButton(QStringLiteral("Ajuda"), PicAviso);
    CmdAjuda->setObjectName(QStringLiteral("CmdAjuda"));
    CmdAjuda->hide();
    connect(CmdAjuda, &QPushButton::clicked, this, [this] { Ajuda::Abre(window(), QStringLiteral("audio")); });
    LabelAviso = new QLabel(PicAviso);
    LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
    LabelAviso->setWordWrap(true);
    auto *noticeButtons = new QVBoxLayout;
    CmdTentar = new QPushButton(QStringLiteral("&Tentar novamente"), PicAviso);
    CmdTentar->setObjectName(QStringLiteral("CmdTentar"));
    noticeButtons->addWidget(CmdTentar);
    noticeButtons->addWidget(CmdAjuda);
    noticeButtons->addStretch();
    notice->addWidget(LabelAviso, 1);
    notice->addLayout(noticeButtons);
    PicAviso->hide();
    place->addWidget(PicAviso, 0, 0);
    TimerEspera = new QTimer(this);
    TimerEspera->setSingleShot(true);
    connect(TimerEspera, &QTimer::timeout, this, [this] {
        Q_EMIT Falhou(QStringLiteral("O site %1 não respondeu. Verifique se está conectado à internet."));
    });

    DL1 = new DL(this);
    liga();
}

// The player's news: its controls, and whether the chapter began or failed.
void PlayerDeAudio::liga()
{
    connect(Player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        const bool playing = state == QMediaPlayer::PlayingState;
        BotaoTocar->setIcon(playing ? Figuras::Icone(QStringLiteral("media-playback-pause"), QStringLiteral("II"))
                                    : Figuras::Icone(QStringLiteral("media-playback-start"), QStringLiteral("▶")));
    });
    connect(Player, &QMediaPlayer::durationChanged, this, [this](qint64 d) {
        Posicao->setRange(0, int(d / 1000));
        Tempo->setText(relogio(Player->position()) + QStringLiteral(" / ") + relogio(d));
    });
    // While the user holds the slider its handle is left alone, or playing would pull it away from
    // the hand; the clock goes on.
    connect(Player, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        if (!Posicao->isSliderDown())
            Posicao->setValue(int(p / 1000));
        Tempo->setText(relogio(p) + QStringLiteral(" / ") + relogio(Player->duration()));
    });
    connect(Player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            falhou(error == QMediaPlayer::ResourceError || error == QMediaPlayer::NetworkError);
    });
    connect(Player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            falhou(false);
        else if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            FimDaEspera();
    });
    // A position past zero shows that the chapter is running, whatever the status said; zero is
    // ignored because a player at rest or rewound stands there too.
    connect(Player, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        if (p > 0)
            FimDaEspera();
    });
}

// The local file is tested first, because there the site plays no part, whatever the error was.
// The wait timer is not stopped here.
void PlayerDeAudio::falhou(bool unanswered)
{
    if (Player->source().isLocalFile())
        Q_EMIT Falhou(QStringLiteral("O arquivo de áudio deste capítulo não pôde ser tocado."));
    else if (unanswered)
        Q_EMIT Falhou(QStringLiteral("O site %1 não respondeu ou não enviou o áudio deste capítulo."));
    else
        Q_EMIT Falhou(QStringLiteral("O site %1 não enviou o áudio deste capítulo."));
}

void PlayerDeAudio::Espera()
{
    TimerEspera->start(g_espera);
}

void PlayerDeAudio::DefineEspera(int ms)
{
    g_espera = ms > 0 ? ms : 15000;
}

void PlayerDeAudio::FimDaEspera()
{
    TimerEspera->stop();
}

// The text is shown as it comes, so a %1 in it must be filled in before. raise() is needed because
// the controls stay visible in the same cell.
void PlayerDeAudio::MostraAviso(const QString &text, bool ajuda)
{
    LabelAviso->setText(text);
    CmdAjuda->setVisible(ajuda);
    PicAviso->show();
    PicAviso->raise();
    CmdTentar->setFocus();
}

void PlayerDeAudio::EscondeAviso()
{
    CmdAjuda->hide();
    PicAviso->hide();
}

// isVisible() also asks whether the parents are shown, so a notice in a hidden window gives the
// empty text.
QString PlayerDeAudio::Aviso() const
{
    return PicAviso->isVisible() ? LabelAviso->text() : QString();
}

void PlayerDeAudio::Toca(const QUrl &source, bool novoPlayer)
{
    if (novoPlayer)
        renova();
    Player->setSource(source);
    Player->play();
}

void PlayerDeAudio::Para()
{
    Player->stop();
}

void PlayerDeAudio::renova()
{
    // Disconnecting comes before stop(), or the old player's last signals would still reach this
    // object. deleteLater() is used since this can run inside one of that player's own signals,
    // when Falhou leads to a new Toca(). The audio output is kept, and with it the volume.
    Player->disconnect(this);
    Player->stop();
    Player->deleteLater();
    Player = new QMediaPlayer(this);
    Player->setAudioOutput(Saida);
    liga();
}

QUrl PlayerDeAudio::FonteNaRede() const
{
    return Player->source().scheme().startsWith(QLatin1String("http")) ? Player->source() : QUrl();
}

// Only a folder in m_pasta spares the question: after NaoHabilitada or Cancelada it is still
// empty, so the next call asks again.
PlayerDeAudio::Pasta PlayerDeAudio::PreparaPasta(const QString &pieceMp3)
{
    if (!m_pasta.isEmpty())
        return Pasta::Pronta;
    QPointer<PlayerDeAudio> self(this);
    m_consultando = true;
    Transferencia::Consulta c;
    c.url = Audio::ConsultaStreaming(pieceMp3);
    c.segundos = 5;
    c.dl = DL1;
    c.tag = QStringLiteral("pst");
    // A plain refusal, NaoHabilitado, is accepted as an answer too; only Nenhuma is turned down.
    c.usavel = [](const QString &a) { return Audio::InterpretaStreaming(a) != Audio::Streaming::Nenhuma; };
    QString answer;
    bool cancelled;
    {
        // The block ends the wait window before the answer is looked at, so its cancel state must
        // be copied out first.
        Aguarde wait(this);
        c.cancelamento = wait.Sinal();
        answer = Transferencia::BuscaComAlternativas(c);
        cancelled = wait.Cancelado();
    }
    // Tested before any member is touched, as m_consultando belongs to an object that may be gone.
    if (!self)
        return Pasta::Cancelada; // the window went away meanwhile; its caller looks no further
    m_consultando = false;
    if (cancelled)
        return Pasta::Cancelada;
    QString folder;
    switch (Audio::InterpretaStreaming(answer, &folder)) {
    case Audio::Streaming::NaoHabilitado:
        return Pasta::NaoHabilitada;
    case Audio::Streaming::Pasta:
        // Kept twice: here for the life of this player, and stored so that a later search without
        // an answer has something to fall back on.
        m_pasta = folder;
        Audio::GuardaPastaStreaming(folder);
        break;
    case Audio::Streaming::Nenhuma:
        m_pasta = Audio::PastaStreamingGuardada();
        break;
    }
    return Pasta::Pronta;
}
