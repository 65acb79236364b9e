// Sarvinel — the reader's title strip.
#include "reader/windows/FaixaTitulo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "reader/Pagina.h"
#include "reader/windows/Faixa.h"
#include "shell/windows/Figuras.h"

// Lays the arrows and the title out between two equal stretches and passes clicks on as signals,
// so the strip itself never changes the page. The text stays empty until MostraTitulo is called.
FaixaTitulo::FaixaTitulo(QWidget *parent) : QFrame(parent)
{
    PintaFaixa(this, "Picture1", QStringLiteral("#637175"));
    setFixedHeight(38);
    auto *titulo = new QHBoxLayout(this);
    titulo->setContentsMargins(4, 0, 4, 0);
    titulo->addStretch();
    // Index 0 is the previous arrow and 1 the next; the icon, the tip and the connections below
    // all rely on that order.
    for (int i = 0; i < 2; ++i) {
        ImgCap[i] = new QToolButton(this);
        ImgCap[i]->setObjectName(QStringLiteral("ImgCap_%1").arg(i));
        ImgCap[i]->setAutoRaise(true);
        ImgCap[i]->setIconSize(QSize(24, 24));
        ImgCap[i]->setIcon(Figuras::Icone(QLatin1String(i ? "go-next" : "go-previous"), i ? QStringLiteral("›")
                                                                                           : QStringLiteral("‹")));
        Figuras::Dica(ImgCap[i], i ? QStringLiteral("Próximo capítulo") : QStringLiteral("Capítulo anterior"));
    }
    connect(ImgCap[0], &QToolButton::clicked, this, &FaixaTitulo::Anterior);
    connect(ImgCap[1], &QToolButton::clicked, this, &FaixaTitulo::Seguinte);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setMinimumWidth(330);
    // Needed because PintaFaixa gives the labels on the strip black text; the label's own style
    // wins over it.
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    titulo->addWidget(ImgCap[0]);
    titulo->addWidget(Label2);
    titulo->addWidget(ImgCap[1]);
    titulo->addStretch();
}

void FaixaTitulo::MostraTitulo(const QString &title, const QString &marker)
{
    Label2->setText(title);
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size follows the marker name, not the title shown. The label's style sets only a colour,
    // so this font takes effect.
    font.setPointSize(Pagina::TamanhoDoTitulo(marker));
    font.setBold(true);
    Label2->setFont(font);
}
