// Sarvinel — the text pane.
#include "shell/windows/RichTextPane.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPorPixel = 15.0;
// A run's own colour, which the screen may show lighter.
constexpr int kCorOriginal = QTextFormat::UserProperty + 1;
// A run's own size, which the screen may show larger or smaller (the pane's zoom).
constexpr int kTamanhoOriginal = QTextFormat::UserProperty + 2;

double luminancia(const QColor &c)
{
    auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor &a, const QColor &b)
{
    const double la = luminancia(a), lb = luminancia(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool escuro(const QColor &fundo)
{
    return luminancia(fundo) < 0.18;
}

QTextCharFormat paraQt(const FormatoTexto &f, const RichTextPane::Tela &tela = RichTextPane::Tela(), int zoom = 0)
{
    QTextCharFormat c;
    c.setFontFamilies({f.fonte});
    c.setFontPointSize(qMax(1.0, f.tamanho + zoom));
    c.setProperty(kTamanhoOriginal, f.tamanho);
    c.setFontWeight(f.negrito ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italico);
    c.setFontUnderline(f.sublinhado);
    c.setForeground(RichTextPane::CorNaTela(f.cor, tela));
    // Always, so that a run formatted again never keeps an older run's colour here.
    c.setProperty(kCorOriginal, f.cor);
    return c;
}

FormatoTexto doQt(const QTextCharFormat &c, const QTextBlockFormat &b)
{
    FormatoTexto f;
    const QStringList families = c.fontFamilies().toStringList();
    if (!families.isEmpty())
        f.fonte = families.first();
    if (c.hasProperty(kTamanhoOriginal))
        f.tamanho = c.property(kTamanhoOriginal).toDouble();
    else if (c.fontPointSize() > 0)
        f.tamanho = c.fontPointSize();
    f.negrito = c.fontWeight() >= QFont::Bold;
    f.italico = c.fontItalic();
    f.sublinhado = c.fontUnderline();
    if (c.hasProperty(kCorOriginal))
        f.cor = c.property(kCorOriginal).value<QColor>();
    else if (c.foreground().style() != Qt::NoBrush)
        f.cor = c.foreground().color();
    f.recuoEsquerdo = qRound(b.leftMargin() * kTwipsPorPixel);
    f.recuoDireito = qRound(b.rightMargin() * kTwipsPorPixel);
    return f;
}

QTextBlockFormat blocoQt(const FormatoTexto &f)
{
    QTextBlockFormat b;
    b.setLeftMargin(f.recuoEsquerdo / kTwipsPorPixel);
    b.setRightMargin(f.recuoDireito / kTwipsPorPixel);
    return b;
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

// The pane starts without undo; Mostra or SetLocked turns it on. Tracking is on so that MouseMove
// is emitted while no button is held.
RichTextPane::RichTextPane(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // A long page laid out a few letters wide is useless and slow to lay out: windows that hold
    // a pane can be squeezed no further than this.
    setMinimumSize(MinimoUtil);
    // Edits only mark the content as stale, which keeps typing cheap; the rebuild waits for
    // Conteudo. Writes made under m_filling already match m_content and must not mark it.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_filling)
            m_dirty = true;
    });
}

QColor RichTextPane::CorNaTela(const QColor &cor, const Tela &tela)
{
    const bool dark = escuro(tela.fundo);
    // Text in black (or nearly) on a dark pane takes the pane's own text colour.
    if (dark && luminancia(cor) < 0.02)
        return contraste(tela.texto, tela.fundo) >= 4.5 ? tela.texto : QColor(Qt::white);
    // Any other colour too faint on its background goes towards white (or black), a tenth at a
    // time, until it reads as text should.
    const float end = dark ? 1.0f : 0.0f;
    QColor shown = cor;
    for (int step = 1; step <= 10 && contraste(shown, tela.fundo) < 4.5; ++step) {
        const float t = step / 10.0f;
        shown = QColor::fromRgbF(cor.redF() + (end - cor.redF()) * t, cor.greenF() + (end - cor.greenF()) * t,
                                 cor.blueF() + (end - cor.blueF()) * t);
    }
    return shown;
}

void RichTextPane::CoresOriginais(QTextDocument *doc)
{
    QTextCursor cur(doc);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.charFormat().hasProperty(kCorOriginal))
                continue;
            QTextCharFormat own;
            own.setForeground(frag.charFormat().property(kCorOriginal).value<QColor>());
            cur.setPosition(frag.position());
            cur.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            cur.mergeCharFormat(own);
        }
    }
}

