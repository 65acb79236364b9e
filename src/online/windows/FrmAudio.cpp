// Sarvinel — the spoken Bible.
#include "online/windows/FrmAudio.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "common/PastaPrograma.h"
#include "online/Audio.h"
#include "online/Site.h"
#include "online/windows/FrmBaixarAudio.h"
#include "online/windows/FrmUp.h"
#include "shell/Janelas.h"
#include "shell/windows/Clicavel.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"
#include "speech/Fala.h"

namespace {

constexpr int LarguraInicial = 7665 / 15;
constexpr int AlturaDoPlayer = 1575 / 15;
constexpr int EsquerdaGrade = 14;
// 105 + 66 = 171, just below Label4, which ends at 165.
constexpr int TopoGrade = AlturaDoPlayer + 66;

// Null unless DefineAreaDaTela has set it; a null area makes fitOnScreen ask the real screen.
QRect &areaDeTeste()
{
    static QRect area;
    return area;
}

// The guarded pointer turns null when the window is destroyed, for example with its parent, and
// Instancia then builds a new one.
QPointer<FrmAudio> &instancia()
{
    static QPointer<FrmAudio> window;
    return window;
}

std::function<bool(QWidget *, int)> &leituraLocal()
{
    static std::function<bool(QWidget *, int)> read;
    return read;
}

// A QLabel has no click signal, so the caller must also install the window's event filter for the
// text to act as a link.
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

void FrmAudio::DefineLeituraLocal(std::function<bool(QWidget *reader, int chapter)> read)
{
    leituraLocal() = std::move(read);
}

bool FrmAudio::leNesteComputador(int k)
{
    if (!leituraLocal() || !m_leitor || !leituraLocal()(m_leitor, k))
        return false;
    // The reader reads and shows its controls: this window would only stand in the way.
    close();
    return true;
}

void FrmAudio::Ouvir(const QString &livro, int capitulo, int capitulos, QWidget *reader)
{
    FrmAudio *w = Instancia();
    w->m_leitor = reader;
    w->m_livro = livro;
    w->m_capitulo = capitulo;
    w->m_capitulos = qMax(1, capitulos);
    w->m_ativado = false;
    w->menu_fala->setChecked(Fala::LeituraLocal());
    w->ChkFala->setChecked(Fala::LeituraLocal());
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
    PlayerDeAudio::DefineEspera(ms);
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
    // Before the window has been shown, the frame can be no taller than its content; 30 pixels
    // then stand in for the title bar, so that it is not placed off the screen.
    const int titleBar = frame.height() > height() ? frame.height() - height() : 30;
    if (frame.height() <= height())
        frame.setHeight(height() + titleBar);
    if (frame.width() < width())
        frame.setWidth(width());
    const QRect fitted = Janelas::DentroDaArea(frame, area);
    // Moves by the difference between the two corners and not to the fitted corner itself, so the
    // window shifts by just what is needed and does not move when it already fits.
    if (fitted.topLeft() != frame.topLeft())
        move(pos() + (fitted.topLeft() - frame.topLeft()));
}

QString FrmAudio::PastaStreaming() const
{
    return m_player->PastaStreaming();
}

QString FrmAudio::Aviso() const
{
    return m_player->Aviso();
}

FrmAudio::FrmAudio(QWidget *parent)
    // A tool window of the frame: it stays above the program's windows, yet the program's own
    // questions and messages stand above it, and it never covers other programs.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_player(new PlayerDeAudio(this))
    , m_web(new PaginaDeAudio(this))
    , m_grade(new GradeDeCapitulos(this))
{
    setObjectName(QStringLiteral("FrmAudio"));
    setWindowTitle(QStringLiteral(" Sarvinel :: Audio"));
    // White whatever the skin, so the skin's text colours must not reach the labels.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#FrmAudio { background: #FFFFFF; } #FrmAudio QLabel, #FrmAudio QCheckBox"
                                 " { color: #000000; background: transparent; }"));

    // The player, and the web page in its place.
    m_player->setGeometry(2, 0, 7590 / 15, AlturaDoPlayer);
    connect(m_player, &PlayerDeAudio::Falhou, this, [this](const QString &why) { falhou(why); });
    connect(CmdTentar, &QPushButton::clicked, this, [this] { Toca(m_capitulo); });
    Picture3->setGeometry(m_player->geometry());
    Picture3->hide();
    connect(m_web, &PaginaDeAudio::Comecou, m_player, &PlayerDeAudio::FimDaEspera);
    // Without the page, the notice points the user to the help.
    connect(m_web, &PaginaDeAudio::Falhou, this, [this](const QString &why) { falhou(why, true); });
    connect(m_web, &PaginaDeAudio::Carregada, this, &FrmAudio::PaginaCarregada);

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
    MenuOpcoes->addSeparator();
    menu_fala = MenuOpcoes->addAction(QStringLiteral("Ler em voz alta neste computador"));
    menu_fala->setCheckable(true);
    menu_fala->setChecked(Fala::LeituraLocal());
    connect(menu_fala, &QAction::triggered, this, &FrmAudio::escolheLeituraLocal);
    // The menu shows only in one way of streaming: the choice also stands on the window.
    ChkFala = new QCheckBox(menu_fala->text(), this);
    ChkFala->setObjectName(QStringLiteral("ChkFala"));
    ChkFala->setChecked(Fala::LeituraLocal());
    connect(ChkFala, &QCheckBox::clicked, this, &FrmAudio::escolheLeituraLocal);

    // The chapter grid.
    m_grade->PoeEm(QPoint(EsquerdaGrade, TopoGrade));
    connect(m_grade, &GradeDeCapitulos::Escolhido, this, &FrmAudio::Toca);

    Label7 = rotuloAzul(QStringLiteral("Para ouvir off-line, clique aqui e baixe os arquivos de audio"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->installEventFilter(this);
    Clicavel::TornaPorClique(Label7, Label7->text(), false);
    PicBaixo = new QWidget(this);
    PicBaixo->setAutoFillBackground(true);
    PicBaixo->setPalette(Shape1->palette());

    // Load.
    Label7->setText(QStringLiteral("Saiba como ouvir off-line"));
    Label7->adjustSize();
    FormaPicCapitulos(1);
    const bool direct = Audio::StreamingDireto();
    menu_wmp[0]->setChecked(direct);
    menu_wmp[1]->setChecked(!direct);
    Label8->setVisible(direct);
}

void FrmAudio::FormaPicCapitulos(int n)
{
    const int width = qMax(m_grade->Forma(n), qMax(this->width(), LarguraInicial));
    const QRect last = m_grade->Ultimo();
    const bool offer = !Audio::DownloadCompleto()
                       && !(Principal::Instancia() && Principal::Instancia()->Picture2->isVisible());
    int height;
    if (offer) {
        height = last.y() + 6 * last.height();
        Label7->move(EsquerdaGrade, last.y() + 2 * last.height());
        Label7->show();
    } else {
        height = last.y() + 4 * last.height();
        Label7->hide();
    }
    // The local reading's box: beside the offer when both fit on its row, otherwise in its own
    // row under it, where the window grows to hold it.
    ChkFala->adjustSize();
    const int linha = last.y() + 2 * last.height();
    QPoint lugar(offer ? width - ChkFala->width() - 14 : EsquerdaGrade, linha);
    if (offer && Label7->x() + Label7->width() + 16 > lugar.x())
        lugar = QPoint(EsquerdaGrade, linha + Label7->height() + 6);
    ChkFala->move(lugar);
    height = qMax(height, lugar.y() + ChkFala->height() + 8);
    setFixedSize(width, height);
    Label8->adjustSize();
    Label8->move(width - Label8->width() - 14, Label4->y());
    if (!m_livro.isEmpty())
        Label3->setText(m_livro + u' ' + QString::number(m_capitulo));
}

void FrmAudio::escolheLeituraLocal(bool local)
{
    menu_fala->setChecked(local);
    ChkFala->setChecked(local);
    Fala::DefineLeituraLocal(local);
    if (local)
        leNesteComputador(m_capitulo);
}

// Keeps the four-pixel strip along the bottom edge whenever the grid changes the window's size.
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
    m_web->MostraPainel(false);
    Timer1->start();
    Toca(m_capitulo);
    if (self)
        raise();
}

