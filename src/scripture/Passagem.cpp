// Sarvinel — passages of the text named by references.
#include "scripture/Passagem.h"

#include <QStringList>

#include "common/TextoUtil.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Chapters and verses are written with three digits at most.
constexpr qsizetype kMaxDigitos = 3;

QString dobraLinhas(QString text)
{
    return text.replace(kCrLf, kCrLf + kCrLf);
}

// The verse lines of one chapter: where its text lies in the document.
struct Capitulo {
    TestamentText *doc = nullptr;
    qsizetype marcador = -1; // the ">"
    qsizetype corpo = -1;    // the CR LF ending the marker line
    qsizetype fim = -1;      // the LF before the next marker

    explicit operator bool() const { return doc && corpo >= 0; }

    // Position of the number that opens verse \a v's line at or after \a from, or -1. A verse
    // is found by its line, never by a numeral inside another verse, nor in the next chapter.
    qsizetype versiculo(int v, qsizetype from) const
    {
        if (v < 1)
            return -1;
        const QByteArray needle = '\n' + QByteArray::number(v) + ' ';
        const qsizetype at = doc->Bytes().indexOf(needle, qMax(from, corpo) - 1);
        return at < 0 || at >= fim ? -1 : at + 1;
    }
    // The CR that ends the line holding \a pos (or the LF when the line has no CR).
    qsizetype fimDaLinha(qsizetype pos) const
    {
        const qsizetype lf = doc->Bytes().indexOf('\n', pos);
        const qsizetype end = lf < 0 ? doc->Length() : lf;
        return end > pos && doc->Bytes().at(end - 1) == '\r' ? end - 1 : end;
    }
    // Just past that line's CR: a line read from the file keeps it.
    qsizetype fimComCr(qsizetype pos) const
    {
        const qsizetype stop = fimDaLinha(pos);
        return stop < doc->Length() && doc->Bytes().at(stop) == '\r' ? stop + 1 : stop;
    }
};

Capitulo abreCapitulo(int ordinal, int chapter)
{
    Capitulo c;
    if (!BookTable::PorOrdinal(ordinal) || chapter < 1)
        return c;
    TestamentText &doc = FrmBib::instance().DocumentoDoLivro(ordinal);
    if (const auto found = doc.OpenChapter(ordinal, chapter)) {
        c.doc = &doc;
        c.marcador = found->marker;
        c.corpo = found->bodyStart;
        c.fim = found->bodyEnd;
    }
    return c;
}

// A marker name of the book table ("SALMOS", "I SAMUEL") to its ordinal within a testament. A
// name that is the end of a marker ("TESSALONICENSES") is found as the text finds it, as a whole
// word: in the first book whose marker ends with it.
int ordinalDoMarcador(const QString &name, Testamento t)
{
    const int exact = BookTable::LivroPorMarcador(name);
    if (exact)
        return BookTable::TestamentoDe(exact) == t ? exact : 0;
    for (int o = 1; o <= BookTable::NumLivros && !name.isEmpty(); ++o) {
        if (BookTable::TestamentoDe(o) == t && BookTable::NomeMarcador(o).endsWith(u' ' + name))
            return o;
    }
    return 0;
}

bool testamento(const QString &field, Testamento *t)
{
    const QString f = field.trimmed();
    if (f == QLatin1String("V") || f == QLatin1String("VELHO"))
        *t = Testamento::Velho;
    else if (f == QLatin1String("N") || f == QLatin1String("NOVO"))
        *t = Testamento::Novo;
    else
        return false;
    return true;
}

int numero(const QString &text)
{
    return ValorNumerico(text);
}

// Chapters and verses are written with three digits at most: a longer run of digits anywhere
// past \a from makes no reference, never the number its first digits would be read as
// (Sl.0231:1 is not Salmos 23:1). The pointer's reference test keeps the same rule.
bool numeroLongo(const QString &text, qsizetype from)
{
    qsizetype run = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        run = text[i].isDigit() ? run + 1 : 0;
        if (run > kMaxDigitos)
            return true;
    }
    return false;
}

} // namespace

