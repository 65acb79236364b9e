// Sarvinel — the promise box.
#include "topics/windows/FrmPromessas.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QScreen>
#include <QToolButton>

#include <cmath>

#include "shell/windows/Clicavel.h"
#include "shell/windows/Figuras.h"
#include "topics/Promessas.h"

namespace {

// Shows a modal box with a random verse over a landscape painted in code. Mostra builds the box or
// raises the open one; the constructor and a click on Label2 both draw a verse through ExibeVerso.
// Presses on the labels are decided in eventFilter, those on the bare picture in mousePressEvent,
// and closing ends in done, which saves the tick. The static pointer kept here is set at the end
// of the constructor and cleared in done; being a QPointer, it also turns null if the box is
// destroyed otherwise.
QPointer<FrmPromessas> &aberta()
{
    static QPointer<FrmPromessas> box;
    return box;
}

QFont times(bool bold)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(14.25);
    f.setItalic(true);
    f.setBold(bold);
    return f;
}

// The box has this one size, so the rectangles inside it are plain pixels: the parchment starts at
// 18 and is 524 wide, which leaves 18 on the right as well.
constexpr QSize kTamanho(560, 340);
// The parchment the verse is written on.
constexpr QRect kPergaminho(18, 50, 524, 214);

} // namespace

FrmPromessas::FrmPromessas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPromessas"));
    // A fixed border without a title bar or its buttons, above the other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    // Comes before the children are placed, because the positions of Image1 and Check1 are worked
    // out from width() and height().
    setFixedSize(kTamanho);
    setStyleSheet(QStringLiteral("QLabel { background: transparent; color: #3b2410; }"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(times(false));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Gives x 34, y 94, 492 by 160: the 44 pixels taken off the top leave a row for Label2, which
    // ExibeVerso puts at y 60.
    Label1->setGeometry(kPergaminho.adjusted(16, 44, -16, -10));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(times(true));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setCursor(Figuras::PonteiroMao());

    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoRaise(true);
    Image1->setIconSize(QSize(20, 20));
    Image1->setIcon(Figuras::Icone(QStringLiteral("window-close"), QStringLiteral("×")));
    Image1->setToolTip(QStringLiteral("Fechar"));
    Image1->setCursor(Figuras::PonteiroMao());
    Image1->setGeometry(width() - 34, 6, 28, 28);

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->move(16, height() - 30);
    Check1->adjustSize();
    Label3 = new QLabel(QStringLiteral("Exibir esta tela ao iniciar"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->adjustSize();
    Label3->move(Check1->geometry().right() + 4, Check1->y() + (Check1->height() - Label3->height()) / 2);

    // A QLabel lets a mouse press pass on to its parent, where mousePressEvent would close the
    // box; the filter lets the labels answer first.
    for (QLabel *l : {Label1, Label2, Label3})
        l->installEventFilter(this);
    Clicavel::TornaPorClique(Label2, QStringLiteral("Outra promessa"));
    Image1->setAccessibleName(Image1->toolTip());
    // Its caption is the label beside it.
    Figuras::Dica(Check1, Label3->text());
    connect(Image1, &QToolButton::clicked, this, &QDialog::close);

    ExibeVerso();
    // The tick is read from the settings here and written back in done, so changing it has no
    // effect on them while the box is open.
    Check1->setChecked(Promessas::ExibeAoIniciar());
    aberta() = this;
}

FrmPromessas *FrmPromessas::Aberta()
{
    return aberta();
}

// Blocks until the box closes when it opens a new one, but returns at once when one is already
// open.
void FrmPromessas::Mostra(QWidget *parent)
{
    if (FrmPromessas *open = aberta()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *box = new FrmPromessas(parent);
    // With this attribute exec() deletes the box on its way out, so the pointer must not be used
    // after that call.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

void FrmPromessas::ExibeVerso()
{
    m_sorteada = Promessas::Sorteia();
    Label2->setText(Promessas::Rotulo(m_sorteada));
    // The label is resized to its new text before it is moved, since its left edge depends on its
    // width: the right side stays at 541 - 14 = 527, so a label 120 wide goes to x 407.
    Label2->adjustSize();
    Label2->move(kPergaminho.right() - 14 - Label2->width(), kPergaminho.top() + 10);
    Label1->setText(Promessas::Verso(m_sorteada));
}

void FrmPromessas::done(int result)
{
    Promessas::GravaExibeAoIniciar(Check1->isChecked());
    // Cleared before the base class ends the dialog, so code run by its signals already finds no
    // open box. The comparison keeps one box from unregistering another.
    if (aberta() == this)
        aberta() = nullptr;
    QDialog::done(result);
}

bool FrmPromessas::eventFilter(QObject *watched, QEvent *e)
{
    // The type is tested first, as the cast holds for mouse events alone. Returning true below
    // stops the press from travelling on to mousePressEvent; without it, a click on Label2 would
    // draw a verse and close the box too.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (watched == Label2) {
            ExibeVerso();
            return true;
        }
        if (watched == Label1) {
            close();
            return true;
        }
        if (watched == Label3)
            return true; // the caption beside the tick is no part of the picture
    }
    return QDialog::eventFilter(watched, e);
}

void FrmPromessas::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        close();
        return;
    }
    QDialog::mousePressEvent(e);
}

void FrmPromessas::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Both centres are relative to their own rectangles, and their difference is the top left
        // corner: on a free area of 1366 by 768 at the origin, (682, 383) - (279, 169) = (403,
        // 214).
        move(area.center() - rect().center());
    }
}

