// Sarvinel — readings for special days of the year.
#include "topics/windows/FrmComemorativos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/ConsultaSobMouse.h"
#include "topics/Comemorativos.h"
#include "topics/Leitura.h"

namespace {

// Places and sizes were designed in twips; 15 make a pixel at 96 dpi.
constexpr int tw(int twips)
{
    return (twips + 7) / 15;
}

constexpr int kFaixa = tw(1290);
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
    Picture3 = new QWidget(Picture2);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    auto *icons = new QHBoxLayout(Picture3);
    icons->setContentsMargins(0, 0, 0, 0);
    icons->setSpacing(2);
    Image4 = Figuras::BotaoDaJanela(Picture3, 4, QStringLiteral("Abrir texto no Word"),
                                    QStringLiteral("document-export"), QStringLiteral("W"));
    Image4->setObjectName(QStringLiteral("Image4"));
    Image3 = Figuras::BotaoDaJanela(Picture3, 3, QStringLiteral("Imprimir"), QStringLiteral("document-print"),
                                    QStringLiteral("I"));
    Image3->setObjectName(QStringLiteral("Image3"));
    icons->addWidget(Image4);
    icons->addWidget(Image3);
    Picture3->adjustSize();

    Rich1 = new RichTextPane(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->SetLocked(true);
    Consulta = new ConsultaSobMouse(Rich1, ConsultaSobMouse::Tipo::Palavras, this);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &FrmComemorativos::MostraDia);
    connect(Image3, &QToolButton::clicked, this, [this] { ImprimirTexto(this, Rich1); });
    connect(Image4, &QToolButton::clicked, this, [this] { AbrirNoEditor(this, Rich1); });

    resize(LarguraMaxima, 560);
    Combo1->addItems(Comemorativos::Entradas()); // selects day 0, which shows its reading
    Combo1->adjustSize();
}

void FrmComemorativos::MostraDia(int dia)
{
    // Written straight into the pane: no run of it is formatted.
    Rich1->Mostra(Leitura::Compoe(Comemorativos::TextoDaLeitura(dia), {}, kMargem));
}

void FrmComemorativos::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int w = width();
    Picture2->setGeometry(0, 0, w, kFaixa);
    Label3->setGeometry(tw(240), tw(90), qMax(0, w - tw(240)), tw(480));
    Combo1->move(tw(240), tw(660));
    // The icons keep 300 twips from the right edge, but never come within 180 of the list.
    const int right = Combo1->geometry().right() + 1;
    Picture3->move(qMax(w - tw(300) - Picture3->width(), right + tw(180)),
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
