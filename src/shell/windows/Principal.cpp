// Sarvinel — the program's frame: it composes the toolbar and download strips, the menus, the
// arranging of the windows and the start-up layout, and keeps the registry of the tools.
#include "shell/windows/Principal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/Globais.h"
#include "scripture/FrmBib.h"
#include "shell/Inicio.h"
#include "shell/Janelas.h"
#include "shell/Skins.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Apresenta.h"
#include "shell/windows/ArranjoDeJanelas.h"
#include "shell/windows/EstiloDoPrograma.h"
#include "shell/windows/FaixaDeDownload.h"
#include "shell/windows/FaixaDeFerramentas.h"
#include "shell/windows/JanelasDeInicio.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/MenusDaMoldura.h"

namespace {

// The QPointer turns null by itself when the frame is destroyed, so Principal::Instancia() gives
// null before the first frame and after the last one, never a dangling pointer.
QPointer<Principal> &instancia()
{
    static QPointer<Principal> frame;
    return frame;
}

// Holds the screen size set through DefineTamanhoDaTela. A default QSize is invalid, and
// TamanhoDaTela takes that as "ask the real screen"; passing QSize() therefore undoes an earlier
// setting.
QSize &telaVirtual()
{
    static QSize size;
    return size;
}

} // namespace

Principal *Principal::Instancia()
{
    return instancia();
}

Principal::Principal(QWidget *parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    instancia() = this;
    EstiloDoPrograma::Instala();
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Radudo Sagrada"));
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    // &H00984E00& is blue-green-red.
    m_mdi->setBackground(QColor(0x00, 0x4E, 0x98));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // When a window closes, the one the user was in before it comes back to the front, never
    // whichever happens to be next in opening order.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_arranjo = new ArranjoDeJanelas(m_mdi);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_faixa = new FaixaDeFerramentas(this);
    ToolBar = m_faixa;
    BotaoMais = m_faixa->BotaoMais;
    std::copy(std::begin(m_faixa->Img), std::end(m_faixa->Img), Img);
    connect(m_faixa, &FaixaDeFerramentas::FerramentaPedida, this, &Principal::AbreFerramenta);
    auto *download = new FaixaDeDownload(this);
    Picture2 = download;
    Label2 = download->Label2;
    ProgressBar2 = download->ProgressBar2;
    ButtonTv2 = download->ButtonTv2;
    connect(download, &FaixaDeDownload::Parar, this, [this] { m_menus->Executa(QStringLiteral("pararDownload")); });
    setWindowIcon(Img[1]->icon()); // the program's own face, for windows that have none
    layout->addWidget(ToolBar);
    layout->addWidget(Picture2);
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);

    m_menus = new MenusDaMoldura(menuBar(), m_arranjo);
    connect(m_menus, &MenusDaMoldura::FerramentaPedida, this, &Principal::AbreFerramenta);
    connect(m_menus, &MenusDaMoldura::SkinPedida, this, &Principal::EscolheSkin);
    connect(m_menus, &MenusDaMoldura::SalvarESair, this, &Principal::SalvarJanelasESair);
    connect(m_menus, &MenusDaMoldura::Sair, this, &QWidget::close);
    connect(m_menus, &MenusDaMoldura::LembrarMudou, this, &Principal::DefineLembraPosicao);
    Acao(QStringLiteral("lembrarPosicao"))->setChecked(LembraPosicao());
    m_inicio = std::make_unique<JanelasDeInicio>(
        *m_arranjo, [this](int code) { return AbreFerramenta(code); },
        [this](const QString &id) { m_menus->Executa(id); });

    TimerPromessas = new QTimer(this);
    TimerPromessas->setObjectName(QStringLiteral("TimerPromessas"));
    TimerPromessas->setSingleShot(true);
    TimerPromessas->setInterval(200);
    connect(TimerPromessas, &QTimer::timeout, this, [this] { m_menus->Executa(QStringLiteral("promessas")); });
}

Principal::~Principal() = default;

// ---- Tools -----------------------------------------------------------------------------------

