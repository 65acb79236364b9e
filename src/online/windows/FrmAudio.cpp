// Sarvinel — the spoken Bible.
#include "online/windows/FrmAudio.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "shell/windows/Clicavel.h"
#include "common/PastaPrograma.h"
#include "online/Audio.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "online/windows/FrmBaixarAudio.h"
#include "online/windows/FrmUp.h"
#include "online/windows/Navegador.h"
#include "shell/Janelas.h"
#include "shell/windows/Aguarde.h"
#include "shell/windows/Ajuda.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"

namespace {

constexpr int LarguraInicial = 7665 / 15;
constexpr int AlturaDoPlayer = 1575 / 15;
constexpr int LarguraRotulo = 25;
constexpr int AlturaRotulo = 18;
constexpr int EsquerdaGrade = 14;
constexpr int TopoGrade = AlturaDoPlayer + 66;

// How long a chapter may take to begin playing, or its page to load, before the window says so.
int g_espera = 15000;

QRect &areaDeTeste()
{
    static QRect area;
    return area;
}

QPointer<FrmAudio> &instancia()
{
    static QPointer<FrmAudio> window;
    return window;
}

// The page of the audio archive plays by itself, shows no script boxes, and tells the window
// through its console which element with an address for an id was clicked.
class PaginaDeAudio : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int, const QString &) override
    {
        static const QString prefix = QStringLiteral("sarvinel-id:");
        if (message.startsWith(prefix))
            Navegador::Abre(message.mid(prefix.size()));
    }
};

// A click on an element whose id is a web address opens it in the browser instead of the pane;
// any other click goes ahead (the player's own controls carry plain ids).
const char *const ScriptDeCliques = R"(
document.addEventListener('click', function (e) {
    var id = e.target && e.target.id ? String(e.target.id) : '';
    if (/^https?:\/\//i.test(id)) {
        e.preventDefault();
        e.stopPropagation();
        console.log('sarvinel-id:' + id);
    }
}, true);
)";

QString relogio(qint64 ms)
{
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QLabel *rotuloAzul(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    label->setCursor(Figuras::PonteiroMao());
    return label;
}

} // namespace

FrmAudio *FrmAudio::Instancia()
{
    if (!instancia())
        instancia() = new FrmAudio(Principal::Instancia());
    return instancia();
}

FrmAudio *FrmAudio::Existente()
{
    return instancia();
}

void FrmAudio::Ouvir(const QString &livro, int capitulo, int capitulos, QWidget *reader)
{
    FrmAudio *w = Instancia();
    w->m_livro = livro;
    w->m_capitulo = capitulo;
    w->m_capitulos = qMax(1, capitulos);
    w->m_ativado = false;
    if (!w->isVisible() && reader) {
        const QRect r(reader->mapToGlobal(QPoint(0, 0)), reader->size());
        w->move(r.center().x() - w->width() / 2, r.center().y() - w->height() / 3);
    }
    w->fitOnScreen();
    w->show();
    w->raise();
    w->activateWindow();
    QTimer::singleShot(0, w, &FrmAudio::ativacao);
}

void FrmAudio::DefineEspera(int ms)
{
    g_espera = ms > 0 ? ms : 15000;
}

void FrmAudio::DefineAreaDaTela(const QRect &area)
{
    areaDeTeste() = area;
}

void FrmAudio::fitOnScreen()
{
    QRect area = areaDeTeste();
    if (area.isNull()) {
        const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!s)
            return;
        area = s->availableGeometry();
    }
    // Whole on the screen: the title bar and the grid's last row included.
    QRect frame = frameGeometry();
    const int titleBar = frame.height() > height() ? frame.height() - height() : 30;
    if (frame.height() <= height())
        frame.setHeight(height() + titleBar);
    if (frame.width() < width())
        frame.setWidth(width());
    const QRect fitted = Janelas::DentroDaArea(frame, area);
    if (fitted.topLeft() != frame.topLeft())
        move(pos() + (fitted.topLeft() - frame.topLeft()));
}