RichTextPane::Tela RichTextPane::telaAtual() const
{
    // The colours the pane is painted in, with the skin's sheet applied.
    ensurePolished();
    return Tela{viewport()->palette().color(QPalette::Base), palette().color(QPalette::Text)};
}

void RichTextPane::changeEvent(QEvent *e)
{
    QTextEdit::changeEvent(e);
    if (e->type() != QEvent::PaletteChange && e->type() != QEvent::StyleChange)
        return;
    // A look that turns the pane dark or light again: what the program shows is coloured anew,
    // in place. What the user is editing keeps its colours until it is shown again.
    const Tela now = telaAtual();
    if (!m_locked || m_filling || (now.fundo == m_tela.fundo && now.texto == m_tela.texto))
        return;
    const int top = verticalScrollBar()->value();
    const QTextCursor caret = textCursor();
    const StyledText content = Conteudo();
    Mostra(content);
    setTextCursor(caret);
    verticalScrollBar()->setValue(top);
}

void RichTextPane::Preenche(QTextDocument *doc, const StyledText &content, QVector<qsizetype> *blockStarts,
                            const Tela &tela, int zoom)
{
    doc->clear();
    blockStarts->clear();
    blockStarts->append(0);
    const QString text = content.Text();
    const qsizetype n = text.size();
    QTextCursor cur(doc);
    cur.beginEditBlock();

    QHash<const FormatoTexto *, QTextCharFormat> cache;
    auto charFormat = [&cache, &tela, zoom](const FormatoTexto *f) -> const QTextCharFormat & {
        auto it = cache.find(f);
        if (it == cache.end())
            it = cache.insert(f, paraQt(*f, tela, zoom));
        return it.value();
    };

    const QVector<StyledText::Trecho> runs = content.Trechos();
    cur.setBlockFormat(blocoQt(n ? *runs.first().formato : content.TypingFormat()));
    cur.setBlockCharFormat(paraQt(n ? *runs.first().formato : content.TypingFormat(), tela, zoom));
    qsizetype next = 0;
    for (int r = 0; r < runs.size(); ++r) {
        const auto &run = runs[r];
        const QTextCharFormat &cf = charFormat(run.formato);
        qsizetype i = qMax(run.start, next);
        const qsizetype end = run.start + run.length;
        while (i < end) {
            qsizetype j = i;
            while (j < end && !isLineEnd(text[j]))
                ++j;
            if (j > i)
                cur.insertText(text.mid(i, j - i), cf);
            if (j == end) {
                i = j;
                break;
            }
            // A line end: CR LF, lone CR or lone LF is one paragraph break.
            next = (text[j] == u'\r' && j + 1 < n && text[j + 1] == u'\n') ? j + 2 : j + 1;
            const FormatoTexto &nextFormat = next < n ? content.FormatAt(next) : *run.formato;
            cur.insertBlock(blocoQt(nextFormat), charFormat(run.formato));
            blockStarts->append(next);
            i = qMax(j + 1, next);
        }
    }
    if (n == 0)
        cur.setCharFormat(paraQt(content.TypingFormat(), tela, zoom));
    cur.endEditBlock();
}

void RichTextPane::Mostra(const StyledText &content)
{
    m_filling = true;
    m_content = content;
    setUndoRedoEnabled(false); // also forgets the steps of the previous content
    m_tela = telaAtual();
    Preenche(document(), content, &m_blockStarts, m_tela, m_ampliacao);
    setUndoRedoEnabled(!m_locked);
    m_dirty = false;
    m_filling = false;
    // What the program shows is not a change of the user's.
    document()->setModified(false);
    QTextCursor c(document());
    setTextCursor(c);
}

