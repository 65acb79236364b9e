// Sarvinel — the reader's highlight mode.
#include "reader/windows/BotaoMarcaTexto.h"

#include "reader/MarcaTexto.h"
#include "reader/Pagina.h"
#include "shell/StyledText.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/RichTextPane.h"

namespace {
// Alterna shows this when the page on screen has no chapter to mark.
const QString kSemCapitulo = QStringLiteral("Selecione primeiro um capitulo, para então acionar o Marca Texto");
} // namespace

BotaoMarcaTexto::BotaoMarcaTexto(QWidget *parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("BtMarcatexto"));
    Figuras::Dica(this, QStringLiteral("Marca Texto"));
    setAutoRaise(true);
    setCheckable(true);
    setIconSize(QSize(28, 28));
    setIcon(QIcon(Figuras::MarcaTexto()));
}

// Must run before Alterna, Desliga or Marca, which use m_texto and call m_lugar without testing
// them. Each call adds a connection, so calling it twice for one pane would make a click toggle
// the same line twice.
void BotaoMarcaTexto::Acompanha(RichTextPane *pane, Lugar lugar)
{
    m_texto = pane;
    m_lugar = std::move(lugar);
    connect(pane, &RichTextPane::MouseUp, this, [this](Qt::MouseButton button, const QPoint &) { soltou(button); });
}

// Reads at most nine ASCII digits, so the value fits an int: "16 Porque" gives 16. Text with no
// leading digit leaves an empty string, which toInt turns into 0.
int BotaoMarcaTexto::NumeroDoVersiculo(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && n < 9 && text[n].isDigit() && text[n].unicode() < 128)
        ++n;
    return text.left(n).toInt();
}

void BotaoMarcaTexto::Desliga()
{
    m_ligado = false;
    setChecked(false);
    unsetCursor();
    m_texto->SetMousePointerDefault();
}

void BotaoMarcaTexto::Alterna()
{
    // Chapter 0 is the comment page. Desliga comes first because a click on a checkable button has
    // already flipped its checked state, which must not stay on.
    if (m_lugar().second <= 0) {
        Desliga();
        Mensagens::Informa(this, kSemCapitulo);
        return;
    }
    m_ligado = !m_ligado;
    setChecked(m_ligado);
    if (m_ligado) {
        setCursor(Figuras::PonteiroMarcaTexto());
        m_texto->SetMouseIcon(Figuras::MarcaTexto(), QPoint(6, 26));
    } else {
        Desliga();
    }
}

void BotaoMarcaTexto::soltou(Qt::MouseButton button)
{
    // Reached at each mouse release in the pane, so nothing happens unless the mode is on and the
    // left button was used.
    if (!m_ligado || button != Qt::LeftButton)
        return;
    const StyledText &page = m_texto->Conteudo();
    // Titles and section headings are told from verses by colour alone; a line in one of these
    // colours cannot be marked.
    const QColor color = page.FormatAt(m_texto->SelStart()).cor;
    if (color == Pagina::CorTituloVelho || color == Pagina::CorTituloNovo || color == Pagina::CorSecao)
        return;
    // The whole line under the click.
    StyledText line = page;
    // The line's ends are searched on the copy, so the pane's own selection changes just once,
    // when the result is known.
    line.SetSelection(m_texto->SelStart(), 0);
    line.Span(QStringLiteral("\n"), false);
    line.Span(QStringLiteral("\n"), true);
    qsizetype start = line.SelStart(), length = line.SelLength();
    if (length > 0 && page.Text()[start + length - 1] == u'\r')
        --length; // the line's CR is not part of the verse
    m_texto->SetSelection(start, length);
    Marca();
}

// Changes the screen first and the file second, keeping a copy of the old formatting to put back
// if the file refuses. Works on the pane's current selection, which soltou and MarcaLinha set
// beforehand.
void BotaoMarcaTexto::Marca()
{
    const qsizetype start = m_texto->SelStart();
    const qsizetype length = m_texto->SelLength();
    if (length == 0)
        return;
    const StyledText &page = m_texto->Conteudo();
    // A mark is removed only when the whole selection has the mark's colour. With 39 of 40
    // characters coloured, the verse is marked in full instead.
    bool allBlue = true;
    for (qsizetype i = start; i < start + length; ++i) {
        if (page.FormatAt(i).cor != MarcaTexto::Cor) {
            allBlue = false;
            break;
        }
    }
    // Read while the selection still spans the verse; it is collapsed further down.
    const QString verse = QString::number(NumeroDoVersiculo(m_texto->SelText()));
    // Taken before Formata, since it is what a failed write restores.
    const StyledText antes = page.Mid(start, length);
    m_texto->Formata(start, length, [allBlue](FormatoTexto &f) {
        f.cor = allBlue ? QColor(0, 0, 0) : MarcaTexto::Cor;
        f.italico = !allBlue;
    });
    m_texto->SetSelection(start, 0);
    const auto [livro, chapter] = m_lugar();
    const QString book = livro.toUpper().trimmed();
    const QString file = MarcaTexto::Arquivo();
    QString error;
    const MarcaTexto::Resultado r = allBlue ? MarcaTexto::RetiraMarcaTexto(file, book, chapter, verse, &error)
                                            : MarcaTexto::GravaMarcaTexto(file, book, chapter, verse, &error);
    if (r == MarcaTexto::Resultado::Falhou) {
        // The screen goes back to what the file holds.
        for (const StyledText::Trecho &run : antes.Trechos()) {
            // Runs count from the start of the excerpt: with start 120, a run at 5 goes back to
            // position 125.
            const FormatoTexto was = *run.formato;
            m_texto->Formata(start + run.start, run.length, [&was](FormatoTexto &f) {
                f.cor = was.cor;
                f.italico = was.italico;
            });
        }
        Mensagens::Informa(this,
                           QStringLiteral("Não foi possível guardar a marcação de %1 %2:%3 em \"%4\" (%5).")
                               .arg(livro, QString::number(chapter), verse, file, error),
                           QString(), Mensagens::Icone::Aviso);
        return;
    }
    // Other successful results leave the chapter's first mark in place and take none away, so the
    // picker is not told.
    if (r == MarcaTexto::Resultado::Retirado || r == MarcaTexto::Resultado::PrimeiroDoCapitulo)
        Q_EMIT MarcasMudaram();
}

QString BotaoMarcaTexto::TextoDoMenu(qsizetype lineStart, bool emptyLine, const QString &where)
{
    m_texto->SetSelection(lineStart, 0);
    // An empty line has no character whose format could be asked, so it is offered for marking.
    const bool marked = !emptyLine && m_texto->Conteudo().FormatAt(lineStart).cor == MarcaTexto::Cor;
    return (marked ? QStringLiteral("Desmarcar ") : QStringLiteral("Marcar ")) + where;
}

// The end is exclusive: 100 to 140 selects 40 characters, and an empty range makes Marca return at
// once.
void BotaoMarcaTexto::MarcaLinha(qsizetype start, qsizetype end)
{
    m_texto->SetSelection(start, end - start);
    Marca();
}