QString FrmAudio::Aviso() const
{
    return PicAviso->isVisible() ? LabelAviso->text() : QString();
}

FrmAudio::FrmAudio(QWidget *parent)
    // A tool window of the frame: it stays above the program's windows, yet the program's own
    // questions and messages stand above it, and it never covers other programs.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmAudio"));
    setWindowTitle(QStringLiteral(" Sarvinel :: Audio"));
    // White whatever the skin, so the skin's text colours must not reach the labels.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#FrmAudio { background: #FFFFFF; } #FrmAudio QLabel { color: #000000; background: transparent; }"));

    // The player: the chapter's sound with its own controls.
    WMP = new QWidget(this);
    WMP->setObjectName(QStringLiteral("WMP"));
    WMP->setGeometry(2, 0, 7590 / 15, AlturaDoPlayer);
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
    Saida->setVolume(0.8f);
    controls->addWidget(BotaoTocar);
    controls->addWidget(Posicao, 1);
    controls->addWidget(Tempo);
    controls->addWidget(Volume);
    connect(BotaoTocar, &QToolButton::clicked, this, [this] {
        if (Player->playbackState() == QMediaPlayer::PlayingState)
            Player->pause();
        else
            Player->play();
    });
    connect(Posicao, &QSlider::sliderMoved, this, [this](int s) { Player->setPosition(qint64(s) * 1000); });
    connect(Volume, &QSlider::valueChanged, this, [this](int v) { Saida->setVolume(float(v) / 100.0f); });

    // The browser area, in the player's place: the audio page, its wait text and the help button.
    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(WMP->geometry());
    Label6 = new QLabel(QStringLiteral("Aguarde um momento...."), Picture3);
    Label6->setGeometry(8, 8, 300, 20);
    Picture1 = new QWidget(Picture3);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, Picture3->width(), Picture3->height());
    auto *pane = new QHBoxLayout(Picture1);
    pane->setContentsMargins(0, 0, 0, 0);
    CmdAjuda = new QPushButton(QStringLiteral("Ajuda"), Picture3);
    CmdAjuda->setObjectName(QStringLiteral("CmdAjuda"));
    CmdAjuda->move(Picture3->width() - 90, Picture3->height() - 34);
    CmdAjuda->hide();
    connect(CmdAjuda, &QPushButton::clicked, this, [this] { Ajuda::Abre(this, QStringLiteral("audio")); });
    Picture3->hide();

    // What the user reads when a chapter cannot be played, and the way to try again.
    PicAviso = new QWidget(this);
    PicAviso->setObjectName(QStringLiteral("PicAviso"));
    PicAviso->setGeometry(WMP->geometry());
    auto *notice = new QHBoxLayout(PicAviso);
    LabelAviso = new QLabel(PicAviso);
    LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
    LabelAviso->setWordWrap(true);
    auto *noticeButtons = new QVBoxLayout;
    CmdTentar = new QPushButton(QStringLiteral("&Tentar novamente"), PicAviso);
    CmdTentar->setObjectName(QStringLiteral("CmdTentar"));
    connect(CmdTentar, &QPushButton::clicked, this, [this] { Toca(m_capitulo); });
    CmdAjuda->setParent(PicAviso);
    noticeButtons->addWidget(CmdTentar);
    noticeButtons->addWidget(CmdAjuda);
    noticeButtons->addStretch();
    notice->addWidget(LabelAviso, 1);
    notice->addLayout(noticeButtons);
    PicAviso->hide();
    TimerEspera = new QTimer(this);
    TimerEspera->setSingleShot(true);
    connect(TimerEspera, &QTimer::timeout, this, [this] {
        falhou(QStringLiteral("O site %1 não respondeu. Verifique se está conectado à internet."));
    });
    ligaPlayer();

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(Figuras::Fonte(QStringLiteral("Arial"), 15.75, true));
    Label3->setGeometry(EsquerdaGrade, AlturaDoPlayer + 6, 400, 30);
    Label3->installEventFilter(this);
    Label4 = new QLabel(QStringLiteral("Escolha o capítulo:"), this);
    Label4->setGeometry(EsquerdaGrade, AlturaDoPlayer + 40, 200, 20);
    Label8 = rotuloAzul(QStringLiteral("Opções"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setFont(Figuras::Fonte(QStringLiteral("Verdana"), 9));
    Label8->installEventFilter(this);
    Clicavel::TornaPorClique(Label8, Label8->text(), false);
    MenuOpcoes = new QMenu(this);
    menu_wmp[0] = MenuOpcoes->addAction(QStringLiteral("Streaming com Windows Media Player"));
    menu_wmp[1] = MenuOpcoes->addAction(QStringLiteral("Streaming com Flash Player"));
    for (int i = 0; i < 2; ++i) {
        menu_wmp[i]->setCheckable(true);
        connect(menu_wmp[i], &QAction::triggered, this, [this, i] { escolheModo(i); });
    }

    Shape1 = new QWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette grey = Shape1->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Shape1->setPalette(grey);
    Shape1->resize(LarguraRotulo + 2, AlturaRotulo + 4);

    Label7 = rotuloAzul(QStringLiteral("Para ouvir off-line, clique aqui e baixe os arquivos de audio"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->installEventFilter(this);
    Clicavel::TornaPorClique(Label7, Label7->text(), false);
    PicBaixo = new QWidget(this);
    PicBaixo->setAutoFillBackground(true);
    PicBaixo->setPalette(grey);

    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { mostraNavegador(true); });
    DL1 = new DL(this);

    // Load.
    FormaPicCapitulos(1);
    Label7->setText(QStringLiteral("Saiba como ouvir off-line"));
    Label7->adjustSize();
    const bool direct = Audio::StreamingDireto();
    menu_wmp[0]->setChecked(direct);
    menu_wmp[1]->setChecked(!direct);
    Label8->setVisible(direct);
    m_pasta.clear();
}

// The player's news: its controls, and whether the chapter began or failed.
void FrmAudio::ligaPlayer()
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
    connect(Player, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        if (!Posicao->isSliderDown())
            Posicao->setValue(int(p / 1000));
        Tempo->setText(relogio(p) + QStringLiteral(" / ") + relogio(Player->duration()));
    });
    connect(Player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            falhouNoPlayer(error == QMediaPlayer::ResourceError || error == QMediaPlayer::NetworkError);
    });
    connect(Player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            falhouNoPlayer(false);
        else if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            comecou();
    });
    connect(Player, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        if (p > 0)
            comecou();
    });
}

