// Sarvinel — the Bible topics.
#include "topics/windows/Temas.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/windows/Ampliacao.h"
#include "shell/windows/Clicavel.h"
#include "common/Globais.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/ConsultaSobMouse.h"
#include "topics/Temas.h"

// Steps through collections of topics and shows the chosen topic's reading. The hidden Combo1
// holds the current collection: the arrows and the label call Anterior or Seguinte, these call
// MostraColecao, and the combo box's index signal refills the list, renames the label and shows
// the first topic. Readings reach the pane through MostraTema, which lets pending events run
// halfway and uses m_pedido to give up if another topic was asked for. The constructor fills the
// combo box before connecting it, then selects the first collection.
Temas::Temas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Temas"));
    setWindowTitle(QStringLiteral("Temas"));
    resize(10200 / 15, 560);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("Picture1"));
    top->setFixedHeight(720 / 15);
    auto *bar = new QHBoxLayout(top);
    bar->setContentsMargins(6, 2, 6, 2);
    Image2[0] = Figuras::BotaoDaJanela(top, 0, QStringLiteral("Coleção anterior"), QStringLiteral("go-previous"),
                                       QStringLiteral("<"), 24);
    Image2[1] = Figuras::BotaoDaJanela(top, 1, QStringLiteral("Próxima coleção"), QStringLiteral("go-next"),
                                       QStringLiteral(">"), 24);
    Image2[0]->setObjectName(QStringLiteral("Image2_0"));
    Image2[1]->setObjectName(QStringLiteral("Image2_1"));
    Label2 = new QLabel(QStringLiteral("Temas"), top);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(11.25);
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setMinimumWidth(260);
    Label2->setCursor(Figuras::PonteiroMao());
    Label2->installEventFilter(this);
    Clicavel::TornaPorClique(Label2, QStringLiteral("Próxima coleção de temas"));
    Image3 = Figuras::BotaoDaJanela(top, 3, QStringLiteral("Imprimir"), QStringLiteral("document-print"), QStringLiteral("I"));
    Image4 = Figuras::BotaoDaJanela(top, 4, QStringLiteral("Abrir texto no Word"), QStringLiteral("document-export"),
                                    QStringLiteral("W"));
    Image3->setObjectName(QStringLiteral("Image3"));
    Image4->setObjectName(QStringLiteral("Image4"));
    // Not placed in the bar: it serves as the store of the current index and as the source of the
    // change signal.
    Combo1 = new QComboBox(top);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->hide();
    for (QWidget *control : {static_cast<QWidget *>(Image2[0]), static_cast<QWidget *>(Image2[1]), static_cast<QWidget *>(Label2)})
        Figuras::AjustaADensidade(control);
    bar->addWidget(Image2[0]);
    bar->addWidget(Label2);
    bar->addWidget(Image2[1]);
    bar->addStretch();
    bar->addWidget(Image3);
    bar->addWidget(Image4);

    PicLado = new QWidget(this);
    PicLado->setObjectName(QStringLiteral("PicLado"));
    PicLado->setFixedWidth(4110 / 15);
    auto *side = new QVBoxLayout(PicLado);
    side->setContentsMargins(4, 8, 4, 4);
    List1 = new QListWidget(PicLado);
    List1->setObjectName(QStringLiteral("List1"));
    QFont list(QStringLiteral("Arial"));
    list.setPointSizeF(11.25);
    List1->setFont(list);
    List1->setWordWrap(true);
    side->addWidget(List1);

    Rich1 = new RichTextPane(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->SetLocked(true);
    // Passes the object name set at the top, under which the zoom of this kind of window is kept.
    Ampliacao::Liga(Rich1, objectName());
    Consulta = new ConsultaSobMouse(Rich1, ConsultaSobMouse::Tipo::Palavras, this);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(PicLado);
    body->addWidget(Rich1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addLayout(body, 1);

    // Done before the connection below, because the first item added selects itself and would set
    // off the handler early.
    for (int c = 0; c < Topicos::NumColecoes; ++c)
        Combo1->addItem(Topicos::NomeDaColecao(c));
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        List1->clear();
        List1->addItems(Topicos::Titulos(index));
        Label2->setText(Topicos::NomeDaColecao(index));
        if (List1->count() > 0) {
            // Marking the row shows nothing by itself, as the list is connected through clicks and
            // activation alone; the reading is asked for on the next line.
            List1->setCurrentRow(0);
            MostraTema(List1->item(0)->text());
        }
    });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { MostraTema(item->text()); });
    connect(List1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { MostraTema(item->text()); });
    connect(Image2[0], &QToolButton::clicked, this, &Temas::Anterior);
    connect(Image2[1], &QToolButton::clicked, this, &Temas::Seguinte);
    connect(Image3, &QToolButton::clicked, this, [this] { ImprimirTexto(this, Rich1); });
    connect(Image4, &QToolButton::clicked, this, [this] { AbrirNoEditor(this, Rich1); });

    // Adding the items left the index at 0. From -1, the call below is a real change of index and
    // goes through setCurrentIndex. The handler runs for -1 as well.
    Combo1->setCurrentIndex(-1);
    MostraColecao(0);
}

void Temas::MostraColecao(int index)
{
    // An index out of range leaves the window as it is.
    if (index < 0 || index >= Topicos::NumColecoes)
        return;
    if (Combo1->currentIndex() == index)
        Q_EMIT Combo1->currentIndexChanged(index); // shown again from its first topic
    else
        Combo1->setCurrentIndex(index);
}

void Temas::Anterior()
{
    // Wraps round: with five collections, 2 goes to 1 and 0 goes to 4.
    MostraColecao(Combo1->currentIndex() == 0 ? Topicos::NumColecoes - 1 : Combo1->currentIndex() - 1);
}

void Temas::Seguinte()
{
    MostraColecao(Combo1->currentIndex() == Topicos::NumColecoes - 1 ? 0 : Combo1->currentIndex() + 1);
}

void Temas::MostraTema(const QString &title)
{
    // Each call takes its own number. If a call numbered 1 is waiting in processEvents and another
    // topic is asked for, that one takes 2 and shows its reading; back in the first, 1 differs
    // from 2 and it returns without overwriting the pane.
    const int pedido = ++m_pedido;
    setWindowTitle(title);
    // Empties the pane first, so the former reading does not stay under the new caption while the
    // next one is composed.
    Rich1->Mostra(StyledText());
    // Pending messages run once; a topic chosen meanwhile is the one shown.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (pedido != m_pedido)
        return;
    Rich1->Mostra(Topicos::Leitura(title, Topicos::Arquivo()));
}

void Temas::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Temas::eventFilter(QObject *watched, QEvent *e)
{
    // Acts when the button is released, whichever button it is, and keeps the event from the
    // label.
    if (watched == Label2 && e->type() == QEvent::MouseButtonRelease) {
        Seguinte();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
