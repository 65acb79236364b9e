// Sarvinel — the program's frame.
#include "shell/windows/Principal.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <numeric>

#include "common/Aleatorio.h"
#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "shell/Inicio.h"
#include "shell/Janelas.h"
#include "shell/PPP.h"
#include "shell/Skins.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Ajuda.h"
#include "shell/windows/EstiloDoPrograma.h"
#include "scripture/FrmBib.h"
#include "shell/windows/Apresenta.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/ButtonTv.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/ServicosTexto.h"
#include "shell/windows/XP_ProgressBar.h"

namespace {

QPointer<Principal> &instancia()
{
    static QPointer<Principal> frame;
    return frame;
}

QSize &telaVirtual()
{
    static QSize size;
    return size;
}

struct Ferramenta {
    const char16_t *tooltip;
    const char *icon;
    const char16_t *glyph;
};
// Index = toolbar button number.
const Ferramenta kFerramentas[BarraDeFerramentas::NumBotoes + 1] = {
    {u"", "", u""},
    {u"Leitura da Bíblia", "accessories-dictionary", u"B"},
    {u"Busca rápida", "edit-find", u"?"},
    {u"Localizar e selecionar textos", "system-search", u"S"},
    {u"Mini Dicionário bíblico", "help-contents", u"D"},
    {u"Mapas", "mark-location", u"M"},
    {u"Fotos", "camera-photo", u"F"},
    {u"Ajuda do Alto", "face-angel", u"A"},
    {u"Profecias e cumprimentos", "task-due", u"P"},
    {u"Conta ocorrências", "accessories-calculator", u"#"},
    {u"Quiz bíblico", "dialog-question", u"Q"},
    {u"Leitura bíblica para dias comemorativos", "appointment-new", u"C"},
    {u"Grandes momentos bíblicos", "starred", u"★"},
    {u"Pesos e Medidas", "applications-engineering", u"⚖"},
    {u"Caixa de promessas", "emblem-favorite", u"♥"},
    {u"Caça-palavras Bíblico", "applications-games", u"W"},
    {u"Cronologia Bíblica", "document-open-recent", u"T"},
    {u"Vídeos", "camera-video", u"▶"},
};

// A toolbar button that shows the frame's face for it: nothing, raised or pressed.
class BotaoDaBarra : public QToolButton
{
public:
    BotaoDaBarra(int number, Principal *frame) : QToolButton(frame->ToolBar), m_number(number), m_frame(frame)
    {
        setObjectName(QStringLiteral("Img_%1").arg(number));
        setMouseTracking(true);
        setAutoRaise(true);
        setIconSize(QSize(36, 36));
        setFixedSize(QSize(64, 48));
        // Reached with Tab, never taking the focus from a window at a click.
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void mouseMoveEvent(QMouseEvent *e) override
    {
        m_frame->PassaSobre(m_number);
        QToolButton::mouseMoveEvent(e);
    }
    void enterEvent(QEnterEvent *e) override
    {
        m_frame->PassaSobre(m_number);
        QToolButton::enterEvent(e);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        m_frame->PressionaBotao(m_number);
        QToolButton::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        m_frame->SoltaBotao(m_number);
        QToolButton::mouseReleaseEvent(e);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        // Enter opens the tool as Space does.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QToolButton::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pix = icon().pixmap(iconSize(), devicePixelRatioF(), mode);
        const BarraDeFerramentas::Face face = m_frame->Faces().FaceDe(m_number);
        const QPoint offset = face == BarraDeFerramentas::Face::Pressionada ? QPoint(1, 1) : QPoint();
        p.drawPixmap(QRect(QPoint((width() - iconSize().width()) / 2, (height() - iconSize().height()) / 2) + offset,
                           iconSize()),
                     pix);
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.adjusted(2, 2, -2, -2));
        }
        if (face == BarraDeFerramentas::Face::Nada)
            return;
        const bool raised = face == BarraDeFerramentas::Face::Elevada;
        p.setPen(raised ? Qt::white : QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(raised ? QColor(128, 128, 128) : Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

private:
    int m_number;
    Principal *m_frame;
};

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
    m_mdi->installEventFilter(this);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    montaBarra();
    setWindowIcon(Img[1]->icon()); // the program's own face, for windows that have none
    layout->addWidget(ToolBar);
    layout->addWidget(Picture2);
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);
    montaMenus();

