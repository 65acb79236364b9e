// Sarvinel — the maps and photos viewer.
#include "study/windows/Form2.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"

namespace {

// Twips of the layout, in pixels (15 twips each).
constexpr int AlturaDaFaixa = 705 / 15; // the title strip
// Already in pixels, unlike its neighbours, which divide a twip value by 15: the strip comes to 47
// pixels, the two slacks to 27 and 8.
constexpr int LarguraDoLado = 210;      // the side panel with the list
constexpr int FolgaVertical = 405 / 15; // how far the picture's bottom may come inside the viewport
constexpr int FolgaHorizontal = 120 / 15;

// The title strip: white, with a soft band of parchment and a compass rose at the right.
class FaixaDoTitulo : public QWidget
{
public:
    explicit FaixaDoTitulo(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        QLinearGradient band(0, 0, width(), 0);
        band.setColorAt(0, QColor(0xF1, 0xE4, 0xC8));
        band.setColorAt(0.45, Qt::white);
        p.fillRect(rect(), band);
        p.fillRect(QRect(0, height() - 2, width(), 2), QColor(0x8C, 0x6A, 0x3C));
        // Compass rose.
        const QPointF c(width() - height() * 0.75, height() / 2.0);
        // The rose scales with the strip. At 47 pixels high its radius is about 17 and its centre
        // lies about 35 from the right edge, so it stays inside the 70 pixels that Redimensiona
        // keeps free of tools there.
        const double r = height() * 0.36;
        p.setPen(QPen(QColor(0xB8, 0x9A, 0x6A), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.72, r * 0.72);
        // One half-needle pointing up is drawn four times, a quarter turn apart. The translations
        // to the centre and back make the rotation turn about the rose's centre instead of the
        // widget's corner; the first needle, north, gets the red.
        for (int i = 0; i < 4; ++i) {
            QPainterPath point;
            point.moveTo(c);
            point.lineTo(c + QPointF(r * 0.18, -r * 0.18));
            point.lineTo(c + QPointF(0, -r));
            point.closeSubpath();
            p.save();
            p.translate(c);
            p.rotate(90 * i);
            p.translate(-c);
            p.setBrush(i == 0 ? QColor(0x8C, 0x3A, 0x2C) : QColor(0x8C, 0x6A, 0x3C));
            p.drawPath(point);
            p.restore();
        }
    }
};

// VB's Val: the number at the start of a text, 0 when there is none.
int ValorNumerico(const QString &text)
{
    // Reading stops at the first character that is not a digit, so "6" gives 6, while an empty
    // text or "-3" gives 0. The limit on v is tested before each digit is added, so the result
    // cannot pass 999999 and the int cannot overflow.
    int v = 0, i = 0;
    const QString t = text.trimmed();
    while (i < t.size() && t[i].isDigit() && v < 100000)
        v = v * 10 + t[i++].digitValue();
    return v;
}

} // namespace

// ---- The picture -----------------------------------------------------------------------------

bool FiguraDoVisor::Carrega(const QString &path)
{
    // The previous picture goes first, so that two large ones are never held at once.
    Limpa();
    QImageReader reader(path);
    reader.setAllocationLimit(1024); // MB: photos of any camera, but not a forged size
    // A failed read may leave part of an image behind, so it is replaced by a null one. The
    // control then keeps the zero size that Limpa gave it, and callers see an empty
    // TamanhoNatural.
    if (!reader.read(&m_imagem)) {
        m_imagem = QImage();
        return false;
    }
    // At its natural size the control paints straight from the decoded image. The owner has to
    // place or stretch it afterwards, as MostraEntrada does through Redimensiona.
    resize(m_imagem.size());
    update();
    return true;
}

void FiguraDoVisor::Limpa()
{
    m_imagem = QImage();
    // The stretched copy has to go with its source. paintEvent checks only the copy's size, so a
    // new picture stretched to the same size would otherwise be painted with the old one's pixels.
    m_reduzida = QImage();
    resize(0, 0);
    update();
}

// Only the exposed rectangle is drawn. The same rectangle serves as source and target because in
// both branches the image drawn is exactly as large as the control.
void FiguraDoVisor::paintEvent(QPaintEvent *e)
{
    if (m_imagem.isNull())
        return;
    QPainter p(this);
    if (size() == m_imagem.size()) {
        p.drawImage(e->rect(), m_imagem, e->rect());
        return;
    }
    // Stretched: one copy at the control's size, made once per size.
    if (m_reduzida.size() != size())
        m_reduzida = m_imagem.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(e->rect(), m_reduzida, e->rect());
}

// ---- The window ------------------------------------------------------------------------------

bool Form2::AjusteAutomatico = false;

// The order of the entries is part of the contract: the number in a selector is a position in this
// list counted from 1, so "fotos:6" means "Rio Jordão". Inserting an entry in the middle shifts
// the meaning of the selectors after it.
QVector<Form2::Entrada> Form2::Lista(const QString &kind)
{
    if (kind == QLatin1String("fotos")) {
        return {
            {QStringLiteral("Monte Ararate"), QStringLiteral("\\ararate.jpg")},
            {QStringLiteral("Monte Sinai"), QStringLiteral("\\msinai.jpg")},
            {QStringLiteral("Deserto do Sinai"), QStringLiteral("\\dsinai1.jpg")},
            {QStringLiteral("Deserto do Sinai 2"), QStringLiteral("\\dsinai2.jpg")},
            {QStringLiteral("Rio Nilo"), QStringLiteral("\\nilo.jpg")},
            {QStringLiteral("Rio Jordão"), QStringLiteral("\\Jordão.jpg")},
            {QStringLiteral("Macpela"), QStringLiteral("\\macpela.jpg")},
            {QStringLiteral("Velha Jerusalém"), QStringLiteral("\\vjerusalem.jpg")},
            {QStringLiteral("Velha e Nova Jerusalém"), QStringLiteral("\\vnjerusalem.jpg")},
            {QStringLiteral("Tanque de Siloé"), QStringLiteral("\\siloe.jpg")},
            {QStringLiteral("Local da última ceia"), QStringLiteral("\\ceia.jpg")},
            {QStringLiteral("Forum de Roma"), QStringLiteral("\\forumderoma.jpg")},
            {QStringLiteral("Damasco moderna"), QStringLiteral("\\damascomoderna.jpg")},
            {QStringLiteral("Nazaré moderna"), QStringLiteral("\\nazaremoderna.jpg")},
            {QStringLiteral("Sinagoga moderna"), QStringLiteral("\\sinagogamoderna.jpg")},
            {QStringLiteral("Ruínas de Jericó"), QStringLiteral("\\ruinasdejerico.jpg")},
            {QStringLiteral("Ilha de Patmos"), QStringLiteral("\\patmos.jpg")},
        };
    }
    // Any kind other than "fotos", an empty one included, gets the maps.
    return {
        {QStringLiteral("O Mundo Antigo"), QStringLiteral("\\map1.jpg")},
        {QStringLiteral("O Êxodo"), QStringLiteral("\\map2.jpg")},
        {QStringLiteral("Os Reinos de Israel e Judá"), QStringLiteral("\\map3.jpg")},
        {QStringLiteral("O Imperio Persa"), QStringLiteral("\\map4.jpg")},
        {QStringLiteral("O Império Romano"), QStringLiteral("\\map5.jpg")},
        {QStringLiteral("A Terra Santa"), QStringLiteral("\\map6.jpg")},
        {QStringLiteral("Primeira viagem de Paulo"), QStringLiteral("\\map7.jpg")},
        {QStringLiteral("Segunda viagem de Paulo"), QStringLiteral("\\map8.jpg")},
        {QStringLiteral("Terceira viagem de Paulo"), QStringLiteral("\\map9.jpg")},
        {QStringLiteral("Viagem de Paulo a Roma"), QStringLiteral("\\map10.jpg")},
    };
}

Form2::Form2(const QString &caption, const QString &selector, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(caption);
    // A QWidget subclass paints no style sheet background without this attribute, so the black set
    // below would not appear.
    setAttribute(Qt::WA_StyledBackground);
    // Black behind the pictures under every skin: the window's own sheet outranks the skin's.
    setStyleSheet(QStringLiteral("#Form2, #Picture1, #PicLado, #PicList { background-color: #000000; }"));

    // Keeps the whole selector until the first activation, when primeiraAtivacao reads the entry
    // number from it.
    Label1 = new QLabel(selector, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();

    Picture2 = new FaixaDoTitulo(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Label3 = new QLabel(Picture2);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(15.75);
    title.setBold(true);
    Label3->setFont(title);
    Label3->setStyleSheet(QStringLiteral("color: #1F3A68; background: transparent;"));

    PicLado = new QWidget(this);
    PicLado->setObjectName(QStringLiteral("PicLado"));
    PicList = new QWidget(PicLado);
    PicList->setObjectName(QStringLiteral("PicList"));
    List1 = new QListWidget(PicList);
    List1->setObjectName(QStringLiteral("List1"));
    QFont list(QStringLiteral("Arial"));
    list.setPointSizeF(11.25);
    List1->setFont(list);
    List1->installEventFilter(this);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAttribute(Qt::WA_StyledBackground);
    Image1 = new FiguraDoVisor(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMouseTracking(true);
    Image1->resize(0, 0);

    MnArquiv1 = new QMenu(this);
    MnArquiv1->setObjectName(QStringLiteral("MnArquiv1"));
    MnAuto = MnArquiv1->addAction(QStringLiteral("Autodimensionar"));
    MnAuto->setObjectName(QStringLiteral("MnAuto"));
    MnAuto->setCheckable(true);
    MnArquiv1->addSeparator();
    MnImprimir = MnArquiv1->addAction(QStringLiteral("Imprimir"));
    MnImprimir->setObjectName(QStringLiteral("MnImprimir"));
    MnArquiv1->addSeparator();
    MnFechar = MnArquiv1->addAction(QStringLiteral("Fechar"));
    MnFechar->setObjectName(QStringLiteral("MnFechar"));

    // Must run before the connections below, since MnImprimir forwards to AcImprimir, and after
    // Picture2 exists, since the tools are its children. Redimensiona also relies on the tool
    // strip being there.
    montaFerramentas();
    // The wheel over the picture scrolls it (with Ctrl, zooms): the viewer takes it first.
    Image1->installEventFilter(this);
    Picture1->installEventFilter(this);

    // The part before the colon chooses the list: "fotos:6" gives "fotos".
    m_tipo = selector.section(u':', 0, 0);
    resize(900, 620);

    // The selection, not the current row: the list makes its first row current when it takes
    // the focus, and that must not show a picture.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        // Selecting a row from code arrives here too, which is how primeiraAtivacao shows the
        // first picture. When the selection becomes empty, the picture on show stays.
        const QList<QListWidgetItem *> chosen = List1->selectedItems();
        if (!chosen.isEmpty())
            MostraEntrada(List1->row(chosen.first()));
    });
    // These signals carry a pointer to an event that lives only while the mouse handler runs, so
    // the connections have to stay direct; a queued one would read a dead event.
    connect(Image1, &FiguraDoVisor::Pressionado, this, &Form2::pressiona);
    connect(Image1, &FiguraDoVisor::Movido, this, &Form2::arrasta);
    connect(Image1, &FiguraDoVisor::Solto, this, [this] { m_arrasto = Arrasto::Nenhum; });
    // The signal is triggered and not toggled: defineAjuste calls setChecked on this action in
    // every viewer, and with toggled each of those calls would come back into alternaAjuste.
    connect(MnAuto, &QAction::triggered, this, [this] { alternaAjuste(MnAuto->isChecked()); });
    connect(MnImprimir, &QAction::triggered, AcImprimir, &QAction::trigger);
    connect(MnFechar, &QAction::triggered, this, [this] { Principal::FechaJanela(this); });
}

bool Form2::event(QEvent *e)
{
    if (e->type() == QEvent::Show && !m_mostrada) {
        m_mostrada = true;
        larguraInicial();
    }
    // Either event may come first, so the list is filled at whichever arrives; m_ativada keeps it
    // from being filled twice.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !m_ativada)
        primeiraAtivacao();
    return QWidget::event(e);
}

void Form2::larguraInicial()
{
    // Once the start-up layout stands, no viewer opens wider than the toolbar strip.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Nothing is done during start-up, outside an MDI area, or when the frame is already narrow
    // enough.
    if (!Globais::JanelasIniciadas || !sub || !sub->mdiArea() || sub->width() <= Principal::LarguraDaFaixa)
        return;
    sub->resize(Principal::LarguraDaFaixa, sub->height());
    // Centred again across the area, because narrowing the frame kept its left edge in place. The
    // height and the vertical position are left alone.
    sub->move((sub->mdiArea()->viewport()->width() - sub->width()) / 2, sub->y());
}

void Form2::primeiraAtivacao()
{
    // Set before the work, so that an event raised while the list is being filled cannot start a
    // second filling.
    m_ativada = true;
    for (const Entrada &e : Lista(m_tipo))
        List1->addItem(e.texto);
    // For "mapas:1" the text after the colon gives 1, row 0 is selected, and the selection shows
    // "O Mundo Antigo". A missing number gives 0; that, or a number past the end such as
    // "mapas:11", selects nothing and the window opens with the list alone.
    const int n = ValorNumerico(Label1->text().section(u':', 1));
    if (n >= 1 && n <= List1->count())
        List1->setCurrentRow(n - 1);
}

void Form2::MostraEntrada(int row)
{
    // The row of List1 is used directly as an index here, so the list widget must keep the order
    // of Lista: sorting it would pair titles with the wrong pictures.
    const QVector<Entrada> entries = Lista(m_tipo);
    if (row >= 0 && row < entries.size()) {
        Label3->setText(entries[row].texto);
        // A picture that cannot be read shows nothing: never the one before it.
        Image1->Carrega(PastaPrograma::Arquivo(entries[row].arquivo));
    } else {
        Image1->Limpa();
    }
    // Carrega only sets the natural size and leaves the control where it was; this centres the
    // picture, or fits it when that mode is on, and refreshes the percentage.
    Redimensiona();
}

void Form2::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Redimensiona();
}

void Form2::Redimensiona()
{
    // A minimised window has no useful size to lay out. The previous geometry is kept until a
    // later call finds the window restored.
    if (isMinimized() || window()->isMinimized() || (parentWidget() && parentWidget()->isMinimized()))
        return;
    Picture2->setGeometry(0, 0, width(), AlturaDaFaixa);
    // The tools stand at the right of the strip, before its compass rose; the title takes the rest.
    const QSize tools = m_ferramentas->sizeHint();
    // In a window 900 wide with tools 200 wide this gives 900 - 70 - 200 = 630, and the title gets
    // 630 - 18 = 612. In a very narrow window the tools stop at 12 and the title's width falls to
    // 0, not below it.
    const int toolsLeft = qMax(12, width() - AlturaDaFaixa * 3 / 2 - tools.width());
    m_ferramentas->setGeometry(toolsLeft, (AlturaDaFaixa - tools.height()) / 2, tools.width(), tools.height());
    Label3->setGeometry(12, 0, qMax(0, toolsLeft - 12 - 6), AlturaDaFaixa);
    PicLado->setGeometry(0, AlturaDaFaixa, LarguraDoLado, qMax(0, height() - AlturaDaFaixa));
    PicList->setGeometry(0, 0, PicLado->width(), PicLado->height());
    List1->setGeometry(0, 0, PicList->width(), PicList->height());
    Picture1->setGeometry(LarguraDoLado, AlturaDaFaixa, qMax(0, width() - LarguraDoLado), qMax(0, height() - AlturaDaFaixa));

    const QSize natural = Image1->TamanhoNatural();
    // Without fitting, the picture keeps its size and is only centred, so any new layout also
    // undoes a drag or a scroll. The tests for empty sizes also guard the divisions below.
    if (!AjusteAutomatico || natural.isEmpty() || Picture1->width() < 1 || Picture1->height() < 1) {
        centraFigura();
        mostraEscala();
        return;
    }
    // The whole picture, as large as the viewport holds it, centred: a wide map is never cut
    // at its sides nor a tall photo at its foot.
    const double scale = qMin(double(Picture1->width()) / natural.width(), double(Picture1->height()) / natural.height());
    const QSize size(qMax(1, qRound(natural.width() * scale)), qMax(1, qRound(natural.height() * scale)));
    Image1->setGeometry((Picture1->width() - size.width()) / 2, (Picture1->height() - size.height()) / 2, size.width(),
                        size.height());
    mostraEscala();
}

void Form2::centraFigura()
{
    // For a picture larger than the viewport the offset is negative: 1000 wide in 690 gives -155,
    // which hides the same amount on both sides.
    Image1->move((Picture1->width() - Image1->width()) / 2, (Picture1->height() - Image1->height()) / 2);
}

void Form2::defineAjuste(bool on)
{
    AjusteAutomatico = on;
    // One mode for every viewer: each shows it in its menu and strip, and fits its picture.
    for (QWidget *w : QApplication::allWidgets()) {
        auto *viewer = qobject_cast<Form2 *>(w);
        if (!viewer)
            continue;
        // setChecked does not emit triggered, so updating the actions does not start another
        // change of mode.
        viewer->AcAjustar->setChecked(on);
        viewer->MnAuto->setChecked(on);
        // Switching off resizes nothing here. alternaAjuste and DefineEscala then size the picture
        // of their own viewer, while the others keep the size they were fitted to.
        if (on)
            viewer->Redimensiona();
    }
}

void Form2::alternaAjuste(bool on)
{
    defineAjuste(on);
    if (on)
        return;
    // The picture stops stretching: back to its own size, centred.
    Image1->resize(Image1->TamanhoNatural());
    centraFigura();
    mostraEscala();
}

double Form2::Escala() const
{
    // The width alone is enough, because fitting and zooming both scale the two sides by one
    // factor: 1500 pixels shown of 2000 is 0.75. With no picture the answer is 1, which avoids
    // dividing by zero.
    const QSize natural = Image1->TamanhoNatural();
    return natural.isEmpty() ? 1.0 : double(Image1->width()) / natural.width();
}

void Form2::DefineEscala(double scale, QPoint anchor)
{
    const QSize natural = Image1->TamanhoNatural();
    if (natural.isEmpty())
        return;
    // Sized by hand, the picture no longer follows the window.
    if (AjusteAutomatico)
        defineAjuste(false);
    scale = qBound(0.1, scale, 8.0);
    // A negative x is the mark for "no anchor given"; the centre of the viewport is used then.
    if (anchor.x() < 0)
        anchor = QPoint(Picture1->width() / 2, Picture1->height() / 2);
    // The place of the picture under the anchor, as a fraction of its size, stays there.
    const QRect before = Image1->geometry();
    // With the picture at x = -100, 1000 wide, and the anchor at 300, the fraction is 0.4. Doubled
    // to 2000 wide, the picture goes to 300 - 0.4 * 2000 = -500, and the same spot is still under
    // 300. The old geometry must be read before the resize.
    const double fx = before.width() > 0 ? double(anchor.x() - before.x()) / before.width() : 0.5;
    const double fy = before.height() > 0 ? double(anchor.y() - before.y()) / before.height() : 0.5;
    const QSize size(qMax(1, qRound(natural.width() * scale)), qMax(1, qRound(natural.height() * scale)));
    Image1->resize(size);
    // The limits come last, so near an edge, or when the picture becomes smaller than the
    // viewport, the anchored spot may shift.
    limitaPosicao(QPoint(qRound(anchor.x() - fx * size.width()), qRound(anchor.y() - fy * size.height())));
    mostraEscala();
}

void Form2::limitaPosicao(QPoint topLeft)
{
    const int vw = Picture1->width(), vh = Picture1->height();
    const int pw = Image1->width(), ph = Image1->height();
    // A picture 1000 wide in a viewport of 690 may have its left edge from -318 to 0, which lets
    // its right edge come 8 pixels inside. The lower limit is negative whenever the picture is the
    // larger one, so qBound gets its bounds in order; a smaller picture is centred whatever was
    // asked.
    topLeft.setX(pw <= vw ? (vw - pw) / 2 : qBound(vw - pw - FolgaHorizontal, topLeft.x(), 0));
    topLeft.setY(ph <= vh ? (vh - ph) / 2 : qBound(vh - ph - FolgaVertical, topLeft.y(), 0));
    Image1->move(topLeft);
}

void Form2::rolaFigura(QWheelEvent *e)
{
    // An ordinary wheel reports 120 for a notch. Without pixel data, a notch down at 3 lines a
    // notch gives -120 * 3 * 20 / 120 = -60, so the picture moves up 60 pixels.
    const QPoint steps = e->angleDelta();
    if (e->modifiers() & Qt::ControlModifier) {
        if (steps.y() == 0)
            return;
        // The event may come from the picture or from the viewport around it, each with its own
        // coordinates; the global position gives one anchor for both.
        const QPoint at = Picture1->mapFromGlobal(e->globalPosition().toPoint());
        // The exponent makes zooming even: a notch of 120 multiplies by 1.25, a notch back divides
        // by the same, and two half notches equal a whole one. A pointer outside the viewport
        // falls back to zooming about the centre.
        DefineEscala(Escala() * std::pow(1.25, steps.y() / 120.0), Picture1->rect().contains(at) ? at : QPoint(-1, -1));
        return;
    }
    // The wheel moves the picture as a page: down and up, across with Shift or a sideways wheel.
    QPoint delta = !e->pixelDelta().isNull() ? e->pixelDelta() : steps * QApplication::wheelScrollLines() * 20 / 120;
    if (e->modifiers() & Qt::ShiftModifier)
        delta = QPoint(delta.y(), 0);
    limitaPosicao(Image1->pos() + delta);
}

void Form2::mostraEscala()
{
    // Has to be called after each change of the picture's size, since the label does not follow
    // Image1 by itself. It is blank when there is no picture.
    LabelZoom->setText(Image1->TamanhoNatural().isEmpty() ? QString()
                                                           : QStringLiteral("%1 %").arg(qRound(Escala() * 100)));
}

void Form2::montaFerramentas()
{
    m_ferramentas = new QWidget(Picture2);
    m_ferramentas->setObjectName(QStringLiteral("Ferramentas"));
    auto *row = new QHBoxLayout(m_ferramentas);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    LabelZoom = new QLabel(m_ferramentas);
    LabelZoom->setObjectName(QStringLiteral("LabelZoom"));
    LabelZoom->setStyleSheet(QStringLiteral("color: #1F3A68; background: transparent;"));
    // Room for the largest scale DefineEscala allows, so that the buttons beside it need not shift
    // when "75 %" becomes "125 %"; mostraEscala does not lay the strip out again.
    LabelZoom->setMinimumWidth(QFontMetrics(LabelZoom->font()).horizontalAdvance(QStringLiteral("800 %")) + 6);
    LabelZoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelZoom->setAccessibleName(QStringLiteral("Tamanho da figura"));
    row->addWidget(LabelZoom);
    // Makes one action and its button. The action is assigned through a reference to the member,
    // so the member can be used as soon as the call returns.
    auto tool = [this, row](QAction *&action, const QString &name, const QString &text, const char *icon,
                            const QString &glyph, const QList<QKeySequence> &keys) {
        action = new QAction(Figuras::Icone(QLatin1String(icon), glyph), text, this);
        action->setObjectName(name);
        // The platform's own zoom keys may repeat ours: one sequence twice would be ambiguous.
        QList<QKeySequence> unique;
        for (const QKeySequence &k : keys) {
            if (!k.isEmpty() && !unique.contains(k))
                unique << k;
        }
        action->setShortcuts(unique);
        // The keys work only while the focus is in this viewer. With a wider context, two open
        // viewers would both claim the same sequence. This context depends on addAction below,
        // which ties the action to the viewer itself.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setToolTip(keys.isEmpty() ? text
                                          : QStringLiteral("%1 (%2)").arg(text, keys.first().toString(QKeySequence::NativeText)));
        addAction(action);
        auto *button = new QToolButton(m_ferramentas);
        // Drops the "Ac" of the action's name: "AcReduzir" gives "BotaoReduzir".
        button->setObjectName(QStringLiteral("Botao") + name.mid(2));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(22, 22));
        button->setAccessibleName(text);
        row->addWidget(button);
    };
    tool(AcAjustar, QStringLiteral("AcAjustar"), QStringLiteral("Ajustar à janela"), "zoom-fit-best", QStringLiteral("⤢"), {});
    AcAjustar->setCheckable(true);
    // The mode may already be on from another viewer when this one is built.
    AcAjustar->setChecked(AjusteAutomatico);
    tool(AcReduzir, QStringLiteral("AcReduzir"), QStringLiteral("Reduzir"), "zoom-out", QStringLiteral("−"),
         {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence::ZoomOut});
    tool(AcAmpliar, QStringLiteral("AcAmpliar"), QStringLiteral("Ampliar"), "zoom-in", QStringLiteral("+"),
         {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn});
    tool(AcTamanhoNatural, QStringLiteral("AcTamanhoNatural"), QStringLiteral("Tamanho original"), "zoom-original",
         QStringLiteral("1:1"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    tool(AcImprimir, QStringLiteral("AcImprimir"), QStringLiteral("Imprimir"), "document-print", QStringLiteral("P"),
         {QKeySequence::Print});
    connect(AcAjustar, &QAction::triggered, this, &Form2::alternaAjuste);
    // The steps start from the scale on show, fitted or not: from a fitted 40 % one step goes to
    // 50 %, and DefineEscala ends the fitting.
    connect(AcAmpliar, &QAction::triggered, this, [this] { DefineEscala(Escala() * 1.25); });
    connect(AcReduzir, &QAction::triggered, this, [this] { DefineEscala(Escala() / 1.25); });
    connect(AcTamanhoNatural, &QAction::triggered, this, [this] { DefineEscala(1.0); });
    connect(AcImprimir, &QAction::triggered, this, [this] {
        if (!Image1->Imagem().isNull())
            ImprimirFigura(this, Image1->Imagem());
    });
}

void Form2::pressiona(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        activateWindow();
        setFocus();
        // The constructor does not set this check, so a viewer built while fitting was on is
        // brought up to date just before its menu opens.
        MnAuto->setChecked(AjusteAutomatico);
        // This blocks until the menu closes, and by then "Fechar" may have asked for the window to
        // close; so the handler returns at once, without starting a drag.
        MnArquiv1->exec(e->globalPosition().toPoint());
        return;
    }
    if (Image1->width() > width() - FolgaHorizontal || Image1->height() > height() - FolgaVertical) {
        m_arrasto = Arrasto::Arrastar;
        // The grabbed point is kept in the picture's own coordinates, which arrasta relies on.
        m_pega = e->position().toPoint();
    } else {
        m_arrasto = Arrasto::Parado;
    }
}

