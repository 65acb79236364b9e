// Sarvinel — the table of money, weights and measures.
#include "study/Medidas.h"

#include <QStringList>

namespace Medidas {

namespace {

// Holds the table of money, weights and measures as constant text and turns it into one styled
// document. Documento walks the sections, their entries and the lines of each entry in the order
// written, and gives each piece the format of its role: title, section, name, detail or small
// print. The wording lives in kSecoes and the look in Documento, so either can change without the
// other. Nothing is kept between calls; each one builds a new document.
struct Entrada {
    const char16_t *nome;
    std::initializer_list<const char16_t *> linhas;
    // Null leaves the line out; only the Talento under PESOS has one.
    const char16_t *pequena = nullptr; // a last line in small print
};

struct Secao {
    const char16_t *titulo;
    // An initializer_list only refers to its elements and does not own them. They stay alive here
    // because kSecoes is at namespace scope; a Secao filled inside a function must not outlive the
    // lists it was given.
    std::initializer_list<Entrada> entradas;
};

// The texts are the table's own, double blanks included.
const std::initializer_list<Secao> kSecoes = {
    {u"DINHEIRO",
     {
         {u"Lepto (1/128 de um denário)", {u"Moeda de cobre ou de bronze", u"Mc.12:42"}},
         {u"Quadrante (1/64 de um denário)", {u"Moeda romana de cobre", u"Mc.12:42"}},
         {u"Asse (1/16 de um denário)", {u"Moeda romana de cobre", u"Mt.10:29 - Centil"}},
         {u"Drácma  (Unidade básica)", {u"Moeda grega de prata", u"Equivale a um denário", u"Lc.15:8"}},
         {u"Denário (Unidade Básica)", {u"Moéda romana de prata", u"Equivale a um Drácma", u"Mt.20:2"}},
         {u"Didrácma ", {u"Moeda grega de prata", u"Equivale a 2 drácmas", u"Mt.17:24"}},
         {u"Tetradrácma ", {u"Moeda grega de prata", u"Equivale a 4 drácmas", u"Mt.26:15"}},
         {u"Estáter ", {u"Moeda grega de prata", u"Equivale a 4 drácmas", u"Mt.17:27"}},
         {u"Mina ", {u"Moeda grega de ouro", u"Equivale a 100 denários", u"Lc.19:13"}},
         {u"Talento ", {u"Moeda de prata ou ouro", u"Equivale a 6.000 denários", u"Mt.25:15"}},
     }},
    {u"PESOS",
     {
         {u"Siclo  (Unidade básica )", {u"Gn.24:22", u"Equivale atual 11,424 g"}},
         {u"Gera (1/20 de um siclo)", {u"Êx.30:13", u"Equivale atual  0,571 g"}},
         {u"Beca (meio siclo)", {u"Êx.38:26", u"Equivale  atual 5,712 g"}},
         {u"Mina (50 siclos)", {u"Ed.2:69", u"Equivale atual 571,2 g"}},
         {u"Talento (3000 siclos)", {u"Ed.2:69", u"Equivale atual 34,272 Kg"},
          u"Talento em Apocalipse 16:21 equivale a 40 Kg"},
     }},
    {u"CAPACIDADE ",
     {
         {u"Cabo  (1/18 do Efa)", {u"Equivalente atual 1 litro", u"2Rs.6:25"}},
         {u"Gômer  (1/10 do efa)", {u"Equivalente atual 1,76 litros", u"Êx.16:16"}},
         {u"Alqueire  (1/3 do efa)", {u"Equivalente atual 5,87 litros", u"2Rs.7:1"}},
         {u"Efa (Unidade básica)", {u"Equivalente atual 17,62 litros", u"Lv.19:36"}},
         {u"Leteque (5 efas)", {u"Equivalente atual 88,1 litros", u"Os.3:2"}},
         {u"Coro (10 efas)", {u"Equivalente atual 176,2 litros", u"Ed.7:22 ou ômer Ez.45:11"}},
     }},
    {u"COMPRIMENTO",
     {
         {u"Dedo", {u"Equivalente atual 1,8 cm", u"Jr.52:21"}},
         {u"Quatro Dedos", {u"Equivalente atual 7,4 cm", u"Êx.37:12"}},
         {u"Palmo", {u"Equivalente atual 22,2 cm", u"Êx.28:16"}},
         {u"Côvado (Dois palmos)", {u"Equivalente atual 44,4 cm", u"Gn.6:15"}},
         {u"Braça (Quatro côvados)", {u"Equivalente atual 1,8 m", u"At.27:28"}},
     }},
    {u"DISTÂNCIA",
     {
         {u"Jornada de um sábado", {u"888m - At.1:12"}},
         {u"Jornada de um dia", {u"30 a 40 Km - Gn.31:23"}},
     }},
};

} // namespace

StyledText Documento()
{
    FormatoTexto base;
    base.fonte = QStringLiteral("Calibri");
    base.recuoEsquerdo = 284;
    // Copies base at each call, so the font and indent have to be set before the first format is
    // made; a later change to base would not reach the formats already built.
    auto formato = [&base](double size, bool bold, const QColor &color, bool underline = false) {
        FormatoTexto f = base;
        f.tamanho = size;
        f.negrito = bold;
        f.sublinhado = underline;
        f.cor = color;
        return f;
    };
    const FormatoTexto titulo = formato(18, true, QColor(0, 0, 128));
    const FormatoTexto secao = formato(14, true, QColor(98, 0, 0), true);
    const FormatoTexto nome = formato(12, true, Qt::black);
    const FormatoTexto linha = formato(12, false, Qt::black);
    const FormatoTexto pequeno = formato(10, false, Qt::black);
    const QString crlf = QStringLiteral("\r\n");

    StyledText doc;
    doc.SetFontName(base.fonte);
    doc.Append(QStringLiteral("Tabela de Dinheiro Pesos e Medidas") + crlf, titulo);
    // Blank lines carry a format too: the small one here and between sections, the 12-point one
    // under a section heading and after an entry.
    doc.Append(crlf, pequeno);
    bool first = true;
    for (const Secao &s : kSecoes) {
        // Comes on top of the blank line that closes the previous entry, so three empty lines part
        // one section from the next. The first section has only the single blank line under the
        // title.
        if (!first)
            doc.Append(crlf + crlf, pequeno);
        first = false;
        // No length is passed, so the text is read up to its terminating zero, which a u"" literal
        // has.
        doc.Append(QString::fromUtf16(s.titulo) + crlf, secao);
        doc.Append(crlf, linha);
        for (const Entrada &e : s.entradas) {
            doc.Append(QString::fromUtf16(e.nome) + crlf, nome);
            for (const char16_t *l : e.linhas)
                doc.Append(QString::fromUtf16(l) + crlf, linha);
            // The Talento of PESOS thus gives its name, two detail lines, the small note and a
            // blank line; an entry without a note goes straight from its details to the blank.
            if (e.pequena)
                doc.Append(QString::fromUtf16(e.pequena) + crlf, pequeno);
            // Added after the last entry as well, so the document ends with an empty line.
            doc.Append(crlf, linha);
        }
    }
    return doc;
}

} // namespace Medidas