    TimerPromessas = new QTimer(this);
    TimerPromessas->setObjectName(QStringLiteral("TimerPromessas"));
    TimerPromessas->setSingleShot(true);
    TimerPromessas->setInterval(200);
    connect(TimerPromessas, &QTimer::timeout, this, [this] { executa(QStringLiteral("promessas")); });
}

Principal::~Principal() = default;

void Principal::montaBarra()
{
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setAutoFillBackground(true);
    QPalette pal = ToolBar->palette();
    pal.setColor(QPalette::Window, QColor(0xB3, 0xB3, 0xB3));
    ToolBar->setPalette(pal);
    auto *strip = new QHBoxLayout(ToolBar);
    strip->setContentsMargins(2, 1, 2, 1);
    strip->setSpacing(0);
    for (const int number : BarraDeFerramentas::Ordem) {
        auto *button = new BotaoDaBarra(number, this);
        button->setToolTip(QString::fromUtf16(kFerramentas[number].tooltip));
        button->setAccessibleName(button->toolTip());
        button->setIcon(Figuras::Icone(QLatin1String(kFerramentas[number].icon),
                                       QString::fromUtf16(kFerramentas[number].glyph)));
        button->setEnabled(false); // until its tool registers
        connect(button, &QToolButton::clicked, this, [this, number] { AbreFerramenta(number); });
        Img[number] = button;
        strip->addWidget(button);
    }
    strip->addStretch();
    BotaoMais = new QToolButton(ToolBar);
    BotaoMais->setObjectName(QStringLiteral("BotaoMais"));
    BotaoMais->setText(QStringLiteral("»"));
    BotaoMais->setToolTip(QStringLiteral("Mais ferramentas"));
    BotaoMais->setAccessibleName(QStringLiteral("Mais ferramentas"));
    BotaoMais->setAutoRaise(true);
    BotaoMais->setPopupMode(QToolButton::InstantPopup);
    BotaoMais->setMenu(new QMenu(BotaoMais));
    BotaoMais->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    BotaoMais->hide();
    strip->addWidget(BotaoMais);
    // A narrow screen still holds the frame: the strip asks for no more than the "»" button
    // and a few tools, and folds the rest.
    ToolBar->setMinimumWidth(200);
    ToolBar->installEventFilter(this);

    // The download strip stays out of sight until a download shows it.
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    Picture2->setPalette(pal);
    auto *download = new QHBoxLayout(Picture2);
    download->setContentsMargins(6, 2, 6, 2);
    Label2 = new QLabel(Picture2);
    Label2->setObjectName(QStringLiteral("Label2"));
    ProgressBar2 = new XP_ProgressBar(Picture2);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setFixedSize(195, 9);
    ProgressBar2->SetColor(QColor(0x33, 0x99, 0xFF)); // 16750899, blue-green-red
    ProgressBar2->SetBrushStyle(0);
    ButtonTv2 = new ButtonTv(Picture2);
    ButtonTv2->setObjectName(QStringLiteral("ButtonTv2"));
    ButtonTv2->SetCaption(QStringLiteral("Parar o download"));
    ButtonTv2->setFixedSize(130, 26);
    connect(ButtonTv2, &ButtonTv::Click, this, [this] { executa(QStringLiteral("pararDownload")); });
    download->addWidget(Label2, 1);
    download->addWidget(ProgressBar2);
    download->addWidget(ButtonTv2);
    Picture2->hide();
}

QAction *Principal::acao(QMenu *menu, const QString &caption, const QString &id, const QKeySequence &key)
{
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty())
        a->setShortcut(key);
    a->setObjectName(id);
    m_acoes.insert(id, a);
    if (id.startsWith(QLatin1String("botao:"))) {
        const int number = id.mid(6).toInt();
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, number] { AbreFerramenta(number); });
    } else {
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, id] { executa(id); });
    }
    return a;
}

bool Principal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ToolBar && event->type() == QEvent::Resize)
        dobraBarra();
    if (watched == m_mdi && event->type() == QEvent::Resize)
        reajustaJanelas();
    return QMainWindow::eventFilter(watched, event);
}

