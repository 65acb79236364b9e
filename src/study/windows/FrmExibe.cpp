// Sarvinel — the passage pop-up.
#include "study/windows/FrmExibe.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

#include "scripture/BookTable.h"
#include "scripture/Citacao.h"
#include "scripture/Passagem.h"
#include "shell/Clipboard.h"
#include "shell/windows/Ampliacao.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"

namespace {

// Shows a Bible passage in one small pop-up that is reused from call to call. Mostra creates or
// refills it, fits its height to the text, centres it on the calling window and gives it the
// focus. The window title holds the reference and is also working data: opening the chapter and
// copying with the reference both read the book and chapter back from it. The shared pointer kept
// here turns null by itself when the pop-up is deleted, and the next Mostra then creates a new
// one.
QPointer<FrmExibe> &instancia()
{
    static QPointer<FrmExibe> open;
    return open;
}

} // namespace

FrmExibe::FrmExibe(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmExibe"));
    setWindowTitle(QStringLiteral("Livro"));
    // 467 by 206 pixels to begin with. ajustaAltura later changes the height and repeats the same
    // width, so the two expressions must stay equal.
    setFixedSize(7005 / 15, 3090 / 15);
    RichTextBox1 = new RichTextPane(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->SetLocked(true);
    Ampliacao::Liga(RichTextBox1, objectName());
    mnCopiarComReferencia = new QAction(QStringLiteral("Copiar com referência"), this);
    mnCopiarComReferencia->setObjectName(QStringLiteral("mnCopiarComReferencia"));
    connect(mnCopiarComReferencia, &QAction::triggered, this, &FrmExibe::CopiarComReferencia);
    RichTextBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichTextBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The caller owns the standard menu, so it is freed once exec returns. The added action
        // belongs to the window and outlives each menu.
        std::unique_ptr<QMenu> menu(RichTextBox1->createStandardContextMenu(pos));
        menu->addSeparator();
        menu->addAction(mnCopiarComReferencia);
        menu->exec(RichTextBox1->viewport()->mapToGlobal(pos));
    });
    Command2 = new QPushButton(QStringLiteral("Ver capítulo inteiro"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&Fechar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(RichTextBox1, 1);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { Principal::FechaJanela(this); });
    connect(Command2, &QPushButton::clicked, this, &FrmExibe::Abrecapitulo2);
}

FrmExibe *FrmExibe::Aberto()
{
    return instancia();
}

FrmExibe *FrmExibe::Mostra(QWidget *caller, const QString &reference, const QString &passage)
{
    FrmExibe *w = instancia();
    Principal *frame = Principal::Instancia();
    // A pop-up over a maximised window leaves it maximised: the frame would otherwise give the
    // pop-up the caller's state and put the caller back to its normal size.
    QMdiArea *area = frame ? frame->MdiArea() : nullptr;
    // True only if the option was off on entry, so the guard undoes just what this call switched
    // on. It runs at return, after the pop-up has been activated.
    const bool keepsState = area && !area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    if (keepsState)
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    auto restore = qScopeGuard([area, keepsState] {
        if (keepsState)
            area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false);
    });
    if (!w) {
        w = new FrmExibe;
        // Stored before the frame opens the window, so Aberto already finds the pop-up during that
        // call.
        instancia() = w;
        if (frame)
            frame->AbreJanela(w);
        else
            w->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Has to be a reference that Passagem::CapituloDaLegenda can read, since both commands of the
    // pop-up depend on it.
    w->setWindowTitle(reference);
    StyledText text;
    text.SetText(passage);
    text.SetSelection(0, text.Length());
    text.SetSelIndent(100, 100);
    w->RichTextBox1->Mostra(text);
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    // Inside the frame 40 pixels of the area's height are held back: an area of 300 leaves 260. A
    // pop-up on its own gets 600, which the limit of 400 in ajustaAltura then cuts.
    w->ajustaAltura(sub ? sub->parentWidget()->height() - 40 : 600);
    // The content has just taken a new fixed size, and the frame around it is resized to match
    // before the centring uses its measurements.
    if (sub)
        sub->resize(sub->minimumSizeHint().expandedTo(sub->sizeHint()));
    // Centred on the window that asked: top = its top + its height / 2 − own height / 2, left
    // likewise; kept inside the frame.
    QWidget *moving = sub ? static_cast<QWidget *>(sub) : w;
    auto *callerSub = caller ? qobject_cast<QMdiSubWindow *>(caller->parentWidget()) : nullptr;
    QRect g = moving->frameGeometry();
    // The two geometries can be compared only when both sub-windows lie in the same parent;
    // otherwise the pop-up stays where it is.
    if (sub && callerSub && callerSub->parentWidget() == sub->parentWidget()) {
        g.moveCenter(callerSub->geometry().center());
        const QRect area = sub->parentWidget()->rect();
        // In an area 800 wide, a pop-up of 480 keeps its left edge between 0 and 320. If it is
        // wider than the area, the upper limit becomes 0 and it sits at the left edge.
        g.moveLeft(qBound(0, g.left(), qMax(0, area.width() - g.width())));
        g.moveTop(qBound(0, g.top(), qMax(0, area.height() - g.height())));
        sub->move(g.topLeft());
    } else if (!sub && caller) {
        g.moveCenter(caller->window()->frameGeometry().center());
        w->move(g.topLeft());
    }
    moving->show();
    moving->raise();
    if (sub && frame)
        frame->MdiArea()->setActiveSubWindow(sub);
    w->activateWindow();
    w->Command1->setFocus();
    return w;
}

