// Sarvinel — the chronological chart: reading its data, laying it out and drawing it.
#include "study/Cronologia.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/LeLinhas.h"

namespace Cronologia {

namespace {

struct Cores
{
    QColor clara;  // label and heading fill
    QColor escura; // bars, borders
};

const Cores &CoresDaFaixa(int faixa)
{
    static const Cores cores[NumFaixas] = {
        {QColor(0xFB, 0xE7, 0xC6), QColor(0xB0, 0x68, 0x10)}, // people: amber
        {QColor(0xD7, 0xE5, 0xF7), QColor(0x2F, 0x64, 0xA8)}, // Judah: blue
        {QColor(0xD9, 0xF0, 0xDA), QColor(0x2F, 0x7D, 0x3B)}, // Israel: green
        {QColor(0xE9, 0xDE, 0xF6), QColor(0x6E, 0x4B, 0xA6)}, // prophets: violet
        {QColor(0xF7, 0xDA, 0xDA), QColor(0xA8, 0x40, 0x3F)}, // empires: red
        {QColor(0xD4, 0xEF, 0xEC), QColor(0x23, 0x80, 0x7A)}, // church: teal
    };
    return cores[qBound(0, faixa, NumFaixas - 1)];
}

const QColor Texto(0x1B, 0x1B, 0x1B);

// The width left over once every column holds its longest word goes to the columns in these
// shares, following how long their labels tend to be.
constexpr double Pesos[NumFaixas] = {1.3, 1.0, 0.9, 0.85, 1.05, 0.9};

constexpr int Eixo = 66;       // the year axis
constexpr int Intervalo = 2;   // between two labels of a column
constexpr int Trilha = 6;      // one bar of a column, with its gap
constexpr int FolgaX = 3;      // text inside a label
constexpr int FolgaY = 1;
constexpr int AlturaBanda = 22;
constexpr int MinimoEntreAnos = 18; // between two dated ticks
// A stretch without labels is drawn at its period's scale up to this height, and beyond it at
// a quarter of the scale, so that centuries without events do not fill screens.
constexpr double Trecho = 90;
constexpr double Compressao = 0.25;

bool LeAno(const QString &field, int *year)
{
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    if (!ok || v == 0)
        return false;
    *year = v;
    return true;
}

// Reads "first;last": both empty (undated) or two years in order.
bool LeAnos(const QString &first, const QString &last, bool *dated, int *from, int *to)
{
    if (first.trimmed().isEmpty() && last.trimmed().isEmpty()) {
        *dated = false;
        *from = *to = 0;
        return true;
    }
    *dated = true;
    return LeAno(first, from) && LeAno(last, to) && Continuo(*from) <= Continuo(*to);
}

QFont Negrito(const QFont &base, double points)
{
    QFont f = base;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

QFont Tamanho(const QFont &base, double points)
{
    QFont f = base;
    f.setPointSizeF(points);
    return f;
}

// How a label's text wraps in a line of \a width: between words, or, when a word is longer
// than the line (only data made by hand has one), anywhere, so that it stays inside its label.
int Quebra(const QFontMetrics &fm, const QString &text, int width)
{
    return fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).width() > width ? Qt::TextWrapAnywhere
                                                                                             : Qt::TextWordWrap;
}

// The size a label needs when it may be at most \a width wide.
QSize TamanhoDoRotulo(const QFontMetrics &fm, const QString &text, int width)
{
    const int line = width - 2 * FolgaX;
    const QRect r = fm.boundingRect(QRect(0, 0, line, 10000), Quebra(fm, text, line), text);
    return QSize(qMin(width, r.width() + 2 * FolgaX), r.height() + 2 * FolgaY);
}

// The vertical position of a year: straight lines between the years where labels sit.
struct Escala
{
    QVector<int> anos; // continuous years, ascending
    QVector<int> ys;

