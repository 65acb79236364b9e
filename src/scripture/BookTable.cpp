// Sarvinel — the 66 books of the Bible.
#include "scripture/BookTable.h"

#include <array>

#include "common/PtCase.h"
#include "common/TextoUtil.h"

namespace {

// Keeps the books as a fixed literal list and turns it, on first use, into rows that also carry
// the values derived from a book's place in the list. The look-ups by text scan those rows in
// ordinal order and answer the first match, or 0 for none. An ordinal then leads back to its row
// through PorOrdinal. List positions are a second numbering, one ahead of the ordinals after the
// separator, so the two must be converted and not mixed.
struct Fonte {
    const char16_t *nome;
    const char16_t *abreviatura;
    qint16 capitulos;
};

// The order is data: index plus one becomes the ordinal, and the first 39 rows become the Velho
// testament. A dropped row would still compile, zero-filling the end and shifting the later
// ordinals.
constexpr Fonte kLivros[BookTable::NumLivros] = {
    {u"Gênesis", u"Gn", 50}, {u"Êxodo", u"Êx", 40}, {u"Levítico", u"Lv", 27},
    {u"Números", u"Nm", 36}, {u"Deuteronômio", u"Dt", 34}, {u"Josué", u"Js", 24},
    {u"Juízes", u"Jz", 21}, {u"Rute", u"Rt", 4}, {u"I Samuel", u"1Sm", 31},
    {u"II Samuel", u"2Sm", 24}, {u"I Reis", u"1Rs", 22}, {u"II Reis", u"2Rs", 25},
    {u"I Crônicas", u"1Cr", 29}, {u"II Crônicas", u"2Cr", 36}, {u"Esdras", u"Ed", 10},
    {u"Neemias", u"Ne", 13}, {u"Ester", u"Et", 10}, {u"Jó", u"Jó", 42},
    {u"Salmos", u"Sl", 150}, {u"Provérbios", u"Pv", 31}, {u"Eclesiastes", u"Ec", 12},
    {u"Cantares de Salomão", u"Ct", 8}, {u"Isaías", u"Is", 66}, {u"Jeremias", u"Jr", 52},
    {u"Lamentações de Jeremias", u"Lm", 5}, {u"Ezequiel", u"Ez", 48}, {u"Daniel", u"Dn", 12},
    {u"Oséias", u"Os", 14}, {u"Joel", u"Jl", 3}, {u"Amós", u"Am", 9},
    {u"Obadias", u"Ob", 1}, {u"Jonas", u"Jn", 4}, {u"Miquéias", u"Mq", 7},
    {u"Naum", u"Na", 3}, {u"Habacuque", u"Hc", 3}, {u"Sofonias", u"Sf", 3},
    {u"Ageu", u"Ag", 2}, {u"Zacarias", u"Zc", 14}, {u"Malaquias", u"Ml", 4},
    {u"Mateus", u"Mt", 28}, {u"Marcos", u"Mc", 16}, {u"Lucas", u"Lc", 24},
    {u"João", u"Jo", 21}, {u"Atos", u"At", 28}, {u"Romanos", u"Rm", 16},
    {u"I Corintios", u"1Co", 16}, {u"II Corintios", u"2Co", 13}, {u"Gálatas", u"Gl", 6},
    {u"Efésios", u"Ef", 6}, {u"Filipenses", u"Fp", 4}, {u"Colossenses", u"Cl", 4},
    {u"I Tessalonicenses", u"1Ts", 5}, {u"II Tessalonicenses", u"2Ts", 3}, {u"I Timóteo", u"1Tm", 6},
    {u"II Timóteo", u"2Tm", 4}, {u"Tito", u"Tt", 3}, {u"Filemom", u"Fm", 1},
    {u"Hebreus", u"Hb", 13}, {u"Tiago", u"Tg", 5}, {u"I Pedro", u"1Pe", 5},
    {u"II Pedro", u"2Pe", 3}, {u"I João", u"1Jo", 5}, {u"II João", u"2Jo", 1},
    {u"III João", u"3Jo", 1}, {u"Judas", u"Jd", 1}, {u"Apocalipse", u"Ap", 22},
};

const std::array<Livro, BookTable::NumLivros> &tabela()
{
    // Built once, by the first call; the rows then stay in place, so pointers from PorOrdinal
    // remain valid while the program runs.
    static const std::array<Livro, BookTable::NumLivros> rows = [] {
        std::array<Livro, BookTable::NumLivros> r;
        for (int i = 0; i < BookTable::NumLivros; ++i) {
            const int ordinal = i + 1;
            const QString nome = QString::fromUtf16(kLivros[i].nome);
            const bool velho = ordinal <= BookTable::NumLivrosVelho;
            r[i] = Livro{ordinal,
                         nome,
                         PtCase::upper(nome),
                         QString::fromUtf16(kLivros[i].abreviatura),
                         kLivros[i].capitulos,
                         velho ? Testamento::Velho : Testamento::Novo,
                         velho ? ordinal : ordinal + 1};
        }
        return r;
    }();
    return rows;
}

} // namespace

