// Sarvinel — the table of money, weights and measures.
#include "study/windows/FrmMedidas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/Medidas.h"
#include "study/windows/ConsultaSobMouse.h"

// Builds a window with a read-only table of money, weights and measures under a strip of three
// picture buttons. The constructor fills the pane once from Medidas::Documento, and the print,
// copy and editor buttons all act on that same pane. A ConsultaSobMouse attached to the pane
// handles the references in it. When first shown inside an MDI area the window centres itself
// horizontally, and Escape closes it.
FrmMedidas::FrmMedidas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmMedidas"));
    setWindowTitle(QStringLiteral("Pesos e Medidas"));
    auto *toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("ToolBar"));
    auto *strip = new QHBoxLayout(toolbar);
    strip->setContentsMargins(4, 2, 4, 2);
    strip->setSpacing(2);
    // The index is the button's slot in Image1 and the row order is its place on the strip, so the
    // editor button, slot 4, comes first. Slots 0 and 1 have no row and stay null.
    const struct {
        int index;
        const char16_t *tip;
        const char *theme;
        const char16_t *glyph;
    } buttons[] = {{4, u"Exportar para o Word", "document-export", u"W"},
                   {2, u"Imprimir", "document-print", u"I"},
                   {3, u"Copiar para memória", "edit-copy", u"C"}};
    for (const auto &b : buttons) {
        auto *button = Figuras::BotaoDaJanela(toolbar, b.index, QString::fromUtf16(b.tip), QLatin1String(b.theme),
                                              QString::fromUtf16(b.glyph));
        strip->addWidget(button);
        // The connections below look the buttons up by these slots, so this loop must run before
        // them.
        Image1[b.index] = button;
    }
    strip->addStretch();

    RichTextBox1 = new RichTextPane(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->SetLocked(true);
    RichTextBox1->Mostra(Medidas::Documento());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(RichTextBox1, 1);
    // The window is as wide as the table was designed (7680 twips).
    resize(7680 / 15, 560);

    // Takes the pane as its target, so the pane has to exist by now.
    Consulta = new ConsultaSobMouse(RichTextBox1, ConsultaSobMouse::Tipo::Referencias, this);
    connect(Image1[2], &QToolButton::clicked, this, [this] { ImprimirTexto(this, RichTextBox1); });
    connect(Image1[3], &QToolButton::clicked, this, [this] { CopiarParaMemoria(this, RichTextBox1); });
    connect(Image1[4], &QToolButton::clicked, this, [this] { AbrirNoEditor(this, RichTextBox1); });
}

void FrmMedidas::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Once: centred across the frame, as wide as the table.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // The flag is set only after the window is found inside an MDI area, so a show before that
    // does not use up the one centring. Later shows leave the window where the user put it.
    if (m_centrada || !sub || !sub->mdiArea())
        return;
    m_centrada = true;
    // An area 1000 wide and a window 520 wide give x = 240; a window wider than the area starts at
    // 0. The vertical position is kept.
    sub->move(qMax(0, (sub->mdiArea()->viewport()->width() - sub->width()) / 2), sub->y());
}

void FrmMedidas::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