void Principal::dobraBarra()
{
    const QMargins m = ToolBar->layout()->contentsMargins();
    int room = ToolBar->width() - m.left() - m.right();
    int all = 0;
    for (const int number : BarraDeFerramentas::Ordem)
        all += qMax(Img[number]->sizeHint().width(), Img[number]->minimumWidth());
    const bool fold = all > room;
    if (fold)
        room -= BotaoMais->sizeHint().width();
    QMenu *menu = BotaoMais->menu();
    menu->clear();
    int used = 0;
    for (const int number : BarraDeFerramentas::Ordem) {
        QToolButton *button = Img[number];
        const int w = qMax(button->sizeHint().width(), button->minimumWidth());
        const bool fits = !fold || used + w <= room;
        button->setVisible(fits);
        if (fits) {
            used += w;
            continue;
        }
        QAction *a = menu->addAction(button->icon(), button->toolTip());
        a->setObjectName(QStringLiteral("mais:%1").arg(number));
        connect(a, &QAction::triggered, this, [this, number] { AbreFerramenta(number); });
    }
    BotaoMais->setVisible(fold);
}

void Principal::montaMenus()
{
    QMenu *principal = menuBar()->addMenu(QStringLiteral("&Principal"));
    acao(principal, QStringLiteral("&Bíblia"), QStringLiteral("botao:1"), Qt::Key_F5);
    acao(principal, QStringLiteral("&Localizar"), QStringLiteral("botao:2"), Qt::Key_F6);
    acao(principal, QStringLiteral("&Selecionar"), QStringLiteral("botao:3"), Qt::Key_F7);
    principal->addSeparator();
    QMenu *temas = principal->addMenu(QStringLiteral("&Temas"));
    acao(temas, QStringLiteral("Grandes momentos"), QStringLiteral("temas:0"));
    acao(temas, QStringLiteral("Parábolas de Jesus"), QStringLiteral("temas:1"));
    acao(temas, QStringLiteral("Milagres de Jesus classificados"), QStringLiteral("temas:3"));
    acao(temas, QStringLiteral("Parábolas no Antigo testamento"), QStringLiteral("temas:2"));
    acao(temas, QStringLiteral("Milagres no Antigo testamento"), QStringLiteral("temas:4"));
    acao(principal, QStringLiteral("&Profecias"), QStringLiteral("botao:8"), Qt::Key_F8);
    acao(principal, QStringLiteral("&Dias Comemorativos"), QStringLiteral("botao:11"));
    principal->addSeparator();
    acao(principal, QStringLiteral("Cai&xa de promessas"), QStringLiteral("botao:14"), Qt::Key_F9);
    acao(principal, QStringLiteral("&Auto Ajuda"), QStringLiteral("botao:7"));
    principal->addSeparator();
    acao(principal, QStringLiteral("&Conta ocorrências"), QStringLiteral("botao:9"), Qt::Key_F11);
    principal->addSeparator();
    acao(principal, QStringLiteral("T&este seus conhecimentos"), QStringLiteral("botao:10"));
    acao(principal, QStringLiteral("Caça Palavras Bíblico"), QStringLiteral("botao:15"));
    principal->addSeparator();
    acao(principal, QStringLiteral("Mini &dicionário Bíblico"), QStringLiteral("botao:4"));
    acao(principal, QStringLiteral("Pesos e &Medidas"), QStringLiteral("botao:13"));
    acao(principal, QStringLiteral("Cronologia Bíblica"), QStringLiteral("botao:16"));
    acao(principal, QStringLiteral("Filmes bíblicos recomendados"), QStringLiteral("botao:17"));
    principal->addSeparator();
    QAction *salvar = principal->addAction(QStringLiteral("Salvar Janelas e Sair"));
    salvar->setObjectName(QStringLiteral("salvarJanelas"));
    m_acoes.insert(salvar->objectName(), salvar);
    connect(salvar, &QAction::triggered, this, &Principal::SalvarJanelasESair);
    principal->addSeparator();
    QAction *sair = principal->addAction(QStringLiteral("&Sair"));
    sair->setObjectName(QStringLiteral("sair"));
    m_acoes.insert(sair->objectName(), sair);
    connect(sair, &QAction::triggered, this, &QWidget::close);

    const QStringList mapas = {QStringLiteral("O mundo antigo"), QStringLiteral("O Exodo"),
                               QStringLiteral("Os Reinos de Israel e Judá"), QStringLiteral("Império Persa"),
                               QStringLiteral("Império Romano"), QStringLiteral("Terra Santa"),
                               QStringLiteral("Primeira viagem de Paulo"), QStringLiteral("Segunda Viagem de Paulo"),
                               QStringLiteral("Terceira viagem de Paulo"), QStringLiteral("Viagem de Paulo a Roma")};
    QMenu *menuMapas = menuBar()->addMenu(QStringLiteral("&Mapas"));
    for (int i = 0; i < mapas.size(); ++i)
        acao(menuMapas, mapas[i], QStringLiteral("mapas:%1").arg(i + 1));
    const QStringList fotos = {
        QStringLiteral("Monte Ararate"), QStringLiteral("Monte Sinai"), QStringLiteral("Deserto do Sinai"),
        QStringLiteral("Deserto do Sinai 2"), QStringLiteral("Rio Nilo"), QStringLiteral("Rio Jordão"),
        QStringLiteral("Macpela"), QStringLiteral("Velha Jerusalém"), QStringLiteral("Velha e nova Jerusalém"),
        QStringLiteral("O tanque de Siloé"), QStringLiteral("Local onde Cristo realizou a última ceia"),
        QStringLiteral("Forum de Roma"), QStringLiteral("Damasco moderna"), QStringLiteral("Nazaré moderna"),
        QStringLiteral("Sinagoga moderna"), QStringLiteral("Ruínas de Jericó"), QStringLiteral("Ilha de Patmos")};
    QMenu *menuFotos = menuBar()->addMenu(QStringLiteral("&Fotos"));
    for (int i = 0; i < fotos.size(); ++i)
        acao(menuFotos, fotos[i], QStringLiteral("fotos:%1").arg(i + 1));

    QMenu *backup = menuBar()->addMenu(QStringLiteral("&Backup"));
    acao(backup, QStringLiteral("Fazer cópia das Anotações e Marca Texto"), QStringLiteral("backup"));

    QMenu *skins = menuBar()->addMenu(QStringLiteral("&Skins"));
    m_skins = new QActionGroup(this);
    m_skins->setExclusive(true);
    const QStringList names = Skins::NomesDoMenu();
    for (int i = 0; i < names.size(); ++i) {
        QAction *a = skins->addAction(names[i]);
        a->setObjectName(QStringLiteral("skn_%1").arg(i));
        a->setCheckable(true);
        m_skins->addAction(a);
        m_acoes.insert(a->objectName(), a);
        connect(a, &QAction::triggered, this, [this, i] { EscolheSkin(i); });
    }

    QMenu *janela = menuBar()->addMenu(QStringLiteral("&Janela"));
    auto arranjo = [this, janela](const QString &caption, const QString &id, const QKeySequence &key,
                                  std::function<void()> run) {
        QAction *a = janela->addAction(caption);
        a->setObjectName(id);
        a->setShortcut(key);
        m_acoes.insert(id, a);
        connect(a, &QAction::triggered, this, run);
    };
    arranjo(QStringLiteral("Em cascata"), QStringLiteral("cascata"), Qt::Key_F2, [this] { Cascata(); });
    arranjo(QStringLiteral("Lado a lado"), QStringLiteral("ladoALado"), Qt::Key_F3, [this] { LadoALado(); });
    arranjo(QStringLiteral("Horizontal"), QStringLiteral("horizontal"), Qt::Key_F4, [this] { Horizontal(); });
    arranjo(QStringLiteral("Organizar ícones"), QStringLiteral("icones"), {}, [this] { OrganizaIcones(); });
    // The open windows close the menu, the active one checked, as in every multiple-document program.
    connect(janela, &QMenu::aboutToShow, this, [this, janela] { listaJanelas(janela); });

    QMenu *ajuda = menuBar()->addMenu(QStringLiteral("&Ajuda"));
    QAction *help = ajuda->addAction(QStringLiteral("&Ajuda do Sarvinel"));
    help->setObjectName(QStringLiteral("ajuda"));
    help->setShortcut(Qt::Key_F1);
    m_acoes.insert(help->objectName(), help);
    connect(help, &QAction::triggered, this, [this] { Ajuda::Abre(this); });
    acao(ajuda, QStringLiteral("&Verificar atualizações"), QStringLiteral("atualizacao"));
    acao(ajuda, QStringLiteral("&Suporte"), QStringLiteral("suporte"));
    acao(ajuda, QStringLiteral("&Sobre"), QStringLiteral("sobre"));
}

