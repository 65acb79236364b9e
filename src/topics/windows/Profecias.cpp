// Sarvinel — the prophecies about the Messiah and their fulfilments.
#include "topics/windows/Profecias.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "shell/windows/Ampliacao.h"
#include "shell/windows/Figuras.h"
#include "topics/windows/Faixas.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/ConsultaSobMouse.h"
#include "topics/Leitura.h"
#include "topics/Profecias.h"

namespace {

// Shows a prophecy and its fulfilment in two panes, one above the other, beside a list of
// prophecies. Choosing a row sends its text to Rexibe, which looks up both titles and both
// passages and fills the panes. Exporting and printing go through CompoeTexto, which joins what
// the two panes hold into a third, hidden pane and hands that one on. The controls are placed by
// hand in resizeEvent, and minimumSizeHint relies on the same arithmetic.
constexpr int kBarra = Faixas::Tw(720);
constexpr int kLado = Faixas::Tw(3150);
constexpr int kTitulo = Faixas::Tw(450);
constexpr int kMargem = 300;

} // namespace

Profecias::Profecias(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Profecias"));
    setWindowTitle(QStringLiteral("Profecias e seus cumprimentos"));

    Picture1 = Faixas::Faixa(this, "Picture1", QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3b2a14, stop:1 #8a6a3a)"));
    Label3 = new QLabel(QStringLiteral("Profecias e seus cumprimentos"), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(Figuras::Fonte(QStringLiteral("Arial"), 15.75, true));
    // Fills in Image2 and Image3, so it has to run before their signals are connected below.
    Picture4 = Faixas::Icones(Picture1, "Picture4", 2, &Image2, &Image3);

    PicLado = Faixas::Faixa(this, "PicLado", QStringLiteral("#e8dfcf"));
    PicList = new QWidget(PicLado);
    PicList->setObjectName(QStringLiteral("PicList"));
    List1 = new QListWidget(PicList);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(Figuras::Fonte(QStringLiteral("Arial"), 11.25, false));
    Image1 = Faixas::Faixa(PicLado, "Image1", QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #c9b48a, stop:1 #6b5330)"));

    Picture2 = Faixas::Faixa(this, "Picture2", QStringLiteral("#5a4424"));
    Label1 = new QLabel(Picture2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Figuras::Fonte(QStringLiteral("Arial"), 15.75, true));
    Picture3 = Faixas::Faixa(this, "Picture3", QStringLiteral("#24445a"));
    Label2 = new QLabel(Picture3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(Figuras::Fonte(QStringLiteral("Arial"), 15.75, true));

    Rich1 = new RichTextPane(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich2 = new RichTextPane(this);
    Rich2->setObjectName(QStringLiteral("Rich2"));
    RichTextBox1 = new RichTextPane(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->hide(); // never seen: it only holds what is printed and exported
    for (RichTextPane *pane : {Rich1, Rich2, RichTextBox1})
        pane->SetLocked(true);
    // The hidden pane is left out, so zooming applies to the two panes being read. The window's
    // object name is passed along and must already be set.
    for (RichTextPane *pane : {Rich1, Rich2})
        Ampliacao::Liga(pane, objectName());
    Consulta = new ConsultaSobMouse(Rich1, ConsultaSobMouse::Tipo::Palavras, this);
    Consulta->Acrescenta(Rich2);

    List1->addItems(Profecia::Lista());
    // The row's text, not its number, is the key of the lookup, so the entries of the list must
    // stay the texts Profecia::Rexibe knows. Row -1 means no current item, for which item() would
    // give null.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Rexibe(List1->item(row)->text());
    });
    connect(Image2, &QToolButton::clicked, this, &Profecias::Exporta);
    connect(Image3, &QToolButton::clicked, this, &Profecias::Imprime);

    resize(Faixas::Tw(12200), 560);
    // The first prophecy shows while the list still has nothing selected.
    Rexibe(Profecia::Tabela().first().profecia);
}

// Titles and passages come from one lookup, so the two halves belong to the same prophecy. The
// call inside goes to Profecia, not back to this method.
void Profecias::Rexibe(const QString &selecionado)
{
    const Profecia::Exibicao e = Profecia::Rexibe(selecionado);
    Label1->setText(e.titulo1);
    Label2->setText(e.titulo2);
    Rich1->Mostra(Leitura::Compoe(e.texto1, {}, kMargem));
    Rich2->Mostra(Leitura::Compoe(e.texto2, {}, kMargem));
}

// Reads the text back from the visible panes. Rexibe does not touch RichTextBox1, so this must run
// before each use of it or the previous prophecy would go out.
void Profecias::CompoeTexto()
{
    RichTextBox1->Mostra(Leitura::Compoe(Profecia::TextoDeExportacao(Rich1->Text(), Rich2->Text()), {}, 0));
}

void Profecias::Exporta()
{
    CompoeTexto();
    AbrirNoEditor(this, RichTextBox1);
}

void Profecias::Imprime()
{
    CompoeTexto();
    ImprimirTexto(this, RichTextBox1);
}

QSize Profecias::minimumSizeHint() const
{
    // The list beside two legible panes under their titles.
    const QSize pane = RichTextPane::MinimoUtil;
    // The 180 twips match those resizeEvent takes off the list's height. With p for a pane's
    // minimum and 15 twips a pixel, the height is 48 + 60 + 2p + 12; there listHeight becomes 60 +
    // 2p, the upper pane gets p and the lower one p + 12.
    return QSize(kLado + pane.width(), kBarra + 2 * kTitulo + 2 * pane.height() + Faixas::Tw(180));
}

void Profecias::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int w = width();
    const int h = height();
    Picture1->setGeometry(0, 0, w, kBarra);
    Label3->setGeometry(Faixas::Tw(240), 0, qMax(0, w - Faixas::Tw(240)), kBarra);
    Picture4->move(w - Faixas::Tw(300) - Picture4->width(), (kBarra - Picture4->height()) / 2);
    // Label3 spans the bar beneath the icons; they must lie above it to be seen and clicked.
    Picture4->raise();

    // The side panel and its list: the list overlaps its frame by a pixel all round, hiding
    // the frame's border.
    PicLado->setGeometry(0, kBarra, kLado, qMax(0, h - kBarra));
    // For a window 560 high at 15 twips a pixel: the panel has 512 and the list 500.
    const int listHeight = qMax(0, PicLado->height() - Faixas::Tw(180));
    const int strip = Faixas::Tw(120);
    PicList->setGeometry(Faixas::Tw(60), Faixas::Tw(120), kLado - Faixas::Tw(60) - strip - Faixas::Tw(60), qMax(0, listHeight - Faixas::Tw(30)));
    List1->setGeometry(-Faixas::Tw(15), -Faixas::Tw(15), PicList->width() + Faixas::Tw(30), listHeight);
    Image1->setGeometry(kLado - strip, 0, strip, PicLado->height());

    // Right side, top to bottom: title, prophecy, title, fulfilment to the bottom edge; the
    // panes reach just past the right edge and the title bars a little further, so no border shows.
    const int x = kLado;
    const int paneWidth = w - x + Faixas::Tw(10);
    const int barWidth = w - x + Faixas::Tw(40);
    // Half of what the two titles leave of the list's height: (500 - 60) / 2 = 220 for a window
    // 560 high.
    const int upper = qMax(0, (listHeight - 2 * kTitulo) / 2);
    Picture2->setGeometry(x, kBarra, barWidth, kTitulo);
    Label1->setGeometry(Faixas::Tw(120), 0, barWidth - Faixas::Tw(120), kTitulo);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to start on the next:
    // the title covers rows 48 to 77 and the pane begins at 78.
    Rich1->setGeometry(x, Picture2->geometry().bottom() + 1, paneWidth, upper);
    Picture3->setGeometry(x, Rich1->geometry().bottom() + 1, barWidth, kTitulo);
    Label2->setGeometry(Faixas::Tw(120), 0, barWidth - Faixas::Tw(120), kTitulo);
    const int lowerTop = Picture3->geometry().bottom() + 1;
    // Takes all the height left, so the odd pixels end up here: 560 - 328 = 232 against 220 above.
    Rich2->setGeometry(x, lowerTop, paneWidth, qMax(0, h - lowerTop));
}

void Profecias::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
