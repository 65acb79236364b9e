// Sarvinel — the chronological chart's drawing: title, columns, period bands, the year
// axis with its ticks and breaks, bars and labels.
#include "study/Cronologia.h"

#include <QPainter>
#include <QPainterPath>

#include "study/CronologiaGrafia.h"

namespace Cronologia {

using namespace Grafia;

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

} // namespace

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