void Principal::listaJanelas(QMenu *menu)
{
    for (QAction *a : std::as_const(m_listaDeJanelas))
        delete a;
    m_listaDeJanelas.clear();
    const QList<QMdiSubWindow *> subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty())
        return;
    m_listaDeJanelas << menu->addSeparator();
    int n = 0;
    for (QMdiSubWindow *sub : subs) {
        ++n;
        QString title = sub->windowTitle();
        title.replace(u'&', QStringLiteral("&&"));
        QAction *a = menu->addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(title) : title);
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->activeSubWindow());
        a->setIcon(sub->windowIcon());
        connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (!sub)
                return;
            m_mdi->setActiveSubWindow(sub);
            mostraNaArea(sub);
        });
        m_listaDeJanelas << a;
    }
}

// ---- Tools -----------------------------------------------------------------------------------

void Principal::RegistraJanela(int code, Criador create, bool modal)
{
    m_janelas.insert(code, std::move(create));
    m_modais.insert(code, modal);
    if (code >= 1 && code <= BarraDeFerramentas::NumBotoes && Img[code])
        Img[code]->setEnabled(true);
    if (QAction *a = m_acoes.value(QStringLiteral("botao:%1").arg(code)))
        a->setEnabled(true);
}

void Principal::RegistraAcao(const QString &id, std::function<void()> action)
{
    m_acoesRegistradas.insert(id, std::move(action));
    if (QAction *a = m_acoes.value(id))
        a->setEnabled(true);
}

