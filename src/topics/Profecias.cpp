// Sarvinel — the prophecies about the Messiah and their fulfilments.
#include "topics/Profecias.h"

#include "scripture/Passagem.h"

namespace {

// Pairs each prophecy with its fulfilment and builds what the window shows and exports for a pair.
// The literal table is converted once by Tabela(), and the other look-ups go through that list. A
// selected label travels through Procura to a row number, then through Rexibe to the two titles
// and panes, and the export joins the same two panes. Row numbers start at 1 and list indexes at
// 0, so the code shifts by one at each crossing.
const QString kCrLf = QStringLiteral("\r\n");

// The table rows and the conversion in Tabela() fill their fields by position, so the order here
// must stay in step with both and with Linha.
struct Fonte {
    const char16_t *profecia;
    const char16_t *cumprimento;
    const char16_t *refProfecia;
    const char16_t *refCumprimento;
};

// The labels are what the user reads; the passages are the references'. Row 20's label names
// verse 20 while its passage runs to 21, and row 5's label has a colon for a blank: both as
// they were always shown.
constexpr Fonte kTabela[Profecia::NumLinhas] = {
    {u"Daniel 9:24 e 25", u"João 4:25 e 26", u"DANIEL,9,24,DANIEL,9,25,VELHO", u"JOÃO,4,25,JOÃO,4,26,NOVO"},
    {u"Salmos 16:10", u"Mateus 28:6", u"SALMOS,16,10,SALMOS,16,10,VELHO", u"MATEUS,28,6,MATEUS,28,6,NOVO"},
    {u"Isaías 7:14", u"Mateus 1:23", u"ISAÍAS,7,14,ISAÍAS,7,14,VELHO", u"MATEUS,1,23,MATEUS,1,23,NOVO"},
    {u"Miquéias 5:2", u"Lucas 2:4-7", u"MIQUÉIAS,5,2,MIQUÉIAS,5,2,VELHO", u"LUCAS,2,4,LUCAS,2,7,NOVO"},
    {u"Salmos 68:18", u"Lucas:24:50 a 53", u"SALMOS,68,18,SALMOS,68,18,VELHO", u"LUCAS,24,50,LUCAS,24,53,NOVO"},
    {u"Jeremias 31:15", u"Mateus 2:17 e 18", u"JEREMIAS,31,15,JEREMIAS,31,15,VELHO", u"MATEUS,2,17,MATEUS,2,18,NOVO"},
    {u"Oséias 11:1", u"Mateus 2:15", u"OSÉIAS,11,1,OSÉIAS,11,1,VELHO", u"MATEUS,2,15,MATEUS,2,15,NOVO"},
    {u"Salmos 69:9", u"João 2:17", u"SALMOS,69,9,SALMOS,69,9,VELHO", u"JOÃO,2,17,JOÃO,2,17,NOVO"},
    {u"Isaías 62:11", u"Mateus 21:1 a 10", u"ISAÍAS,62,11,ISAÍAS,62,11,VELHO", u"MATEUS,21,1,MATEUS,21,10,NOVO"},
    {u"Zacarias 9:9", u"Mateus 21:1 a 10", u"ZACARIAS,9,9,ZACARIAS,9,9,VELHO", u"MATEUS,21,1,MATEUS,21,10,NOVO"},
    {u"Salmos 41:9", u"Marcos 14:10 a 21", u"SALMOS,41,9,SALMOS,41,9,VELHO", u"MARCOS,14,10,MARCOS,14,21,NOVO"},
    {u"Zacarias 11:12 e 13", u"Mateus 26:15", u"ZACARIAS,11,12,ZACARIAS,11,13,VELHO", u"MATEUS,26,15,MATEUS,26,15,NOVO"},
    {u"Salmos 38:13", u"Mateus 26:63", u"SALMOS,38,13,SALMOS,38,13,VELHO", u"MATEUS,26,63,MATEUS,26,63,NOVO"},
    {u"Isaías 53:7", u"Mateus 27:12 a 14", u"ISAÍAS,53,7,ISAÍAS,53,7,VELHO", u"MATEUS,27,12,MATEUS,27,14,NOVO"},
    {u"Isaías 53:9 a 12", u"Mateus 27:38", u"ISAÍAS,53,9,ISAÍAS,53,12,VELHO", u"MATEUS,27,38,MATEUS,27,38,NOVO"},
    {u"Salmos 22:16", u"João 20:27", u"SALMOS,22,16,SALMOS,22,16,VELHO", u"JOÃO,20,27,JOÃO,20,27,NOVO"},
    {u"Zacarias 12:10", u"João 20:27", u"ZACARIAS,12,10,ZACARIAS,12,10,VELHO", u"JOÃO,20,27,JOÃO,20,27,NOVO"},
    {u"Salmos 69:21", u"Mateus 27:34 a 48", u"SALMOS,69,21,SALMOS,69,21,VELHO", u"MATEUS,27,34,MATEUS,27,48,NOVO"},
    {u"Salmos 22:18", u"João 19:24", u"SALMOS,22,18,SALMOS,22,18,VELHO", u"JOÃO,19,24,JOÃO,19,24,NOVO"},
    {u"Salmos 34:20", u"João 19:36", u"SALMOS,34,20,SALMOS,34,21,VELHO", u"JOÃO,19,36,JOÃO,19,36,NOVO"},
    {u"Salmos 16:9", u"Mateus 27:57 a 60", u"SALMOS,16,9,SALMOS,16,9,VELHO", u"MATEUS,27,57,MATEUS,27,60,NOVO"},
    {u"Isaías 53:9", u"Mateus 27:57 a 60", u"ISAÍAS,53,9,ISAÍAS,53,9,VELHO", u"MATEUS,27,57,MATEUS,27,60,NOVO"},
};

// An empty reference skips the look-up and leaves just the line break, which is how an unknown
// selection gets its blank panes.
QString painel(const QString &ref)
{
    return kCrLf + (ref.isEmpty() ? QString() : Passagem::ExtraiPassagem(ref).texto);
}

} // namespace