void Form2::arrasta(QMouseEvent *e)
{
    const int vw = Picture1->width(), vh = Picture1->height();
    const int pw = Image1->width(), ph = Image1->height();
    // Mouse tracking is on, so this part also runs while no button is down. The shape is tested
    // first to avoid drawing the pointer anew on every move.
    if (pw > vw || ph > vh) {
        if (Image1->cursor().shape() != Qt::BitmapCursor)
            Image1->setCursor(PonteiroArrastar());
    } else {
        Image1->unsetCursor();
    }
    if (m_arrasto != Arrasto::Arrastar)
        return;

    // The picture follows the pointer only where it is larger than the viewport, never opens
    // a gap at its top or left, and stops when its far edges come inside the viewport.
    const QPoint at = e->position().toPoint();
    // The pointer is measured against the picture, which moves along with it. With the picture at
    // -100, grabbed at 300 and the pointer now at 320, the new top is -80; after that move the
    // pointer reads 300 again, so m_pega needs no update during a free drag.
    const int top = Image1->y() + (at.y() - m_pega.y());
    const int left = Image1->x() + (at.x() - m_pega.x());
    bool bottomHit = false, rightHit = false;
    // With 1000 pixels of height in a viewport of 573, the top stops at 573 - 1000 - 27 = -454. At
    // a limit the grab point is taken anew, so the overshoot does not build up and the picture
    // answers when the pointer turns back.
    if (top + ph < vh - FolgaVertical) {
        bottomHit = true;
        m_pega.setY(at.y());
        if (ph > vh - FolgaVertical)
            Image1->move(Image1->x(), vh - ph - FolgaVertical);
    }
    if (left + pw < vw - FolgaHorizontal) {
        rightHit = true;
        m_pega.setX(at.x());
        if (pw > vw)
            Image1->move(vw - pw - FolgaHorizontal, Image1->y());
    }
    if (top > 0) {
        m_pega.setY(at.y());
        Image1->move(Image1->x(), 0);
    }
    if (left > 0) {
        m_pega.setX(at.x());
        Image1->move(0, Image1->y());
    }
    // The free move, made only when the bottom and top limits were not reached. Each axis is
    // decided apart and passes the other's current position, so a picture stopped at its foot can
    // still slide sideways.
    if (ph > vh && !bottomHit && top <= 0)
        Image1->move(Image1->x(), top);
    if (pw > vw && !rightHit && left <= 0)
        Image1->move(left, Image1->y());
}

