// Sarvinel — Bible readings for twenty situations of life.
#include "topics/AutoAjuda.h"

#include <cmath>

#include "scripture/Passagem.h"

namespace {

// Holds a fixed table of life situations, each with a list of Bible passages, and turns it into
// what the screens need. The table is written as UTF-16 literals in fonte, and Situacoes converts
// it once into QString records that the other functions read. Nomes and Rotulos give the list
// texts, TextoDaLeitura composes one reading with the help of Passagem, and Referencias lists all
// the passages in a flat form. Sorteio is independent of the table and only maps a draw to an
// index. Situations are numbered from 0, but passages from 1 in TextoDaLeitura and in the labels
// of Referencias.
const QString kCrLf = QStringLiteral("\r\n");

// One passage as written in the source table: the text for the list and, separately, the reference
// that is looked up. Neither is derived from the other, so a change to a passage has to be made in
// both.
struct FonteEntrada {
    const char16_t *rotulo;
    const char16_t *referencia;
};
// One situation as written in the source table. The order of its passages is what gives them their
// numbers, so inserting one in the middle renumbers those after it.
struct FonteSituacao {
    const char16_t *nome;
    QList<FonteEntrada> passagens;
};

// The list texts are what the user reads; the passage shown is always the reference's, also
// where the two differ ("Filipenses 4:3-7" reads verses 6 and 7; "tessalonicenses 5:16-18"
// names its book without the number).
const QList<FonteSituacao> &fonte()
{
    // A reference is the starting book, chapter and verse, then the ending ones, then VELHO or
    // NOVO for the Testament. "Salmos 37:3-5" is SALMOS,37,3,SALMOS,37,5,VELHO; a single verse
    // repeats itself as its own end, and a whole chapter is spelled out to its last verse, as
    // Salmos 13 is with 1 to 6. A situation's position here is its number, and the number of rows
    // must equal NumSituacoes: the range checks below use that constant, not the size of this
    // list. The same passage may stand under several situations, as Romanos 8:31-39 does.
    static const QList<FonteSituacao> table = {
        {u"Ansioso e impaciente",
         {{u"Salmos 13", u"SALMOS,13,1,SALMOS,13,6,VELHO"},
          {u"Salmos 37:3-5", u"SALMOS,37,3,SALMOS,37,5,VELHO"},
          {u"Mateus 6:25-34", u"MATEUS,6,25,MATEUS,6,34,NOVO"},
          {u"Romanos 5:3-5", u"ROMANOS,5,3,ROMANOS,5,5,NOVO"},
          {u"Filipenses 4:3-7", u"FILIPENSES,4,6,FILIPENSES,4,7,NOVO"},
          {u"Tiago 5:7-11", u"TIAGO,5,7,TIAGO,5,11,NOVO"},
          {u"I Pedro 5:6 e 7", u"I PEDRO,5,6,I PEDRO,5,7,NOVO"}}},
        {u"Preocupado com dinheiro",
         {{u"Eclesiastes 5:10", u"ECLESIASTES,5,10,ECLESIASTES,5,10,VELHO"},
          {u"Mateus 6:19-21", u"MATEUS,6,19,MATEUS,6,21,NOVO"},
          {u"I Timóteo 6:6-10", u"I TIMÓTEO,6,6,I TIMÓTEO,6,10,NOVO"},
          {u"Hebreus 13:5 e 6", u"HEBREUS,13,5,HEBREUS,13,6,NOVO"}}},
        {u"Com medo",
         {{u"Salmos 4:8", u"SALMOS,4,8,SALMOS,4,8,VELHO"},
          {u"Isaías 41:13", u"ISAÍAS,41,13,ISAÍAS,41,13,VELHO"},
          {u"Lucas 8:22-25", u"LUCAS,8,22,LUCAS,8,25,NOVO"},
          {u"João 14:27", u"JOÃO,14,27,JOÃO,14,27,NOVO"},
          {u"João 16:33", u"JOÃO,16,33,JOÃO,16,33,NOVO"},
          {u"Romanos 8:1", u"ROMANOS,8,1,ROMANOS,8,1,NOVO"},
          {u"Romanos 8:31-39", u"ROMANOS,8,31,ROMANOS,8,39,NOVO"}}},
        {u"Se sentindo solitário",
         {{u"Salmos 10:12-14", u"SALMOS,10,12,SALMOS,10,14,VELHO"},
          {u"Salmos 25:16-18", u"SALMOS,25,16,SALMOS,25,18,VELHO"},
          {u"Salmos 68:4-6", u"SALMOS,68,4,SALMOS,68,6,VELHO"},
          {u"Salmos 146", u"SALMOS,146,1,SALMOS,146,10,VELHO"},
          {u"Mateus 28:20", u"MATEUS,28,20,MATEUS,28,20,NOVO"},
          {u"João 14:18 e 19", u"JOÃO,14,18,JOÃO,14,19,NOVO"},
          {u"I Pedro 5:7", u"I PEDRO,5,7,I PEDRO,5,7,NOVO"}}},
        {u"Angustiado e sofrendo",
         {{u"Mateus 5:4", u"MATEUS,5,4,MATEUS,5,4,NOVO"},
          {u"Romanos 8:31-39", u"ROMANOS,8,31,ROMANOS,8,39,NOVO"},
          {u"II Coríntios 1:3-6", u"II CORINTIOS,1,3,II CORINTIOS,1,6,NOVO"},
          {u"II Coríntios 4:16-18", u"II CORINTIOS,4,16,II CORINTIOS,4,18,NOVO"},
          {u"II Coríntios 12:7-10", u"II CORINTIOS,12,7,II CORINTIOS,12,10,NOVO"},
          {u"Tiago 1:2-4", u"TIAGO,1,2,TIAGO,1,4,NOVO"},
          {u"Apocalipse 2:10", u"APOCALIPSE,2,10,APOCALIPSE,2,10,NOVO"}}},
        {u"Doente",
         {{u"Salmos 41:1-3", u"SALMOS,41,1,SALMOS,41,3,VELHO"},
          {u"Salmos 68:19 e 20", u"SALMOS,68,19,SALMOS,68,20,VELHO"},
          {u"Salmos 103:1-5", u"SALMOS,103,1,SALMOS,103,5,VELHO"},
          {u"Salmos 146", u"SALMOS,146,1,SALMOS,146,10,VELHO"},
          {u"Isaías 54:10", u"ISAÍAS,54,10,ISAÍAS,54,10,VELHO"},
          {u"Romanos 5:1-5", u"ROMANOS,5,1,ROMANOS,5,5,NOVO"},
          {u"Tiago 5:14 e 15", u"TIAGO,5,14,TIAGO,5,15,NOVO"},
          {u"I Pedro 5:10 e 11", u"I PEDRO,5,10,I PEDRO,5,11,NOVO"}}},
        {u"Enfrentando uma situação de doença terminal",
         {{u"Salmos 23", u"SALMOS,23,1,SALMOS,23,6,VELHO"},
          {u"Romanos 8:18-30", u"ROMANOS,8,18,ROMANOS,8,30,NOVO"},
          {u"II Coríntios 5:1-10", u"II CORINTIOS,5,1,II CORINTIOS,5,10,NOVO"}}},
        {u"Sofrendo por causa da morte de alguém",
         {{u"João 11:25-26", u"JOÃO,11,25,JOÃO,11,26,NOVO"},
          {u"I Coríntios 15:50-58", u"I CORINTIOS,15,50,I CORINTIOS,15,58,NOVO"},
          {u"I Tessalonicenses 4:13-18", u"I TESSALONICENSES,4,13,I TESSALONICENSES,4,18,NOVO"}}},
        {u"Passando por uma situação de desgraça",
         {{u"Jó 1:13-22", u"JÓ,1,13,JÓ,1,22,VELHO"},
          {u"Isaías 55:8 e 9", u"ISAÍAS,55,8,ISAÍAS,55,9,VELHO"},
          {u"Romanos 8:28", u"ROMANOS,8,28,ROMANOS,8,28,NOVO"}}},
        {u"de saída para uma viagem",
         {{u"Salmos 41:1-3", u"SALMOS,41,1,SALMOS,41,3,VELHO"},
          {u"Salmos 91:1-6", u"SALMOS,91,1,SALMOS,91,6,VELHO"},
          {u"Salmos 91:14-16", u"SALMOS,91,14,SALMOS,91,16,VELHO"},
          {u"Salmos 121", u"SALMOS,121,1,SALMOS,121,8,VELHO"}}},
        {u"Enfrentando uma tentação",
         {{u"Romanos 12:1 e 2", u"ROMANOS,12,1,ROMANOS,12,2,NOVO"},
          {u"I Coríntios 10:12 e 13", u"I CORINTIOS,10,12,I CORINTIOS,10,13,NOVO"},
          {u"Hebreus 2:17 e 18", u"HEBREUS,2,17,HEBREUS,2,18,NOVO"},
          {u"Hebreus 4:14-16", u"HEBREUS,4,14,HEBREUS,4,16,NOVO"},
          {u"Tiago 1:12-15", u"TIAGO,1,12,TIAGO,1,15,NOVO"},
          {u"Tiago 4:7", u"TIAGO,4,7,TIAGO,4,7,NOVO"}}},
        {u"Sem desejo de participar dos cultos",
         {{u"Salmos 25:8", u"SALMOS,25,8,SALMOS,25,8,VELHO"},
          {u"Salmos 84", u"SALMOS,84,1,SALMOS,84,12,VELHO"},
          {u"Salmos 133:1", u"SALMOS,133,1,SALMOS,133,1,VELHO"},
          {u"Efésios 3:16 e 17", u"EFÉSIOS,3,16,EFÉSIOS,3,17,NOVO"},
          {u"Hebreus 10:23-25", u"HEBREUS,10,23,HEBREUS,10,25,NOVO"}}},
        {u"Precisando de orientação",
         {{u"Salmos 16", u"SALMOS,16,1,SALMOS,16,11,VELHO"},
          {u"Salmos 25:4-10", u"SALMOS,25,4,SALMOS,25,10,VELHO"},
          {u"Salmos 32:8", u"SALMOS,32,8,SALMOS,32,8,VELHO"},
          {u"Salmos 119:105", u"SALMOS,119,105,SALMOS,119,105,VELHO"},
          {u"Isaías 30:21", u"ISAÍAS,30,21,ISAÍAS,30,21,VELHO"}}},
        {u"Tomando decisões",
         {{u"Provérbios 3:5 e 6", u"PROVÉRBIOS,3,5,PROVÉRBIOS,3,6,VELHO"},
          {u"Provérbios 16:3", u"PROVÉRBIOS,16,3,PROVÉRBIOS,16,3,VELHO"},
          {u"I Coríntios 10:31", u"I CORINTIOS,10,31,I CORINTIOS,10,31,NOVO"},
          {u"Gálatas 6:10", u"GÁLATAS,6,10,GÁLATAS,6,10,NOVO"},
          {u"Tiago 1:5-8", u"TIAGO,1,5,TIAGO,1,8,NOVO"}}},
        {u"Com raiva",
         {{u"Mateus 5:44-48", u"MATEUS,5,44,MATEUS,5,48,NOVO"},
          {u"Romanos 12:17-21", u"ROMANOS,12,17,ROMANOS,12,21,NOVO"},
          // The chapter has 13 verses: ending at a verse 31 ran the reading on into chapter 14.
          {u"I Coríntios 13", u"I CORINTIOS,13,1,I CORINTIOS,13,13,NOVO"},
          {u"Colossenses 3:12-17", u"COLOSSENSES,3,12,COLOSSENSES,3,17,NOVO"},
          {u"Tiago 1:19 e 20", u"TIAGO,1,19,TIAGO,1,20,NOVO"}}},
        {u"Com inveja",
         {{u"Salmos 49:16-20", u"SALMOS,49,16,SALMOS,49,20,VELHO"},
          {u"Tiago 3:13-18", u"TIAGO,3,13,TIAGO,3,18,NOVO"}}},
        {u"Se sentindo culpado",
         {{u"Salmos 32", u"SALMOS,32,1,SALMOS,32,11,VELHO"},
          {u"Salmos 51", u"SALMOS,51,1,SALMOS,51,19,VELHO"},
          {u"Salmos 130", u"SALMOS,130,1,SALMOS,130,8,VELHO"},
          {u"Isaías 1:18", u"ISAÍAS,1,18,ISAÍAS,1,18,VELHO"},
          {u"Lucas 15", u"LUCAS,15,1,LUCAS,15,32,NOVO"},
          {u"I João 1:8", u"I JOÃO,1,8,I JOÃO,1,8,NOVO"},
          {u"I João 2:2", u"I JOÃO,2,2,I JOÃO,2,2,NOVO"}}},
        {u"Pensando que Deus abandonou você",
         {{u"Salmos 22:1-11", u"SALMOS,22,1,SALMOS,22,11,VELHO"},
          {u"Salmos 139:1-12", u"SALMOS,139,1,SALMOS,139,12,VELHO"},
          {u"Isaías 49:14-16", u"ISAÍAS,49,14,ISAÍAS,49,16,VELHO"},
          {u"Filipenses 4:10-13", u"FILIPENSES,4,10,FILIPENSES,4,13,NOVO"},
          {u"Hebreus 10:19-25", u"HEBREUS,10,19,HEBREUS,10,25,NOVO"}}},
        {u"Cansado e desanimado",
         {{u"Salmos 34:15-22", u"SALMOS,34,15,SALMOS,34,22,VELHO"},
          {u"Isaías 40:25-31", u"ISAÍAS,40,25,ISAÍAS,40,31,VELHO"},
          {u"Mateus 11:28-30", u"MATEUS,11,28,MATEUS,11,30,NOVO"},
          {u"Hebreus 12:1-3", u"HEBREUS,12,1,HEBREUS,12,3,NOVO"}}},
        {u"Agradecido pelas bênçãos de Deus",
         {{u"Salmos 98", u"SALMOS,98,1,SALMOS,98,9,VELHO"},
          {u"Salmos 100", u"SALMOS,100,1,SALMOS,100,5,VELHO"},
          {u"Salmos 103", u"SALMOS,103,1,SALMOS,103,22,VELHO"},
          {u"tessalonicenses 5:16-18", u"TESSALONICENSES,5,16,TESSALONICENSES,5,18,NOVO"}}},
    };
    return table;
}

} // namespace

