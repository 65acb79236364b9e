// Sarvinel — the report of a verse selection.
#include "search/Relatorio.h"

#include "common/PtCase.h"
#include "common/TextSearch.h"
#include "scripture/BookTable.h"
#include "shell/Inicio.h"

namespace Relatorio {

// Formatar finds the labels "Texto pesquisado:", "Critério" and "Pesquisa feita em:" by searching
// for their text, so a wording changed here must change there too.
QString Cabecalho(const Dados &d, int selected)
{
    auto simNao = [](bool on) { return on ? QStringLiteral("SIM") : QStringLiteral("Não"); };
    return QStringLiteral("Texto pesquisado: ") + d.texto + u'\n' + u'\n' + QStringLiteral("Critério: ") +
           QStringLiteral("Coincidir Maiúsc/Minusc: ") + simNao(d.maiusculas) + QStringLiteral(".    Palavra inteira: ") +
           simNao(d.palavraInteira) + QStringLiteral(".") +
           (d.semAcentos ? QStringLiteral("    Ignorar acentos: SIM.") : QString()) + u'\n' + QStringLiteral("Pesquisa feita em: ") + d.escopo +
           u' ' +
           Inicio::NomeDaVersao(QStringLiteral("Versão revisada da tradução de Marvane")) + u'\n' + QString::number(selected) +
           QStringLiteral("  versículos selecionados. (") + d.nota + QStringLiteral(")") + u'\n';
}

namespace {

// The verse list in the report's layout, piece by piece, to whatever \a put appends to.
template <typename Poe>
void percorreLista(const QVector<Selecao::Versiculo> &verses, Poe put)
{
    // The header already ends its last line, so this newline leaves a blank line before the first
    // title. The one put before each later verse does the same between verses.
    put(QStringView(u"\n"));
    for (int i = 0; i < verses.size(); ++i) {
        if (i > 0)
            put(QStringView(u"\n"));
        put(QStringView(verses[i].titulo));
        put(QStringView(u"\n"));
        put(QStringView(verses[i].linha));
        put(QStringView(u"\n"));
    }
}

// The verse list appended to \a out, which is first grown once to its final size: a report of
// thousands of verses is megabytes, and growing it step by step would copy it several times.
void acrescentaLista(QString &out, const QVector<Selecao::Versiculo> &verses)
{
    // One for the leading newline, then three per verse: the separator, the end of the title and
    // the end of the verse. The first verse has no separator, so two verses reserve 7 newlines and
    // use 6.
    qsizetype size = out.size() + 1;
    for (const Selecao::Versiculo &v : verses)
        size += v.titulo.size() + v.linha.size() + 3;
    out.reserve(size);
    percorreLista(verses, [&out](QStringView piece) { out += piece; });
}

} // namespace

QString ListaDeVersiculos(const QVector<Selecao::Versiculo> &verses)
{
    QString list;
    acrescentaLista(list, verses);
    return list;
}

QString Texto(const Dados &d, const QVector<Selecao::Versiculo> &verses)
{
    QString text = Cabecalho(d, int(verses.size()));
    acrescentaLista(text, verses);
    return text;
}

// Built from the same header and the same list walk as Texto, so the written report and the one on
// screen cannot drift apart.
void Escreve(QTextStream &out, const Dados &d, const QVector<Selecao::Versiculo> &verses)
{
    out << Cabecalho(d, int(verses.size()));
    percorreLista(verses, [&out](QStringView piece) { out << piece; });
}

Forma Decide(int selected, int seconds, bool severalTexts)
{
    if (severalTexts) {
        if (selected > 800)
            return Forma::Simples;
        return selected <= 400 ? Forma::Formatar : Forma::Perguntar;
    }
    // The time matters only from 2000 to 2499 verses: 2300 found in 2 seconds are formatted at
    // once, while 2300 in 3 seconds bring up the question.
    if (selected < 2000 || (selected < 2500 && seconds < 3))
        return Forma::Formatar;
    return Forma::Perguntar;
}

QString Pergunta(const QString &box, const QString &note, int selected, bool severalTexts)
{
    const QString start = QStringLiteral("Foram encontrados ") + QString::number(selected) +
                          QStringLiteral(" versículos com o texto: ") + box;
    if (severalTexts)
        return start + QStringLiteral("\r\r\rFormatar o texto pode levar minutos, Deseja Formatá-lo mesmo assim? ");
    // An empty note still leaves three line breaks here, the same gap as in the question for
    // several texts.
    return start + u'\r' + note +
           QStringLiteral("\r\rFormatar o texto pode levar alguns minutos, Deseja formatar o texto mesmo assim? ");
}

// Works on the finished text alone, finding labels, titles and matches by searching. The matches
// come last, so one that falls inside a title or label turns from navy to maroon.
StyledText Formatar(const QString &reportText, const QString &boxText, int options)
{
    const QColor navy(0, 0, 128), maroon(128, 0, 0);
    StyledText pane;
    pane.SetBaseFontSize(12);
    pane.SetSelColor(Qt::black);
    pane.SetSelIndent(200, 200);
    pane.SetText(reportText);
    for (const QString &label :
         {QStringLiteral("Texto pesquisado:"), QStringLiteral("Critério"), QStringLiteral("Pesquisa feita em:")}) {
        // Find leaves its match selected, and the bold and colour apply to that selection.
        // Searching from 0 marks just the first occurrence of each label.
        if (pane.Find(label, 0, 0) >= 0) {
            pane.SetSelBold(true);
            pane.SetSelColor(navy);
        }
    }
    for (qsizetype from = 0;;) {
        // Titles are recognised by the "·" that Selecao::Entitula puts at both ends. Colouring
        // runs through the line feed and the search resumes after it, so the closing dot is not
        // taken for the start of another title.
        const qsizetype dot = pane.Find(QStringLiteral("·"), from, 0);
        if (dot < 0)
            break;
        const qsizetype lf = pane.Find(QStringLiteral("\n"), dot, 0);
        // Without a further line feed the title runs to the end of the text.
        const qsizetype end = lf < 0 ? pane.Length() : lf + 1;
        pane.SetSelection(dot, end - dot);
        pane.SetSelBold(true);
        pane.SetSelColor(navy);
        from = end;
    }
    const QStringList marked = options & TextSearch::IgnoraAcentos ? Selecao::ApuraVarias(boxText) : QStringList{boxText};
    for (const QString &text : marked) {
        // A box such as "a//b" splits into "a", an empty text and "b"; the empty one has nothing
        // to mark.
        if (text.isEmpty())
            continue;
        for (qsizetype from = 0;;) {
            const qsizetype hit = pane.Find(text, from, options);
            if (hit < 0)
                break;
            pane.SetSelBold(true);
            pane.SetSelColor(maroon);
            // The length comes from the selection, not from the text searched, because a match
            // that forgives accents may differ in length. At least 1 is added so that the loop
            // always ends.
            from = hit + qMax<qsizetype>(1, pane.SelLength());
        }
    }
    // Drops the selection left on the last match and puts it at the start of the report.
    pane.SetSelection(0, 0);
    return pane;
}

StyledText Simples(const QString &reportText, const QColor &defaultColor)
{
    StyledText pane;
    pane.SetBaseFontSize(12);
    pane.SetSelColor(defaultColor);
    pane.SetSelBold(false);
    pane.SetSelIndent(200, 200);
    pane.SetText(reportText);
    return pane;
}

QString Dica()
{
    return QStringLiteral("No campo acima, digite a palavra ou texto que deseja buscar e clique em Iniciar (ou tecle "
                          "Enter)\n\nVocê pode informar vários textos de uma vez (separados por barra)\nEx: Jesus "
                          "Cristo/Messias/Emanuel/Jesus\n\nDica: Ao terminar a busca, todos os versículos encontrados "
                          "serão listados aqui, clique no título dos versículos para exibir o capítulo inteiro.");
}

// Undoes Selecao::Entitula: "MATEUS  (cap. 5)" gives the book "MATEUS" and the rest "5)", whose
// leading digits make chapter 5.
std::optional<Capitulo> CapituloDoTitulo(const QString &titleWithoutDots)
{
    const qsizetype cap = titleWithoutDots.indexOf(QStringLiteral("(cap."));
    if (cap < 0)
        return std::nullopt;
    const QString book = PtCase::upper(titleWithoutDots.left(cap).trimmed());
    // 5 is the length of "(cap.".
    const QString rest = titleWithoutDots.mid(cap + 5).trimmed();
    qsizetype digits = 0;
    // isDigit also accepts digits of other scripts, so the bound of 128 keeps to 0 to 9.
    while (digits < rest.size() && rest[digits].isDigit() && rest[digits].unicode() < 128)
        ++digits;
    const int chapter = rest.left(digits).toInt();
    // toInt gives 0 both for no digits and for a number too large for an int, so either case ends
    // here.
    if (book.isEmpty() || chapter <= 0)
        return std::nullopt;
    // The books after NumLivrosVelho are tried first, so a marker found in both ranges would
    // resolve to the later one. The name must equal the marker exactly once upper-cased.
    for (int o = BookTable::NumLivrosVelho + 1; o <= BookTable::NumLivros; ++o) {
        if (BookTable::PorOrdinal(o)->marcador == book)
            return Capitulo{o, chapter};
    }
    for (int o = 1; o <= BookTable::NumLivrosVelho; ++o) {
        if (BookTable::PorOrdinal(o)->marcador == book)
            return Capitulo{o, chapter};
    }
    return std::nullopt;
}

} // namespace Relatorio
