// Sarvinel — the chronological chart window.
#include "study/windows/FrmCrono.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "common/PastaPrograma.h"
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

    PicMain = new QWidget(this);
    PicMain->setObjectName(QStringLiteral("PicMain"));
    PicMain->setAttribute(Qt::WA_StyledBackground);
    PicMain->setStyleSheet(QStringLiteral("#PicMain { background-color: #000000; }"));
    Picture1 = new FiguraDaCronologia(PicMain);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(1);

    // The chart: read, laid out and drawn once per window; a missing file leaves the bare chart.
    const Cronologia::Dados dados = Cronologia::CarregaArquivo(
        dataFile.isEmpty() ? PastaPrograma::Arquivo(QStringLiteral("\\cronologia.txt")) : dataFile);
    // Kept in the window because Grafico() hands it out; the drawing and the hot spots below both
    // use this one layout, so they coincide.
    m_grafico = Cronologia::Dispoe(dados);
    Picture1->Define(QPixmap::fromImage(Cronologia::Desenha(dados, m_grafico)));
    // Counts only marks with a word, so the spot named "Image1_3" is also Image1[3].
    int index = 0;
    for (const Cronologia::Marca &m : m_grafico.marcas) {
        if (m.palavra.isEmpty())
            continue;
        // A child of the picture, so its place is in chart coordinates and it scrolls along with
        // the chart.
        auto *spot = new PontoDaCronologia(m.palavra, Picture1);
        spot->setObjectName(QStringLiteral("Image1_%1").arg(index++));
        spot->setGeometry(m.rotulo);
        connect(spot, &PontoDaCronologia::Clicado, this, [this](const QString &word) {
            if (AbreDicionario)
                AbreDicionario(this, word);
        });
        Image1.append(spot);
    }

    connect(VScroll1, &QScrollBar::valueChanged, this, &FrmCrono::rola);
    resize(Cronologia::Largura + VScroll1->sizeHint().width(), 560);
    // A window not yet shown gets its resize event later, so the first layout is asked for here.
    disposicao();
    VScroll1->setValue(0);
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
}

void FrmCrono::disposicao()
{
    const int bar = VScroll1->sizeHint().width();
    VScroll1->setGeometry(width() - bar, 0, bar, height());
    PicMain->setGeometry(0, 0, qMax(0, width() - bar), height());
    Picture1->move((PicMain->width() - Picture1->width()) / 2, Picture1->y());
    // The hidden height in scroll units, never negative. A chart of 3000 in a viewport of 560
    // hides 2440 pixels, which is 1830 units, and a page is a fifth of that, 366.
    const int max = qMax(0, qRound((Picture1->height() - PicMain->height()) * TwipsPorPixel / TwipsPorUnidade));
    VScroll1->setMaximum(max);
    VScroll1->setPageStep(qRound(max / 5.0));
    // The bar signals only when its value changes, so the chart is placed here in any case.
    rola(VScroll1->value());
}

void FrmCrono::rola(int value)
{
    Picture1->move(Picture1->x(), -qRound(value * TwipsPorUnidade / TwipsPorPixel));
}