void Principal::executa(const QString &id)
{
    const auto it = m_acoesRegistradas.constFind(id);
    if (it != m_acoesRegistradas.constEnd() && *it)
        (*it)();
}

QWidget *Principal::AbreFerramenta(int code)
{
    const auto it = m_janelas.constFind(code);
    if (it == m_janelas.constEnd())
        return nullptr;
    QWidget *window = (*it)();
    if (!window)
        return nullptr;
    if (m_modais.value(code)) {
        window->setParent(this, Qt::Dialog);
        window->setWindowModality(Qt::ApplicationModal);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    }
    AbreJanela(window, code);
    return window;
}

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
    mantemVisivel(sub);
    return sub;
}

void Principal::mantemVisivel(QMdiSubWindow *sub) const
{
    mantemVisivel(sub, m_mdi->viewport()->rect());
}

void Principal::mantemVisivel(QMdiSubWindow *sub, const QRect &area) const
{
    // Never partly off screen: shrink to the visible area when larger, then move inside it.
    if (area.isEmpty() || sub->isMaximized() || sub->isMinimized())
        return;
    QRect g = sub->geometry();
    g.setWidth(qMin(g.width(), area.width()));
    g.setHeight(qMin(g.height(), area.height()));
    g.moveLeft(qBound(area.left(), g.left(), area.right() + 1 - g.width()));
    g.moveTop(qBound(area.top(), g.top(), area.bottom() + 1 - g.height()));
    sub->setGeometry(g);
}

void Principal::AjustaLargura(QMdiSubWindow *sub) const
{
    if (!Globais::JanelasIniciadas || sub->width() <= LarguraDaFaixa)
        return;
    sub->resize(LarguraDaFaixa, sub->height());
    sub->move((m_mdi->viewport()->width() - sub->width()) / 2, sub->y());
}

// ---- Toolbar faces ---------------------------------------------------------------------------

void Principal::PassaSobre(int button)
{
    const int before = m_faces.UltimoBotao();
    m_faces.Passa(button);
    if (before > 0 && Img[before])
        Img[before]->update();
    if (Img[button])
        Img[button]->update();
}

void Principal::PressionaBotao(int button)
{
    m_faces.Pressiona(button);
    Img[button]->update();
}

void Principal::SoltaBotao(int button)
{
    m_faces.Solta(button);
    Img[button]->update();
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
        QTimer::singleShot(0, this, [this] {
            for (QMdiSubWindow *sub : m_mdi->subWindowList())
                mantemVisivel(sub, areaDasJanelas());
        });
    }
    m_skin = entry;
    if (QAction *a = m_acoes.value(QStringLiteral("skn_%1").arg(entry)))
        a->setChecked(true);
}

// ---- Arranging -------------------------------------------------------------------------------

