// Sarvinel — the frame's toolbar strip.
#include "shell/windows/FaixaDeFerramentas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "shell/windows/Figuras.h"

namespace {

// Lays out a row of tool tiles from a table of tips, icons and fall-back glyphs, and asks for a
// tool by number through one signal. Each tile sends its mouse events to the strip, which records
// them in the shared face state and schedules repaints; the tile's painting then reads its face
// back from there. On each resize the strip measures the tiles again and moves those without room
// into a menu whose entries emit the same signal. The tool number ties together the table, the
// tile array, the faces and the signal.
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
    {u"Plano de Leitura", "x-office-calendar", u"▦"},
};

// A toolbar button that shows the frame's face for it: nothing, raised or pressed.
class BotaoDaBarra : public QToolButton
{
public:
    BotaoDaBarra(int number, FaixaDeFerramentas *strip) : QToolButton(strip), m_number(number), m_strip(strip)
    {
        setObjectName(QStringLiteral("Img_%1").arg(number));
        // With tracking on, moves arrive with no button held, so the face can follow the pointer.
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
        m_strip->PassaSobre(m_number);
        QToolButton::mouseMoveEvent(e);
    }
    void enterEvent(QEnterEvent *e) override
    {
        m_strip->PassaSobre(m_number);
        QToolButton::enterEvent(e);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        m_strip->PressionaBotao(m_number);
        QToolButton::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The face is released before the base class handles the event, because that call may emit
        // clicked and run the tool's opening code inside it.
        m_strip->SoltaBotao(m_number);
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
        // The base painting is not called, so the picture, focus frame and edges here are all that
        // shows. A 36-pixel icon in a 64 by 48 tile starts at (14, 6), and at (15, 7) while
        // pressed.
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pix = icon().pixmap(iconSize(), devicePixelRatioF(), mode);
        const BarraDeFerramentas::Face face = m_strip->Faces().FaceDe(m_number);
        const QPoint offset = face == BarraDeFerramentas::Face::Pressionada ? QPoint(1, 1) : QPoint();
        p.drawPixmap(QRect(QPoint((width() - iconSize().width()) / 2, (height() - iconSize().height()) / 2) + offset,
                           iconSize()),
                     pix);
        // Drawn before the early return below, so that a flat tile reached with Tab still shows
        // its focus.
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.adjusted(2, 2, -2, -2));
        }
        if (face == BarraDeFerramentas::Face::Nada)
            return;
        const bool raised = face == BarraDeFerramentas::Face::Elevada;
        // White above and left with grey below and right looks raised; swapping the two colours
        // makes the same four lines look sunken.
        p.setPen(raised ? Qt::white : QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(raised ? QColor(128, 128, 128) : Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

private:
    int m_number;
    FaixaDeFerramentas *m_strip;
};

} // namespace

FaixaDeFerramentas::FaixaDeFerramentas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBar"));
    QHBoxLayout *strip = Fileira(this, QColor(0xB3, 0xB3, 0xB3), QMargins(2, 1, 2, 1));
    // dobra adds up tile widths alone, so any spacing between the tiles would make its sum too
    // small.
    strip->setSpacing(0);
    // Ordem decides only the place on the strip. The tile is stored under its tool number, so a
    // change of order leaves the table, the signal and Habilita untouched.
    for (const int number : BarraDeFerramentas::Ordem) {
        auto *button = new BotaoDaBarra(number, this);
        button->setToolTip(QString::fromUtf16(kFerramentas[number].tooltip));
        button->setAccessibleName(button->toolTip());
        button->setIcon(Figuras::Icone(QLatin1String(kFerramentas[number].icon),
                                       QString::fromUtf16(kFerramentas[number].glyph)));
        button->setEnabled(false); // until its tool registers
        connect(button, &QToolButton::clicked, this, [this, number] { Q_EMIT FerramentaPedida(number); });
        Img[number] = button;
        strip->addWidget(button);
    }
    strip->addStretch();
    BotaoMais = new QToolButton(this);
    BotaoMais->setObjectName(QStringLiteral("BotaoMais"));
    BotaoMais->setText(QStringLiteral("»"));
    BotaoMais->setToolTip(QStringLiteral("Mais ferramentas"));
    BotaoMais->setAccessibleName(QStringLiteral("Mais ferramentas"));
    BotaoMais->setAutoRaise(true);
    BotaoMais->setPopupMode(QToolButton::InstantPopup);
    // One menu serves for the button's whole life; dobra empties and refills it.
    BotaoMais->setMenu(new QMenu(BotaoMais));
    BotaoMais->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    BotaoMais->hide();
    strip->addWidget(BotaoMais);
    // A narrow screen still holds the frame: the strip asks for no more than the "»" button
    // and a few tools, and folds the rest.
    setMinimumWidth(200);
    // Folded before the layout places the tiles of the new width, not after.
    installEventFilter(this);
}

