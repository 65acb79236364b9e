// Sarvinel — the chronological chart of Bible history: its data, its layout and its picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

namespace Cronologia {

// The six columns of the chart, left to right.
enum Faixa { Povo, Juda, Israel, Profetas, Imperios, Igreja, NumFaixas };

// The name of a column as the data file writes it ("povo", "juda", ...) and its heading.
QString NomeDaFaixa(int faixa);
QString TituloDaFaixa(int faixa);

struct Entrada
{
    int faixa = Povo;
    int inicio = 0; // years: negative before Christ, positive after; 0 when undated
    int fim = 0;
    QString texto;
    QString palavra; // the dictionary word; empty when the text opens nothing
};

struct Periodo
{
    QString titulo;
    bool datado = false;
    int inicio = 0;
    int fim = 0;
    QVector<Entrada> entradas; // in file order
};

struct Dados
{
    QVector<Periodo> periodos;
    int linhasIgnoradas = 0; // lines that could not be read
};

// Reads the chart's data: "P;first;last;title" opens a period, "lane;first;last;label;word"
// adds an entry to it; comments (#) and blank lines are skipped, and so is any line that
// cannot be read (unknown lane, bad or reversed years, an entry before any period, a dated
// entry in an undated period or the reverse), counted in linhasIgnoradas.
Dados Le(const QString &text);
// The program folder's "cronologia.txt" (Windows-1252); empty when it cannot be read.
Dados CarregaArquivo(const QString &path);

// Years on a continuous scale: 1 a.C. is followed by 1 d.C. (there is no year 0).
inline int Continuo(int year) { return year < 0 ? year + 1 : year; }
// "1446 a.C.", "30 d.C.".
QString TextoDoAno(int year);

// The chart laid out in pixels (15 twips each), 640 wide or as wide as the window shows it.
struct Marca
{
    int faixa = Povo;
    int periodo = 0;
    QString texto;
    QString palavra;
    int y = 0;    // where its first year lies on the chart
    QRect barra;  // the coloured span of the years (a small dot for a single year)
    QRect rotulo; // the label's box: also the word's hot spot
    bool deslocado = false; // pushed below its year by a label above it in the same column
    bool continua = false;  // runs on past its period's end
};

struct Banda
{
    int periodo = 0;
    QRect titulo; // the period's title band, across the chart
    QRect corpo;  // the rows of its entries
};

struct Marcacao
{
    int y = 0;
    int ano = 0;
};

struct Grafico
{
    int largura = 0;
    int altura = 0;
    QRect titulo;                    // the chart's title
    QRect cabecalho;                 // the lane headings
    QVector<QRect> colunas;          // each lane's column, full height
    int eixo = 0;                    // width of the year axis at the left
    QVector<Banda> periodos;         // bands in order
    QVector<Marca> marcas;           // the entries
    QVector<Marcacao> anos;          // dated ticks on the axis
    QVector<QPair<int, int>> cortes; // stretches of the axis drawn shorter than their years (y, y)
};

// Width of the chart: 9600 twips at the least.
constexpr int Largura = 9600 / 15;

// The font of the labels: 9 points.
QFont FonteDosRotulos();

// Lays the chart out: each period has its own scale, dense enough that no two labels of a
// column overlap and long empty stretches are shortened; the undated period lists its entries
// in order. A wider chart (\a largura above Largura) shares the extra room among its columns, so
// fewer labels wrap.
Grafico Dispoe(const Dados &dados, const QFont &fonte = FonteDosRotulos(), int largura = Largura);
// Draws it.
QImage Desenha(const Dados &dados, const Grafico &grafico, const QFont &fonte = FonteDosRotulos());

} // namespace Cronologia