    int Y(int t) const
    {
        if (anos.isEmpty())
            return 0;
        if (t <= anos.first())
            return ys.first();
        if (t >= anos.last())
            return ys.last();
        const int i = int(std::upper_bound(anos.begin(), anos.end(), t) - anos.begin());
        const double f = double(t - anos[i - 1]) / (anos[i] - anos[i - 1]);
        return ys[i - 1] + int(std::lround(f * (ys[i] - ys[i - 1])));
    }
};

} // namespace

QString NomeDaFaixa(int faixa)
{
    static const char *const nomes[NumFaixas] = {"povo", "juda", "israel", "profetas", "imperios", "igreja"};
    return faixa >= 0 && faixa < NumFaixas ? QString::fromLatin1(nomes[faixa]) : QString();
}

QString TituloDaFaixa(int faixa)
{
    switch (faixa) {
    case Povo: return QStringLiteral("Povo e acontecimentos");
    case Juda: return QStringLiteral("Juízes e reis de Judá");
    case Israel: return QStringLiteral("Reis de Israel");
    case Profetas: return QStringLiteral("Profetas");
    case Imperios: return QStringLiteral("Impérios");
    case Igreja: return QStringLiteral("Igreja");
    default: return QString();
    }
}

QString TextoDoAno(int year)
{
    return year < 0 ? QStringLiteral("%1 a.C.").arg(-year) : QStringLiteral("%1 d.C.").arg(year);
}

namespace {

// A year field that holds a number outside the chart's range: one typo ("-2166000") would
// stretch the chart for metres, a year at the integer limit would never end its ticks.
bool foraDoIntervalo(const QString &field, qint64 *year)
{
    bool ok = false;
    const qint64 v = field.trimmed().toLongLong(&ok);
    if (!ok || (v >= PrimeiroAno && v <= UltimoAno))
        return false;
    *year = v;
    return true;
}

// A year on the continuous scale, held to the chart's range.
int naEscala(int year)
{
    return Continuo(qBound(PrimeiroAno, year, UltimoAno));
}

} // namespace

Dados Le(const QString &text, const QString &nome)
{
    Dados dados;
    const QStringList lines = text.split(u'\n');
    int number = 0;
    // The first line left out is named, so that whoever keeps the data can mend it.
    auto refuse = [&dados, &nome, &number](const QString &why) {
        if (dados.linhasIgnoradas++ == 0)
            dados.problema = (nome.isEmpty() ? QStringLiteral("Linha %1: ") : nome + QStringLiteral(", linha %1: "))
                                 .arg(number) +
                             why + u'.';
    };
    bool periodLeftOut = false; // its entries go with it, never into the period before
    for (QString line : lines) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u';');
        const bool isPeriod = f.first() == QLatin1String("P");
        if (isPeriod)
            periodLeftOut = true; // until it is read
        else if (periodLeftOut && !dados.periodos.isEmpty()) {
            refuse(QStringLiteral("o período desta linha ficou fora do gráfico"));
            continue;
        }
        qint64 far = 0;
        if ((f.size() > 1 && foraDoIntervalo(f[1], &far)) || (f.size() > 2 && foraDoIntervalo(f[2], &far))) {
            refuse(QStringLiteral("o ano %1 está fora do intervalo da cronologia (%2 a %3)")
                       .arg(far)
                       .arg(TextoDoAno(PrimeiroAno), TextoDoAno(UltimoAno)));
            continue;
        }
        const QString unread = QStringLiteral("não foi possível ler a linha");
        bool dated = false;
        int from = 0, to = 0;
        if (isPeriod) {
            if (f.size() < 4 || f[3].trimmed().isEmpty() || !LeAnos(f[1], f[2], &dated, &from, &to)) {
                refuse(unread);
                continue;
            }
            periodLeftOut = false;
            Periodo p;
            p.titulo = f[3].trimmed();
            p.datado = dated;
            p.inicio = from;
            p.fim = to;
            dados.periodos.append(p);
            continue;
        }
        int lane = -1;
        for (int i = 0; i < NumFaixas; ++i) {
            if (f.first().trimmed() == NomeDaFaixa(i))
                lane = i;
        }
        // An entry needs its period, and its years must agree with it: undated in the undated
        // period, and otherwise starting inside the period (it may run on past its end).
        if (lane < 0 || f.size() < 4 || f.size() > 5 || f[3].trimmed().isEmpty() || dados.periodos.isEmpty() ||
            !LeAnos(f[1], f[2], &dated, &from, &to)) {
            refuse(unread);
            continue;
        }
        const Periodo &p = dados.periodos.last();
        if (dated != p.datado ||
            (dated && (Continuo(from) < Continuo(p.inicio) || Continuo(from) > Continuo(p.fim)))) {
            refuse(QStringLiteral("os anos não cabem no período \"%1\"").arg(p.titulo));
            continue;
        }
        Entrada e;
        e.faixa = lane;
        e.inicio = from;
        e.fim = to;
        e.texto = f[3].trimmed();
        e.palavra = f.size() > 4 ? f[4].trimmed() : QString();
        dados.periodos.last().entradas.append(e);
    }
    if (dados.linhasIgnoradas == 1)
        dados.problema += QStringLiteral(" A linha ficou fora do gráfico.");
    else if (dados.linhasIgnoradas == 2)
        dados.problema += QStringLiteral(" Ela e mais 1 linha ficaram fora do gráfico.");
    else if (dados.linhasIgnoradas > 2)
        dados.problema += QStringLiteral(" Ela e mais %1 linhas ficaram fora do gráfico.").arg(dados.linhasIgnoradas - 1);
    return dados;
}

