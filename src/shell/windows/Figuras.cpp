// Sarvinel — shared pictures.
#include "shell/windows/Figuras.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "common/Globais.h"
#include "shell/PPP.h"

namespace Figuras {

// Supplies the windows' icons, drawn pointers, picture buttons and fonts. Icone looks in the
// current theme at the moment it is called and otherwise paints a tile, so the theme has to be
// chosen before the first icons are made. BotaoDaJanela combines the icon, tip and hand pointer
// helpers, while AjustaADensidade works separately on a finished control.
void EscolheTemaDeIcones()
{
    const QString current = QIcon::themeName();
    // The name "hicolor" is only the common fall-back theme, so it counts as having none.
    if (!current.isEmpty() && current != QLatin1String("hicolor"))
        return;
    // The first theme found wins; with neither installed the setting stays as it was.
    for (const QString &theme : {QStringLiteral("Adwaita"), QStringLiteral("breeze")}) {
        if (QDir(QStringLiteral("/usr/share/icons/") + theme).exists()) {
            QIcon::setThemeName(theme);
            return;
        }
    }
}

QIcon Icone(const QString &themeName, const QString &glyph)
{
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    // Painted at 48 pixels, so the usual button sizes of 28 and 36 scale it down, not up.
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(52, 84, 140));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(3, 3, 42, 42), 9, 9);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pix.rect(), Qt::AlignCenter, glyph);
    return QIcon(pix);
}

QPixmap Mao()
{
    // A pointing hand: index finger up, three folded fingers, thumb at the side.
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(10, 1, 6, 17), 3, 3);   // index finger
    hand.addRoundedRect(QRectF(15.5, 9, 5, 10), 2.5, 2.5);
    hand.addRoundedRect(QRectF(20, 10, 5, 9), 2.5, 2.5);
    hand.addRoundedRect(QRectF(24.5, 11.5, 4.5, 8), 2.2, 2.2);
    hand.addRoundedRect(QRectF(5, 12, 7, 5), 2.5, 2.5); // thumb
    hand.addRoundedRect(QRectF(9, 15, 20, 13), 5, 5);  // palm
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(Qt::white);
    // Merges the overlapping shapes into one outline; otherwise inner lines would show, and the
    // default odd-even fill would leave holes.
    p.drawPath(hand.simplified());
    return pix;
}

QCursor PonteiroMao()
{
    // The hot spot (12, 1) lies at the top of the index finger, which spans 10 to 16 across.
    return QCursor(Mao(), 12, 1);
}

QPixmap MarcaTexto()
{
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.rotate(45);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 225, 40));
    p.drawRoundedRect(QRectF(-4, -13, 8, 16), 2, 2); // barrel
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(-4, 3, 8, 4));                  // collar
    QPainterPath tip;
    tip.moveTo(-3, 7);
    tip.lineTo(3, 7);
    tip.lineTo(1, 13);
    tip.lineTo(-2, 13);
    tip.closeSubpath();
    p.setBrush(QColor(250, 210, 0));
    p.drawPath(tip);
    return pix;
}

QCursor PonteiroMarcaTexto()
{
    // After the shift and the 45-degree turn, the middle of the tip's end, (-0.5, 13), lands near
    // (6.5, 24.8); the hot spot sits just below it.
    return QCursor(MarcaTexto(), 6, 26);
}

void Dica(QWidget *control, const QString &tip)
{
    control->setToolTip(tip);
    control->setAccessibleName(tip);
}

QToolButton *BotaoDaJanela(QWidget *parent, int index, const QString &tip, const QString &themeName,
                           const QString &glyph, int iconSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("Image1_%1").arg(index));
    // An empty tip also leaves the button without an accessible name.
    if (!tip.isEmpty())
        Dica(button, tip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setIcon(Icone(themeName, glyph));
    button->setCursor(PonteiroMao());
    return button;
}

void AjustaADensidade(QWidget *control)
{
    if (!Globais::EscalaAtiva || !control)
        return;
    PPP::Controle c;
    // Its laid-out size, or the size it asks for before any layout placed it.
    const QSize size = control->testAttribute(Qt::WA_Resized) ? control->size() : control->sizeHint();
    c.geometria = QRectF(QPointF(), QSizeF(size));
    // Starts from the current size, not a remembered one, so a repeated call would adjust an
    // already adjusted control.
    control->setFixedSize(PPP::Ajusta(c, Globais::EscalaX, Globais::EscalaY).geometria.size().toSize());
}

QFont Fonte(const QString &family, double points, bool bold, bool underline)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

} // namespace Figuras