void FrmAudio::FormaPicCapitulos(int n)
{
    n = qBound(1, n, 150);
    while (Label1.size() > 1)
        delete Label1.takeLast();
    if (Label1.isEmpty()) {
        auto *first = new QLabel(QStringLiteral("1"), this);
        first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        first->setGeometry(EsquerdaGrade, TopoGrade, LarguraRotulo, AlturaRotulo);
        first->setCursor(Figuras::PonteiroMao());
        first->installEventFilter(this);
        first->setObjectName(QStringLiteral("Label1_1"));
        Clicavel::TornaPorClique(first, QStringLiteral("Capítulo 1"));
        Label1.append(first);
    }
    int width = qMax(this->width(), LarguraInicial);
    for (int k = 2; k <= n; ++k) {
        const QLabel *previous = Label1.last();
        auto *label = new QLabel(QString::number(k), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(k));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setCursor(Figuras::PonteiroMao());
        label->installEventFilter(this);
        Clicavel::TornaPorClique(label, QStringLiteral("Capítulo %1").arg(k));
        // Twenty numbers to a row; the step is one and a half heights either way.
        if ((k - 1) % 20 == 0)
            label->setGeometry(Label1.first()->x(), previous->y() + previous->height() * 3 / 2, LarguraRotulo, AlturaRotulo);
        else
            label->setGeometry(previous->x() + previous->height() * 3 / 2, previous->y(), LarguraRotulo, AlturaRotulo);
        label->show();
        width = qMax(width, label->x() + 2 * label->width());
        Label1.append(label);
    }
    const QLabel *last = Label1.last();
    const bool offer = !Audio::DownloadCompleto()
                       && !(Principal::Instancia() && Principal::Instancia()->Picture2->isVisible());
    int height;
    if (offer) {
        height = last->y() + 6 * last->height();
        Label7->move(EsquerdaGrade, last->y() + 2 * last->height());
        Label7->show();
    } else {
        height = last->y() + 4 * last->height();
        Label7->hide();
    }
    setFixedSize(width, height);
    Label8->adjustSize();
    Label8->move(width - Label8->width() - 14, Label4->y());
    if (!m_livro.isEmpty())
        Label3->setText(m_livro + u' ' + QString::number(m_capitulo));
}