QCursor Form2::PonteiroArrastar()
{
    // Four arrows: the picture can be moved.
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrows;
    // Each arrow is drawn about the origin and then turned and shifted to the middle of the
    // pixmap: the tip at (0, -15) lands on (16, 1) for the first and on (31, 16) for the second.
    for (int i = 0; i < 4; ++i) {
        QTransform t;
        t.translate(16, 16);
        t.rotate(90 * i);
        QPainterPath one;
        one.moveTo(-2, -3);
        one.lineTo(-2, -9);
        one.lineTo(-6, -9);
        one.lineTo(0, -15);
        one.lineTo(6, -9);
        one.lineTo(2, -9);
        one.lineTo(2, -3);
        one.closeSubpath();
        arrows.addPath(t.map(one));
    }
    // This square joins the four shafts, which begin 3 pixels from the centre; simplified() then
    // merges all the pieces, so the outline runs only around the whole figure.
    arrows.addRect(QRectF(13, 13, 6, 6));
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Qt::white);
    p.drawPath(arrows.simplified());
    // The painter has to let go of the pixmap before the cursor is made from it. The hot spot,
    // (16, 16), is where the arrows meet.
    p.end();
    return QCursor(pix, 16, 16);
}

void Form2::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Form2::eventFilter(QObject *watched, QEvent *e)
{
    // The list would take Enter for itself: it closes the viewer as well.
    if ((watched == Image1 || watched == Picture1) && e->type() == QEvent::Wheel) {
        rolaFigura(static_cast<QWheelEvent *>(e));
        // Taking the event here also keeps a turn over the picture from passing on to Picture1,
        // its parent, where the same filter would scroll a second time.
        return true;
    }
    if (watched == List1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            Principal::FechaJanela(this);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Form2::closeEvent(QCloseEvent *e)
{
    // Inside the MDI area the frame carries the maximised or minimised state, not the viewer;
    // standing alone, the viewer is its own frame. The state is restored before the base class
    // handles the close.
    QWidget *frame = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    if (frame->isMaximized() || frame->isMinimized())
        frame->showNormal();
    QWidget::closeEvent(e);
}
