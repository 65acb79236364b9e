// Sarvinel — the plan window's calendar strip.
#include "plans/windows/FaixaDeDias.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

// Draws a row of equal cells, one for each plan day handed to Mostra, and reports clicks on them.
// Celula holds the geometry that painting, clicks and tooltips share, with indiceEm as its inverse
// for a pointer position. The widget works out no day states itself: the window passes them in and
// answers DiaEscolhido with a new Mostra.
FaixaDeDias::FaixaDeDias(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaixaDeDias"));
    setAccessibleName(QStringLiteral("Calendário do plano"));
    setToolTip(QStringLiteral("Os dias do plano: verde, lido; vermelho, perdido; azul, lido adiantado"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QColor FaixaDeDias::Cor(Planos::Situacao s)
{
    // Dark enough for white figures on every skin (contrast above 4.5).
    switch (s) {
    case Planos::Situacao::Lido:
        return QColor(0x2E, 0x7D, 0x32);
    case Planos::Situacao::Perdido:
        return QColor(0xC6, 0x28, 0x28);
    case Planos::Situacao::Adiantado:
        return QColor(0x15, 0x65, 0xC0);
    case Planos::Situacao::Pendente:
        break;
    }
    // Pending days get a light grey, for which paintEvent switches to black figures.
    return QColor(0xE0, 0xE0, 0xE0);
}

QString FaixaDeDias::Nome(Planos::Situacao s)
{
    switch (s) {
    case Planos::Situacao::Lido:
        return QStringLiteral("lido");
    case Planos::Situacao::Perdido:
        return QStringLiteral("perdido");
    case Planos::Situacao::Adiantado:
        return QStringLiteral("lido adiantado");
    case Planos::Situacao::Pendente:
        break;
    }
    return QStringLiteral("a ler");
}

// hoje and escolhido are day numbers of the plan, not indexes into days, and may lie outside the
// strip.
void FaixaDeDias::Mostra(const QVector<Dia> &days, int hoje, int escolhido)
{
    m_dias = days;
    m_hoje = hoje;
    m_escolhido = escolhido;
    update();
}

QRect FaixaDeDias::Celula(int index) const
{
    // At least one, so an empty strip does not divide by zero.
    const int n = qMax(1, int(m_dias.size()));
    // Whole pixels: 600 wide with 28 days gives cells of 21, and the last 12 pixels belong to no
    // day. The margin taken off below leaves a gap of two pixels between neighbours, where
    // indiceEm finds nothing.
    const int w = qMax(1, width() / n);
    return QRect(index * w, 0, w, height()).adjusted(1, 1, -1, -1);
}

int FaixaDeDias::indiceEm(const QPoint &p) const
{
    for (int i = 0; i < m_dias.size(); ++i) {
        if (Celula(i).contains(p))
            return i;
    }
    return -1;
}

void FaixaDeDias::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont f = font();
    for (int i = 0; i < m_dias.size(); ++i) {
        const Dia &d = m_dias[i];
        const QRect r = Celula(i);
        const QColor back = Cor(d.situacao);
        p.fillRect(r, back);
        const QColor text = d.situacao == Planos::Situacao::Pendente ? Qt::black : Qt::white;
        p.setPen(text);
        f.setBold(d.numero == m_hoje);
        p.setFont(f);
        p.drawText(r.adjusted(0, 2, 0, -r.height() / 2), Qt::AlignCenter, QString::number(d.data.day()));
        f.setBold(false);
        QFont small = f;
        // A font sized in pixels reports -1 points, so the lower bound also covers that case.
        small.setPointSizeF(qMax(6.0, f.pointSizeF() * 0.75));
        p.setFont(small);
        p.drawText(r.adjusted(0, r.height() / 2, 0, -2), Qt::AlignCenter, QLocale(QLocale::Portuguese, QLocale::Brazil).toString(d.data, QStringLiteral("MMM")));
        if (d.numero == m_hoje || d.numero == m_escolhido) {
            // Today's thick solid frame wins when the chosen day is today; another chosen day gets
            // a thin dashed one.
            p.setPen(QPen(Qt::black, d.numero == m_hoje ? 3 : 1, d.numero == m_hoje ? Qt::SolidLine : Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -2, -2));
        }
    }
}

void FaixaDeDias::mousePressEvent(QMouseEvent *e)
{
    const int i = indiceEm(e->position().toPoint());
    // Sends the plan's day number, since the strip seldom begins at day 1.
    if (i >= 0)
        Q_EMIT DiaEscolhido(m_dias[i].numero);
}

bool FaixaDeDias::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(e);
        const int i = indiceEm(help->pos());
        // Off the cells the event goes on to QWidget, which shows the general tooltip set in the
        // constructor.
        if (i >= 0) {
            const Dia &d = m_dias[i];
            QToolTip::showText(help->globalPos(),
                               QStringLiteral("Dia %1, %2 (%3): %4").arg(d.numero).arg(d.data.toString(QStringLiteral("dd/MM/yyyy")),
                                                                          Nome(d.situacao), d.leitura),
                               this, Celula(i));
            return true;
        }
    }
    return QWidget::event(e);
}
