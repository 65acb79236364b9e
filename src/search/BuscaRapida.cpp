// Sarvinel — the quick search.
#include "search/BuscaRapida.h"

#include "common/CaixaBaixa.h"
#include "common/Ini.h"
#include "common/PtCase.h"
#include "scripture/TestamentText.h"

namespace BuscaRapida {

QString LegendaInicial(Testamento t)
{
    return t == Testamento::Novo ? QStringLiteral("Busca - Novo Testamento") : QStringLiteral("Busca - Velho Testamento");
}

QString LegendaContinua(Testamento t)
{
    return t == Testamento::Novo ? QStringLiteral("Continua Busca (Novo)") : QStringLiteral("Continua Busca (Velho)");
}

int Opcoes(bool wholeWord, bool matchCase, bool semAcentos)
{
    // When accents are ignored, matchCase is dropped.
    if (semAcentos)
        return (wholeWord ? TextSearch::PalavraInteira : 0) | TextSearch::IgnoraAcentos;
    return (wholeWord ? TextSearch::PalavraInteira : 0) | (matchCase ? TextSearch::DiferenciaMaiusculas : 0);
}

QString TituloDoBloco(const QString &block)
{
    // Only the first 25 characters are looked at, so a bracket later in the verses makes no title.
    // "SALMOS [23]" becomes "SALMOS  23": the "[" turns into a second blank.
    const qsizetype close = block.left(25).indexOf(u']');
    if (close < 0)
        return QString();
    QString title = block.left(close + 1);
    title.replace(u'[', u' ');
    title.remove(u']');
    return title;
}

qsizetype PrimeiroDestaque(const StyledText &pane)
{
    const QString text = pane.Text();
    const QColor marca(128, 0, 0);
    // Starts at the end of the heading line, or at 0 when there is none. The colour must stay the
    // one MostraBloco gives its hits.
    for (qsizetype i = qMax<qsizetype>(0, text.indexOf(u'\n')); i < text.size(); ++i) {
        if (pane.FormatAt(i).cor == marca)
            return i;
    }
    return -1;
}

StyledText MostraBloco(const QString &block, const QString &term, int options)
{
    StyledText pane;
    pane.SetText(QStringLiteral(" "));
    pane.SetBaseFontSize(12);
    pane.SetSelection(0, 1);
    pane.SetSelFontSize(12);
    pane.SetSelBold(false);
    pane.SetSelColor(Qt::black);
    pane.SetTypingFormat(pane.FormatAt(0));
    QString text = block;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n\r\n"));
    pane.SetText(text);
    pane.SetSelection(0, 0);
    pane.Span(QStringLiteral("\n"), true);
    pane.SetSelBold(true);
    pane.SetSelColor(QColor(0, 0, 128));
    pane.SetSelection(0, pane.Length());
    pane.SetSelIndent(100, 100);
    for (qsizetype at = term.size();;) {
        const qsizetype hit = pane.Find(term, at, options);
        if (hit < 0)
            break;
        pane.SetSelBold(true);
        pane.SetSelColor(QColor(128, 0, 0));
        // The span found: the term's length, or what is left of it folded without accents.
        at = hit + qMax<qsizetype>(1, pane.SelLength());
    }
    pane.SetSelection(0, 0);
    return pane;
}

QString Substituto(const QString &term, const QString &nomesSA)
{
    // Proximo takes a result that differs from the term only in letter case as no substitute.
    return LeIni(QStringLiteral("Nomes"), PtCase::lower(term), nomesSA, term);
}

// Each call gives one block or an end result, and m_inicio carries the place to go on from to the
// next call.
Busca::Passo Busca::Proximo(Testamento t, TestamentText &doc, const QString &text, int options, const QString &nomesSA)
{
    Passo passo;
    const bool semAcentos = options & TextSearch::IgnoraAcentos;
    QString term = semAcentos ? CaixaBaixa::AgulhaSemAcentos(text).trimmed() : text.trimmed();
    if (term.isEmpty())
        return passo;
    if (term.size() < (semAcentos ? 1 : 2)) {
        passo.resultado = Resultado::Curta;
        return passo;
    }
    // A reference, so writing start moves the stored place: index 0 for Velho, 1 for Novo.
    qsizetype &start = m_inicio[t == Testamento::Novo];
    QSet<QString> tried; // a table with a cycle must not loop
    for (;;) {
        for (;;) {
            const qsizetype hit = doc.Find(term, start, options);
            if (hit < 0)
                break;
            // Extends the hit back to the start of its line, so the first character selected tells
            // whether it is a marker line.
            doc.Span(QStringLiteral("\n"), false);
            if (doc.SelText().startsWith(u'>')) {
                start = hit + term.size(); // inside a chapter marker line
                continue;
            }
            // Back to the marker before the hit, then on to the next one: the selection becomes
            // the whole chapter around the hit.
            doc.Span(QStringLiteral(">"), false);
            doc.Span(QStringLiteral(">"), true);
            passo.resultado = Resultado::Bloco;
            passo.bloco = doc.SelText();
            passo.titulo = TituloDoBloco(passo.bloco);
            // Goes on after the whole block, so a chapter with several hits is given once.
            start = doc.SelStart() + doc.SelLength();
            return passo;
        }
        // Forgiving accents finds every form of a name already: no table is needed.
        if (t == Testamento::Velho && start == 0 && !semAcentos) {
            tried.insert(PtCase::lower(term));
            const QString other = Substituto(term, nomesSA);
            // If a leads to b and b back to a, the second lookup finds a in tried and the search
            // ends.
            if (PtCase::lower(other) != PtCase::lower(term) && !tried.contains(PtCase::lower(other))) {
                term = other;
                passo.substituto = other;
                m_inicio[1] = 0; // the box changes: both testaments start over
                continue;
            }
        }
        // start is tested before it is reset; the reset makes the next call begin again from the
        // top.
        passo.resultado = start != 0 ? Resultado::Final : Resultado::NaoEncontrada;
        start = 0;
        return passo;
    }
}

} // namespace BuscaRapida