void FrmAudio::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PicBaixo->setGeometry(0, height() - 4, width(), 4);
}

void FrmAudio::ativacao()
{
    if (m_ativado)
        return;
    m_ativado = true;
    QPointer<FrmAudio> self(this);
    FormaPicCapitulos(m_capitulos);
    fitOnScreen();
    show();
    QCoreApplication::processEvents();
    if (!self)
        return;
    mostraNavegador(false);
    Timer1->start();
    Toca(m_capitulo);
    if (self)
        raise();
}

void FrmAudio::mostraNavegador(bool show)
{
    Picture1->setVisible(show);
    Label6->setVisible(!show);
}

void FrmAudio::paraNavegador()
{
    if (!WB)
        return;
    WB->stop();
    WB->setUrl(QUrl(QStringLiteral("about:blank")));
}

void FrmAudio::criaNavegador()
{
    if (WB)
        return;
    if (m_perfil) {
        criaVista(m_perfil);
        return;
    }
    // Off the record: nothing of the site's pages is kept on disk.
    auto *profile = new QWebEngineProfile(this);
    m_perfil = profile;
    // No cache either: every page is fetched afresh, and a retry never waits on an earlier
    // request for the same page that a silent site still holds.
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineScript clicks;
    clicks.setName(QStringLiteral("cliques"));
    clicks.setSourceCode(QString::fromLatin1(ScriptDeCliques));
    clicks.setInjectionPoint(QWebEngineScript::DocumentReady);
    clicks.setWorldId(QWebEngineScript::MainWorld);
    clicks.setRunsOnSubFrames(true);
    profile->scripts()->insert(clicks);
    criaVista(profile);
}

void FrmAudio::criaVista(QWebEngineProfile *profile)
{
    WB = new QWebEngineView(Picture1);
    WB->setObjectName(QStringLiteral("WB"));
    auto *page = new PaginaDeAudio(profile, WB);
    page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    WB->setPage(page);
    Picture1->layout()->addWidget(WB);
    connect(WB, &QWebEngineView::loadStarted, this, [this] {
        if (WB->url() == QUrl(m_pagina))
            mostraNavegador(true);
    });
    // Each load of the chapter's page ends here, by the address it was for: the blank page
    // loaded between chapters finishes late and must not pass for the chapter's.
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.url() != QUrl(m_pagina) || PicAviso->isVisibleTo(this))
            return;
        // An error page of the site (404, 500…) is no audio page: it is never shown.
        const bool httpError = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain && info.errorCode() >= 400;
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus
            || (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && httpError)) {
            falhouNaPagina();
            Q_EMIT PaginaCarregada(false);
            return;
        }
        if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus)
            return;
        // A page that holds no player is no audio page (a server's banner, bytes of garbage).
        QPointer<FrmAudio> self(this);
        const QString address = m_pagina;
        WB->page()->runJavaScript(QStringLiteral("!!document.querySelector('audio, video, embed, object')"),
                                  [self, address](const QVariant &player) {
                                      if (!self || self->PicAviso->isVisibleTo(self) || self->m_pagina != address)
                                          return;
                                      if (player.toBool())
                                          self->comecou();
                                      else
                                          self->falhouNaPagina();
                                      Q_EMIT self->PaginaCarregada(player.toBool());
                                  });
    });
}