Dados CarregaArquivo(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    if (!LeArquivo(path, &bytes)) {
        Dados none;
        none.problema = QStringLiteral("Arquivo da cronologia não encontrado: ") + name;
        return none;
    }
    return Le(Cp1252::decode(bytes), name);
}

bool Compila(const QString &source, const QString &dest, QString *error)
{
    auto falha = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QStringList lines;
    if (!LeLinhasUtf8(source, &lines))
        return falha(QStringLiteral("não foi possível ler ") + source);
    const Dados d = Le(lines.join(u'\n'), source);
    if (d.linhasIgnoradas > 0)
        return falha(d.problema);
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        bool ok = true;
        bytes += Cp1252::encode(lines[i], &ok) + "\r\n";
        if (!ok)
            return falha(QStringLiteral("%1, linha %2: caractere fora do Windows-1252").arg(source).arg(i + 1));
    }
    QString why;
    return GravaArquivo(dest, bytes, &why) || falha(QStringLiteral("não foi possível gravar %1: %2").arg(dest, why));
}

QFont FonteDosRotulos()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    return f;
}

Grafico Dispoe(const Dados &dados, const QFont &fonte, int largura)
{
    Grafico g;
    largura = qMax(Largura, largura);
    g.eixo = Eixo;
    const QFontMetrics fm(fonte);
    const QFontMetrics head(Negrito(fonte, fonte.pointSizeF()));

    // Bars that share years in a column stand side by side: each column gets as many tracks
    // as it ever needs, and its labels start right of them.
    int tracks[NumFaixas];
    std::fill(std::begin(tracks), std::end(tracks), 1);
    QVector<QVector<int>> trackOf(dados.periodos.size());
    {
        QVector<int> ends[NumFaixas];
        for (int p = 0; p < dados.periodos.size(); ++p) {
            for (const Entrada &e : dados.periodos[p].entradas) {
                int track = 0;
                if (e.inicio != e.fim) {
                    QVector<int> &lane = ends[e.faixa];
                    while (track < lane.size() && lane[track] > naEscala(e.inicio))
                        ++track;
                    if (track == lane.size())
                        lane.append(0);
                    lane[track] = naEscala(e.fim);
                    tracks[e.faixa] = qMax(tracks[e.faixa], track + 1);
                }
                trackOf[p].append(track);
            }
        }
    }
    // Each column at least as wide as its bars and its longest word (a label never breaks
    // inside a word), the rest shared out.
    double minimum[NumFaixas];
    double piso[NumFaixas]; // its heading's longest word, and its bars beside a letter of a label
    double asked = 0, least = 0;
    for (int i = 0; i < NumFaixas; ++i) {
        int word = 0;
        for (const QString &w : TituloDaFaixa(i).split(u' '))
            word = qMax(word, head.horizontalAdvance(w) + 8);
        const int bars = 1 + 2 * FolgaX + 4 + tracks[i] * Trilha + 2 + 3;
        piso[i] = qMax(word, bars + fm.horizontalAdvance(u'M'));
        for (const Periodo &p : dados.periodos) {
            for (const Entrada &e : p.entradas) {
                if (e.faixa != i)
                    continue;
                for (const QString &w : e.texto.split(u' '))
                    word = qMax(word, fm.horizontalAdvance(w) + bars);
            }
        }
        minimum[i] = qMax<double>(word, piso[i]);
        asked += minimum[i];
        least += piso[i];
    }
    // Data made by hand may ask for more than the chart holds, and no column may be pushed
    // past its edge: the columns give up, in proportion, what their longest words ask beyond
    // that least (those words then break inside their labels); bars that need more than the
    // whole width widen the chart.
    if (asked > largura - Eixo) {
        largura = qMax(largura, Eixo + int(std::ceil(least)));
        const double cut = asked > least ? qMin(1.0, (asked - (largura - Eixo)) / (asked - least)) : 1.0;
        for (int i = 0; i < NumFaixas; ++i)
            minimum[i] -= (minimum[i] - piso[i]) * cut;
    }
    double spare = largura - Eixo;
    for (double m : minimum)
        spare -= m;
    g.largura = largura;
    // Title, then the lane headings.
    g.titulo = QRect(0, 0, largura, 58);
    double total = 0;
    for (double w : Pesos)
        total += w;
    QVector<int> lefts{Eixo};
    double x = Eixo;
    for (int i = 0; i < NumFaixas; ++i) {
        x += minimum[i] + qMax(0.0, spare) * Pesos[i] / total;
        lefts.append(i == NumFaixas - 1 ? largura : int(std::lround(x)));
    }
    int headHeight = 0;
    for (int i = 0; i < NumFaixas; ++i) {
        const QRect r = head.boundingRect(QRect(0, 0, lefts[i + 1] - lefts[i] - 6, 1000), Qt::TextWordWrap | Qt::AlignCenter,
                                          TituloDaFaixa(i));
        headHeight = qMax(headHeight, r.height() + 10);
    }
    g.cabecalho = QRect(0, g.titulo.bottom() + 1, largura, headHeight);
    int labelLeft[NumFaixas], labelWidth[NumFaixas];
    for (int i = 0; i < NumFaixas; ++i) {
        g.colunas.append(QRect(lefts[i], g.cabecalho.top(), lefts[i + 1] - lefts[i], 0));
        labelLeft[i] = lefts[i] + 4 + tracks[i] * Trilha + 2;
        labelWidth[i] = lefts[i + 1] - 3 - labelLeft[i];
    }

    const int lead = fm.height() / 2 + FolgaY; // from a label's top to the middle of its first line
    int y = g.cabecalho.bottom() + 1;
    for (int pi = 0; pi < dados.periodos.size(); ++pi) {
        const Periodo &p = dados.periodos[pi];
        Banda band;
        band.periodo = pi;
        band.titulo = QRect(0, y, largura, AlturaBanda);
        const int top = band.titulo.bottom() + 1;
        QVector<QSize> sizes;
        for (const Entrada &e : p.entradas)
            sizes.append(TamanhoDoRotulo(fm, e.texto, labelWidth[e.faixa]));
        int laneBottom[NumFaixas];
        std::fill(std::begin(laneBottom), std::end(laneBottom), top + 4);
        const int firstMark = g.marcas.size();
        QVector<int> placed; // the entry of each mark of this period
        auto place = [&](int i, int anchorY, int barTop, int barBottom) {
            const Entrada &e = p.entradas[i];
            Marca m;
            m.faixa = e.faixa;
            m.periodo = pi;
            m.texto = e.texto;
            m.palavra = e.palavra;
            const int want = anchorY - lead;
            const int at = qMax(want, laneBottom[e.faixa]);
            m.deslocado = at > want;
            m.y = anchorY;
            m.rotulo = QRect(QPoint(labelLeft[e.faixa], at), sizes[i]);
            laneBottom[e.faixa] = m.rotulo.bottom() + 1 + Intervalo;
            const int x = lefts[e.faixa] + 4 + trackOf[pi][i] * Trilha;
            if (barBottom <= barTop + 4)
                m.barra = QRect(x - 1, anchorY - 3, Trilha, Trilha);
            else
                m.barra = QRect(x, barTop, Trilha - 2, barBottom - barTop);
            g.marcas.append(m);
            placed.append(i);
        };
        int bottom = top;
        if (!p.datado) {
            // No years: each column lists its entries in the file's order.
            for (int i = 0; i < p.entradas.size(); ++i) {
                const int anchor = laneBottom[p.entradas[i].faixa] + lead;
                place(i, anchor, anchor, anchor);
            }
        } else {
            const int t0 = naEscala(p.inicio), t1 = naEscala(p.fim);
            // The period's own scale: enough height for its busiest column over its years.
            int need = 0;
            for (int lane = 0; lane < NumFaixas; ++lane) {
                int h = 0;
                for (int i = 0; i < p.entradas.size(); ++i) {
                    if (p.entradas[i].faixa == lane)
                        h += sizes[i].height() + Intervalo;
                }
                need = qMax(need, h);
            }
            const double scale = qBound(0.8, 1.15 * need / qMax(1, t1 - t0), 12.0);
            // The entries by year, in file order within a year: each anchor takes its own
            // entries in one walk, never a search of them all.
            QVector<int> byYear(p.entradas.size());
            std::iota(byYear.begin(), byYear.end(), 0);
            std::stable_sort(byYear.begin(), byYear.end(), [&p](int a, int b) {
                return naEscala(p.entradas[a].inicio) < naEscala(p.entradas[b].inicio);
            });
            QVector<int> anchors{t0, t1};
            for (const Entrada &e : p.entradas)
                anchors.append(naEscala(e.inicio));
            std::sort(anchors.begin(), anchors.end());
            anchors.erase(std::unique(anchors.begin(), anchors.end()), anchors.end());
            Escala esc;
            int cur = top + lead + 4;
            int nextEntry = 0;
            for (int a = 0; a < anchors.size(); ++a) {
                int lastEntry = nextEntry;
                while (lastEntry < byYear.size() && naEscala(p.entradas[byYear[lastEntry]].inicio) == anchors[a])
                    ++lastEntry;
                if (a > 0) {
                    const double natural = scale * (anchors[a] - anchors[a - 1]);
                    const double drawn = natural <= Trecho ? natural : Trecho + (natural - Trecho) * Compressao;
                    int next = cur + qMax(1, int(std::lround(drawn)));
                    for (int k = nextEntry; k < lastEntry; ++k)
                        next = qMax(next, laneBottom[p.entradas[byYear[k]].faixa] + lead);
                    if (next - cur < natural - 1)
                        g.cortes.append({cur, next});
                    cur = next;
                }
                esc.anos.append(anchors[a]);
                esc.ys.append(cur);
                // Labels of this year, in file order; their bars follow the scale, which is
                // final up to this year (later years only move further down).
                for (int k = nextEntry; k < lastEntry; ++k)
                    place(byYear[k], cur, cur, cur); // a long bar is set below, once the scale is complete
                nextEntry = lastEntry;
            }
            // Bars, now that every year has its place.
            for (int k = 0; k < placed.size(); ++k) {
                const Entrada &e = p.entradas[placed[k]];
                Marca &m = g.marcas[firstMark + k];
                if (e.inicio == e.fim)
                    continue;
                const int a = esc.Y(naEscala(e.inicio));
                const int b = esc.Y(qMin(naEscala(e.fim), t1));
                m.continua = naEscala(e.fim) > t1;
                // One pixel short, so that one reign visibly ends where the next begins.
                if (b - a > 4)
                    m.barra = QRect(m.barra.left() + 1, a, Trilha - 2, b - a - 1);
            }
            // Ticks: the period's first year, then rounder years first, none crowding another.
            // Only years that can be a tick are visited (multiples of five, the first year and
            // 1 d.C.), and each is checked against its two neighbours among those taken.
            const bool last = pi == dados.periodos.size() - 1;
            const bool longo = t1 - t0 > 60;
            const int first = qBound(PrimeiroAno, p.inicio, UltimoAno);
            const int lastYear = qBound(PrimeiroAno, p.fim, UltimoAno);
            auto rankOf = [&](int year) {
                if (year == first)
                    return 0;
                if (year == 1)
                    return 5;
                static const int steps[] = {1000, 500, 100, 50, 10, 5};
                for (int r = 0; r < 6; ++r) {
                    if (year % steps[r] == 0)
                        return r == 5 && longo ? 7 : r + 1; // every five years only in a short period
                }
                return 7;
            };
            // The years whose place is t0 ≤ t < t1, and t1 itself in the last period.
            auto inRange = [&](int year) {
                const int t = Continuo(year);
                return t >= t0 && (t < t1 || (t == t1 && last));
            };
            QVector<QPair<int, int>> candidates; // (rank, year)
            auto candidate = [&](int year) {
                if (year != 0 && inRange(year) && rankOf(year) < 7)
                    candidates.append({rankOf(year), year});
            };
            candidate(first);
            if (first != 1)
                candidate(1);
            for (int year = first + ((5 - first % 5) % 5); year <= lastYear; year += 5) {
                if (year != first && year != 1)
                    candidate(year);
            }
            std::sort(candidates.begin(), candidates.end());
            std::map<int, int> taken; // y → year
            for (const auto &c : std::as_const(candidates)) {
                const int ty = esc.Y(Continuo(c.second));
                const auto after = taken.lower_bound(ty);
                if (after != taken.end() && after->first - ty < MinimoEntreAnos)
                    continue;
                if (after != taken.begin() && ty - std::prev(after)->first < MinimoEntreAnos)
                    continue;
                taken.emplace(ty, c.second);
            }
            for (const auto &t : taken)
                g.anos.append({t.first, t.second});
            bottom = qMax(bottom, esc.ys.last() + lead);
        }
        for (int lane = 0; lane < NumFaixas; ++lane)
            bottom = qMax(bottom, laneBottom[lane]);
        band.corpo = QRect(0, top, largura, bottom + 6 - top);
        g.periodos.append(band);
        y = band.corpo.bottom() + 1;
    }
    g.altura = y + 10;
    for (QRect &c : g.colunas)
        c.setBottom(g.altura - 1);
    return g;
}