// Gives the strip its background and a new row layout, which the strip then owns. It must have no
// layout yet, as Qt refuses a second one. Without the automatic fill the palette colour would not
// be painted for a plain child widget.
QHBoxLayout *FaixaDeFerramentas::Fileira(QWidget *strip, const QColor &background, const QMargins &margins)
{
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, background);
    strip->setPalette(pal);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(margins);
    return row;
}

bool FaixaDeFerramentas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Resize)
        dobra();
    return QWidget::eventFilter(watched, event);
}

// Decides which tiles stay. At 500 wide with margins of 2 and 2 the room is 496; if the tiles need
// more and the "»" button asks for 20, 476 remain. Seven tiles of 64 take 448, and an eighth would
// reach 512, so it goes to the menu.
void FaixaDeFerramentas::dobra()
{
    const QMargins m = layout()->contentsMargins();
    int room = width() - m.left() - m.right();
    int all = 0;
    for (const int number : BarraDeFerramentas::Ordem)
        all += qMax(Img[number]->sizeHint().width(), Img[number]->minimumWidth());
    // A row that fits exactly does not fold, and the "»" button's width is taken off only when it
    // will be shown.
    const bool fold = all > room;
    if (fold)
        room -= BotaoMais->sizeHint().width();
    QMenu *menu = BotaoMais->menu();
    // Runs at every resize, so the old entries must go first or they would pile up.
    menu->clear();
    int used = 0;
    for (const int number : BarraDeFerramentas::Ordem) {
        QToolButton *button = Img[number];
        const int w = qMax(button->sizeHint().width(), button->minimumWidth());
        const bool fits = !fold || used + w <= room;
        button->setVisible(fits);
        if (fits) {
            used += w;
            // A folded tile adds nothing to the used width, so the tiles of equal width after it
            // fold too and the menu keeps the strip's order.
            continue;
        }
        QAction *a = menu->addAction(button->icon(), button->toolTip());
        a->setObjectName(QStringLiteral("mais:%1").arg(number));
        connect(a, &QAction::triggered, this, [this, number] { Q_EMIT FerramentaPedida(number); });
    }
    BotaoMais->setVisible(fold);
}

void FaixaDeFerramentas::PassaSobre(int button)
{
    // Read before Passa records the new tile, so that the one the pointer left is repainted as
    // well. Zero means no tile to repaint.
    const int before = m_faces.UltimoBotao();
    m_faces.Passa(button);
    if (before > 0 && Img[before])
        Img[before]->update();
    if (Img[button])
        Img[button]->update();
}

// Expects the number of an existing tile, with no check here; the tiles pass their own.
void FaixaDeFerramentas::PressionaBotao(int button)
{
    m_faces.Pressiona(button);
    Img[button]->update();
}

void FaixaDeFerramentas::SoltaBotao(int button)
{
    m_faces.Solta(button);
    Img[button]->update();
}

void FaixaDeFerramentas::Habilita(int button)
{
    // Numbers out of range or without a tile are ignored.
    if (button >= 1 && button <= BarraDeFerramentas::NumBotoes && Img[button])
        Img[button]->setEnabled(true);
}

void FaixaDeFerramentas::AjustaBotoes()
{
    for (int i = 1; i <= 14; ++i)
        Img[i]->setCursor(Figuras::PonteiroMao());
    for (int i = 1; i <= BarraDeFerramentas::NumBotoes; ++i)
        Figuras::AjustaADensidade(Img[i]);
}
