// Sarvinel — the word search's new game.
#include "games/CacaPalavras.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cmath>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/Ini.h"
#include "common/LeLinhas.h"
#include "common/PastaPrograma.h"
#include "common/PtCase.h"

namespace CacaPalavras {

namespace {

// Draws 20 words from an INI file, hides them in a 24 × 24 grid and checks the player's marked
// lines against them. NovoJogo collects the usable entries, swaps drawn words until none repeats
// or lies inside another, then calls the four placement routines, which share the grid, the
// Sorteio and the failure count through Grade. One Sorteio feeds every draw, so adding, dropping
// or reordering a draw changes the game a seed gives. CompilaPalavras makes the word file
// beforehand, under stricter rules.
const QString kTema = QStringLiteral("Bíblico");
const QString kPoucas = QStringLiteral("O arquivo de palavras não tem palavras suficientes para um jogo.");

QString longa(const QString &display)
{
    return QStringLiteral("Há uma palavra (") + display +
           QStringLiteral(") cujo tamanho é maior do que o número de linhas/colunas do diagrama");
}

// Splits at the first "#": "Êxodo#EXODO" shows "Êxodo" and hides "EXODO". Without a "#" the same
// text serves for both. The cell numbers stay 0 until the word is placed.
Palavra separa(const QString &entry)
{
    const qsizetype hash = entry.indexOf(u'#');
    if (hash < 0)
        return {entry, entry};
    return {entry.left(hash), entry.mid(hash + 1)};
}

// An entry that can be a word of the game: something to show, and a grid text the player can
// find and mark. A grid text that is empty ("Abel#"), or that holds a character no cell shows
// (a control character; the empty cell itself is a null), would hide a word no one can find.
bool usavel(const QString &entry)
{
    if (entry.trimmed().isEmpty())
        return false;
    const QString grid = separa(entry).grade;
    if (grid.isEmpty())
        return false;
    for (const QChar c : grid) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

// One placement attempt; false (nothing written) when the word would change a letter or share a
// second cell.
bool coloca(Grade &g, const QString &text, int c, int r, int dc, int dr)
{
    int shared = 0;
    // The whole path is tested before the second loop writes, so a refused word leaves no stray
    // letters behind. The caller must have chosen a start from which the text fits, as the index
    // is not checked here.
    for (int i = 0; i < text.size(); ++i) {
        const QChar cell = g.casas[(c + i * dc) * Colunas + r + i * dr];
        if (cell.isNull())
            continue;
        if (cell != text[i] || ++shared > 1) {
            ++g.tentativas;
            return false;
        }
    }
    for (int i = 0; i < text.size(); ++i)
        g.casas[(c + i * dc) * Colunas + r + i * dr] = text[i];
    // Cell numbers start at 1 while casas is indexed from 0. Four letters going right from column
    // 2, row 3 give primeira 2 × 24 + 3 + 1 = 52 and ultima 5 × 24 + 3 + 1 = 124.
    g.primeira = c * Colunas + r + 1;
    g.ultima = (c + (int(text.size()) - 1) * dc) * Colunas + r + (int(text.size()) - 1) * dr + 1;
    g.tentativas = 1;
    return true;
}

// More than 500 failures in a row: the routine says so and gives up.
bool desiste(Grade &g, const QString &message)
{
    if (g.tentativas <= 500)
        return false;
    g.mensagem = message;
    // coloca alone can bring the count no further than 501, because this check comes before each
    // attempt. The extra step to 502 is how NovoJogo, testing for more than 501, tells giving up
    // from an ordinary failure.
    ++g.tentativas;
    return true;
}

QString naoConsegui(const QString &palavra)
{
    return QStringLiteral("Tentei posicionar a palavra ") + palavra +
           QStringLiteral(" de tudo quanto é jeito e não consegui. Trabalhe com menos palavras, palavras menores, ou "
                          "aumente o diagrama.");
}

int coordenada(Sorteio &s)
{
    // u() stays below 1, so the cut-off product is 0 to 23 and is always a valid column or row.
    return int(Colunas * s.u());
}

// A coordinate drawn again until it holds; the conditions always have values, the text being
// 24 letters at most.
template <typename Cond>
int coordenada(Sorteio &s, Cond cond)
{
    int v = coordenada(s);
    while (!cond(v))
        v = coordenada(s);
    return v;
}

} // namespace

bool Vertical(Grade &g, const QString &palavra)
{
    if (desiste(g, QStringLiteral("Não deu pra encaixar a palavra")))
        return false;
    const int len = int(palavra.size());
    const int c = coordenada(*g.sorteio);
    // The last letter must stay inside the column: a word of 5 letters may start in rows 0 to 19,
    // one of 24 only in row 0.
    const int r = coordenada(*g.sorteio, [len](int v) { return v <= Colunas - len; });
    return coloca(g, palavra, c, r, 0, 1);
}

bool Horizontal(Grade &g, const QString &palavra)
{
    if (desiste(g, naoConsegui(palavra)))
        return false;
    const int len = int(palavra.size());
    const int r = coordenada(*g.sorteio);
    const int c = coordenada(*g.sorteio, [len](int v) { return v <= Colunas - len; });
    return coloca(g, palavra, c, r, 1, 0);
}

bool DiagonalCima(Grade &g, const QString &palavra)
{
    if (desiste(g, naoConsegui(palavra)))
        return false;
    const int len = int(palavra.size());
    const int r = coordenada(*g.sorteio, [len](int v) { return v <= Colunas - len; });
    const int c = coordenada(*g.sorteio, [len](int v) { return v <= Colunas - len; });
    return coloca(g, palavra, c, r, 1, 1);
}

bool DiagonalBaixo(Grade &g, const QString &palavra)
{
    if (desiste(g, naoConsegui(palavra)))
        return false;
    const int len = int(palavra.size());
    // The text runs to the left, so it needs len - 1 columns before its start: 5 letters can begin
    // in column 4 at the earliest and then end in column 0.
    const int c = coordenada(*g.sorteio, [len](int v) { return v >= len - 1; });
    const int r = coordenada(*g.sorteio, [len](int v) { return v <= Colunas - len; });
    return coloca(g, palavra, c, r, -1, 1);
}

int DificuldadeSalva()
{
    const QString section = QStringLiteral("Config"), key = QStringLiteral("Dificult");
    // The user's file is read afresh: it is the one this program writes.
    QString value = LeIniInteiro(section, key, PastaPrograma::ArquivoDoUsuario(QStringLiteral("palavras.dat")));
    if (value.isEmpty())
        value = LeIni(section, key, ArquivoDePalavras(), QStringLiteral("1"));
    const int level = value.toInt();
    // Text that is no number becomes 0 and falls back to 1 like any other level out of range. A
    // bad value in the user's file therefore gives 1, without asking the word file.
    return level >= 1 && level <= 3 ? level : 1;
}

bool SalvaDificuldade(int level, QString *error)
{
    // Called only to make the folder, which has to exist before GravaIni writes into it; the
    // returned path is not needed.
    PastaPrograma::ArquivoDoUsuario(QString(), true);
    return GravaIni(QStringLiteral("Config"), QStringLiteral("Dificult"), QString::number(level),
                    PastaPrograma::ArquivoDoUsuario(QStringLiteral("palavras.dat")), error);
}

QString NomeDoNivel(int dificuldade)
{
    switch (dificuldade) {
    case 2:
        return QStringLiteral("Médio");
    case 3:
        return QStringLiteral("Difícil");
    default:
        return QStringLiteral("Fácil");
    }
}

Selecao Verifica(const Jogo &jogo, int inicio, int fim)
{
    Selecao sel;
    auto inside = [](int cell) { return cell >= 1 && cell <= Colunas * Colunas; };
    if (!inside(inicio) || !inside(fim) || jogo.letras.size() != Colunas * Colunas)
        return sel;
    // Turns a cell number back into column and row: 51 becomes 50 / 24 = column 2 and 50 % 24 =
    // row 2.
    const int c1 = (inicio - 1) / Colunas, r1 = (inicio - 1) % Colunas;
    const int c2 = (fim - 1) / Colunas, r2 = (fim - 1) % Colunas;
    if (!(c1 == c2 || r1 == r2 || std::abs(c2 - c1) == std::abs(r2 - r1)))
        return sel;
    const int steps = qMax(std::abs(c2 - c1), std::abs(r2 - r1));
    // Each step is -1, 0 or 1. From cell 1 to cell 51 both are 1 and steps is 2, so the line is
    // cells 1, 26 and 51. Equal start and end give a single cell.
    const int dc = (c2 > c1) - (c2 < c1), dr = (r2 > r1) - (r2 < r1);
    QString text;
    QVector<int> cells;
    for (int i = 0; i <= steps; ++i) {
        const int cell = (c1 + i * dc) * Colunas + r1 + i * dr;
        cells << cell + 1;
        text += jogo.letras.at(cell);
    }
    // Only the letters are compared, not the cells where NovoJogo put the word, so a copy formed
    // by chance among the filling letters counts too. The first matching word wins; with no match
    // palavra stays 0.
    for (int i = 0; i < jogo.palavras.size(); ++i) {
        const QString grid = jogo.palavras[i].grade.toUpper();
        if (!grid.isEmpty() && (text.toUpper() == grid || InverteTexto(text).toUpper() == grid)) {
            sel.palavra = i + 1;
            sel.casas = cells;
            return sel;
        }
    }
    return sel;
}

QString Relogio(qint64 seconds)
{
    // Negative times show as "00:00:00", and the upper limit keeps the hours at two digits. 3725
    // seconds give "01:02:05".
    seconds = qBound(qint64(0), seconds, qint64(99 * 3600 + 59 * 60 + 59));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString InverteTexto(const QString &text)
{
    QString out = text;
    std::reverse(out.begin(), out.end());
    return out;
}

QString SorteiaNumeros(int n, int count, const QString &sep, Sorteio &s)
{
    for (;;) {
        int top = n, hits = 0;
        QString result = sep;
        bool again = false;
        for (int j = 0; j < count && !again; ++j) {
            int x = 0;
            do {
                x = int(s.u() * top) + 1;
                // top shrinks only when it is drawn itself, and that number is either taken now or
                // already in the list. Numbers above top are thus all used up, and leaving them
                // out saves vain draws without losing a free number.
                if (x == top) {
                    --top;
                    if (++hits >= n) {
                        again = true; // stuck: start afresh
                        break;
                    }
                }
            } while (result.contains(sep + QString::number(x) + sep));
            if (!again)
                result += QString::number(x) + sep;
        }
        if (!again)
            return result;
    }
}

int TestaLista(const QList<Palavra> &palavras)
{
    QString all = QStringLiteral(",");
    for (const Palavra &p : palavras)
        all += p.grade + u',';
    int found = 0;
    for (int i = 0; i < palavras.size(); ++i) {
        QString rest = all;
        // Takes the word itself out before looking for it in the rest. With ANA and ANANIAS,
        // ",ANA,ANANIAS," becomes ",ANANIAS,", which still contains ANA. Equal words that are not
        // neighbours are all taken out together and go unnoticed here, which is why NovoJogo also
        // asks repetida.
        rest.replace(u',' + palavras[i].grade + u',', QStringLiteral(","));
        if (!palavras[i].grade.isEmpty() && rest.contains(palavras[i].grade))
            found = i + 1;
    }
    return found;
}

Resultado NovoJogo(int dificuldade, const QString &palavrasDat, std::uint64_t semente)
{
    Resultado res;
    Sorteio s(semente);
    dificuldade = qBound(1, dificuldade, 3);
    res.jogo.dificuldade = dificuldade;

    if (!ArquivoLegivel(palavrasDat)) {
        res.mensagem = QStringLiteral("Arquivo de palavras não encontrado: ") + QFileInfo(palavrasDat).fileName() +
                       QStringLiteral(". Sem ele o jogo não tem palavras suficientes para começar.");
        return res;
    }
    // The usable entries: keys 1 up to "Quantos" that the file holds, each with something to
    // show and a grid text to find. The entries present bound the work, never the count the
    // file claims.
    const int n = LeIni(kTema, QStringLiteral("Quantos"), palavrasDat, QStringLiteral("30")).toInt();
    // The map puts the entries in numeric key order. A QHash may be walked in a different order on
    // each run, and the same seed would then pick other words.
    QMap<int, QString> present;
    const QHash<QString, QString> section = LeSecaoIni(kTema, palavrasDat);
    for (auto it = section.constBegin(); it != section.constEnd(); ++it) {
        bool ok = false;
        const int k = it.key().toInt(&ok);
        if (ok && k >= 1 && k <= n && it.key() == QString::number(k)) // "1", never "01" or "+1"
            present.insert(k, *it);
    }
    QStringList entries;
    for (const QString &entry : std::as_const(present))
        entries << entry;
    QVector<int> usable;
    for (int k = 0; k < entries.size(); ++k) {
        if (usavel(entries[k]))
            usable << k;
    }
    if (usable.size() < TotalPalavras) {
        res.mensagem = kPoucas;
        return res;
    }

    QList<Palavra> &words = res.jogo.palavras;
    QString used;
    bool anyHash = false;
    // The draw gives positions in usable counted from 1, not keys of the file, hence the - 1
    // below. At least 20 usable entries are needed here, as 20 different positions are drawn.
    const QString keys = SorteiaNumeros(int(usable.size()), TotalPalavras, QStringLiteral(","), s);
    for (const QString &key : keys.split(u',', Qt::SkipEmptyParts)) {
        const QString entry = entries[usable[key.toInt() - 1]];
        anyHash = anyHash || entry.contains(u'#');
        Palavra p = separa(entry);
        p.grade = PtCase::upper(p.grade);
        words << p;
        used += p.grade + u',';
    }
    // A word inside another, or the same word twice (also backwards), is replaced by an entry
    // tried once each at most.
    auto repetida = [&words](int j) {
        for (int i = 0; i < words.size(); ++i) {
            if (i != j && (words[i].grade == words[j].grade || words[i].grade == InverteTexto(words[j].grade)))
                return true;
        }
        return false;
    };
    // Kept across all passes of the loop below, so each entry is tried as a replacement once at
    // most. That bounds the number of swaps and makes the loop end even when no clean set of words
    // can be found.
    QSet<int> tried;
    for (;;) {
        int j = TestaLista(words);
        for (int i = 0; i < words.size() && j == 0; ++i)
            j = repetida(i) ? i + 1 : 0;
        if (j == 0)
            break;
        bool replaced = false;
        while (tried.size() < usable.size()) {
            const int r = int(usable.size() * s.u());
            if (tried.contains(r))
                continue;
            tried.insert(r);
            const QString entry = entries[usable[r]];
            Palavra p = separa(entry);
            p.grade = PtCase::upper(p.grade);
            // used is one joined text, so this also refuses a candidate lying inside a word drawn
            // at the start, including words already swapped out. The reverse case, a candidate
            // that contains another word, is left to the next pass of TestaLista.
            if (used.contains(entry) || used.contains(p.grade))
                continue;
            words[j - 1] = p;
            replaced = true;
            break;
        }
        if (!replaced) {
            res.mensagem = kPoucas;
            return res;
        }
    }
    if (!anyHash) {
        QStringList sorted;
        for (const Palavra &p : words)
            sorted << p.exibicao;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        // Building the pairs anew sets their cell numbers back to 0 and changes which word stands
        // at which index, so this has to come before placement.
        for (int i = 0; i < words.size(); ++i)
            words[i] = {sorted[i], PtCase::upper(sorted[i])};
    }
    for (const Palavra &p : words) {
        // The grid limit also protects the placement draws: with more than 24 letters no starting
        // coordinate would meet their conditions and they would repeat forever.
        if (p.exibicao.size() > 30 || p.grade.size() > Colunas) {
            res.mensagem = longa(p.exibicao);
            return res;
        }
    }

    // Placement: a direction drawn within the level's limit for each attempt; more than 500
    // failures in a row abandon the grid.
    const int limit = dificuldade == 1 ? 40 : dificuldade == 2 ? 70 : 100;
    Grade g;
    g.sorteio = &s;
    for (int i = 0; i < words.size();) {
        const int r = int(limit * s.u()) + 1;
        const QString &w = words[i].grade;
        bool reversed = false, placed = false;
        if (r <= 20)
            placed = Vertical(g, w);
        else if (r <= 40)
            placed = Horizontal(g, w);
        else if (r <= 55)
            placed = Vertical(g, InverteTexto(w)), reversed = true;
        else if (r <= 70)
            placed = Horizontal(g, InverteTexto(w)), reversed = true;
        else if (r <= 80)
            placed = DiagonalCima(g, w);
        else if (r <= 90)
            placed = DiagonalCima(g, InverteTexto(w)), reversed = true;
        else if (r <= 95)
            placed = DiagonalBaixo(g, w);
        else
            placed = DiagonalBaixo(g, InverteTexto(w)), reversed = true;
        if (g.tentativas > 501) {
            res.mensagem = g.mensagem;
            return res;
        }
        if (!placed)
            continue; // the same word again, in a new direction
        // Grade knows the ends of the text as written, so a reversed word swaps them. ABEL written
        // as LEBA down column 0 from row 0 has g.primeira 1 and g.ultima 4, while the word itself
        // starts at 4 and ends at 1.
        words[i].primeira = reversed ? g.ultima : g.primeira;
        words[i].ultima = reversed ? g.primeira : g.ultima;
        ++i;
    }
    const QVector<QChar> &grid = g.casas;
    // Free cells: A..Z, 65 + 25u taken to the nearest whole number, halves to even.
    res.jogo.letras.resize(Colunas * Colunas);
    // Only empty cells take a draw, in cell order. The rounded number is 0 to 25, so the letter
    // cannot pass Z.
    for (int k = 0; k < grid.size(); ++k)
        res.jogo.letras[k] = grid[k].isNull() ? QChar(65 + int(std::nearbyint(25 * s.u()))) : grid[k];
    res.ok = true;
    return res;
}

QString ArquivoDePalavras()
{
    return PastaPrograma::Arquivo(QStringLiteral("\\palavras.dat"));
}

bool CompilaPalavras(const QString &source, const QString &dest, QString *error)
{
    auto falha = [error](const QString &m) {
        if (error)
            *error = m;
        return false;
    };
    QStringList lines;
    if (!LeLinhasUtf8(source, &lines))
        return falha(QStringLiteral("não foi possível ler ") + source);
    QString section;
    // Starting at -1 makes a missing "Quantos" differ from every count, even from that of a theme
    // without entries.
    int quantos = -1, count = 0;
    QHash<QString, int> grids;
    QString out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const QString where = QStringLiteral("%1:%2: ").arg(source).arg(i + 1);
        if (line.startsWith(u'[')) {
            section = line.mid(1, line.indexOf(u']') - 1);
        } else if (section == kTema && line.contains(u'=')) {
            const QString key = line.section(u'=', 0, 0), value = line.section(u'=', 1);
            if (key == QLatin1String("Quantos")) {
                quantos = value.toInt();
            } else {
                // Every key of the theme other than "Quantos" counts as an entry, whatever its
                // name. Lines of other sections are copied to the output without these checks.
                ++count;
                if (value.trimmed().isEmpty())
                    return falha(where + QStringLiteral("entrada vazia"));
                const Palavra p = separa(value);
                static const QRegularExpression az(QStringLiteral("^[A-Z]+$"));
                if (!az.match(p.grade).hasMatch() || p.grade.size() > Colunas)
                    return falha(where + QStringLiteral("o texto da grade precisa ter de 1 a 24 letras de A a Z: ") + p.grade);
                if (p.exibicao.size() > 30)
                    return falha(where + QStringLiteral("texto com mais de 30 caracteres: ") + p.exibicao);
                // Looking up both readings of the new text is enough, since each earlier text is
                // stored as written. The insertion comes after the loop so that a text that reads
                // the same both ways, such as ANA, does not clash with itself.
                for (const QString &g : {p.grade, InverteTexto(p.grade)}) {
                    if (grids.contains(g))
                        return falha(where + QStringLiteral("a grade %1 repete a da linha %2").arg(p.grade).arg(grids[g]));
                }
                grids.insert(p.grade, i + 1);
            }
        }
        out += line + QStringLiteral("\r\n");
    }
    if (quantos != count)
        return falha(source + QStringLiteral(": \"Quantos\" diz %1, mas há %2 entradas").arg(quantos).arg(count));
    bool ok = true;
    const QByteArray bytes = Cp1252::encode(out, &ok);
    if (!ok)
        return falha(source + QStringLiteral(": caractere fora do Windows-1252"));
    QString why;
    // The destination is touched only here, after all the checks, so a refused source leaves an
    // existing word file as it was.
    return GravaArquivo(dest, bytes, &why) || falha(QStringLiteral("não foi possível gravar %1: %2").arg(dest, why));
}

} // namespace CacaPalavras