QRect Principal::areaDasJanelas() const
{
    // The whole inner area, whether or not scroll bars show at this moment.
    return QRect(QPoint(0, 0), m_mdi->contentsRect().size());
}

void Principal::ladoALado(bool sideBySide)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (w->isVisible() && !w->isMinimized())
            windows << w;
    }
    if (windows.isEmpty())
        return;
    const QRect area = areaDasJanelas();
    // Equal shares, but no window below its own minimum: when they do not fit, they run on past
    // the edge and the frame scrolls.
    QVector<int> minimums;
    for (QMdiSubWindow *w : windows) {
        const QSize m = w->minimumSizeHint().expandedTo(w->minimumSize());
        minimums << (sideBySide ? m.width() : m.height());
    }
    const QVector<int> sizes = Janelas::Reparte(sideBySide ? area.width() : area.height(), minimums);
    // Windows that run on past the edge bring a scroll bar along it: they leave it its room, so
    // that their foot (or right side) is not hidden under it.
    int across = sideBySide ? area.height() : area.width();
    if (std::accumulate(sizes.begin(), sizes.end(), 0) > (sideBySide ? area.width() : area.height()))
        across -= m_mdi->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_mdi);
    int pos = 0;
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *w = windows[i];
        w->showNormal();
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (sideBySide)
            w->setGeometry(pos, 0, sizes[i], qMax(across, minimum.height()));
        else
            w->setGeometry(0, pos, qMax(across, minimum.width()), sizes[i]);
        pos += sizes[i];
    }
}

void Principal::Cascata()
{
    // Bottom window first, so that the one in front stays in front and active.
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : m_mdi->subWindowList(QMdiArea::StackingOrder)) {
        if (w->isVisible() && !w->isMinimized())
            windows << w;
    }
    if (windows.isEmpty())
        return;
    QVector<QSize> minimums;
    for (QMdiSubWindow *w : windows) {
        w->showNormal();
        minimums << w->minimumSizeHint().expandedTo(w->minimumSize());
    }
    // One title bar further each time, so that every title shows.
    const int step = windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()) + 4;
    m_mdi->horizontalScrollBar()->setValue(m_mdi->horizontalScrollBar()->minimum());
    m_mdi->verticalScrollBar()->setValue(m_mdi->verticalScrollBar()->minimum());
    const QVector<QRect> rects = Janelas::Cascata(areaDasJanelas(), minimums, step);
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(rects[i]);
        windows[i]->raise();
    }
}

void Principal::mostraNaArea(QMdiSubWindow *sub)
{
    const QPoint shift = Janelas::Deslocamento(sub->geometry(), m_mdi->viewport()->rect());
    if (shift.x())
        m_mdi->horizontalScrollBar()->setValue(m_mdi->horizontalScrollBar()->value() + shift.x());
    if (shift.y())
        m_mdi->verticalScrollBar()->setValue(m_mdi->verticalScrollBar()->value() + shift.y());
}

void Principal::reajustaJanelas()
{
    const QSize before = m_area, after = areaDasJanelas().size();
    m_area = after;
    if (!before.isValid() || (after.width() >= before.width() && after.height() >= before.height()))
        return;
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (sub->isMaximized() || sub->isMinimized())
            continue;
        const QSize minimum = sub->minimumSizeHint().expandedTo(sub->minimumSize());
        const QRect fitted = Janelas::Reajusta(sub->geometry(), before, after, minimum);
        if (fitted != sub->geometry())
            sub->setGeometry(fitted);
    }
}

void Principal::LadoALado()
{
    ladoALado(true);
}

void Principal::Horizontal()
{
    ladoALado(false);
}

void Principal::OrganizaIcones()
{
    const QRect area = areaDasJanelas();
    int x = 0, y = area.bottom();
    for (QMdiSubWindow *w : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized())
            continue;
        if (x + w->width() > area.width()) {
            x = 0;
            y -= w->height();
        }
        w->move(x, y - w->height() + 1);
        x += w->width();
    }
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
    for (int i = 1; i <= 14; ++i)
        Img[i]->setCursor(Figuras::PonteiroMao());
    for (int i = 1; i <= BarraDeFerramentas::NumBotoes; ++i)
        Figuras::AjustaADensidade(Img[i]);
}

void Principal::DefineTamanhoDaTela(const QSize &size)
{
    telaVirtual() = size;
}