void FrmExibe::ajustaAltura(int available)
{
    // As tall as its text and its buttons need, never less than the buttons, at most what
    // the frame's area holds.
    const int width = 7005 / 15;
    QTextDocument *doc = RichTextBox1->document();
    // The text has to be wrapped at its final width before its height is read. The 12 is the two
    // side margins of 6, and room for the scroll bar is always taken off, so its appearance does
    // not change the wrapping.
    doc->setTextWidth(width - 12 - 2 * RichTextBox1->frameWidth() - RichTextBox1->verticalScrollBar()->sizeHint().width());
    const int buttons = qMax(Command1->sizeHint().height(), Command2->sizeHint().height());
    const int chrome = 6 + layout()->spacing() + buttons + 6;
    const int textHeight = int(doc->size().height()) + 2 * RichTextBox1->frameWidth() + 4;
    // A long passage scrolls inside a pop-up of at most 400 pixels: a pop-up, not a page.
    const int height = qBound(chrome + 48, chrome + textHeight, qMax(chrome + 48, qMin(400, available)));
    setFixedSize(width, height);
}

void FrmExibe::Abrecapitulo2()
{
    const auto [ordinal, chapter] = Passagem::CapituloDaLegenda(windowTitle());
    // A title that yields no book leaves the pop-up open and unchanged.
    if (ordinal <= 0)
        return;
    // "Marcos 12:42-44": the chapter, at its first cited verse; the pop-up has served.
    static const QRegularExpression cited(QStringLiteral(":(\\d+)"));
    const QRegularExpressionMatch m = cited.match(windowTitle());
    // In "Marcos 12:42-44" the first match is ":42", which gives 42. A reference to a whole
    // chapter has no colon and passes 0.
    const int verse = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (Principal *frame = Principal::Instancia())
        frame->AbreCapitulo(ordinal, chapter, verse);
    Principal::FechaJanela(this);
}

// Copies the selected verses, or all of them when nothing is selected. It returns false, with the
// clipboard untouched, if the title names no known book or no citation results.
bool FrmExibe::CopiarComReferencia()
{
    const auto [ordinal, chapter] = Passagem::CapituloDaLegenda(windowTitle());
    const Livro *book = ordinal > 0 ? BookTable::PorOrdinal(ordinal) : nullptr;
    if (!book)
        return false;
    // The pane's first line repeats the reference in full: only the verses under it count.
    const QString text = RichTextBox1->Text();
    // If the first line break is at 14, the verses start at 15. Without a line break indexOf gives
    // -1, so body is 0 and the whole text counts.
    const qsizetype body = qMax<qsizetype>(text.indexOf(u'\n') + 1, 0);
    const qsizetype start = RichTextBox1->SelLength() > 0 ? qMax(RichTextBox1->SelStart(), body) : body;
    const qsizetype end = RichTextBox1->SelLength() > 0 ? RichTextBox1->SelStart() + RichTextBox1->SelLength() : text.size();
    // A selection wholly inside the reference line ends before body: with 3 to 10 selected and
    // body at 15, end - start is -5. The length is raised to 1, so the range covers the first
    // character of the verses.
    const QString copied = Citacao::Texto(book->nome, Citacao::DoTrecho(text, start, qMax<qsizetype>(end - start, 1), chapter));
    if (copied.isEmpty())
        return false;
    Clipboard::Limpa();
    Clipboard::PoeTexto(copied);
    return true;
}

void FrmExibe::keyPressEvent(QKeyEvent *e)
{
    // "&Fechar" is both the default and the cancel button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FrmExibe::event(QEvent *e)
{
    // Each activation returns the focus to the close button, even if the reader had last clicked
    // in the text.
    if (e->type() == QEvent::WindowActivate)
        Command1->setFocus();
    return QWidget::event(e);
}
