// Sarvinel — the chronological chart window.
#include "study/windows/FrmCrono.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "common/PastaPrograma.h"
#include "shell/windows/Clicavel.h"
#include "shell/windows/Figuras.h"
#include "study/windows/ConsultaSobMouse.h"

namespace {
// One scroll unit is 20 twips of chart; a pixel is 15 twips.
constexpr double TwipsPorUnidade = 20;
// A unit is therefore 20 / 15 of a pixel: 3 units scroll the chart by 4 pixels.
constexpr double TwipsPorPixel = 15;
} // namespace

// One function shared by all chart windows. It may be emptied: the click handler tests it before
// the call.
std::function<void(QWidget *, const QString &)> FrmCrono::AbreDicionario = Consulta::AbreDicionario;

PontoDaCronologia::PontoDaCronologia(const QString &word, QWidget *parent) : QWidget(parent), m_palavra(word)
{
    setCursor(Figuras::PonteiroMao());
}

// A click counts on release and only inside the area, so moving off the name before letting go
// cancels it.
void PontoDaCronologia::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT Clicado(m_palavra);
}

// The control takes the picture's size, so paintEvent can use one rectangle for both source and
// target.
void FiguraDaCronologia::Define(const QPixmap &picture)
{
    m_figura = picture;
    resize(picture.size());
    update();
}

void FiguraDaCronologia::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.drawPixmap(e->rect(), m_figura, e->rect());
}

FrmCrono::FrmCrono(QWidget *parent, const QString &dataFile) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCrono"));
    setWindowTitle(QStringLiteral("Cronologia Bíblica"));
    // The keys scroll the chart: the window itself takes the focus, from a click anywhere on it.
    setFocusPolicy(Qt::StrongFocus);

    PicMain = new QWidget(this);
    PicMain->setObjectName(QStringLiteral("PicMain"));
    PicMain->setAttribute(Qt::WA_StyledBackground);
    PicMain->setStyleSheet(QStringLiteral("#PicMain { background-color: #000000; }"));
    Picture1 = new FiguraDaCronologia(PicMain);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Gráfico da cronologia bíblica"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(1);
    VScroll1->setFocusPolicy(Qt::NoFocus);
    Timer_Resize = new QTimer(this);
    Timer_Resize->setObjectName(QStringLiteral("Timer_Resize"));
    Timer_Resize->setSingleShot(true);
    Timer_Resize->setInterval(200);
    connect(Timer_Resize, &QTimer::timeout, this, &FrmCrono::ajustaLargura);
    // The wheel over the chart and its names scrolls the chart.
    PicMain->installEventFilter(this);
    Picture1->installEventFilter(this);

    // The chart: read once per window and drawn at the width the window gives it; a missing file
    // leaves the bare chart.
    m_dados = Cronologia::CarregaArquivo(
        dataFile.isEmpty() ? PastaPrograma::Arquivo(QStringLiteral("\\cronologia.txt")) : dataFile);
    desenha(Cronologia::Largura);
    // A missing file or a line left out is said above the chart, never left as a blank or a gap.
    Aviso = new QLabel(m_dados.problema, this);
    Aviso->setObjectName(QStringLiteral("Aviso"));
    Aviso->setWordWrap(true);
    Aviso->setContentsMargins(8, 4, 8, 4);
    Aviso->setStyleSheet(QStringLiteral("#Aviso { background-color: rgb(255, 240, 200); color: rgb(128, 0, 0); }"));
    Aviso->setVisible(!m_dados.problema.isEmpty());

    connect(VScroll1, &QScrollBar::valueChanged, this, &FrmCrono::rola);
    resize(Cronologia::Largura + VScroll1->sizeHint().width(), 560);
    disposicao();
    VScroll1->setValue(0);
}

void FrmCrono::desenha(int width)
{
    m_grafico = Cronologia::Dispoe(m_dados, Cronologia::FonteDosRotulos(), width);
    Picture1->Define(QPixmap::fromImage(Cronologia::Desenha(m_dados, m_grafico)));
    qDeleteAll(Image1);
    Image1.clear();
    int index = 0;
    for (const Cronologia::Marca &m : m_grafico.marcas) {
        if (m.palavra.isEmpty())
            continue;
        auto *spot = new PontoDaCronologia(m.palavra, Picture1);
        spot->setObjectName(QStringLiteral("Image1_%1").arg(index++));
        spot->setGeometry(m.rotulo);
        spot->show();
        spot->installEventFilter(this);
        connect(spot, &PontoDaCronologia::Clicado, this, [this](const QString &word) {
            if (AbreDicionario)
                AbreDicionario(this, word);
        });
        // Tab goes from name to name, Space or Enter opens the dictionary.
        Clicavel::Torna(spot, m.texto, [spot] { Q_EMIT spot->Clicado(spot->Palavra()); });
        spot->setToolTip(m.palavra);
        spot->setAccessibleDescription(QStringLiteral("Abre o dicionário em %1").arg(m.palavra));
        Image1.append(spot);
    }
}

