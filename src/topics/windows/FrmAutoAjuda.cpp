// Sarvinel — Bible readings for difficult moments.
#include "topics/windows/FrmAutoAjuda.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "common/Aleatorio.h"
#include "shell/windows/Ampliacao.h"
#include "shell/windows/Figuras.h"
#include "topics/windows/Faixas.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/ConsultaSobMouse.h"
#include "topics/AutoAjuda.h"
#include "topics/Leitura.h"

namespace {

// Shows a reading for a chosen situation: a combo in the top strip, the passages' list at the left
// and a locked pane for the text. Choosing a situation refills the list and selects its first row,
// and the row change composes the reading and shows it. The constructor connects these signals
// before it fills the combo, so the random opening choice takes the same path as a user's click.
// No layout is used: resizeEvent places every piece, working from this strip height (86 pixels)
// and the side width below.
constexpr int kFaixa = Faixas::Tw(1290);
// (3150 + 7) / 15 = 210 pixels, both the side panel's width and the pane's left edge.
constexpr int kLado = Faixas::Tw(3150);
// Left in twips, unlike the two above, because Compoe takes its margin in twips.
constexpr int kMargem = 300;
} // namespace

FrmAutoAjuda::FrmAutoAjuda(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAutoAjuda"));
    setWindowTitle(AutoAjuda::Legenda());

    ToolBar = Faixas::Faixa(this, "ToolBar", QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4a3a, stop:1 #5f8f6a)"));
    Label1 = new QLabel(AutoAjuda::Legenda(), ToolBar);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Figuras::Fonte(QStringLiteral("Arial"), 14.25, true));
    Combo1 = new QComboBox(ToolBar);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(Figuras::Fonte(QStringLiteral("Verdana"), 9.75, true));
    // Fills in both buttons, Image4 to open the text in the editor and Image3 to print it, so it
    // must run before their clicks are connected.
    Picture1 = Faixas::Icones(ToolBar, "Picture1", 4, &Image4, &Image3);

    PicLado = Faixas::Faixa(this, "PicLado", QStringLiteral("#dfe9e0"));
    PicList = new QWidget(PicLado);
    PicList->setObjectName(QStringLiteral("PicList"));
    List1 = new QListWidget(PicList);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(Figuras::Fonte(QStringLiteral("Arial"), 11.25, false));
    Image2 = Faixas::Faixa(PicLado, "Image2", QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #9fbfa5, stop:1 #2f5a44)"));

    Rich1 = new RichTextPane(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->SetLocked(true);
    // Passes the window's object name, which therefore has to be set before this call.
    Ampliacao::Liga(Rich1, objectName());
    Consulta = new ConsultaSobMouse(Rich1, ConsultaSobMouse::Tipo::Palavras, this);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &FrmAutoAjuda::situacaoEscolhida);
    // Clearing the list reports row -1, which must not reach the pane. Rows count from 0 and
    // passages from 1.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            MostraPassagem(row + 1);
    });
    connect(Image3, &QToolButton::clicked, this, [this] { ImprimirTexto(this, Rich1); });
    connect(Image4, &QToolButton::clicked, this, [this] { AbrirNoEditor(this, Rich1); });

    // The width is converted from twips to 760 pixels; the height is already in pixels.
    resize(Faixas::Tw(11400), 560);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Combo1->addItems(AutoAjuda::Nomes());
    // Fits the combo to its longest situation now that it has its items; resizeEvent only moves it
    // and never sets its size.
    Combo1->adjustSize();
    // A random situation and a random passage of it, each drawn anew; from no situation, so
    // that the drawn one always fills the list, the first included.
    Aleatorio::Semeia();
    Combo1->setCurrentIndex(-1);
    // With 20 situations a draw of 0.5 gives 0.5 × 19 = 9.5, which rounds to the even 10. The
    // change fills List1 at once, so the next line can draw from its count.
    Combo1->setCurrentIndex(AutoAjuda::Sorteio(Aleatorio::Proximo(), Combo1->count()));
    List1->setCurrentRow(AutoAjuda::Sorteio(Aleatorio::Proximo(), List1->count()));
}

// An index of -1 has no passages and just empties the list. Clearing also drops the current row,
// so selecting row 0 afterwards counts as a change and refreshes the pane even if row 0 was
// selected before.
void FrmAutoAjuda::situacaoEscolhida(int index)
{
    List1->clear();
    List1->addItems(AutoAjuda::Rotulos(index));
    // The pane follows the new situation: its first reading, never the last one's.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

// Takes n from 1 and the situation from the combo, which already holds the new index when its
// signal arrives. The empty list of runs leaves the whole reading in the base format.
void FrmAutoAjuda::MostraPassagem(int n)
{
    Rich1->Mostra(Leitura::Compoe(AutoAjuda::TextoDaLeitura(Combo1->currentIndex(), n), {}, kMargem));
}

QSize FrmAutoAjuda::minimumSizeHint() const
{
    // The situations and their icons across the strip; the readings' list beside a legible pane.
    const int across = Faixas::Tw(240) + Combo1->sizeHint().width() + Faixas::Tw(180) + Picture1->width() + Faixas::Tw(300);
    // The width is the larger of what the strip and the lower part need; the strip's sum uses the
    // same gaps as resizeEvent, so at this width the icons still fit beside the combo.
    return QSize(qMax(across, kLado + RichTextPane::MinimoUtil.width()), kFaixa + RichTextPane::MinimoUtil.height());
}

void FrmAutoAjuda::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int w = width();
    const int h = height();
    ToolBar->setGeometry(0, 0, w, kFaixa);
    Label1->setGeometry(Faixas::Tw(240), Faixas::Tw(120), qMax(0, w - Faixas::Tw(240)), Faixas::Tw(450));
    Combo1->move(Faixas::Tw(240), Faixas::Tw(660));
    // The icons keep 300 twips from the right edge, but never come within 180 of the list.
    const int right = Combo1->geometry().right() + 1;
    // With a combo ending at 400 and icons 100 wide, a 760 pixel window puts them at 640, while a
    // 500 pixel one would give 380 and the combo pushes them to 412.
    Picture1->move(qMax(w - Faixas::Tw(300) - Picture1->width(), right + Faixas::Tw(180)),
                   Combo1->y() + (Combo1->height() - Picture1->height()) / 2);

    PicLado->setGeometry(0, kFaixa, kLado, qMax(0, h - kFaixa));
    const int listHeight = qMax(0, PicLado->height() - Faixas::Tw(180));
    const int strip = Faixas::Tw(120);
    // In a window 560 high the panel is 474, listHeight 462 and this frame 460, so the list
    // starting at -1 sticks out by one pixel above and below. The minus signs stand outside Tw
    // because its rounding would turn -15 twips into 0.
    PicList->setGeometry(Faixas::Tw(60), Faixas::Tw(120), kLado - Faixas::Tw(60) - strip - Faixas::Tw(60), qMax(0, listHeight - Faixas::Tw(30)));
    // The list overlaps its frame by a pixel all round, hiding the frame's border.
    List1->setGeometry(-Faixas::Tw(15), -Faixas::Tw(15), PicList->width() + Faixas::Tw(30), listHeight);
    Image2->setGeometry(kLado - strip, 0, strip, PicLado->height());

    // The pane takes what the strip and side panel leave, 550 by 474 in a 760 by 560 window; qMax
    // keeps the size from going negative in a smaller one.
    Rich1->setGeometry(kLado, kFaixa, qMax(0, w - kLado), qMax(0, h - kFaixa));
}

// Escape closes the window through Principal and goes no further; other keys keep the default
// handling.
void FrmAutoAjuda::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
