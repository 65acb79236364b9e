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
    // What the window and the terminal tell the user, empty when all is well: the file that
    // could not be read ("Arquivo da cronologia não encontrado: cronologia.txt"), or the first
    // line left out, by file, number and reason, and how many were left out ("cronologia.txt,
    // linha 49: o ano -2166000 está fora do intervalo da cronologia (4500 a.C. a 200 d.C.).
    // Ela e mais 12 linhas ficaram fora do gráfico." — the entries of a period left out go
    // with it).
    QString problema;
};

// The years the chart can show: from the first dates of Genesis to the churches of the letters.
constexpr int PrimeiroAno = -4500;
constexpr int UltimoAno = 200;

// Reads the chart's data: "P;first;last;title" opens a period, "lane;first;last;label;word"
// adds an entry to it; comments (#) and blank lines are skipped, and so is any line that
// cannot be read (a year outside PrimeiroAno..UltimoAno, unknown lane, bad or reversed years,
// an entry before any period, a dated entry in an undated period or the reverse), counted in
// linhasIgnoradas; the first of them is named in problema, under \a nome when given.
Dados Le(const QString &text, const QString &nome = QString());
// The program folder's "cronologia.txt" (Windows-1252); no periods, and problema naming the
// file, when it cannot be read.
Dados CarregaArquivo(const QString &path);
// The build: the UTF-8 source to the program folder's Windows-1252 file with CR LF, refused,
// naming the line, when the chart would leave any line of it out (a year outside the range
// above among them).
bool Compila(const QString &source, const QString &dest, QString *error = nullptr);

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
// in order. Years outside PrimeiroAno..UltimoAno (only data made by hand can hold them) are
// drawn at the nearest end of that range. A wider chart (\a largura above Largura) shares the
// extra room among its columns, so fewer labels wrap. Columns always fit side by side: a word
// longer than its column breaks inside its label, and bars side by side that need more than
// the width make the chart wider.
Grafico Dispoe(const Dados &dados, const QFont &fonte = FonteDosRotulos(), int largura = Largura);
// Draws it.
QImage Desenha(const Dados &dados, const Grafico &grafico, const QFont &fonte = FonteDosRotulos());

} // namespace Cronologia