void FrmAudio::falhou(const QString &why, bool ajuda)
{
    // No recording to hear: the chapter is read on this computer when it can be.
    if (leNesteComputador(m_capitulo))
        return;
    m_falhou = true;
    m_player->FimDaEspera();
    QString site = Site::Base();
    const QUrl streamed = m_player->FonteNaRede();
    const QUrl playing = streamed.isValid() && WMP->isVisibleTo(this) ? streamed
                                                                        : QUrl(m_pagina.startsWith(u'/') ? QString() : m_pagina);
    if (playing.isValid() && !playing.host().isEmpty())
        site = playing.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    m_player->Para();
    m_web->Para();
    WMP->hide();
    Picture3->hide();
    m_player->MostraAviso(QStringLiteral("Não foi possível ouvir %1 %2.\n").arg(m_livro).arg(m_capitulo)
                              + (why.contains(QLatin1String("%1")) ? why.arg(site) : why),
                          ajuda);
}

bool FrmAudio::comecaTentativa(bool player)
{
    const bool afterFailure = m_falhou;
    m_falhou = false;
    m_player->Espera();
    mostraPlayer(player);
    return afterFailure;
}

// The player's place holds the player or the page, and only the one shown makes a sound.
void FrmAudio::mostraPlayer(bool player)
{
    if (player)
        m_web->Para();
    else
        m_player->Para();
    WMP->setVisible(player);
    Picture3->setVisible(!player);
}