// Const because it only brings the cached content and paragraph starts up to date. Both are
// rebuilt together, as the position mapping needs them to agree.
void RichTextPane::atualizaDoDocumento() const
{
    // What the user typed becomes content: paragraphs end with CR LF.
    StyledText content;
    m_blockStarts.clear();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        // The break goes between paragraphs, so none is added after the last one. It takes the
        // format of the character before it, or the paragraph's own while the content is still
        // empty.
        if (b != document()->begin())
            content.Append(QStringLiteral("\r\n"), content.Length() ? content.FormatAt(content.Length() - 1)
                                                                    : doQt(b.charFormat(), b.blockFormat()));
        m_blockStarts.append(content.Length());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            QString t = frag.text();
            t.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
            content.Append(t, doQt(frag.charFormat(), b.blockFormat()));
        }
    }
    // The rebuilt content starts from nothing, so the typing format has to be carried over before
    // the old content is replaced.
    content.SetTypingFormat(m_content.TypingFormat());
    m_content = content;
    m_dirty = false;
}

// The reference is to the pane's own content, which a later call may replace after an edit.
const StyledText &RichTextPane::Conteudo() const
{
    if (m_dirty)
        atualizaDoDocumento();
    return m_content;
}

// Finds the last paragraph that starts at or before pos and adds the offset within it. With
// "ab\r\ncd" (starts 0 and 4), position 5 is offset 1 in the second paragraph, hence document
// position 4. Positions out of range are clamped.
qsizetype RichTextPane::ParaDocumento(qsizetype pos) const
{
    Conteudo();
    if (m_blockStarts.isEmpty())
        return 0;
    pos = qBound<qsizetype>(0, pos, m_content.Length());
    // The first start is 0 and pos is not negative, so upper_bound never returns the first element
    // and block is at least 0.
    const auto it = std::upper_bound(m_blockStarts.cbegin(), m_blockStarts.cend(), pos);
    const int block = int(it - m_blockStarts.cbegin()) - 1;
    const QTextBlock b = document()->findBlockByNumber(block);
    const qsizetype offset = pos - m_blockStarts[block];
    const qsizetype length = b.length() - 1; // without the paragraph separator
    // A position inside a CR LF (on its LF) falls on the start of the next paragraph.
    return b.position() + (offset <= length ? offset : length + 1);
}

// Inverse of ParaDocumento: in "ab\r\ncd", document position 4 is one past the second paragraph's
// start, so it gives 4 + 1 = 5. Anything past the end gives the content's length.
qsizetype RichTextPane::ParaTexto(qsizetype docPos) const
{
    Conteudo();
    const QTextBlock b = document()->findBlock(int(docPos));
    if (!b.isValid())
        return m_content.Length();
    const int block = b.blockNumber();
    if (block >= m_blockStarts.size())
        return m_content.Length();
    return qMin(m_blockStarts[block] + (docPos - b.position()), m_content.Length());
}

void RichTextPane::Formata(qsizetype start, qsizetype length, const std::function<void(FormatoTexto &)> &change)
{
    Conteudo();
    m_content.FormataIntervalo(start, length, change);
    // Re-apply the range's runs to the document, without rebuilding it.
    m_filling = true;
    const qsizetype end = qMin(start + length, m_content.Length());
    QTextCursor cur(document());
    cur.beginEditBlock();
    for (qsizetype i = start; i < end;) {
        const FormatoTexto f = m_content.FormatAt(i);
        qsizetype j = i + 1;
        while (j < end && m_content.FormatAt(j) == f)
            ++j;
        cur.setPosition(int(ParaDocumento(i)));
        cur.setPosition(int(ParaDocumento(j)), QTextCursor::KeepAnchor);
        cur.mergeCharFormat(paraQt(f, m_tela, m_ampliacao));
        i = j;
    }
    cur.endEditBlock();
    m_filling = false;
}