// The picture: dawn over the hills, the light rising behind a parchment.
void FrmPromessas::paintEvent(QPaintEvent *)
{
    // Painted from back to front: sky, glow, rays, sun, far hill, near hill, parchment, plaque.
    // Child widgets are drawn after their parent, so the labels come out on top.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(38, 62, 112));
    sky.setColorAt(0.45, QColor(214, 128, 96));
    sky.setColorAt(0.8, QColor(250, 214, 150));
    p.fillRect(r, sky);

    const QPointF sun(r.width() * 0.7, r.height() * 0.78);
    QRadialGradient glow(sun, r.width() * 0.55);
    glow.setColorAt(0.0, QColor(255, 246, 200, 230));
    glow.setColorAt(0.25, QColor(255, 224, 150, 120));
    glow.setColorAt(1.0, QColor(255, 224, 150, 0));
    p.fillRect(r, glow);
    p.setPen(Qt::NoPen);
    // The y axis points down, so angles between pi and 2 pi go upwards. The nine rays run from
    // 1.08 pi to 1.92 pi, about 194 to 346 degrees, and each is a thin triangle 0.03 radians to
    // either side of its angle.
    for (int i = 0; i < 9; ++i) {
        // Light rays fanning up from behind the hills.
        const double a = 3.14159265 * (1.08 + 0.105 * i);
        const double spread = 0.03;
        QPainterPath ray(sun);
        ray.lineTo(sun + QPointF(std::cos(a - spread), std::sin(a - spread)) * r.width());
        ray.lineTo(sun + QPointF(std::cos(a + spread), std::sin(a + spread)) * r.width());
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 250, 220, 38));
    }
    // Drawn after the rays to cover the point where they meet, and before the hills, which hide
    // its lower part.
    p.setBrush(QColor(255, 240, 190));
    p.drawEllipse(sun, 30, 30);

    QPainterPath far(QPointF(0, r.height() * 0.8));
    far.cubicTo(r.width() * 0.25, r.height() * 0.68, r.width() * 0.5, r.height() * 0.9, r.width() * 0.8,
                r.height() * 0.76);
    far.cubicTo(r.width() * 0.9, r.height() * 0.73, r.width(), r.height() * 0.78, r.width(), r.height() * 0.8);
    far.lineTo(r.bottomRight());
    far.lineTo(r.bottomLeft());
    far.closeSubpath();
    p.fillPath(far, QColor(92, 104, 74));
    QPainterPath near(QPointF(0, r.height() * 0.88));
    near.cubicTo(r.width() * 0.3, r.height() * 0.8, r.width() * 0.6, r.height() * 0.95, r.width(), r.height() * 0.86);
    near.lineTo(r.bottomRight());
    near.lineTo(r.bottomLeft());
    near.closeSubpath();
    p.fillPath(near, QColor(52, 66, 44));

    QPainterPath parchment;
    parchment.addRoundedRect(kPergaminho, 10, 10);
    p.fillPath(parchment, QColor(255, 250, 236, 205));
    p.setPen(QPen(QColor(150, 110, 60, 160), 1.5));
    p.drawPath(parchment);

    // A small plaque under the tick and its caption, so both read on the dark hill.
    const QRect tick = Check1->geometry().united(Label3->geometry()).adjusted(-6, -4, 8, 4);
    // The rectangle is taken from the two controls' geometry, so the plaque follows them if their
    // font or place changes.
    QPainterPath plaque;
    plaque.addRoundedRect(tick, 6, 6);
    p.fillPath(plaque, QColor(255, 250, 236, 190));
}
