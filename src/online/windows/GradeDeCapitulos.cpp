// Sarvinel — the audio window's chapter grid.
#include "online/windows/GradeDeCapitulos.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "shell/windows/Clicavel.h"
#include "shell/windows/Figuras.h"

namespace {

// Lays out a book's chapter numbers as labels in rows of twenty and reports the one clicked. Forma
// rebuilds the labels through rotulo, which makes the grid their event filter, and eventFilter
// turns a label's index into a chapter number. Marca and Ultimo read Label1, so Forma must run
// before them. Forma also adds the grid's own x to the width it returns, so the grid should be
// placed with PoeEm first.
constexpr int LarguraRotulo = 25;
constexpr int AlturaRotulo = 18;
// Room around the numbers for the frame, which stands out of the number's place.
constexpr int Margem = 4;

} // namespace

GradeDeCapitulos::GradeDeCapitulos(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GradeDeCapitulos"));
    Shape1 = new QWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette grey = Shape1->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Shape1->setPalette(grey);
    Shape1->resize(LarguraRotulo + 2, AlturaRotulo + 4);
    Shape1->hide();
}

void GradeDeCapitulos::PoeEm(const QPoint &p)
{
    // Labels start Margem below the grid's top, so the grid moves up by as much: for p at y 50 it
    // stands at 46 and chapter 1 at 50.
    move(p - QPoint(0, Margem));
}

QLabel *GradeDeCapitulos::rotulo(int k)
{
    auto *label = new QLabel(QString::number(k), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(k));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setCursor(Figuras::PonteiroMao());
    label->installEventFilter(this);
    Clicavel::TornaPorClique(label, QStringLiteral("Capítulo %1").arg(k));
    return label;
}

int GradeDeCapitulos::Forma(int n)
{
    // Out-of-range counts are clamped: 0 gives one chapter and 200 gives 150. The first label is
    // kept between calls and the others are deleted and made again.
    n = qBound(1, n, 150);
    while (Label1.size() > 1)
        delete Label1.takeLast();
    if (Label1.isEmpty()) {
        QLabel *first = rotulo(1);
        first->setGeometry(0, Margem, LarguraRotulo, AlturaRotulo);
        Label1.append(first);
    }
    int width = x() + 2 * LarguraRotulo;
    for (int k = 2; k <= n; ++k) {
        const QLabel *previous = Label1.last();
        QLabel *label = rotulo(k);
        // Twenty numbers to a row; the step is one and a half heights either way.
        if ((k - 1) % 20 == 0)
            label->setGeometry(Label1.first()->x(), previous->y() + previous->height() * 3 / 2, LarguraRotulo, AlturaRotulo);
        else
            label->setGeometry(previous->x() + previous->height() * 3 / 2, previous->y(), LarguraRotulo, AlturaRotulo);
        // A child added to a parent that is already visible stays hidden until shown.
        label->show();
        width = qMax(width, x() + label->x() + 2 * label->width());
        Label1.append(label);
    }
    const QRect bottom = Label1.last()->geometry();
    // The returned width counts from the window's edge, so x() is taken off for the grid's own
    // size. QRect::bottom() is the last row inside the rectangle, hence the 1.
    resize(width - x(), bottom.bottom() + 1 + Margem);
    return width;
}

// Expects k from 1 to the number of labels. The frame is 4 taller than a label and starts 2 above
// it, so it stands out equally above and below.
void GradeDeCapitulos::Marca(int k)
{
    const QLabel *label = Label1.at(k - 1);
    Shape1->move(label->x() + 35 / 15 - 1, label->y() - 15 / 15 - 1);
    Shape1->show();
    Shape1->raise();
}

QRect GradeDeCapitulos::Ultimo() const
{
    // Label positions are relative to the grid; adding pos() turns them into the parent's
    // coordinates.
    return Label1.last()->geometry().translated(pos());
}

bool GradeDeCapitulos::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const int k = Label1.indexOf(qobject_cast<QLabel *>(watched));
        if (k >= 0) {
            // Emitting later lets a receiver call Forma, which deletes labels, without destroying
            // the one whose click is still being handled. Index 0 is reported as chapter 1.
            QTimer::singleShot(0, this, [this, k] { Q_EMIT Escolhido(k + 1); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