qsizetype RichTextPane::CaractereEm(const QPoint &viewportPoint) const
{
    // The layout works in document coordinates, so the scroll offsets are added to the viewport
    // point.
    const QPointF docPoint(viewportPoint.x() + horizontalScrollBar()->value(),
                           viewportPoint.y() + verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(docPoint, Qt::ExactHit);
    if (hit < 0)
        return -1;
    // The hit position is the nearest cursor position; the character is the one whose box
    // holds the point, so step back when the point lies left of that cursor position.
    QTextCursor c(document());
    c.setPosition(hit);
    const QRect r = cursorRect(c);
    int docPos = hit;
    // A point on the right half of a letter hits the cursor position after it, hence the step
    // back. The paragraph check keeps this from crossing into the previous line's separator.
    if (viewportPoint.x() < r.left() && hit > 0 && document()->findBlock(hit - 1) == document()->findBlock(hit))
        --docPos;
    const QTextBlock b = document()->findBlock(docPos);
    if (docPos - b.position() >= b.length() - 1)
        return -1; // beside the end of a line
    return ParaTexto(docPos);
}

qsizetype RichTextPane::SelStart() const
{
    return ParaTexto(textCursor().selectionStart());
}

// Both ends are mapped before subtracting, so a selected paragraph break counts as two: document
// positions 0 to 3 of "ab\r\ncd" give a length of 4.
qsizetype RichTextPane::SelLength() const
{
    const QTextCursor c = textCursor();
    return ParaTexto(c.selectionEnd()) - ParaTexto(c.selectionStart());
}

QString RichTextPane::SelText() const
{
    return Conteudo().Text().mid(SelStart(), SelLength());
}

StyledText RichTextPane::Selecao() const
{
    return Conteudo().Mid(SelStart(), SelLength());
}

void RichTextPane::SetSelection(qsizetype start, qsizetype length)
{
    const qsizetype n = Conteudo().Length();
    start = qBound<qsizetype>(0, start, n);
    // Limiting the length to what remains after start also keeps start + length from overflowing
    // when a caller passes a huge length to mean "to the end".
    length = qBound<qsizetype>(0, length, n - start);
    QTextCursor c(document());
    c.setPosition(int(ParaDocumento(start)));
    // The anchor stays at the start and the caret goes to the end of the selection.
    c.setPosition(int(ParaDocumento(start + length)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextPane::MostraPosicao(qsizetype pos)
{
    if (pos < 0)
        return;
    SetSelection(pos, 0);
    ensureCursorVisible();
}

// Blank paragraphs are skipped because their text could not identify a place; with nothing but
// blanks below the top, the result is empty, which RolaAteLinha refuses.
QString RichTextPane::LinhaNoTopo() const
{
    for (QTextBlock b = cursorForPosition(QPoint(0, 0)).block(); b.isValid(); b = b.next()) {
        if (!b.text().trimmed().isEmpty())
            return b.text();
    }
    return QString();
}

// Needs the paragraph's exact text; when several are equal, the first one wins.
bool RichTextPane::RolaAteLinha(const QString &line)
{
    if (line.isEmpty())
        return false;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b.text() == line) {
            verticalScrollBar()->setValue(int(document()->documentLayout()->blockBoundingRect(b).top()));
            return true;
        }
    }
    return false;
}

int RichTextPane::BlocoNoTopo() const
{
    // The first paragraph whose box still shows at the top edge (a pixel of a line above does not count).
    const QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const qreal y = verticalScrollBar()->value() + 1;
    QTextBlock b = cursorForPosition(QPoint(0, 0)).block();
    while (b.isValid() && b.next().isValid() && layout->blockBoundingRect(b).bottom() <= y)
        b = b.next();
    return b.isValid() ? b.blockNumber() : 0;
}

void RichTextPane::RolaAteBloco(int block)
{
    const QTextBlock b = document()->findBlockByNumber(block);
    if (b.isValid())
        verticalScrollBar()->setValue(qCeil(document()->documentLayout()->blockBoundingRect(b).top()));
}

void RichTextPane::DefineAmpliacao(int pontos)
{
    if (pontos == m_ampliacao)
        return;
    // The same text shown again in the new size, at the same line, selection and state.
    const int top = BlocoNoTopo();
    const qsizetype start = SelStart(), length = SelLength();
    const bool modified = document()->isModified();
    const StyledText content = Conteudo();
    m_ampliacao = pontos;
    Mostra(content);
    document()->setModified(modified);
    SetSelection(start, length);
    RolaAteBloco(top);
}

bool RichTextPane::teclaDeEdicao(QKeyEvent *e)
{
    // Ctrl must be the only modifier, apart from the keypad flag, so Ctrl+Shift+B is not taken
    // here.
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    if (e->key() == Qt::Key_Y) { // the redo key users know, beside the toolkit's own
        redo();
        return true;
    }
    if (e->key() != Qt::Key_B && e->key() != Qt::Key_I && e->key() != Qt::Key_U)
        return false;
    // The selection's first character decides whether the format goes on or off.
    QTextCursor cursor = textCursor();
    QTextCursor probe(document());
    // A cursor reports the format of the character before it, so with a selection starting at 5
    // the probe stands at 6 to read the first selected character.
    probe.setPosition(cursor.hasSelection() ? cursor.selectionStart() + 1 : cursor.position());
    const QTextCharFormat current = cursor.hasSelection() ? probe.charFormat() : cursor.charFormat();
    QTextCharFormat change;
    if (e->key() == Qt::Key_B)
        change.setFontWeight(current.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    else if (e->key() == Qt::Key_I)
        change.setFontItalic(!current.fontItalic());
    else
        change.setFontUnderline(!current.fontUnderline());
    // Only the one property set in change is merged, so mixed fonts and colours in the selection
    // survive. Without a selection it applies to what is typed next.
    mergeCurrentCharFormat(change);
    return true;
}

void RichTextPane::SetLocked(bool locked)
{
    m_locked = locked;
    // Only what the user edits can be undone; what the program shows is never a step.
    setUndoRedoEnabled(!locked);
    setReadOnly(locked);
    // Set after setReadOnly, which chooses interaction flags of its own; a locked pane would
    // otherwise lose selection by keyboard.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
    aplicaPonteiro();
}

void RichTextPane::SetMouseIcon(const QPixmap &picture, const QPoint &hotSpot)
{
    m_cursor = QCursor(picture, hotSpot.x(), hotSpot.y());
    m_customPointer = true;
    aplicaPonteiro();
}

void RichTextPane::SetMousePointerDefault()
{
    m_customPointer = false;
    aplicaPonteiro();
}

// The cursor is set on the viewport, the widget that lies under the mouse. A custom picture takes
// precedence over the locked arrow and the editing beam.
void RichTextPane::aplicaPonteiro()
{
    if (m_customPointer)
        viewport()->setCursor(m_cursor);
    else
        viewport()->setCursor(m_locked ? Qt::ArrowCursor : Qt::IBeamCursor);
}

bool RichTextPane::LoadFile(const QString &path, bool rtf)
{
    StyledText content;
    // A failed load returns before Mostra, so the page on display stays.
    if (!content.LoadFile(path, rtf))
        return false;
    Mostra(content);
    return true;
}

void RichTextPane::mouseMoveEvent(QMouseEvent *e)
{
    QTextEdit::mouseMoveEvent(e);
    Q_EMIT MouseMove(e->position().toPoint(), e->buttons());
    aplicaPonteiro(); // QTextEdit resets the viewport cursor over text
}

void RichTextPane::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::RightButton)
        QTextEdit::mousePressEvent(e);
    Q_EMIT MouseDown(e->button(), e->position().toPoint());
    // The side buttons are the pane's window's to handle through MouseDown, once: not again
    // in the window around.
    if (e->button() == Qt::BackButton || e->button() == Qt::ForwardButton)
        e->accept();
}

void RichTextPane::mouseReleaseEvent(QMouseEvent *e)
{
    QTextEdit::mouseReleaseEvent(e);
    Q_EMIT MouseUp(e->button(), e->position().toPoint());
}

void RichTextPane::mouseDoubleClickEvent(QMouseEvent *e)
{
    QTextEdit::mouseDoubleClickEvent(e);
    Q_EMIT DblClick(e->position().toPoint());
}

void RichTextPane::keyPressEvent(QKeyEvent *e)
{
    // Cleared for each key, so a ConsomeTecla from an earlier key cannot swallow this one. A
    // KeyDown receiver must call it during the signal, since the flag is read right after; then
    // come the pane's own shortcuts, if unlocked, and last the editor.
    m_teclaConsumida = false;
    Q_EMIT KeyDown(e->key(), e->modifiers());
    if (m_teclaConsumida || (!m_locked && teclaDeEdicao(e))) {
        e->accept(); // used: neither the editor nor the window around acts on it again
        return;
    }
    QTextEdit::keyPressEvent(e);
}