void Principal::RegistraJanela(int code, Criador create, bool modal)
{
    m_janelas.insert(code, std::move(create));
    m_modais.insert(code, modal);
    m_faixa->Habilita(code);
    if (QAction *a = Acao(QStringLiteral("botao:%1").arg(code)))
        a->setEnabled(true);
}

void Principal::RegistraAcao(const QString &id, std::function<void()> action)
{
    m_menus->RegistraAcao(id, std::move(action));
}

QAction *Principal::Acao(const QString &id) const
{
    return m_menus->Acao(id);
}

// Opens the tool registered under this code, or returns null when there is none or its creator
// gives no window. The returned window must not be deleted by the caller: closing it does that,
// both for a modal dialog and for one placed in the window area.
QWidget *Principal::AbreFerramenta(int code)
{
    const auto it = m_janelas.constFind(code);
    if (it == m_janelas.constEnd())
        return nullptr;
    QWidget *window = (*it)();
    if (!window)
        return nullptr;
    if (m_modais.value(code)) {
        // The new parent keeps the dialog above the frame, and the Dialog flag keeps it a window
        // of its own instead of a piece drawn inside the frame. setParent hides the widget, hence
        // the show() below, which returns at once without waiting for an answer.
        window->setParent(this, Qt::Dialog);
        window->setWindowModality(Qt::ApplicationModal);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    }
    AbreJanela(window, code);
    return window;
}

// A tool in the window area sits inside a QMdiSubWindow, and closing only the inner widget would
// not go through that wrapper. A modal tool has the frame as parent, so the cast fails and it is
// closed directly.
void Principal::FechaJanela(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

QMdiSubWindow *Principal::AbreJanela(QWidget *window, int code)
{
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (fixedSize) // a fixed window has nothing to minimise or maximise
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    // The tool's own face from the toolbar, never the toolkit's logo.
    if (code == 0)
        code = Janelas::Botao(window->objectName()).section(u',', 0, 0).toInt();
    sub->setWindowIcon(code >= 1 && code <= BarraDeFerramentas::NumBotoes && Img[code] ? Img[code]->icon()
                                                                                       : windowIcon());
    sub->resize(window->size());
    sub->show();
    // Over a maximised window the new one still opens as a normal window.
    if (sub->isMaximized())
        sub->showNormal();
    AjustaLargura(sub);
    m_arranjo->MantemVisivel(sub);
    return sub;
}

void Principal::AjustaLargura(QMdiSubWindow *sub) const
{
    // While the saved windows are being reopened the flag is false and widths are left alone,
    // since LadoALado divides the space right afterwards.
    if (!Globais::JanelasIniciadas || sub->width() <= LarguraDaFaixa)
        return;
    sub->resize(LarguraDaFaixa, sub->height());
    sub->move((m_mdi->viewport()->width() - sub->width()) / 2, sub->y());
}

// ---- Toolbar faces ---------------------------------------------------------------------------

const BarraDeFerramentas &Principal::Faces() const
{
    return m_faixa->Faces();
}

void Principal::PassaSobre(int button)
{
    m_faixa->PassaSobre(button);
}

void Principal::PressionaBotao(int button)
{
    m_faixa->PressionaBotao(button);
}

void Principal::SoltaBotao(int button)
{
    m_faixa->SoltaBotao(button);
}

// ---- Skins -----------------------------------------------------------------------------------

void Principal::EscolheSkin(int entry)
{
    if (entry < 0 || entry > Skins::Aleatorio)
        entry = 0;
    Skins::SalvaEntrada(entry);
    const QString sheet = Skins::Folha(Skins::ArquivoDaEntrada(entry));
    if (!sheet.isNull()) {
        qApp->setStyleSheet(sheet); // a missing file keeps the look there is
        // Other borders and margins may push a window that filled the frame past its edge, once
        // the new look has been laid out.
        QTimer::singleShot(0, m_arranjo, &ArranjoDeJanelas::MantemTodasVisiveis);
    }
    m_skin = entry;
    if (QAction *a = Acao(QStringLiteral("skn_%1").arg(entry)))
        a->setChecked(true);
}

// ---- Arranging -------------------------------------------------------------------------------

QRect Principal::AreaDasJanelas() const
{
    return m_arranjo->Area();
}

void Principal::Cascata()
{
    m_arranjo->Cascata();
}

void Principal::LadoALado()
{
    m_arranjo->LadoALado();
}

void Principal::Horizontal()
{
    m_arranjo->Horizontal();
}

void Principal::OrganizaIcones()
{
    m_arranjo->OrganizaIcones();
}

// ---- Start-up --------------------------------------------------------------------------------

void Principal::Load()
{
    Inicio::CriaPastaTemp();
    {
        Apresenta splash(this);
        splash.exec();
    }
    // The program still opens without its text, but the user is told why pages are empty.
    const QString problema = FrmBib::instance().Problema();
    if (!problema.isEmpty())
        Mensagens::Informa(this,
                           problema + QStringLiteral("\r\n\r\nSem o texto da Bíblia as páginas e as buscas desse "
                                                     "testamento ficarão vazias. Instale o programa de novo ou "
                                                     "copie o arquivo para essa pasta."),
                           QString(), Mensagens::Icone::Aviso);
    EscolheSkin(Skins::EntradaSalva());
    Inicio::LeTamanhosDeFonte();
    m_faixa->AjustaBotoes();
}

void Principal::DefineTamanhoDaTela(const QSize &size)
{
    telaVirtual() = size;
}

// The size set by DefineTamanhoDaTela wins over the real screen; 1024 by 768 serves only when the
// frame has no screen at all. The start-up layout chooses its branch by this value, not by the
// size of the frame.
QSize Principal::TamanhoDaTela() const
{
    if (telaVirtual().isValid())
        return telaVirtual();
    const QScreen *s = screen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

bool Principal::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
    // Queued instead of called directly, so the activation is fully handled before windows start
    // opening. Later activations queue it as well; m_ativado makes those calls return.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &Principal::primeiraAtivacao);
    return result;
}

void Principal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Without a window manager the frame may never be activated: being shown is enough.
    QTimer::singleShot(0, this, &Principal::primeiraAtivacao);
}

