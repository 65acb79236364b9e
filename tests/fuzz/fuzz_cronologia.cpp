// Sarvinel fuzzing — the chronology's data file, read, laid out and drawn: every year kept lies
// within the chart and agrees with its period, every box of the layout has a size, the chart
// stays as tall as its years and labels make it, and the build's output of a source reads back
// as the source did.
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

#include "Apoio.h"
#include "common/LeLinhas.h"
#include "study/Cronologia.h"

using namespace Cronologia;

namespace {

bool NoIntervalo(int year)
{
    return year != 0 && year >= PrimeiroAno && year <= UltimoAno;
}

void ConfereDados(const Dados &d, int lines)
{
    EXIGE((d.linhasIgnoradas > 0) == !d.problema.isEmpty(), d.problema);
    if (d.linhasIgnoradas > 0) {
        // The line named is one of the file's.
        const qsizetype at = d.problema.indexOf(QLatin1String("linha "));
        EXIGE(at >= 0, d.problema);
        const int number = d.problema.mid(at + 6).section(u':', 0, 0).toInt();
        EXIGE(number >= 1 && number <= lines, d.problema);
    }
    for (const Periodo &p : d.periodos) {
        EXIGE(!p.titulo.isEmpty() && p.titulo == p.titulo.trimmed(), p.titulo);
        if (p.datado)
            EXIGE(NoIntervalo(p.inicio) && NoIntervalo(p.fim) && Continuo(p.inicio) <= Continuo(p.fim), p.titulo);
        else
            EXIGE(p.inicio == 0 && p.fim == 0, p.titulo);
        for (const Entrada &e : p.entradas) {
            EXIGE(e.faixa >= 0 && e.faixa < NumFaixas && !e.texto.isEmpty(), e.texto);
            if (!p.datado) {
                EXIGE(e.inicio == 0 && e.fim == 0, e.texto);
                continue;
            }
            EXIGE(NoIntervalo(e.inicio) && NoIntervalo(e.fim) && Continuo(e.inicio) <= Continuo(e.fim), e.texto);
            EXIGE(Continuo(e.inicio) >= Continuo(p.inicio) && Continuo(e.inicio) <= Continuo(p.fim), e.texto);
        }
    }
}

bool Medida(const QRect &r)
{
    return r.width() >= 0 && r.height() >= 0;
}

void ConfereGrafico(const Dados &d, const Grafico &g, int largura)
{
    // As wide as asked, or wider only when its bars side by side need it.
    EXIGE(g.largura >= qMax(Largura, largura) && g.altura > 0, QString::number(g.altura));
    EXIGE(g.titulo.width() == g.largura && g.cabecalho.width() == g.largura, QString());
    EXIGE(Medida(g.titulo) && Medida(g.cabecalho) && g.colunas.size() == NumFaixas, QString());
    int left = g.eixo;
    for (const QRect &c : g.colunas) {
        EXIGE(c.width() > 0 && c.left() == left && c.bottom() == g.altura - 1,
              QStringLiteral("coluna em %1, largura %2").arg(c.left()).arg(c.width()));
        left = c.right() + 1;
    }
    EXIGE(left == g.largura, QString::number(left));
    EXIGE(g.periodos.size() == d.periodos.size(), QString());
    int top = g.cabecalho.bottom() + 1;
    for (const Banda &b : g.periodos) {
        EXIGE(Medida(b.titulo) && Medida(b.corpo) && b.titulo.top() == top && b.corpo.top() == b.titulo.bottom() + 1,
              QString::number(b.periodo));
        top = b.corpo.bottom() + 1;
    }
    EXIGE(top < g.altura, QString());
    // Each period takes at most 12 px a year on its scale, and its labels the room they need.
    const QFontMetrics fm(FonteDosRotulos());
    qint64 limit = g.cabecalho.bottom() + 100;
    int entries = 0;
    for (const Periodo &p : d.periodos) {
        entries += p.entradas.size();
        limit += 100 + 2 * fm.height() + (p.datado ? 12 * (Continuo(p.fim) - Continuo(p.inicio)) + 2 * p.entradas.size() : 0);
    }
    EXIGE(g.marcas.size() == entries, QString());
    for (const Marca &m : g.marcas) {
        EXIGE(Medida(m.barra) && Medida(m.rotulo) && m.rotulo.left() >= 0 && m.rotulo.right() < g.largura &&
                  m.rotulo.top() >= 0 && m.rotulo.bottom() < g.altura,
              m.texto);
        limit += m.rotulo.height() + 3 + fm.height();
    }
    EXIGE(g.altura <= 2 * limit, QStringLiteral("%1 px para %2").arg(g.altura).arg(limit));
    int y = 0;
    for (const Marcacao &t : g.anos) {
        EXIGE(NoIntervalo(t.ano) && t.y >= y && t.y < g.altura, QString::number(t.ano));
        y = t.y;
    }
    for (const auto &c : g.cortes)
        EXIGE(c.first <= c.second, QString());
}

bool MesmosDados(const Dados &a, const Dados &b)
{
    if (a.periodos.size() != b.periodos.size() || a.linhasIgnoradas != b.linhasIgnoradas)
        return false;
    for (qsizetype i = 0; i < a.periodos.size(); ++i) {
        const Periodo &p = a.periodos[i], &q = b.periodos[i];
        if (p.titulo != q.titulo || p.datado != q.datado || p.inicio != q.inicio || p.fim != q.fim ||
            p.entradas.size() != q.entradas.size())
            return false;
        for (qsizetype k = 0; k < p.entradas.size(); ++k) {
            const Entrada &e = p.entradas[k], &f = q.entradas[k];
            if (e.faixa != f.faixa || e.inicio != f.inicio || e.fim != f.fim || e.texto != f.texto || e.palavra != f.palavra)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Apoio::Bytes(data, size);
    const int lines = int(bytes.count('\n')) + 1;
    const Dados d = CarregaArquivo(Apoio::ComoArquivo(QStringLiteral("cronologia.txt"), data, size));
    ConfereDados(d, lines);
    const int largura = Largura + int(size % 700);
    const Grafico g = Dispoe(d, FonteDosRotulos(), largura);
    ConfereGrafico(d, g, largura);
    if (qint64(g.largura) * g.altura <= 3000000) {
        const QImage image = Desenha(d, g);
        EXIGE(image.width() == g.largura && image.height() == g.altura, QString());
    }
    // The same bytes as the build's source: what it writes for the program reads as it read.
    const QString source = Apoio::ComoArquivo(QStringLiteral("cronologia-fonte.txt"), data, size);
    const QString compiled = QFileInfo(source).path() + QStringLiteral("/cronologia-compilada.txt");
    QStringList sourceLines;
    if (Compila(source, compiled) && LeLinhasUtf8(source, &sourceLines)) {
        const Dados read = Le(sourceLines.join(u'\n'));
        const Dados built = CarregaArquivo(compiled);
        EXIGE(read.linhasIgnoradas == 0 && MesmosDados(read, built), built.problema);
    }
    return 0;
}
