// Sarvinel — the collections of Bible topics and their readings.
#include "topics/Temas.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/Ini.h"
#include "common/LeLinhas.h"
#include "common/PastaPrograma.h"
#include "common/PtCase.h"
#include "scripture/BookTable.h"
#include "scripture/Passagem.h"
#include "topics/Leitura.h"

namespace Topicos {

namespace {

// Holds the fixed titles of the topics and turns one title into a formatted reading; it also
// builds the file those readings come from. A title is the key on both sides: CompilaTemas writes
// "title=reference" lines with it and Referencias looks it up by the same text, so a title changed
// here no longer matches a file already built. For a reading, Leitura first asks Problema whether
// the file can be read, then fetches four references, extracts each passage and hands the whole
// text to Compoe with the runs to colour. The build goes the other way: it checks each source line
// against the titles, requires them all, and writes only after everything has passed.
struct Colecao {
    const char16_t *nome;
    std::initializer_list<const char16_t *> titulos;
};

// The titles as the program has always listed them, odd spellings and double blanks included:
// they are the keys of the "Temas" file.
const Colecao kColecoes[NumColecoes] = {
    {u"Grandes Momentos",
     {
         u"A Criação",
         u"O Primeiro homicídio",
         u"O Dilúvio",
         u"Torre de Babél",
         u"Destruição de Sodoma e Gomorra",
         u"Travessia do Mar Vermelho",
         u"OS 10 Mandamentos",
         u"Davi e Golias",
         u"Daniel na cova dos leões",
         u"As bem-Aventuranças",
         u"A crucificação",
         u"A Ressureição de Cristo",
         u"O nascimento de Jesus",
         u"Pentecostes",
     }},
    {u"Parábolas de Jesus",
     {
         u"A parábola do Semeador",
         u"A parábola do Trigo e do Joio",
         u"O grão de mostarda e o fermento",
         u"O tesouro escondido, a pérola e a rede",
         u"O credor incompassivo",
         u"Os trabalhadores na vinha",
         u"A parábola dos dois filhos",
         u"Os lavradores maus",
         u"As bodas",
         u"A parábola da candeia",
         u"A parábola da semente",
         u"A parábola do bom samaritano",
         u"O amigo importuno",
         u"O Rei insensato",
         u"Os dois servos",
         u"A figueira estéril",
         u"Os primeiros assentos e convidados",
         u"Parábolas acerca da renúncia",
         u"A ovelha perdida",
         u"A dracma perdida",
         u"A parábola do filho pródigo",
         u"O mordomo infiel",
         u"O juiz iníquo",
         u"O fariseu e o publicano",
         u"Os dez talentos",
         u"Os dois fundamentos",
         u"A candeia debaixo do alqueire",
         u"Remendo de pano novo",
         u"Vinho novo em odres velhos",
         u"A parábola das árvores",
         u"As dez virgens",
         u"O rico e Lázaro",
     }},
    {u"Parábolas do Antigo Testamento",
     {
         u"A Cordeirinha",
         u"Os dois irmãos e os vingadores",
         u"O prisioneiro que escapou",
         u"A vinha",
         u"As duas águias e a videira",
         u"O leão engaiolado",
         u"A panela fervendo",
         u"A parábola de Jotão",
     }},
    {u"Os milagres de Jesus",
     {
         u"Água transformada em vinho",
         u"A cura de dois cegos",
         u"A cura de um mudo endemoninhado",
         u"O estáter na boca de um peixe",
         u"A cura de um surdo gago",
         u"A cura do cego em Betsaida",
         u"Jesus escapa dos inimigos",
         u"O milagre da pesca",
         u"A ressureição do filho de uma viuva",
         u"A cura de uma mulher encurvada",
         u"A cura de um hidrópico",
         u"A cura dos dez leprosos",
         u"A cura da orelha de Malco",
         u"Milagres na festa da páscoa",
         u"A cura do filho de um oficial",
         u"A cura de um paralítico em Betesda",
         u"A cura de um cego de nescença",
         u"A ressureição de Lázaro",
         u"Pesca maravilhosa",
         u"O endemoninhado em Cafarnaum",
         u"A cura do criado de um centurião",
         u"O endemoninhado, cego e mudo",
         u"A cura da filha de uma cananéia",
         u"Multiplicação de pães",
         u"2ª Multiplicação de pães",
         u"Seca a figueira improdutiva",
         u"A cura de um leproso",
         u"A cura da sogra de pedro",
         u"Jesus acalma a tempestade",
         u"Os endemoninhados gadarenos",
         u"Cura paralítico em Cafarnaum",
         u"A mulher com fluxo de sangue",
         u"A ressurreição da filha de jairo",
         u"O homem da mão atrofiada",
         u"Anda por sobre o mar",
         u"A cura de um jovem possesso",
         u"O cego Bartimeu e outro",
     }},
    {u"Os milagres do Antigo Testamento",
     {
         u"A transladação de Enoque",
         u"A confusão de línguas",
         u"Destruição d Sodoma e Gomorra",
         u"Mulher de Ló converte-se em estátua de sal",
         u"A sarça Ardente",
         u"A mão de moisés feita leproza",
         u"A vara de Arão Torna-se em serpente",
         u"As 10 pragas do Egito",
         u"As colunas de nuvem e de fogo",
         u"Se abre o mar Vermelho",
         u"As águas de Mara tornam-se doces",
         u"Deus manda o maná",
         u"Água sai da rocha",
         u"Miriã curada de lepra",
         u"A praga que matou 14.700",
         u"A vara de Arão brota",
         u"Agua da rocha em Meribá",
         u"Serpentes abrazadoras",
         u"A jumenta de Balaão fala",
         u"A roupa dos israelitas não envelhece",
         u"As águas do rio Jordão se abrem",
         u"Caem as muralhas de Jericó",
         u"O sol e a lua são detidos",
         u"A vitória sobre Midiã",
         u"A força de Sansão",
         u"A queda de Dagom",
         u"Seca-se a mão de Jeroboão",
         u"Elias sustentado pelos corvos",
         u"A seca de Elias",
         u"A farinha e o azeite da viúva",
         u"Elias ressuscita o filho da viúva",
         u"Elias faz fogo cair do céu",
         u"Elias presiz a chuva",
         u"Elias faz fogo descer sobre os perseguidores",
         u"Elias divide as águas do Jordão",
         u"Elias é levado num carro de fogo",
         u"Eliseu divide as águas do Jordão",
         u"Eliseu limpa as águas de Jericó",
         u"Eliseu Supre água para o exécito",
         u"Eliseu aumenta o azeite da viúva",
         u"Eliseu ressuscita o filho da Sunamita",
         u"A morte tirada da panela",
         u"cem homens alimentados",
         u"Naamã é curado",
         u"Geazi é atacado de lepra",
         u"Eliseu faz flutuar um machado",
         u"Um exército ferido de cegueira e curado",
         u"Um morto ressuscitado ao tocar os ossos de Eliseu",
         u"Destruição do Exército de Senaqueribe",
         u"Retrocede o  sol 10 graus",
         u"O holocausto de Salomão consumido",
         u"Uzias atacado de lepra",
         u"Os três hebreus livrados da fornalha de fogo",
         u"Daniel livrado da cova dos leões",
         u"Jonas livrado do grande peixe",
         u"A escrita na parede",
         u"As codornizes",
     }},
};

// The position is the slot number: a topic's first reference goes under "Temas", its second under
// "Repete1", and so on. Referencias reads and CompilaTemas writes in this order, so reordering the
// names would swap passages in files already built. The loops over slots count to a literal 4,
// which has to change together with this array.
const char *const kSecoes[4] = {"Temas", "Repete1", "Repete2", "Repete3"};
const QString kCrLf = QStringLiteral("\r\n");

// Stores the message if the caller wants one and returns false in either case, so a check can fail
// and report in a single return statement.
bool falha(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Seven fields: book, chapter, verse, book or X, chapter, verse, testament.
bool referenciaValida(const QString &ref)
{
    // In "SALMOS,13,1,SALMOS,13,6,VELHO" fields 0 to 2 are the start, 3 to 5 the end and 6 the
    // testament. The split keeps empty fields, so a trailing comma makes eight and is refused by
    // the count.
    const QStringList f = ref.split(u',');
    if (f.size() != 7)
        return false;
    for (const QString &field : f) {
        if (field.isEmpty() || field != field.trimmed())
            return false; // no blanks around the commas
    }
    // Chapter and verse of the start (1, 2) and of the end (4, 5) must be whole numbers from 1.
    // The conversion stands on the left of the test because it is what sets ok.
    for (int i : {1, 2, 4, 5}) {
        bool ok = false;
        if (f[i].toInt(&ok) < 1 || !ok)
            return false;
    }
    // The testament is accepted in its short or its long form, in capitals only.
    if (f[6] != QLatin1String("V") && f[6] != QLatin1String("N") && f[6] != QLatin1String("VELHO") &&
        f[6] != QLatin1String("NOVO"))
        return false;
    const int first = BookTable::LivroPorMarcador(f[0]);
    // X in the fourth field means that the passage ends in the book it starts in.
    const int last = f[3] == QLatin1String("X") ? first : BookTable::LivroPorMarcador(f[3]);
    // A marker that names no book gives 0, which stops the test before the testaments are
    // compared. A passage may run from one book into another, but not across the two testaments.
    return first && last && BookTable::TestamentoDe(first) == BookTable::TestamentoDe(last);
}

} // namespace

QString NomeDaColecao(int colecao)
{
    // A number outside 0..4 gives an empty name instead of reading past the table.
    return colecao >= 0 && colecao < NumColecoes ? QString::fromUtf16(kColecoes[colecao].nome) : QString();
}

QStringList Titulos(int colecao)
{
    QStringList out;
    if (colecao < 0 || colecao >= NumColecoes)
        return out;
    for (const char16_t *t : kColecoes[colecao].titulos)
        out << QString::fromUtf16(t);
    return out;
}

// CompilaTemas uses this list twice: as the set of titles it accepts and as the order of the lines
// within each section.
QStringList TodosOsTitulos()
{
    QStringList out;
    for (int c = 0; c < NumColecoes; ++c)
        out << Titulos(c);
    return out;
}

QString Arquivo()
{
    return PastaPrograma::Arquivo(QStringLiteral("\\Temas"));
}

// One entry is added per section, found or not, so that Leitura can index slots 0 to 3 without
// checking the size.
QStringList Referencias(const QString &title, const QString &file)
{
    QStringList refs;
    for (const char *section : kSecoes)
        refs << LeIni(QLatin1String(section), title, file);
    return refs;
}

// An empty result means the file can be read, and Leitura branches on that. The message carries
// the file's name without its folder.
QString Problema(const QString &file)
{
    return ArquivoLegivel(file) ? QString() : QStringLiteral("Arquivo de temas não encontrado: ") + QFileInfo(file).fileName();
}

StyledText Leitura(const QString &title, const QString &file, const FormatoTexto &base)
{
    QString text = kCrLf + PtCase::upper(title) + kCrLf + kCrLf;
    // The leading :: is needed because plain Leitura means this function here, not the namespace.
    // The title is put into the text in capitals but searched for as listed; the run is still
    // found because Compoe ignores letter case.
    QList<::Leitura::Destaque> runs{{title, 13, true, QColor(128, 0, 0)}};
    // Without the file every reading would be its bare title: the title says what is missing.
    const QString missing = Problema(file);
    // Returns before any reference is looked up; the title keeps its colour and the margins are
    // the same as in a full reading.
    if (!missing.isEmpty())
        return ::Leitura::Compoe(text + missing, runs, 300, base);
    const QStringList refs = Referencias(title, file);
    bool headings = true;
    for (int n = 0; n < 4; ++n) {
        // The first slot is always extracted, even when empty; the other three are skipped when
        // blank and contribute an empty block.
        const bool present = n == 0 || !refs[n].trimmed().isEmpty();
        const Passagem::Bloco b = present ? Passagem::ExtraiPassagem(refs[n]) : Passagem::Bloco();
        // The separator is added whether or not the slot has a passage, so a topic with one
        // reference ends in 3 × 3 = 9 line breaks.
        if (n > 0)
            text += kCrLf + kCrLf + kCrLf;
        text += b.texto;
        // Headings are formatted up to the first empty slot.
        headings = headings && !refs[n].isEmpty();
        // Once headings turns false it stays false: with slots 0 and 2 filled and slot 1 empty,
        // both passages are in the text but only the first heading is coloured. Compoe finds a run
        // by searching the text, so the heading passes through SemColchetes, which makes "SALMOS
        // 23" of "SALMOS [23]".
        if (headings)
            runs << ::Leitura::Destaque{::Leitura::SemColchetes(b.titulo), 12, true, QColor(0, 0, 128)};
    }
    return ::Leitura::Compoe(text, runs, 300, base);
}

// Stops at the first problem and returns false with its message. The target is not touched until
// the whole source has been checked and encoded, so a refused source leaves an earlier file as it
// was.
bool CompilaTemas(const QString &source, const QString &temas, QString *error)
{
    QStringList lines;
    if (!LeLinhasUtf8(source, &lines))
        return falha(error, QStringLiteral("não foi possível ler ") + source);
    const QStringList titles = TodosOsTitulos();
    const QSet<QString> known(titles.cbegin(), titles.cend());
    QHash<QString, QStringList> refs;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // A comment needs its "#" in the first column; with a blank before it the line is read as
        // a topic and refused as an unknown title.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'|');
        // Lines are counted from 0 here but reported from 1, as an editor shows them.
        const QString where = QStringLiteral("%1:%2: ").arg(source).arg(i + 1);
        // The title is compared exactly, without trimming, so a blank before the first "|" makes
        // it unknown.
        const QString &title = fields.first();
        if (!known.contains(title))
            return falha(error, where + QStringLiteral("tema desconhecido: ") + title);
        if (refs.contains(title))
            return falha(error, where + QStringLiteral("tema repetido: ") + title);
        const QStringList r = fields.mid(1);
        // A line with a title alone has no references and fails here. "título|" passes with one
        // empty reference, which referenciaValida then refuses for not having seven fields.
        if (r.isEmpty() || r.size() > 4)
            return falha(error, where + QStringLiteral("um tema tem de uma a quatro referências: ") + title);
        for (const QString &ref : r) {
            if (!referenciaValida(ref))
                return falha(error, where + QStringLiteral("referência malformada: ") + ref);
        }
        refs.insert(title, r);
    }
    // Unknown and repeated titles were refused above, so after this loop refs holds exactly the
    // listed titles. The writing loop relies on that when it indexes refs by title.
    for (const QString &title : titles) {
        if (!refs.contains(title))
            return falha(error, QStringLiteral("%1: falta o tema: %2").arg(source, title));
    }
    QString out;
    for (int s = 0; s < 4; ++s) {
        out += u'[' + QLatin1String(kSecoes[s]) + u']' + kCrLf;
        for (const QString &title : titles) {
            // A topic with two references gets a line under "Temas" and "Repete1" and none in the
            // last two sections; Referencias gives those slots back empty.
            if (s < refs[title].size())
                out += title + u'=' + refs[title][s] + kCrLf;
        }
    }
    bool ok = true;
    // The text is encoded whole before the file is opened for writing, so a character the code
    // page lacks ends the build with nothing written.
    const QByteArray bytes = Cp1252::encode(out, &ok);
    if (!ok)
        return falha(error, source + QStringLiteral(": caractere fora do Windows-1252"));
    QString why;
    // When the write succeeds the right side is not evaluated and error is left alone; otherwise
    // falha reports the reason and supplies the false.
    return GravaArquivo(temas, bytes, &why) || falha(error, QStringLiteral("não foi possível gravar %1: %2").arg(temas, why));
}

} // namespace Topicos