QImage Desenha(const Dados &dados, const Grafico &g, const QFont &fonte)
{
    QImage image(g.largura, qMax(1, g.altura), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor axis(0x7A, 0x84, 0x94);
    const QColor muted(0x3A, 0x46, 0x56);

    // Title.
    p.setPen(QColor(0x1E, 0x2A, 0x3A));
    p.setFont(Negrito(fonte, 16));
    p.drawText(g.titulo.adjusted(0, 6, 0, -22), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Cronologia Bíblica"));
    p.setFont(Tamanho(fonte, 8.5));
    p.setPen(muted);
    p.drawText(g.titulo.adjusted(0, 36, 0, -2), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("a.C. = antes de Cristo; d.C. = depois de Cristo. Datas antigas aproximadas."));

    // Columns: a faint wash of each lane's colour down the whole chart, and the headings.
    for (int i = 0; i < g.colunas.size(); ++i) {
        QColor wash = CoresDaFaixa(i).clara;
        wash.setAlpha(70);
        p.fillRect(g.colunas[i].adjusted(0, g.cabecalho.height(), 0, 0), wash);
        const QRect cell = QRect(g.colunas[i].left(), g.cabecalho.top(), g.colunas[i].width(), g.cabecalho.height());
        p.fillRect(cell, CoresDaFaixa(i).clara);
        p.fillRect(QRect(cell.left(), cell.bottom() - 2, cell.width(), 3), CoresDaFaixa(i).escura);
        p.setPen(Texto);
        p.setFont(Negrito(fonte, fonte.pointSizeF()));
        p.drawText(cell.adjusted(3, 2, -3, -4), Qt::AlignCenter | Qt::TextWordWrap, TituloDaFaixa(i));
        p.setPen(QColor(0xD4, 0xD4, 0xD4));
        p.drawLine(cell.left(), cell.top(), cell.left(), g.altura);
    }
    p.setPen(Texto);
    p.setFont(Negrito(fonte, fonte.pointSizeF()));
    p.drawText(QRect(0, g.cabecalho.top(), g.eixo, g.cabecalho.height() - 4), Qt::AlignCenter, QStringLiteral("Ano"));

    // Period bands, axis and ticks.
    const int axisX = g.eixo - 6;
    for (const Banda &b : g.periodos) {
        const Periodo &per = dados.periodos[b.periodo];
        p.fillRect(b.titulo, QColor(0xE3, 0xE8, 0xEF));
        p.fillRect(QRect(0, b.titulo.bottom(), g.largura, 1), QColor(0x9A, 0xA5, 0xB5));
        p.fillRect(QRect(0, b.titulo.top(), g.largura, 1), QColor(0x9A, 0xA5, 0xB5));
        p.setPen(QColor(0x1E, 0x2A, 0x3A));
        p.setFont(Negrito(fonte, 10));
        p.drawText(b.titulo.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, per.titulo);
        p.setFont(fonte);
        p.setPen(muted);
        const QString range = per.datado ? (per.inicio == per.fim ? TextoDoAno(per.inicio)
                                                                  : TextoDoAno(per.inicio) + QStringLiteral(" – ") +
                                                                        TextoDoAno(per.fim))
                                         : QStringLiteral("sem datas");
        p.drawText(b.titulo.adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, range);
        if (per.datado)
            p.fillRect(QRect(axisX, b.corpo.top(), 2, b.corpo.height()), axis);
    }
    for (const auto &cut : g.cortes) {
        // A shortened stretch: the axis breaks with two slanted strokes.
        const int mid = (cut.first + cut.second) / 2;
        p.fillRect(QRect(axisX - 1, mid - 4, 4, 8), Qt::white);
        p.setPen(QPen(axis, 1.5));
        p.drawLine(QPointF(axisX - 5, mid - 1), QPointF(axisX + 6, mid - 6));
        p.drawLine(QPointF(axisX - 5, mid + 5), QPointF(axisX + 6, mid));
    }
    p.setFont(Tamanho(fonte, 8));
    for (const Marcacao &m : g.anos) {
        p.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 1, Qt::DotLine));
        p.drawLine(g.eixo, m.y, g.largura, m.y);
        p.setPen(axis);
        p.drawLine(axisX - 5, m.y, axisX + 1, m.y);
        p.setPen(Texto);
        p.drawText(QRect(0, m.y - 9, axisX - 7, 18), Qt::AlignRight | Qt::AlignVCenter, TextoDoAno(m.ano));
    }

    // Entries: the bar of their years, then the label beside it.
    p.setFont(fonte);
    for (const Marca &m : g.marcas) {
        const Cores &c = CoresDaFaixa(m.faixa);
        p.setPen(Qt::NoPen);
        p.setBrush(c.escura);
        if (m.barra.height() <= Trilha && m.barra.width() == Trilha)
            p.drawEllipse(m.barra);
        else
            p.drawRoundedRect(m.barra, 2, 2);
        if (m.continua) {
            // Runs on into the next period: the bar ends in an arrow.
            QPainterPath arrow;
            const int cx = m.barra.center().x() + 1, by = m.barra.bottom() + 1;
            arrow.moveTo(cx - 4, by - 2);
            arrow.lineTo(cx + 4, by - 2);
            arrow.lineTo(cx, by + 4);
            arrow.closeSubpath();
            p.drawPath(arrow);
        }
        const int mid = m.rotulo.top() + m.rotulo.height() / 2;
        if (m.deslocado) {
            // The label sits below its year: a thin line joins it to its bar.
            p.setPen(QPen(c.escura, 1));
            p.drawLine(QPoint(m.barra.right() + 1, m.barra.top() + 2), QPoint(m.rotulo.left(), qMin(mid, m.rotulo.top() + 7)));
        }
        // A name that opens the dictionary sits in a framed tag; one that opens nothing is
        // plain text, so it never looks like something to click.
        if (!m.palavra.isEmpty()) {
            p.setBrush(c.clara);
            p.setPen(QPen(c.escura, 1));
            p.drawRoundedRect(QRectF(m.rotulo).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        p.setPen(Texto);
        const QRect text = m.rotulo.adjusted(FolgaX, FolgaY, -FolgaX + 1, -FolgaY);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Quebra(QFontMetrics(fonte), m.texto, text.width()), m.texto);
    }
    p.end();
    return image;
}

} // namespace Cronologia