void FrmCrono::ajustaLargura()
{
    const int width = qMax(Cronologia::Largura, PicMain->width());
    if (width == m_grafico.largura)
        return;
    // The same place of history stays at the top of the view.
    const double top = Picture1->height() > 0 ? double(-Picture1->y()) / Picture1->height() : 0;
    desenha(width);
    disposicao();
    VScroll1->setValue(qRound(top * Picture1->height() * TwipsPorPixel / TwipsPorUnidade));
    rola(VScroll1->value());
}

void FrmCrono::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_carregada)
        return;
    m_carregada = true;
    // In a wide frame the window opens at 1.3 times the chart's width, centred.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    const int frameWidth = sub->mdiArea()->viewport()->width();
    // For a chart 600 wide, a frame of more than 900 opens the window at 780; otherwise the
    // constructor's size stays.
    if (1.5 * Cronologia::Largura < frameWidth) {
        sub->resize(int(1.3 * Cronologia::Largura + 0.5), sub->height());
        sub->move((frameWidth - sub->width()) / 2, sub->y());
    }
}

void FrmCrono::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    disposicao();
    if (qMax(Cronologia::Largura, PicMain->width()) != m_grafico.largura)
        Timer_Resize->start();
}

QSize FrmCrono::minimumSizeHint() const
{
    // Half the chart's width and a few of its rows.
    return QSize(Cronologia::Largura / 2 + VScroll1->sizeHint().width(), 200);
}

int FrmCrono::unidadesPorLinha() const
{
    return qMax(1, qRound(QFontMetrics(Cronologia::FonteDosRotulos()).height() * TwipsPorPixel / TwipsPorUnidade));
}

void FrmCrono::wheelEvent(QWheelEvent *e)
{
    // Over the chart the wheel scrolls it by lines of labels, as in any document.
    int units = 0;
    if (!e->pixelDelta().isNull())
        units = -qRound(e->pixelDelta().y() * TwipsPorPixel / TwipsPorUnidade);
    else
        units = -e->angleDelta().y() * QApplication::wheelScrollLines() * unidadesPorLinha() / 120;
    if (units == 0) {
        e->ignore();
        return;
    }
    VScroll1->setValue(VScroll1->value() + units);
    e->accept();
}

bool FrmCrono::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(e));
        return e->isAccepted();
    }
    // A name reached with Tab comes into view.
    if (e->type() == QEvent::FocusIn) {
        if (auto *spot = qobject_cast<PontoDaCronologia *>(watched)) {
            const int top = spot->y() + Picture1->y(), bottom = top + spot->height();
            if (top < 0 || bottom > PicMain->height())
                VScroll1->setValue(qRound(qMax(0, spot->y() - PicMain->height() / 3) * TwipsPorPixel / TwipsPorUnidade));
        }
    }
    return QWidget::eventFilter(watched, e);
}

void FrmCrono::keyPressEvent(QKeyEvent *e)
{
    int value = VScroll1->value();
    switch (e->key()) {
    case Qt::Key_Up: value -= unidadesPorLinha(); break;
    case Qt::Key_Down: value += unidadesPorLinha(); break;
    case Qt::Key_PageUp: value -= VScroll1->pageStep(); break;
    case Qt::Key_PageDown:
    case Qt::Key_Space: value += VScroll1->pageStep(); break;
    case Qt::Key_Home: value = 0; break;
    case Qt::Key_End: value = VScroll1->maximum(); break;
    default: QWidget::keyPressEvent(e); return;
    }
    VScroll1->setValue(value);
}

void FrmCrono::disposicao()
{
    const int bar = VScroll1->sizeHint().width();
    const int notice = Aviso->isHidden() ? 0 : Aviso->heightForWidth(width());
    Aviso->setGeometry(0, 0, width(), notice);
    VScroll1->setGeometry(width() - bar, notice, bar, qMax(0, height() - notice));
    PicMain->setGeometry(0, notice, qMax(0, width() - bar), qMax(0, height() - notice));
    Picture1->move((PicMain->width() - Picture1->width()) / 2, Picture1->y());
    const int max = qMax(0, qRound((Picture1->height() - PicMain->height()) * TwipsPorPixel / TwipsPorUnidade));
    VScroll1->setMaximum(max);
    // A click in the trough turns a page of the view, less a line that stays in sight.
    const int page = qRound(PicMain->height() * TwipsPorPixel / TwipsPorUnidade) - unidadesPorLinha();
    VScroll1->setPageStep(qMax(1, page));
    rola(VScroll1->value());
}

void FrmCrono::rola(int value)
{
    Picture1->move(Picture1->x(), -qRound(value * TwipsPorUnidade / TwipsPorPixel));
}