void FrmAudio::falhouNoPlayer(bool unanswered)
{
    if (m_pagina.startsWith(u'/'))
        falhou(QStringLiteral("O arquivo de áudio deste capítulo não pôde ser tocado."));
    else if (unanswered)
        falhou(QStringLiteral("O site %1 não respondeu ou não enviou o áudio deste capítulo."));
    else
        falhou(QStringLiteral("O site %1 não enviou o áudio deste capítulo."));
}

void FrmAudio::falhouNaPagina()
{
    // Without the page, say why and point the user to the help.
    falhou(QStringLiteral("O site %1 não enviou a página de áudio deste capítulo."));
    CmdAjuda->show();
}

void FrmAudio::falhou(const QString &why)
{
    m_falhou = true;
    TimerEspera->stop();
    QString site = Site::Base();
    const QUrl playing = Player->source().scheme().startsWith(QLatin1String("http")) && WMP->isVisibleTo(this)
                             ? Player->source()
                             : QUrl(m_pagina.startsWith(u'/') ? QString() : m_pagina);
    if (playing.isValid() && !playing.host().isEmpty())
        site = playing.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    Player->stop();
    paraNavegador();
    WMP->hide();
    Picture3->hide();
    LabelAviso->setText(QStringLiteral("Não foi possível ouvir %1 %2.\n").arg(m_livro).arg(m_capitulo)
                        + (why.contains(QLatin1String("%1")) ? why.arg(site) : why));
    CmdAjuda->hide();
    PicAviso->show();
    PicAviso->raise();
    CmdTentar->setFocus();
}

void FrmAudio::comecou()
{
    TimerEspera->stop();
}

void FrmAudio::carregaPagina()
{
    QPointer<FrmAudio> self(this);
    // Trying again after a failure: a new view, so that nothing the failed page still has to
    // say is taken for the new attempt's news.
    if (m_falhou && WB) {
        WB->page()->disconnect(this);
        WB->disconnect(this);
        WB->hide();
        WB->deleteLater();
        WB = nullptr;
    }
    m_falhou = false;
    TimerEspera->start(g_espera);
    Player->stop();
    WMP->hide();
    Picture3->show();
    criaNavegador();
    paraNavegador();
    QCoreApplication::processEvents();
    if (!self)
        return;
    if (Site::EnderecoWeb(m_pagina))
        WB->setUrl(QUrl(m_pagina));
}

void FrmAudio::tocaNoPlayer(const QUrl &source)
{
    // Trying again after a failure: a new player, so that nothing the failed one still has to
    // say is taken for the new attempt's news.
    if (m_falhou) {
        Player->disconnect(this);
        Player->stop();
        Player->deleteLater();
        Player = new QMediaPlayer(this);
        Player->setAudioOutput(Saida);
        ligaPlayer();
    }
    m_falhou = false;
    TimerEspera->start(g_espera);
    Picture3->hide();
    paraNavegador();
    WMP->show();
    Player->setSource(source);
    Player->play();
}

