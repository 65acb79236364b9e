// Sarvinel — the chronological chart's layout: columns, period bands, each period's scale,
// labels, bars and the year ticks, in pixels.
#include "study/Cronologia.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "study/CronologiaGrafia.h"

namespace Cronologia {

using namespace Grafia;

namespace {

// The width left over once every column holds its longest word goes to the columns in these
// shares, following how long their labels tend to be.
constexpr double Pesos[NumFaixas] = {1.3, 1.0, 0.9, 0.85, 1.05, 0.9};

constexpr int Eixo = 66;       // the year axis
constexpr int Intervalo = 2;   // between two labels of a column
constexpr int AlturaBanda = 22;
constexpr int MinimoEntreAnos = 18; // between two dated ticks
// A stretch without labels is drawn at its period's scale up to this height, and beyond it at
// a quarter of the scale, so that centuries without events do not fill screens.
constexpr double Trecho = 90;
constexpr double Compressao = 0.25;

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

// A year on the continuous scale, held to the chart's range.
int naEscala(int year)
{
    return Continuo(qBound(PrimeiroAno, year, UltimoAno));
}

} // namespace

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

} // namespace Cronologia