namespace AutoAjuda {

const QList<Situacao> &Situacoes()
{
    // Built on the first call and kept for the life of the program, so the references handed out
    // stay valid. The initialisation of a local static runs once, even if several threads arrive
    // together.
    static const QList<Situacao> situations = [] {
        QList<Situacao> s;
        for (const FonteSituacao &f : fonte()) {
            // Starts with an empty passage list, which the inner loop fills in table order; that
            // order is the numbering used by TextoDaLeitura.
            Situacao one{QString::fromUtf16(f.nome), {}};
            for (const FonteEntrada &e : f.passagens)
                one.passagens.append({QString::fromUtf16(e.rotulo), QString::fromUtf16(e.referencia)});
            s.append(one);
        }
        return s;
    }();
    return situations;
}

QStringList Nomes()
{
    // The position in this list is the situation number that Rotulos and TextoDaLeitura expect.
    QStringList names;
    for (const Situacao &s : Situacoes())
        names << s.nome;
    return names;
}

QStringList Rotulos(int situacao)
{
    QStringList labels;
    // A number outside 0 to 19, such as the -1 of a list with no selection, gives an empty list
    // instead of indexing out of range.
    if (situacao < 0 || situacao >= NumSituacoes)
        return labels;
    // Label i of the result, counted from 0, belongs to passage i + 1 in TextoDaLeitura.
    for (const Entrada &e : Situacoes()[situacao].passagens)
        labels << e.rotulo;
    return labels;
}

QString Legenda()
{
    return QStringLiteral("Auxílio quando você está...");
}

QString TextoDaLeitura(int situacao, int passagem)
{
    // Must come before the indexing below, which does no range check of its own in a release
    // build.
    if (situacao < 0 || situacao >= NumSituacoes)
        return {};
    const Situacao &s = Situacoes()[situacao];
    // Passages count from 1, so 0 is refused and the size itself is valid. Situation 1 has four
    // passages: 4 is accepted and 5 gives an empty text.
    if (passagem < 1 || passagem > s.passagens.size())
        return {};
    // For situation 0 and passage 2 the heading is an empty line, the caption, "Ansioso e
    // impaciente" and another empty line, and the text extracted for Salmos 37:3-5 follows. The
    // minus 1 turns the passage number into a list index.
    return kCrLf + Legenda() + kCrLf + s.nome + kCrLf + kCrLf +
           Passagem::ExtraiPassagem(s.passagens[passagem - 1].referencia).texto;
}

int Sorteio(double u, int count)
{
    // With nothing to choose from the answer is still 0, so a caller must check for an empty list
    // before using it as an index. This also keeps the upper bound below from going negative.
    if (count < 1)
        return 0;
    // The default rounding mode sends halves to the even neighbour.
    return qBound(0, int(std::nearbyint(u * (count - 1))), count - 1);
}

QList<Referencia> Referencias()
{
    QList<Referencia> refs;
    for (const Situacao &s : Situacoes()) {
        // The index is needed for the label, which shows it from 1: the first entry reads
        // "Auxílio: Ansioso e impaciente, 1". A passage that stands under two situations is listed
        // twice, each time with its own label.
        for (int i = 0; i < s.passagens.size(); ++i)
            refs.append({QStringLiteral("Auxílio: %1, %2").arg(s.nome).arg(i + 1), s.passagens[i].referencia,
                         Referencia::Tipo::Passagem});
    }
    return refs;
}

} // namespace AutoAjuda