void FrmAudio::Toca(int k)
{
    if (m_consultando)
        return; // the stream folder is being asked for; that chapter plays first
    if (k < 1 || k > Label1.size())
        return;
    QPointer<FrmAudio> self(this);
    CmdAjuda->hide();
    PicAviso->hide();
    TimerEspera->stop();
    m_capitulo = k;
    Label3->setText(m_livro + u' ' + QString::number(k));
    QLabel *label = Label1.at(k - 1);
    Shape1->move(label->x() + 35 / 15 - 1, label->y() - 15 / 15 - 1);
    Shape1->show();
    Shape1->raise();

    const QString piece = Audio::CaminhoAudio(m_livro, k) + QStringLiteral(".mp3");
    m_pagina = Audio::EnderecoDaPagina(piece);
    const QString local = Audio::ArquivoLocal(m_livro, k);
    if (!local.isEmpty() && QFile::exists(local)) {
        m_pagina = local;
        tocaNoPlayer(QUrl::fromLocalFile(local));
    } else if (!Audio::StreamingDireto()) {
        carregaPagina();
    } else {
        Picture3->hide();
        paraNavegador();
        WMP->show();
        if (m_pasta.isEmpty()) {
            m_consultando = true;
            Transferencia::Consulta c;
            c.url = Audio::ConsultaStreaming(piece);
            c.segundos = 5;
            c.dl = DL1;
            c.tag = QStringLiteral("pst");
            c.usavel = [](const QString &a) { return Audio::InterpretaStreaming(a) != Audio::Streaming::Nenhuma; };
            QString answer;
            bool cancelled;
            {
                Aguarde wait(this);
                c.cancelamento = wait.Sinal();
                answer = Transferencia::BuscaComAlternativas(c);
                cancelled = wait.Cancelado();
            }
            if (!self)
                return;
            m_consultando = false;
            if (cancelled) {
                falhou(QStringLiteral("A espera pelo site %1 foi cancelada."));
                return;
            }
            QString folder;
            switch (Audio::InterpretaStreaming(answer, &folder)) {
            case Audio::Streaming::NaoHabilitado:
                carregaPagina();
                break;
            case Audio::Streaming::Pasta:
                m_pasta = folder;
                Audio::GuardaPastaStreaming(folder);
                break;
            case Audio::Streaming::Nenhuma:
                m_pasta = Audio::PastaStreamingGuardada();
                break;
            }
        }
        // The folder is a web address: the answer's and the stored one are both checked.
        if (!m_pasta.isEmpty() && WMP->isVisible())
            tocaNoPlayer(QUrl(Audio::EnderecoNaPasta(m_pasta, piece)));
    }
    if (!self)
        return;
    label->raise();
    Q_EMIT CapituloTocado(k);
    // The silent update check comes after the chapter has started, so that listening never
    // waits on the network; should it begin a mandatory update, this window closes.
    QTimer::singleShot(0, this, [this] {
        if (AtualizacaoUi::VerificaAtualizacao(false, this))
            close();
    });
}

void FrmAudio::escolheModo(int entry)
{
    const bool direct = entry == 0;
    if (Audio::StreamingDireto() == direct) {
        menu_wmp[entry]->setChecked(true); // choosing the way in use changes nothing
        return;
    }
    Audio::DefineStreamingDireto(direct);
    menu_wmp[0]->setChecked(direct);
    menu_wmp[1]->setChecked(!direct);
    Toca(m_capitulo);
}

void FrmAudio::oferta()
{
    auto *download = new FrmBaixarAudio(this);
    download->setAttribute(Qt::WA_DeleteOnClose);
    download->exec();
}

bool FrmAudio::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    if (watched == Label3) {
        const QString local = Audio::ArquivoLocal(m_livro, m_capitulo);
        if (!local.isEmpty() && QFile::exists(local))
            AbreArquivoNoSistema(local);
        return true;
    }
    if (watched == Label8) {
        MenuOpcoes->popup(Label8->mapToGlobal(QPoint(0, Label8->height())));
        return true;
    }
    if (watched == Label7) {
        // After the click is delivered: the download runs for long inside its window.
        QTimer::singleShot(0, this, &FrmAudio::oferta);
        return true;
    }
    const int k = Label1.indexOf(qobject_cast<QLabel *>(watched));
    if (k >= 0) {
        QTimer::singleShot(0, this, [this, k] { Toca(k + 1); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmAudio::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) {
        Label8->show();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmAudio::closeEvent(QCloseEvent *event)
{
    // The window stays loaded between uses: closing stops the sound and hides it.
    Player->stop();
    paraNavegador();
    Timer1->stop();
    TimerEspera->stop();
    event->accept();
}
