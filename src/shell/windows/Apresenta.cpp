// Sarvinel — the splash window.
#include "shell/windows/Apresenta.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include "common/Globais.h"
#include "scripture/FrmBib.h"
#include "shell/Inicio.h"

// Draws the splash window and runs the loading of the texts behind it. The constructor paints the
// background once into a pixmap, places the labels over it and, if the screen density calls for
// it, publishes the scale factors in Globais for other windows to use. The first showEvent queues
// carregaTextos, which has FrmBib load the texts and then accepts the dialog after this many
// milliseconds. The window therefore stays up for the loading time plus this wait.
int Apresenta::EsperaMs = 1500;

namespace {
// Twips to pixels at 96 dpi: 1440 / 96 = 15 twips a pixel, so the picture is 10515 / 15 = 701 wide
// and 3615 / 15 = 241 high.
constexpr int kLargura = 10515 / 15;
constexpr int kAltura = 3615 / 15;

// Makes a centred label that the parent owns. Its transparent background lets the painted picture
// show through.
QLabel *rotulo(QWidget *parent, const char *name, double pointSize, bool bold, QRect geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("color: #f4ead5; background: transparent;"));
    return label;
}
} // namespace

// Paints from back to front, so the order of the steps matters: the gradient covers the whole
// pixmap, whose pixels start undefined, then come the pages, the glow over them and the titles
// last.
QPixmap Apresenta::Fundo()
{
    QPixmap pix(kLargura, kAltura);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kAltura);
    sky.setColorAt(0, QColor(26, 45, 84));
    sky.setColorAt(1, QColor(74, 38, 30));
    p.fillRect(pix.rect(), sky);

    // An open book, its two pages curving from the spine.
    const QPointF spine(150, 180);
    // The sign mirrors each x offset around the spine at x = 150. The pages reach from 150 - 120 =
    // 30 to 150 + 120 = 270, clear of the titles and labels, which start at 290.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(spine);
        page.cubicTo(spine + QPointF(side * 40, -20), spine + QPointF(side * 90, -10), spine + QPointF(side * 120, -5));
        page.lineTo(spine + QPointF(side * 120, -105));
        page.cubicTo(spine + QPointF(side * 90, -110), spine + QPointF(side * 40, -120), spine + QPointF(0, -100));
        page.closeSubpath();
        p.fillPath(page, QColor(244, 234, 213));
        p.setPen(QPen(QColor(160, 120, 70), 1.5));
        p.drawPath(page);
        p.setPen(QPen(QColor(170, 150, 120), 1));
        for (int line = 0; line < 6; ++line) {
            // Offsets run from -85 to -85 + 5 * 13 = -20, which puts the six lines between y = 95
            // and y = 160, inside the page; each drops 3 pixels towards the outer edge.
            const double y = -85 + line * 13;
            p.drawLine(spine + QPointF(side * 18, y), spine + QPointF(side * 105, y + 3));
        }
    }
    // Light rising from the pages.
    QRadialGradient glow(spine + QPointF(0, -110), 140);
    glow.setColorAt(0, QColor(255, 230, 160, 120));
    // The same colour at zero alpha, so the glow fades out without a visible rim.
    glow.setColorAt(1, QColor(255, 230, 160, 0));
    p.fillRect(pix.rect(), glow);

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(244, 234, 213));
    p.drawText(QRect(290, 30, 400, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Sarvinel"));
    QFont subtitle(QStringLiteral("DejaVu Serif"));
    subtitle.setPixelSize(17);
    subtitle.setItalic(true);
    p.setFont(subtitle);
    p.drawText(QRect(294, 104, 400, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Leitura e estudo da Bíblia"));
    return pix;
}

Apresenta::Apresenta(QWidget *parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Apresenta"));
    setModal(true);
    m_fundo = Fundo();
    setFixedSize(kLargura, kAltura);

    Label5 = rotulo(this, "Label5", 9.75, true, QRect(290, 142, 400, 20));
    Label7 = rotulo(this, "Label7", 9, false, QRect(290, 166, 400, 36));
    Label7->setWordWrap(true);
    Label2 = rotulo(this, "Label2", 9, false, QRect(290, 208, 400, 20));
    Label2->setText(QStringLiteral("Um programa livre para ler e estudar a Bíblia em português."));

    const QStringList versao = Globais::VersaoPrograma.split(u'.');
    Label5->setText(QStringLiteral("Versão ") + versao.mid(0, 3).join(u'.'));

    // The density test compares the picture with the window as the system would size it.
    const QScreen *tela = screen();
    const double dpi = tela ? tela->logicalDotsPerInch() : 96.0;
    // At 120 dpi this gives 876 x 301 against a picture of 701 x 241. At 96 dpi, also assumed when
    // there is no screen, both sizes are equal.
    const QSize interna(qRound(10515 * dpi / 1440), qRound(3615 * dpi / 1440));
    const Inicio::Escala escala = Inicio::CalculaEscala(dpi, m_fundo.size(), interna);
    // The globals are written only when the adjustment is active; otherwise they keep the values
    // they had.
    if (escala.ativa) {
        Globais::EscalaAtiva = true;
        Globais::EscalaX = escala.x;
        Globais::EscalaY = escala.y;
        Label5->resize(qRound(Label5->width() * 1.5), Label5->height());
    }

    Label7->setText(Inicio::DescricaoDaVersao());

    if (tela)
        move(tela->availableGeometry().center() - rect().center());
}

void Apresenta::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_fundo);
}

// A window can be shown more than once, so m_ativado makes sure the loading is queued only the
// first time.
void Apresenta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_ativado)
        return;
    m_ativado = true;
    // Queued, so the window is on screen and painted before the long load begins.
    QTimer::singleShot(0, this, &Apresenta::carregaTextos);
}

void Apresenta::carregaTextos()
{
    // Paints at once and handles pending events, because nothing is redrawn while Carrega keeps
    // the thread busy.
    repaint();
    QCoreApplication::processEvents();
    setWindowTitle(QStringLiteral("Sarvinel"));
    FrmBib::instance().Carrega();
    QTimer::singleShot(EsperaMs, this, &QDialog::accept);
}
