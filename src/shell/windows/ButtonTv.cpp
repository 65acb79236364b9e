// Sarvinel — a picture button with a caption.
#include "shell/windows/ButtonTv.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "shell/windows/Clicavel.h"

// Draws a push button from two stacked labels, a painted background picture and a caption over it,
// and reports use through one signal. The labels let mouse events through, so presses land on the
// widget itself; mostra records the current face and repaints the picture, and resizing paints
// that same face again at the new size. A left release inside the button and the keyboard action
// registered with Clicavel both end in Click.
ButtonTv::ButtonTv(QWidget *parent) : QWidget(parent), Image1(new QLabel(this)), Label1(new QLabel(this))
{
    setObjectName(QStringLiteral("ButtonTv"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Image1->setScaledContents(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    Label1->setFont(font);
    Label1->setText(QStringLiteral("Botao1"));
    setCursor(Qt::PointingHandCursor);
    resize(120, 28);
    mostra(Face::Up);
    Clicavel::Torna(this, Label1->text(), [this] { Q_EMIT Click(); }, false);
}

QString ButtonTv::Caption() const
{
    return Label1->text();
}

void ButtonTv::SetCaption(const QString &caption)
{
    Label1->setText(caption);
    // The name given to screen readers follows the caption; with the label alone changed they
    // would still announce the old text.
    Clicavel::DefineNome(this, caption);
}

void ButtonTv::SetEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    mostra(on ? Face::Up : Face::Disabled);
    setEnabled(on);
    Label1->setEnabled(on);
}

void ButtonTv::resizeEvent(QResizeEvent *)
{
    Image1->setGeometry(rect());
    const int labelHeight = Label1->sizeHint().height();
    Label1->setGeometry(0, (height() - labelHeight) / 2, width(), labelHeight);
    mostra(m_face);
}

void ButtonTv::mousePressEvent(QMouseEvent *e)
{
    if (m_enabled && e->button() == Qt::LeftButton)
        mostra(Face::Down);
}

void ButtonTv::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_enabled || e->button() != Qt::LeftButton)
        return;
    mostra(Face::Up);
    // The widget that took the press also gets the release, even outside its edges. Dragging off
    // before letting go therefore raises the face again but emits no Click.
    if (rect().contains(e->position().toPoint()))
        Q_EMIT Click();
}

void ButtonTv::mostra(Face face)
{
    m_face = face;
    // At least 8 by 8 pixels are painted, since a pixmap of zero size cannot be painted on; the
    // label scales the picture to its own size.
    Image1->setPixmap(desenha(face, size().expandedTo(QSize(8, 8))));
}

QPixmap ButtonTv::desenha(Face face, const QSize &size)
{
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    switch (face) {
    case Face::Up:
        g.setColorAt(0, QColor(252, 252, 252));
        g.setColorAt(1, QColor(212, 218, 228));
        break;
    case Face::Down:
        g.setColorAt(0, QColor(190, 200, 216));
        g.setColorAt(1, QColor(226, 230, 238));
        break;
    case Face::Disabled:
        g.setColorAt(0, QColor(236, 236, 236));
        g.setColorAt(1, QColor(236, 236, 236));
        break;
    }
    p.setBrush(g);
    p.setPen(QPen(face == Face::Disabled ? QColor(190, 190, 190) : QColor(112, 124, 146), 1));
    // The half-pixel inset puts the one-pixel pen on whole pixels: at 120 wide the outline runs
    // from 0.5 to 119.5 and is not cut at the edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    return pix;
}