void Principal::primeiraAtivacao()
{
    QCoreApplication::processEvents();
    if (m_ativado)
        return;
    m_ativado = true;
    m_inicio->Monta(TamanhoDaTela());
    if (Registro().ReadString(ChaveRadudo(), QStringLiteral("Promessas"), QString()) == QLatin1String("sim"))
        TimerPromessas->start();
    m_menus->Executa(QStringLiteral("atualizacaoSilenciosa"));
    m_iniciada = true;
    Q_EMIT PrimeiraAtivacao();
}

// ---- Leaving ---------------------------------------------------------------------------------

void Principal::SalvarJanelasESair()
{
    m_inicio->Salva();
    m_salvo = true;
    close();
    m_salvo = false;
}

bool Principal::LembraPosicao() const
{
    return Registro().ReadString(ChaveAplicacao(), QStringLiteral("LembrarPosicao"), QStringLiteral("1")) !=
           QLatin1String("0");
}

void Principal::DefineLembraPosicao(bool on)
{
    Registro().WriteString(ChaveAplicacao(), QStringLiteral("LembrarPosicao"), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (QAction *a = Acao(QStringLiteral("lembrarPosicao")))
        a->setChecked(on);
}

void Principal::closeEvent(QCloseEvent *event)
{
    // Only once the start-up layout is built: a frame closed before it would record no window.
    if (!m_salvo && m_iniciada && LembraPosicao())
        m_inicio->Salva();
    Inicio::GravaTamanhoDeFonte();
    // A download going on in the background stops with the program, its file left out.
    if (Picture2->isVisible())
        m_menus->Executa(QStringLiteral("pararDownload"));
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore(); // a window kept itself open (a note it could not save)
        return;
    }
    event->accept();
}
