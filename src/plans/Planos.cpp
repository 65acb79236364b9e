// Sarvinel — reading plans computed from the text.
#include "plans/Planos.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <limits>

#include "common/Cp1252.h"
#include "common/LeLinhas.h"
#include "common/PastaPrograma.h"
#include "common/TextoUtil.h"
#include "scripture/BookTable.h"
#include "scripture/TestamentText.h"

namespace Planos {

// ---- Sizes -----------------------------------------------------------------------------------

Tamanhos Tamanhos::DoTexto(const TestamentText &velho, const TestamentText &novo)
{
    Tamanhos t;
    t.m_bytes.resize(BookTable::NumLivros + 1);
    t.le(velho.Bytes());
    t.le(novo.Bytes());
    return t;
}

// Reads line by line and writes a chapter's size when the following marker is met, so a text's
// last chapter counts only if a ">" line comes after it. The size includes line ends: a body from
// 100 to a marker at 2600 counts 2500 bytes.
void Tamanhos::le(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    // Each chapter runs from the end of its marker line to the next line that begins with ">".
    int ordinal = 0, chapter = 0;
    qsizetype bodyStart = -1;
    QByteArray lastName;
    int lastOrdinal = 0;
    qsizetype pos = 0;
    while (pos < size) {
        const char *nl = static_cast<const char *>(std::memchr(data + pos, '\n', size_t(size - pos)));
        const qsizetype end = nl ? nl - data : size;
        if (data[pos] == '>') {
            if (ordinal > 0 && bodyStart >= 0 && chapter > 0) {
                QVector<qint64> &book = m_bytes[ordinal];
                if (book.size() <= chapter)
                    book.resize(chapter + 1);
                book[chapter] = pos - bodyStart;
            }
            // Cleared before the line is read, so a ">" line that names no chapter closes the one
            // before it and opens none.
            ordinal = 0;
            chapter = 0;
            QByteArray line(data + pos + 1, end - pos - 1);
            if (line.endsWith('\r'))
                line.chop(1);
            // For a line "SALMOS [119]" open is 6 and the size is 12, so the number is the 3
            // characters from position 8.
            const qsizetype open = line.lastIndexOf(" [");
            if (open > 0 && line.endsWith(']')) {
                const QByteArray name = line.left(open);
                bool ok = false;
                chapter = line.mid(open + 2, line.size() - open - 3).toInt(&ok);
                if (!ok)
                    chapter = 0;
                // A book's chapters come together: its name is looked up once.
                if (name != lastName) {
                    lastName = name;
                    lastOrdinal = BookTable::LivroPorMarcador(Cp1252::decode(name));
                }
                ordinal = lastOrdinal;
            }
            bodyStart = nl ? end + 1 : size;
        }
        pos = end + 1;
    }
}

qint64 Tamanhos::De(const Capitulo &c) const
{
    if (c.ordinal < 1 || c.ordinal >= m_bytes.size())
        return 0;
    return m_bytes[c.ordinal].value(c.capitulo);
}

// ---- The plans -------------------------------------------------------------------------------

const QVector<Definicao> &Catalogo()
{
    // The third field is the key: the user's state refers to a plan by it and PlanoAtivo files its
    // computed plans under it, so it must be unique, and changing one leaves a stored plan
    // unfound.
    static const QVector<Definicao> plans = {
        {Id::BibliaEmUmAno, QStringLiteral("Bíblia em um ano"), QStringLiteral("ano"), 365},
        {Id::NovoTestamento90, QStringLiteral("Novo Testamento em 90 dias"), QStringLiteral("nt90"), 90},
        {Id::SalmosEProverbios, QStringLiteral("Salmos e Provérbios em um mês"), QStringLiteral("salmos"), 31},
        {Id::BibliaEmDoisAnos, QStringLiteral("Bíblia em dois anos"), QStringLiteral("dois-anos"), 730},
        {Id::Cronologica, QStringLiteral("Cronológica em um ano"), QStringLiteral("cronologica"), 365},
    };
    return plans;
}

// The key is compared with text already stripped of accents, so a key with an accent would not be
// found. The pointer stays valid, the catalogue being static.
const Definicao *PorNome(const QString &text)
{
    const QString wanted = SemAcentos(text.simplified());
    if (wanted.isEmpty())
        return nullptr;
    for (const Definicao &d : Catalogo()) {
        if (SemAcentos(d.nome) == wanted || d.chave == wanted)
            return &d;
    }
    return nullptr;
}

QVector<Capitulo> Plano::Dia(int dia) const
{
    if (dia < 1 || dia > Dias())
        return {};
    // inicio has one entry more than there are days, the last being the number of chapters: with
    // {0, 3, 5} day 2 is the 2 chapters from index 3.
    return capitulos.mid(inicio[dia - 1], inicio[dia] - inicio[dia - 1]);
}

// The first start beyond the index gives the day: with {0, 3, 5} index 2 is day 1 and index 3 is
// day 2. An index of -1, as Indice() returns for a chapter outside the plan, gives day 0, for
// which Dia() is empty.
int Plano::DiaDoIndice(int indice) const
{
    const auto it = std::upper_bound(inicio.cbegin(), inicio.cend(), indice);
    return int(it - inicio.cbegin());
}

int Plano::Indice(const Capitulo &c) const
{
    return int(capitulos.indexOf(c));
}

// ---- The chronological order -----------------------------------------------------------------

std::optional<QVector<Capitulo>> LeCronologica(const QByteArray &bytes, const QString &fileName, QString *error)
{
    // The first group is greedy and the number must follow the last space, so a name with spaces
    // stays whole. "GÊNESIS 1-11" gives the name, 1 and 11; without a second number the line means
    // one chapter.
    static const QRegularExpression line(QStringLiteral("^(.+) (\\d+)(?:-(\\d+))?$"));
    QVector<Capitulo> order;
    QVector<QVector<bool>> seen(BookTable::NumLivros + 1);
    const QList<QByteArray> lines = bytes.split('\n');
    auto falha = [&](int n, const QString &why) {
        if (error)
            *error = QStringLiteral("%1, linha %2: %3").arg(fileName).arg(n).arg(why);
        return std::nullopt;
    };
    for (int n = 1; n <= lines.size(); ++n) {
        const QString text = Cp1252::decode(lines[n - 1]).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            return falha(n, QStringLiteral("esperava o livro e os capítulos (ex.: GÊNESIS 1-11): ") + text);
        const int ordinal = BookTable::LivroPorMarcador(m.captured(1).trimmed());
        if (ordinal == 0)
            return falha(n, QStringLiteral("livro desconhecido: ") + m.captured(1));
        const int first = m.captured(2).toInt();
        const int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
        const int chapters = BookTable::PorOrdinal(ordinal)->capitulos;
        // Also refuses numbers too large for an int, which toInt() turns into 0, and keeps the
        // indexing of the book's marks below within its size.
        if (first < 1 || last < first || last > chapters)
            return falha(n, QStringLiteral("%1 tem os capítulos 1 a %2").arg(BookTable::PorOrdinal(ordinal)->nome).arg(chapters));
        QVector<bool> &book = seen[ordinal];
        book.resize(chapters + 1);
        for (int c = first; c <= last; ++c) {
            if (book[c])
                return falha(n, QStringLiteral("%1 %2 já veio antes").arg(BookTable::PorOrdinal(ordinal)->nome).arg(c));
            book[c] = true;
            order.push_back({ordinal, c});
        }
    }
    // Repeats and chapters out of range were refused above, so the count alone proves the list
    // complete; the search only finds the first missing one to name.
    if (order.size() != BookTable::TotalDeCapitulos()) {
        for (int o = 1; o <= BookTable::NumLivros; ++o) {
            for (int c = 1; c <= BookTable::PorOrdinal(o)->capitulos; ++c) {
                if (seen[o].value(c))
                    continue;
                if (error)
                    *error = QStringLiteral("%1: falta %2 %3").arg(fileName, BookTable::PorOrdinal(o)->nome).arg(c);
                return std::nullopt;
            }
        }
    }
    return order;
}

std::optional<QVector<Capitulo>> CarregaCronologica(const QString &path, QString *error)
{
    QByteArray bytes;
    if (!LeArquivo(path, &bytes)) {
        if (error)
            *error = QStringLiteral("Arquivo do plano cronológico não encontrado: cronologica.txt");
        return std::nullopt;
    }
    return LeCronologica(bytes, QStringLiteral("cronologica.txt"), error);
}

QString ArquivoCronologico()
{
    return PastaPrograma::Arquivo(QStringLiteral("\\cronologica.txt"));
}

QVector<Capitulo> Escopo(Id id, const QVector<Capitulo> &cronologica)
{
    QVector<Capitulo> chapters;
    auto books = [&](int first, int last) {
        for (int o = first; o <= last; ++o) {
            for (int c = 1; c <= BookTable::PorOrdinal(o)->capitulos; ++c)
                chapters.push_back({o, c});
        }
    };
    switch (id) {
    case Id::BibliaEmUmAno:
    case Id::BibliaEmDoisAnos:
        books(1, BookTable::NumLivros);
        break;
    case Id::NovoTestamento90:
        books(BookTable::NumLivrosVelho + 1, BookTable::NumLivros);
        break;
    case Id::SalmosEProverbios:
        books(19, 20);
        break;
    case Id::Cronologica:
        chapters = cronologica;
        break;
    }
    return chapters;
}

// ---- Dividing into days ----------------------------------------------------------------------

namespace {

// A day this far from the mean is allowed only when nothing better exists.
constexpr double kDesvioAceito = 0.30;

// The square makes two days 10% off cheaper (0.02) than one day 20% off (0.04). Past 30% a steep
// charge is added: with a target of 1000, a day of 1400 costs 0.16 + 50 * 0.10 = 5.16.
double custo(qint64 sum, double target)
{
    const double dev = std::abs(double(sum) - target) / target;
    return dev * dev + (dev > kDesvioAceito ? 50 * (dev - kDesvioAceito) : 0);
}

} // namespace

// Splits the chapters, in order, into days of at least one chapter each, seeking the lowest sum of
// custo() over the days. Returns dias + 1 starting indices, the last being the count of chapters,
// or an empty list, as when there are fewer chapters than days.
QVector<int> Divide(const QVector<qint64> &sizes, int dias, int sozinho)
{
    const int n = int(sizes.size());
    if (dias < 1 || n < dias)
        return {};
    QVector<qint64> prefix(n + 1, 0);
    for (int i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + sizes[i];
    const qint64 total = prefix[n];
    double target = double(total) / dias;
    // A chapter too long for a day of its own weight stands alone, and the others share the rest.
    bool alone = sozinho >= 0 && sozinho < n && dias > 1 && sizes[sozinho] > target * (1 + kDesvioAceito);
    // Sizes 10, 10, 50, 10, 10 in 5 days have a mean of 18; 50 exceeds 23.4, so it stands alone
    // and the target of the others becomes 40 / 4 = 10.
    if (alone)
        target = double(total - sizes[sozinho]) / (dias - 1);
    // custo() divides by the target.
    if (target <= 0)
        target = 1;
    // Least total cost of the first i chapters in d days; only states that leave at least one
    // chapter for every remaining day are visited. A balanced split keeps close to the even
    // pace, so first only states within a month's reading of it are tried (a few times faster);
    // the whole table is the fallback when that finds nothing.
    const double inf = std::numeric_limits<double>::infinity();
    const int width = n - dias + 1; // i - d ranges over 0..n-dias
    QVector<double> best;
    QVector<int> from;
    // Row d stores only the useful counts, from d on: with n = 10 and dias = 4 the width is 7, and
    // 5 chapters in 2 days sit at 2 * 7 + 3 = 17.
    auto at = [width](int d, int i) { return size_t(d) * width + (i - d); };
    const double cap = target * 2.5;
    // The chapter that stands alone shifts the sums after it away from the even pace, so its size
    // widens the band.
    const double folga = 30 * target + (alone ? double(sizes[sozinho]) : 0);
    auto calcula = [&](bool banded) {
        best.fill(inf, qsizetype(dias + 1) * width);
        from.fill(-1, qsizetype(dias + 1) * width);
        best[at(0, 0)] = 0;
        for (int d = 0; d < dias; ++d) {
            int lo = d, hi = d + width - 1;
            if (banded) {
                const double pace = double(total) * d / dias;
                while (lo < hi && double(prefix[lo]) < pace - folga)
                    ++lo;
                while (hi > lo && double(prefix[hi]) > pace + folga)
                    --hi;
            }
            for (int i = lo; i <= hi; ++i) {
                const double base = best[at(d, i)];
                if (base == inf)
                    continue;
                // Keeps one chapter for each day still to come: with n = 10 and dias = 4 the first
                // day may end at 7 at most.
                const int maxEnd = n - (dias - d - 1);
                for (int j = i + 1; j <= maxEnd; ++j) {
                    const bool holdsAlone = alone && i <= sozinho && sozinho < j;
                    if (holdsAlone && j - i > 1)
                        break; // it stands alone, nothing beside it
                    const qint64 sum = prefix[j] - prefix[i];
                    const double c = base + (holdsAlone ? 0.0 : custo(sum, target));
                    const size_t k = at(d + 1, j);
                    if (c < best[k]) {
                        best[k] = c;
                        from[k] = i;
                    }
                    // Comes after the state is recorded, so one chapter larger than the cap can
                    // still fill a day.
                    if (holdsAlone || sum > cap)
                        break;
                    if (alone && j == sozinho)
                        break; // the next group would hold it with others
                }
            }
        }
        return best[at(dias, n)] != inf;
    };
    if (!calcula(true) && !calcula(false))
        return {};
    QVector<int> starts(dias + 1);
    starts[dias] = n;
    // Walks back from the full state: from tells where each day began, and the last step lands on
    // 0, the only state with no days.
    for (int d = dias, i = n; d > 0; --d) {
        i = from[at(d, i)];
        starts[d - 1] = i;
    }
    return starts;
}

std::optional<Plano> Calcula(const Definicao &d, const Tamanhos &t, const QVector<Capitulo> &cronologica, QString *error)
{
    Plano plan;
    plan.definicao = d;
    plan.capitulos = Escopo(d.id, cronologica);
    QVector<qint64> sizes;
    sizes.reserve(plan.capitulos.size());
    int psalm119 = -1;
    for (const Capitulo &c : std::as_const(plan.capitulos)) {
        const qint64 bytes = t.De(c);
        if (bytes <= 0) {
            if (error)
                *error = QStringLiteral("O texto da Bíblia não tem %1: o plano \"%2\" não pode ser montado.")
                             .arg(NomeDoCapitulo(c), d.nome);
            return std::nullopt;
        }
        // The position in this plan, not in the Bible; it stays -1 in a plan without that psalm,
        // and Divide() then sets no chapter apart.
        if (c == Capitulo{19, 119})
            psalm119 = int(sizes.size());
        sizes.push_back(bytes);
    }
    plan.inicio = Divide(sizes, d.dias, psalm119);
    if (plan.inicio.isEmpty()) {
        if (error)
            *error = QStringLiteral("O plano \"%1\" não pode ser montado.").arg(d.nome);
        return std::nullopt;
    }
    return plan;
}

// ---- Texts and dates -------------------------------------------------------------------------

QString NomeDoCapitulo(const Capitulo &c)
{
    const Livro *book = BookTable::PorOrdinal(c.ordinal);
    return book ? book->nome + u' ' + QString::number(c.capitulo) : QString();
}

// A run ends at a change of book or a gap: chapters 1, 2, 3 and 5 of a book become its name with
// "1–3", then its name with 5, joined by "; ".
QString Leitura(const QVector<Capitulo> &chapters)
{
    QStringList runs;
    for (int i = 0; i < chapters.size();) {
        int j = i + 1;
        while (j < chapters.size() && chapters[j].ordinal == chapters[i].ordinal &&
               chapters[j].capitulo == chapters[j - 1].capitulo + 1)
            ++j;
        QString run = NomeDoCapitulo(chapters[i]);
        if (j - i > 1)
            run += QChar(0x2013) + QString::number(chapters[j - 1].capitulo);
        runs << run;
        i = j;
    }
    return runs.join(QStringLiteral("; "));
}

QDate DataDoDia(const QDate &inicio, int dia)
{
    return inicio.addDays(dia - 1);
}

// Day 1 is the starting date itself, the reverse of DataDoDia(): two days after it is day 3, and
// the day before it is day 0.
int DiaDaData(const QDate &inicio, const QDate &data)
{
    return int(inicio.daysTo(data)) + 1;
}

} // namespace Planos
