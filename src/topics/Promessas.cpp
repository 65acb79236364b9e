// Sarvinel — the promise box's verses.
#include "topics/Promessas.h"

#include "common/Aleatorio.h"
#include "scripture/Passagem.h"
#include "shell/clsRegistryAccess.h"

namespace {

// Entries 1..131 in the order they were always drawn; repeated labels are meant.
constexpr const char16_t *kPromessas[Promessas::NumPromessas] = {
    /*   1 */ u"Salmos 1:1", u"Mateus 5:3", u"Mateus 5:4", u"Mateus 5:5", u"Mateus 5:6",
    /*   6 */ u"Mateus 5:7", u"Mateus 5:8", u"Mateus 5:9", u"Isaías 55:6", u"Salmos 125:1",
    /*  11 */ u"Salmos 4:2", u"Mateus 7:24", u"Mateus 7:26", u"Mateus 24:35", u"Marcos 8:38",
    /*  16 */ u"João 17:7", u"João 15:8", u"Mateus 6:33", u"Apocalipse 3:5", u"Apocalipse 3:11",
    /*  21 */ u"Apocalipse 3:15", u"Apocalipse 3:19", u"Apocalipse 3:20", u"Apocalipse 3:21", u"Salmos 119:67",
    /*  26 */ u"Apocalipse 22:12", u"Mateus 5:44", u"Mateus 6:15", u"Mateus 7:7", u"Mateus 7:12",
    /*  31 */ u"Salmos 34:14", u"Salmos 34:19", u"Salmos 23:1", u"Salmos 44:4", u"Eclesiastes 3:1",
    /*  36 */ u"Eclesiastes 4:6", u"Provérbios 2:10", u"Provérbios 2:21", u"Provérbios 2:22", u"Provérbios 3:1",
    /*  41 */ u"Provérbios 3:7", u"Provérbios 3:27", u"Provérbios 4:1", u"Provérbios 4:18", u"Salmos 91:15",
    /*  46 */ u"Salmos 91:16", u"Salmos 91:7", u"Salmos 92:12", u"Salmos 94:14", u"Provérbios 8:11",
    /*  51 */ u"Provérbios 8:20", u"Provérbios 9:10", u"Provérbios 10:22", u"Salmos 34:7", u"Isaías 55:9",
    // The label named its book "1 Corintios", a name no book has, and showed no verse.
    u"I Corintios 16:13", // 56
    /*  57 */ u"João 15:9", u"I João 1:9", u"João 14:14", u"Isaías 35:3", u"Salmos 6:9",
    /*  62 */ u"Salmos 91:10", u"Mateus 5:3", u"Mateus 5:4", u"Mateus 5:5", u"Mateus 5:6",
    /*  67 */ u"Mateus 5:7", u"Mateus 5:8", u"Mateus 5:9", u"Mateus 5:10", u"João 15:17",
    /*  72 */ u"II Corintios 2:8", u"Filipenses 4:4", u"Mateus 5:48", u"I Corintios 10:13", u"Apocalipse 14:7",
    /*  77 */ u"I Tessalonicenses 5:9", u"Salmos 91:7", u"Provérbios 24:10", u"Hebreus 12:6", u"Isaías 49:16",
    /*  82 */ u"Jó 36:11", u"Salmos 101:7", u"Salmos 119:165", u"Salmos 119:105",
    // Psalm 117 has two verses: the promise "não temerei" is Psalm 118:6.
    u"Salmos 118:6", // 86
    /*  87 */ u"Salmos 125:1", u"Salmos 128:1", u"Salmos 128:4", u"Salmos 130:7", u"Salmos 132:15",
    /*  92 */ u"Salmos 140:13", u"Salmos 144:15", u"Romanos 8:32", u"João 13:7", u"I Corintios 10:12",
    /*  97 */ u"Mateus 16:26", u"Números 6:26", u"Marcos 11:24", u"Isaías 43:15", u"I Pedro 5:7",
    /* 102 */ u"Provérbios 23:11", u"Provérbios 24:3", u"Provérbios 3:1", u"Provérbios 3:5", u"Provérbios 3:11",
    /* 107 */ u"Provérbios 3:12", u"Provérbios 3:13", u"Provérbios 3:34", u"Provérbios 4:18", u"Provérbios 8:35",
    /* 112 */ u"Provérbios 12:11", u"Provérbios 11:30", u"Provérbios 11:24", u"Provérbios 11:25", u"Provérbios 10:22",
    /* 117 */ u"Malaquias 3:18", u"Apocalipse 21:7", u"Lucas 12:24", u"Filipenses 4:19", u"Salmos 132:15",
    /* 122 */ u"Isaías 1:19", u"Hebreus 13:5", u"Mateus 6:33", u"João 14:23", u"Salmos 40:1",
    /* 127 */ u"Gálatas 5:5", u"I Pedro 1:7", u"I João 5:4", u"Apocalipse 1:3", u"Efésios 2:8",
};

} // namespace

namespace Promessas {

// Draws a verse from a numbered table of labels, fetches its text, and keeps the setting that
// opens the box at start. Entry numbers run from 1, and this function is the one place where they
// become table indexes: entry 1 is index 0, entry 131 is index 130. Sorteia gives a number, Rotulo
// turns it into the label shown, and Verso turns that same label into text, so a caller should
// keep the number drawn to have label and verse agree. The setting is stored apart from the
// verses, as a word in the registry.
QString Rotulo(int n)
{
    if (n < 1 || n > NumPromessas)
        return {};
    return QString::fromUtf16(kPromessas[n - 1]);
}

// The table holds labels in display form, such as "Salmos 1:1", so they are converted to a
// reference before the verse is looked up. A number out of range is not tested here: it arrives as
// Rotulo's empty label.
QString Verso(int n)
{
    const QString ref = Passagem::ConverteReferencia(Rotulo(n));
    // An empty conversion result means the label names no verse, and the look-up is then skipped.
    // Trimming takes off the line end and any blanks around the text.
    return ref.isEmpty() ? QString() : Passagem::TextoDoVersiculo(ref).trimmed();
}

// The draw is over entries, not over different verses: "Mateus 5:3" stands at 2 and at 63, so it
// has two chances in 131. Removing repeats would change these odds as well as the entry numbers.
int Sorteia()
{
    Aleatorio::Semeia();
    return Aleatorio::DeUmA(NumPromessas);
}

bool ExibeAoIniciar()
{
    // A missing value reads as the empty default and so counts as off. The comparison is exact:
    // "Sim" with a capital would also be off.
    return Registro().ReadString(ChaveRadudo(), QStringLiteral("Promessas"), QString()) == QLatin1String("sim");
}

// Must use the same key and value name as ExibeAoIniciar, and exactly "sim" for on. For off the
// reader would accept any other word, but writing "não" replaces an earlier "sim".
void GravaExibeAoIniciar(bool exibe)
{
    Registro().WriteString(ChaveRadudo(), QStringLiteral("Promessas"),
                           exibe ? QStringLiteral("sim") : QStringLiteral("não"));
}

QList<Referencia> Referencias()
{
    QList<Referencia> refs;
    // Runs from 1 to 131 inclusive because Rotulo counts from 1. Repeated labels are listed each
    // time, told apart by their origin: "Promessa 2" and "Promessa 63" both carry "Mateus 5:3".
    for (int n = 1; n <= NumPromessas; ++n)
        refs.append({QStringLiteral("Promessa %1").arg(n), Rotulo(n), Referencia::Tipo::Exibicao});
    return refs;
}

} // namespace Promessas