namespace Profecia {

// Converted on the first call and kept, so references to its rows remain valid afterwards.
const QList<Linha> &Tabela()
{
    static const QList<Linha> rows = [] {
        QList<Linha> r;
        for (const Fonte &f : kTabela)
            r.append({QString::fromUtf16(f.profecia), QString::fromUtf16(f.cumprimento),
                      QString::fromUtf16(f.refProfecia), QString::fromUtf16(f.refCumprimento)});
        return r;
    }();
    return rows;
}

QStringList Lista()
{
    QStringList list;
    for (const Linha &l : Tabela())
        list << l.profecia;
    return list;
}

// The comparison is exact, letter case included. That keeps "Isaías 53:9 a 12" (row 15) apart from
// "Isaías 53:9" (row 22), which a prefix match would confuse. Counting results from 1 leaves 0
// free to mean not found.
int Procura(const QString &selecionado)
{
    const QList<Linha> &rows = Tabela();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].profecia == selecionado)
            return i + 1;
    }
    return 0;
}

Exibicao Rexibe(const QString &selecionado)
{
    const int row = Procura(selecionado);
    // Row 0 must not reach the index, as it would become -1; a default Linha stands in, and its
    // empty references give empty panes.
    const Linha found = row > 0 ? Tabela()[row - 1] : Linha();
    // The first title repeats the argument itself, so a text that matches no row still appears
    // after "Profecia: ".
    return {QStringLiteral("Profecia: ") + selecionado, QStringLiteral("Cumprimento: ") + found.cumprimento,
            painel(found.refProfecia), painel(found.refCumprimento)};
}

// Each pane's text already starts with a line break, so together with the one after its label an
// empty line stands between label and passage.
QString TextoDeExportacao(const QString &pane1, const QString &pane2)
{
    return QStringLiteral("Profecia:") + kCrLf + pane1 + kCrLf + kCrLf + QStringLiteral("Cumprimento:") + kCrLf +
           pane2;
}

QString TextoDeExportacao(int row)
{
    // Tested before the subtraction below, so the index stays within 0..21.
    if (row < 1 || row > NumLinhas)
        return {};
    // The row goes back through its label, and Procura stops at the first match. This holds
    // because the 22 prophecy labels all differ; a repeated one would export the earlier row's
    // passages.
    const Exibicao e = Rexibe(Tabela()[row - 1].profecia);
    return TextoDeExportacao(e.texto1, e.texto2);
}

QList<Referencia> Referencias()
{
    QList<Referencia> refs;
    const QList<Linha> &rows = Tabela();
    for (int i = 0; i < rows.size(); ++i) {
        // Two entries per row, prophecy first: row 1 gives "Profecias 1, profecia" with
        // "DANIEL,9,24,DANIEL,9,25,VELHO" and then "Profecias 1, cumprimento" with the passage
        // from João. The structured references are listed, not the labels, since they are what the
        // look-up uses.
        refs.append({QStringLiteral("Profecias %1, profecia").arg(i + 1), rows[i].refProfecia,
                     Referencia::Tipo::Passagem});
        refs.append({QStringLiteral("Profecias %1, cumprimento").arg(i + 1), rows[i].refCumprimento,
                     Referencia::Tipo::Passagem});
    }
    return refs;
}

} // namespace Profecia
