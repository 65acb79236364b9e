// Sarvinel — readings for special days of the year.
#include "topics/windows/FrmComemorativos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "shell/windows/Ampliacao.h"
#include "shell/windows/Figuras.h"
#include "topics/windows/Faixas.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/ConsultaSobMouse.h"
#include "topics/Comemorativos.h"
#include "topics/Leitura.h"

namespace {

// Shows the reading for a day picked from a list, in a strip above a locked text pane. A change of
// the list's index runs MostraDia, which composes that day's text and replaces the pane's content;
// the two icons print or open whatever the pane holds at that moment. There is no layout object:
// resizeEvent places the controls by hand, and minimumSizeHint adds up the same distances, so the
// two must change together.
constexpr int kFaixa = Faixas::Tw(1290);
constexpr int kMargem = 100;

} // namespace

FrmComemorativos::FrmComemorativos(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmComemorativos"));
    setWindowTitle(QStringLiteral("Dias Comemorativos"));

    // A strip that keeps its colour under every skin, so its caption stays legible.
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAttribute(Qt::WA_StyledBackground);
    // The #Picture2 selector keeps the gradient off the children and must match the object name
    // set above; the QLabel rule does reach them.
    Picture2->setStyleSheet(QStringLiteral("#Picture2 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                           "stop:0 #5a1f2a, stop:1 #a8645a); } "
                                           "QLabel { color: #ffffff; background: transparent; }"));
    Label3 = new QLabel(QStringLiteral("Leitura para dias especiais:"), Picture2);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(15.75);
    title.setBold(true);
    Label3->setFont(title);
    Combo1 = new QComboBox(Picture2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Picture3 = Faixas::Icones(Picture2, "Picture3", 4, &Image4, &Image3);

    Rich1 = new RichTextPane(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->SetLocked(true);
    Ampliacao::Liga(Rich1, objectName());
    Consulta = new ConsultaSobMouse(Rich1, ConsultaSobMouse::Tipo::Palavras, this);

    // Must stand after Rich1 is built and before the list is filled: the first entry moves the
    // index from -1 to 0, and that signal shows the opening reading.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &FrmComemorativos::MostraDia);
    connect(Image3, &QToolButton::clicked, this, [this] { ImprimirTexto(this, Rich1); });
    connect(Image4, &QToolButton::clicked, this, [this] { AbrirNoEditor(this, Rich1); });

    resize(LarguraMaxima, 560);
    Combo1->addItems(Comemorativos::Entradas()); // selects day 0, which shows its reading
    // resizeEvent moves the list but never sizes it, so its size is fixed here, once its entries
    // are known.
    Combo1->adjustSize();
}

// dia is the list's index as it stands, so the order of Entradas() has to match the numbering of
// TextoDaLeitura().
void FrmComemorativos::MostraDia(int dia)
{
    // Written straight into the pane: no run of it is formatted.
    Rich1->Mostra(Leitura::Compoe(Comemorativos::TextoDaLeitura(dia), {}, kMargem));
}

QSize FrmComemorativos::minimumSizeHint() const
{
    // The day list and its icons across the strip, a legible pane below.
    const int across = Faixas::Tw(240) + Combo1->sizeHint().width() + Faixas::Tw(180) + Picture3->width() + Faixas::Tw(300);
    return QSize(qMax(across, RichTextPane::MinimoUtil.width()), kFaixa + RichTextPane::MinimoUtil.height());
}

void FrmComemorativos::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int w = width();
    Picture2->setGeometry(0, 0, w, kFaixa);
    Label3->setGeometry(Faixas::Tw(240), Faixas::Tw(90), qMax(0, w - Faixas::Tw(240)), Faixas::Tw(480));
    Combo1->move(Faixas::Tw(240), Faixas::Tw(660));
    // The icons keep 300 twips from the right edge, but never come within 180 of the list.
    const int right = Combo1->geometry().right() + 1;
    // At 15 twips a pixel, with icons 60 wide and a list ending at 350: a width of 613 gives
    // max(533, 362) = 533, while 400 gives max(320, 362) = 362, so the icons stop beside the list
    // instead of covering it.
    Picture3->move(qMax(w - Faixas::Tw(300) - Picture3->width(), right + Faixas::Tw(180)),
                   Combo1->y() + (Combo1->height() - Picture3->height()) / 2);
    Rich1->setGeometry(0, kFaixa, w, qMax(0, height() - kFaixa));
}

void FrmComemorativos::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