namespace BookTable {

const Livro *PorOrdinal(int ordinal)
{
    // The array index is unchecked, so the range is tested first. A look-up's 0 can be passed
    // straight in and gives nullptr.
    if (ordinal < 1 || ordinal > NumLivros)
        return nullptr;
    return &tabela()[ordinal - 1];
}

qint16 NumCapitulos(int posicaoLista)
{
    // Position 41 becomes ordinal 40, Mateus, with 28 chapters.
    const int ordinal = posicaoLista >= PosicaoSeparador ? posicaoLista - 1 : posicaoLista;
    const Livro *l = PorOrdinal(ordinal);
    return l ? l->capitulos : 0;
}

int LivroPorAbreviatura(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QString wanted = PtCase::upper(text);
    for (const Livro &l : tabela()) {
        // Accents still count: "jó" finds Jó (18), "jo" finds João (43).
        if (PtCase::upper(l.abreviatura) == wanted)
            return l.ordinal;
    }
    return 0;
}

int LivroPorMarcador(const QString &marker)
{
    for (const Livro &l : tabela()) {
        // Nothing is folded here: "Salmos" gives 0, "SALMOS" gives 19.
        if (l.marcador == marker)
            return l.ordinal;
    }
    return 0;
}

int LivroPorNome(const QString &text)
{
    // Outer blanks go and inner runs shrink to one, so " i  samuel" becomes "I SAMUEL". The marker
    // is the upper-cased display name, so one comparison covers both.
    const QString wanted = PtCase::upper(text.simplified());
    if (wanted.isEmpty())
        return 0;
    for (const Livro &l : tabela()) {
        if (l.marcador == wanted)
            return l.ordinal;
    }
    return LivroPorAbreviatura(wanted);
}

int LivroSemAcentos(const QString &text)
{
    const QString wanted = SemAcentos(text.simplified());
    if (wanted.isEmpty())
        return 0;
    for (const Livro &l : tabela()) {
        // Without accents "jo" stops at Jó (18) before reaching João (43), whereas LivroPorNome
        // answers 43; hence the exact look-up has to come first.
        if (SemAcentos(l.nome) == wanted || SemAcentos(l.marcador) == wanted || SemAcentos(l.abreviatura) == wanted)
            return l.ordinal;
    }
    return 0;
}

int OrdinalDaPosicao(int posicaoLista)
{
    // Unlike NumCapitulos, the separator is refused here instead of being read as Malaquias.
    if (posicaoLista < 1 || posicaoLista == PosicaoSeparador || posicaoLista > NumLivros + 1)
        return 0;
    return posicaoLista < PosicaoSeparador ? posicaoLista : posicaoLista - 1;
}

int PosicaoDoOrdinal(int ordinal)
{
    const Livro *l = PorOrdinal(ordinal);
    return l ? l->posicaoLista : 0;
}

QString NomeMarcador(int ordinal)
{
    const Livro *l = PorOrdinal(ordinal);
    return l ? l->marcador : QString();
}

Testamento TestamentoDe(int ordinal)
{
    // The range is not checked: 0 answers Velho and 67 answers Novo, so an ordinal must be
    // validated separately.
    return ordinal <= NumLivrosVelho ? Testamento::Velho : Testamento::Novo;
}

QStringList LinhasDaLista()
{
    QStringList lines = NomesVelho();
    // 39 names, the separator and 27 names; index 0 holds list position 1.
    lines << Separador << NomesNovo();
    return lines;
}

QStringList NomesVelho()
{
    QStringList out;
    for (int o = 1; o <= NumLivrosVelho; ++o)
        out << tabela()[o - 1].nome;
    return out;
}

QStringList NomesNovo()
{
    QStringList out;
    for (int o = NumLivrosVelho + 1; o <= NumLivros; ++o)
        out << tabela()[o - 1].nome;
    return out;
}

int TotalDeCapitulos()
{
    int total = 0;
    // The loop stays within 1..66, so PorOrdinal cannot return nullptr here.
    for (int ordinal = 1; ordinal <= NumLivros; ++ordinal)
        total += PorOrdinal(ordinal)->capitulos;
    return total;
}

QStringList Abreviaturas()
{
    QStringList out;
    for (const Livro &l : tabela())
        out << l.abreviatura;
    return out;
}

} // namespace BookTable