namespace Passagem {

Bloco ExtraiPassagem(const QString &ref)
{
    const QStringList f = ref.toUpper().split(u',');
    if (f.size() < 7)
        return {};
    Testamento t;
    if (!testamento(f[6], &t))
        return {};
    const QString endBook = f[3] == QLatin1String("X") ? f[0] : f[3];
    const int first = ordinalDoMarcador(f[0], t);
    const int last = ordinalDoMarcador(endBook, t);
    const Capitulo start = abreCapitulo(first, numero(f[1]));
    if (!start)
        return {};
    const qsizetype s = start.versiculo(numero(f[2]), start.corpo);
    if (s < 0)
        return {};
    const Capitulo end = (last == first && numero(f[4]) == numero(f[1])) ? start : abreCapitulo(last, numero(f[4]));
    if (!end || end.marcador < start.marcador)
        return {};
    const qsizetype e = end.versiculo(numero(f[5]), end.marcador == start.marcador ? s : end.corpo);
    if (e < 0)
        return {};
    const qsizetype cut = end.fimComCr(e);
    TestamentText &doc = *start.doc;
    doc.SetSelection(s, cut - s);
    const QString heading = f[0] + u' ' + f[1].trimmed();
    return {heading + kCrLf + kCrLf + dobraLinhas(doc.SelText()), heading};
}

QString TextoDoVersiculo(const QString &ref)
{
    const QStringList f = ref.toUpper().split(u',');
    if (f.size() < 4)
        return {};
    Testamento t;
    if (!testamento(f[3], &t))
        return {};
    const Capitulo c = abreCapitulo(ordinalDoMarcador(f[0], t), numero(f[1]));
    if (!c)
        return {};
    const qsizetype at = c.versiculo(numero(f[2]), c.corpo);
    if (at < 0)
        return {};
    c.doc->SetSelection(at, c.fimComCr(at) - at);
    const QString line = c.doc->SelText();
    // Past the number; the blanks before the text go, the line's CR stays.
    QString rest = line.mid(QString::number(numero(f[2])).size());
    while (!rest.isEmpty() && rest.front() == u' ')
        rest.remove(0, 1);
    return rest;
}

QString ConverteReferencia(const QString &ref)
{
    const QString r = ref.trimmed();
    QString verse, chapter, book;
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        if (r[i] == u':') {
            verse = r.mid(i + 1);
        } else if (r[i] == u' ') {
            if (numeroLongo(r.mid(i + 1, kMaxDigitos + 1), 0))
                return {};
            chapter = QString::number(numero(r.mid(i, 4)));
            book = r.left(i).trimmed();
            break;
        }
    }
    if (book.isEmpty())
        return {};
    for (int o = 1; o <= BookTable::NumLivros; ++o) {
        if (BookTable::PorOrdinal(o)->nome.compare(book, Qt::CaseInsensitive) == 0)
            return book + u',' + chapter + u',' + verse + u',' +
                   (BookTable::TestamentoDe(o) == Testamento::Velho ? u'v' : u'n');
    }
    return {};
}

QString ExpandeReferencia(const QString &ref)
{
    const qsizetype dot = ref.indexOf(u'.');
    if (dot < 0)
        return {};
    const int ordinal = BookTable::LivroPorAbreviatura(ref.left(dot));
    return ordinal ? BookTable::PorOrdinal(ordinal)->nome + u' ' + ref.mid(dot + 1) : QString();
}

QString TextoDaReferencia(QString &ref)
{
    ref = ref.trimmed();
    if (ref.endsWith(u'.'))
        ref.chop(1);
    ref = ref.trimmed();
    const qsizetype d = ref.indexOf(u'.');
    if (d < 0)
        return {};
    const int ordinal = BookTable::LivroPorAbreviatura(ref.left(d));
    if (!ordinal)
        return {};
    const int chapter = numero(ref.mid(d + 1, 3));
    if (chapter < 1)
        return {};
    const qsizetype e = ref.indexOf(u'e', d);
    if (e >= 0)
        ref[e] = u'/';
    if (numeroLongo(ref, d + 1))
        return {};
    const QString head = ExpandeReferencia(ref);
    const Capitulo c = abreCapitulo(ordinal, chapter);
    const qsizetype colon = ref.indexOf(u':', d);
    if (colon < 0) {
        // The whole chapter, when nothing follows its number.
        if (QString::number(chapter) != ref.mid(d + 1) || !c)
            return {};
        c.doc->SetSelection(c.corpo, c.fim + 1 - c.corpo); // up to the next marker
        return head + kCrLf + dobraLinhas(c.doc->SelText());
    }
    if (!c)
        return {};
    // v, then what follows its digits: nothing (one verse), "-" or "a" (a range), "/" (two).
    qsizetype after = colon + 1;
    while (after < ref.size() && ref[after].isDigit())
        ++after;
    const int v = numero(ref.mid(colon + 1, after - colon - 1));
    const qsizetype p = c.versiculo(v, c.corpo);
    if (p < 0)
        return {};
    auto linha = [&c](qsizetype from, qsizetype to) {
        c.doc->SetSelection(from, to - from);
        return c.doc->SelText();
    };
    if (after == ref.size())
        return head + kCrLf + kCrLf + linha(p, c.fimComCr(p));
    const QChar sep = ref[after];
    const QString rest = ref.mid(after + 1);
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits].isDigit())
        ++digits;
    if (digits == 0 || digits != rest.size())
        return {}; // blanks or anything else around the second verse, or no verse number
    const int w = numero(rest);
    if (sep == u'-' || sep == u'a') {
        const qsizetype q = c.versiculo(w, p);
        if (q < 0)
            return {};
        return head + kCrLf + kCrLf + dobraLinhas(linha(p, c.fimDaLinha(q)));
    }
    if (sep == u'/') {
        const qsizetype line1End = c.fimDaLinha(p);
        const qsizetype q = c.versiculo(w, line1End);
        if (q < 0)
            return {};
        const QString line1 = linha(p, line1End);
        return head + kCrLf + line1 + kCrLf + linha(q, c.fimDaLinha(q));
    }
    return {};
}

std::pair<int, int> CapituloDaLegenda(const QString &caption)
{
    const int abbrevSize = numero(caption) > 0 ? 3 : 2;
    if (caption.size() <= abbrevSize || caption[abbrevSize] != u'.')
        return {0, 0};
    const QString abbrev = caption.left(abbrevSize);
    const int chapter = numero(caption.mid(abbrevSize + 1, 3));
    for (int o = 1; o <= BookTable::NumLivros; ++o) {
        if (BookTable::PorOrdinal(o)->abreviatura == abbrev)
            return chapter > 0 ? std::make_pair(o, chapter) : std::make_pair(0, 0);
    }
    return {0, 0};
}

} // namespace Passagem