void FrmAudio::Toca(int k)
{
    if (m_player->Consultando())
        return; // the stream folder is being asked for; that chapter plays first
    if (k < 1 || k > Label1.size())
        return;
    if (Fala::LeituraLocal() && leNesteComputador(k))
        return;
    QPointer<FrmAudio> self(this);
    m_player->EscondeAviso();
    m_player->FimDaEspera();
    m_capitulo = k;
    Label3->setText(m_livro + u' ' + QString::number(k));
    m_grade->Marca(k);

    const QString piece = Audio::CaminhoAudio(m_livro, k) + QStringLiteral(".mp3");
    m_pagina = Audio::EnderecoDaPagina(piece);
    const QString local = Audio::ArquivoLocal(m_livro, k);
    if (!local.isEmpty() && QFile::exists(local)) {
        m_pagina = local;
        m_player->Toca(QUrl::fromLocalFile(local), comecaTentativa(true));
    } else if (!Audio::StreamingDireto()) {
        m_web->Carrega(m_pagina, comecaTentativa(false));
    } else {
        mostraPlayer(true);
        const PlayerDeAudio::Pasta folder = m_player->PreparaPasta(piece);
        if (!self)
            return;
        if (folder == PlayerDeAudio::Pasta::Cancelada) {
            falhou(QStringLiteral("A espera pelo site %1 foi cancelada."));
            return;
        }
        if (folder == PlayerDeAudio::Pasta::NaoHabilitada)
            m_web->Carrega(m_pagina, comecaTentativa(false));
        // The folder is a web address: the answer's and the stored one are both checked.
        else if (!PastaStreaming().isEmpty() && WMP->isVisible())
            m_player->Toca(QUrl(Audio::EnderecoNaPasta(PastaStreaming(), piece)), comecaTentativa(true));
    }
    if (!self)
        return;
    if (k <= Label1.size())
        Label1.at(k - 1)->raise();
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
        // The click has already switched the checkable entry off, so the mark is put back by hand.
        menu_wmp[entry]->setChecked(true); // choosing the way in use changes nothing
        return;
    }
    Audio::DefineStreamingDireto(direct);
    menu_wmp[0]->setChecked(direct);
    menu_wmp[1]->setChecked(!direct);
    // The chapter starts again at once by the new way, so the choice is heard without another
    // click.
    Toca(m_capitulo);
}

void FrmAudio::oferta()
{
    auto *download = new FrmBaixarAudio(this);
    download->setAttribute(Qt::WA_DeleteOnClose);
    // While it goes on in the background the frame's strip shows it: no second offer meanwhile.
    connect(download, &FrmBaixarAudio::EmSegundoPlano, this,
            [this](bool running) { Label7->setVisible(!running && !Audio::DownloadCompleto()); });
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
    return QWidget::eventFilter(watched, event);
}

// F5 shows the options label even when direct streaming is off, which is then the way to switch it
// on.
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
    m_player->Para();
    m_web->Para();
    Timer1->stop();
    m_player->FimDaEspera();
    event->accept();
}