QSize Principal::TamanhoDaTela() const
{
    if (telaVirtual().isValid())
        return telaVirtual();
    const QScreen *s = screen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

void Principal::mensagens(int times)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents();
}

bool Principal::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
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
    mensagens(1);
    if (m_ativado)
        return;
    m_ativado = true;

    if (TamanhoDaTela().width() <= Janelas::LarguraTelaEstreita) {
        AbreFerramenta(1);
        mensagens(2);
        LadoALado();
        mensagens(2);
    } else {
        Globais::JanelasIniciadas = false;
        const QString formsInit = Registro().ReadString(ChaveAplicacao(), QStringLiteral("FormsInit"), QString());
        executa(QStringLiteral("preparaNotas"));
        if (!formsInit.isEmpty()) {
            for (const int code : Janelas::CodigosParaAbrir(formsInit)) {
                AbreFerramenta(code);
                mensagens(2);
            }
            mensagens(2);
            LadoALado();
            mensagens(2);
            Globais::JanelasIniciadas = true;
        } else {
            layoutDePrimeiraExecucao();
        }
    }
    if (Registro().ReadString(ChaveRadudo(), QStringLiteral("Promessas"), QString()) == QLatin1String("sim"))
        TimerPromessas->start();
    executa(QStringLiteral("atualizacaoSilenciosa"));
    m_iniciada = true;
    Q_EMIT PrimeiraAtivacao();
}

void Principal::layoutDePrimeiraExecucao()
{
    AbreFerramenta(3);
    mensagens(2);
    AbreFerramenta(4);
    mensagens(2);
    Aleatorio::Semeia();
    executa(QStringLiteral("temas:") + QString::number(int(Aleatorio::Proximo() * 4)));
    mensagens(2);
    AbreFerramenta(1);
    mensagens(2);
    Globais::JanelasIniciadas = true;
    mensagens(4);
    LadoALado();
    mensagens(2);

    int dictionaryLeft = -1;
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        const QString name = sub->widget() ? sub->widget()->objectName() : QString();
        if (name == QLatin1String("Radudo")) {
            sub->setGeometry(Janelas::AlargaLeitor(sub->geometry(), areaDasJanelas().width()));
            sub->raise();
        } else if (name == QLatin1String("FrmDic")) {
            // Narrower, keeping its right edge, but never below what its entry needs.
            QRect r = Janelas::EstreitaDicionario(sub->geometry());
            const int minimum = sub->minimumSizeHint().width();
            if (r.width() < minimum)
                r.setLeft(r.right() + 1 - minimum);
            sub->setGeometry(r);
            dictionaryLeft = sub->x();
        }
    }
    // Whatever the screen, the first layout leaves no window below its minimum nor past the
    // frame's edge.
    auto cabe = qScopeGuard([this] {
        for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
            const QSize minimum = sub->minimumSizeHint();
            if (sub->width() < minimum.width() || sub->height() < minimum.height())
                sub->resize(sub->size().expandedTo(minimum));
            mantemVisivel(sub, areaDasJanelas());
        }
    });
    if (TamanhoDaTela().height() > Janelas::AlturaTelaBaixa)
        return;
    const QRect area = areaDasJanelas();
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        const QString name = sub->widget() ? sub->widget()->objectName() : QString();
        if (name == QLatin1String("Radudo")) {
            sub->setGeometry(sub->x(), 0, sub->width(), area.height());
        } else if (name == QLatin1String("FrmSelecionar") && dictionaryLeft >= 0) {
            sub->setGeometry(dictionaryLeft, sub->y(), area.width() - dictionaryLeft, sub->height());
        } else if (name == QLatin1String("Temas")) {
            sub->close();
        }
    }
}

// ---- Leaving ---------------------------------------------------------------------------------

void Principal::SalvarJanelasESair()
{
    QStringList names;
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder))
        names << (sub->widget() ? sub->widget()->objectName() : QString());
    Registro().WriteString(ChaveAplicacao(), QStringLiteral("FormsInit"), Janelas::FormsInit(names));
    close();
}

void Principal::closeEvent(QCloseEvent *event)
{
    Inicio::GravaTamanhoDeFonte();
    // A download going on in the background stops with the program, its file left out.
    if (Picture2->isVisible())
        executa(QStringLiteral("pararDownload"));
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore(); // a window kept itself open (a note it could not save)
        return;
    }
    event->accept();
}
