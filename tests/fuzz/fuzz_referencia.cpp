// Sarvinel fuzzing — references of every kind over a small text of both testaments: the
// structured passages of the lists, single verses, the display references of the promise box,
// the short references of the texts and the pop-up's caption. A passage found is the one the
// reference names, and a reference read, written again in its plain form, reads the same.
#include <QRegularExpression>
#include <QStringList>

#include "Apoio.h"
#include "TextoDeTeste.h"
#include "common/TextoUtil.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"
#include "scripture/Passagem.h"
#include "study/Consulta.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

const QString &TextoDe(Testamento t)
{
    static const QString velho = FrmBib::instance().RichVelho.Text();
    static const QString novo = FrmBib::instance().RichNovo.Text();
    return t == Testamento::Velho ? velho : novo;
}

// Whether \a line is a whole line of the book's chapter \a chapter in the document.
bool LinhaDoCapitulo(int ordinal, int chapter, const QString &line)
{
    const QString &doc = TextoDe(BookTable::TestamentoDe(ordinal));
    const QString marker = TestamentText::ChapterMarker(ordinal, chapter);
    const qsizetype at = doc.indexOf(marker + CrLf);
    if (at < 0)
        return false;
    const qsizetype end = doc.indexOf(QStringLiteral("\n>"), at);
    const qsizetype hit = doc.indexOf(u'\n' + line + u'\r', at);
    return hit >= 0 && hit < end;
}

// The first verse line of a passage block after its heading.
QString PrimeiraLinha(const QString &block, qsizetype from)
{
    while (from < block.size() && (block[from] == u'\r' || block[from] == u'\n'))
        ++from;
    const qsizetype cr = block.indexOf(u'\r', from);
    return block.mid(from, cr < 0 ? -1 : cr - from);
}

QString Numero(const QString &field)
{
    return QString::number(ValorNumerico(field));
}

void Estruturada(const QString &ref)
{
    const Passagem::Bloco b = Passagem::ExtraiPassagem(ref);
    EXIGE(b.texto.isEmpty() == b.titulo.isEmpty(), ref);
    if (b.titulo.isEmpty())
        return;
    const QStringList f = ref.toUpper().split(u',');
    EXIGE(f.size() >= 7, ref);
    EXIGE(b.titulo == f[0] + u' ' + f[1].trimmed(), ref + u'\n' + b.titulo);
    const QString head = b.titulo + CrLf + CrLf;
    EXIGE(b.texto.startsWith(head), ref);
    // The passage is whole lines of the document, from a verse's start to its line's CR.
    QString body = b.texto.mid(head.size());
    body.replace(CrLf + CrLf, CrLf);
    EXIGE(body.endsWith(u'\r'), ref);
    const qsizetype at = qMax(TextoDe(Testamento::Velho).indexOf(u'\n' + body), TextoDe(Testamento::Novo).indexOf(u'\n' + body));
    EXIGE(at >= 0, ref + u'\n' + body);
    // Its numbers written plainly name the same passage.
    const QString plain = QStringList{f[0], Numero(f[1]), Numero(f[2]), f[3], Numero(f[4]), Numero(f[5]), f[6].trimmed()}.join(u',');
    const Passagem::Bloco again = Passagem::ExtraiPassagem(plain);
    EXIGE(again.texto.mid(again.titulo.size()) == b.texto.mid(b.titulo.size()), ref + u'\n' + plain);
}

void Versiculo(const QString &ref)
{
    const QString verse = Passagem::TextoDoVersiculo(ref);
    if (verse.isEmpty())
        return;
    const QStringList f = ref.toUpper().split(u',');
    EXIGE(f.size() >= 4 && !verse.startsWith(u' ') && verse.endsWith(u'\r'), ref);
    const QString plain = QStringList{f[0], Numero(f[1]), Numero(f[2]), f[3].trimmed()}.join(u',');
    EXIGE(Passagem::TextoDoVersiculo(plain) == verse, ref + u'\n' + plain);
}

void Exibida(const QString &display)
{
    const QString converted = Passagem::ConverteReferencia(display);
    if (converted.isEmpty())
        return;
    const QStringList f = converted.split(u',');
    EXIGE(f.size() >= 4 && (f.last() == QLatin1String("v") || f.last() == QLatin1String("n")), display + u'\n' + converted);
    // book, chapter and testament are fields of their own; the verse is all that is left.
    const QString book = f.first(), chapter = f[1], testament = f.last();
    const QString verse = converted.mid(book.size() + chapter.size() + 2).chopped(testament.size() + 1);
    // Written again as a display reference, it reads the same.
    const QString written = book + u' ' + chapter + u':' + verse;
    EXIGE(Passagem::ConverteReferencia(written) == converted, display + u'\n' + written);
    // The chapter is the number written, never a part of it.
    static const QRegularExpression chapterDigits(QStringLiteral(" (\\d+)(:[^ ]*)?$"));
    const QRegularExpressionMatch m = chapterDigits.match(display.trimmed());
    if (m.hasMatch())
        EXIGE(chapter == Numero(m.captured(1)), display + u'\n' + converted);
}

void Curta(const QString &text)
{
    QString ref = text;
    const QString passage = Passagem::TextoDaReferencia(ref);
    if (passage.isEmpty())
        return;
    // What the look-up shows, the pointer offers: the two never disagree on a reference.
    EXIGE(Consulta::EhReferencia(ref), text + u'\n' + ref);
    const QString head = Passagem::ExpandeReferencia(ref);
    EXIGE(!head.isEmpty() && passage.startsWith(head + CrLf), ref);
    // The lines shown are of the chapter written, and a single verse is the verse written.
    const qsizetype dot = ref.indexOf(u'.');
    const int ordinal = BookTable::LivroPorAbreviatura(ref.left(dot));
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,3})(?::(\\d{1,3})(\\D.*)?)?$"));
    const QRegularExpressionMatch m = shape.match(ref.mid(dot + 1));
    if (!m.hasMatch())
        return; // the lenient forms the texts never hold ("Gn.1x:1")
    const int chapter = m.captured(1).toInt();
    const QString first = PrimeiraLinha(passage, head.size());
    EXIGE(LinhaDoCapitulo(ordinal, chapter, first), ref + u'\n' + first);
    if (m.capturedLength(2) > 0 && m.capturedLength(3) == 0)
        EXIGE(first.startsWith(QString::number(m.captured(2).toInt()) + u' '), ref + u'\n' + first);
    // "Ver capítulo inteiro" opens that chapter from the caption, when the abbreviation is
    // written as the book table writes it.
    if (ref.left(dot) == BookTable::PorOrdinal(ordinal)->abreviatura)
        EXIGE(Passagem::CapituloDaLegenda(ref) == std::make_pair(ordinal, chapter), ref);
}

void SobOPonteiro(const QString &text, qsizetype pos)
{
    const QString ref = Consulta::ReferenciaComEspacoEm(text, pos);
    if (!ref.isEmpty()) {
        EXIGE(Consulta::EhReferencia(ref), text + u'\n' + ref);
        QString written = ref;
        written[written.indexOf(u'.')] = u' ';
        EXIGE(text.contains(written), text + u'\n' + ref);
    }
    const QString title = Consulta::TituloEm(text, pos);
    EXIGE(title.isEmpty() || (title.size() >= 3 && title.startsWith(u'·') && title.endsWith(u'·') && !title.contains(u'\n')),
          text + u'\n' + title);
    const QString run = Consulta::ReferenciaEm(text, pos);
    EXIGE(run.isEmpty() || (text.contains(run) && run.contains(text[pos])), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TextoDeTeste::Carrega();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Estruturada(text);
    Versiculo(text);
    Exibida(text);
    Curta(text);
    if (!text.isEmpty()) {
        SobOPonteiro(text, size % text.size());
        SobOPonteiro(text, text.size() / 2);
    }
    return 0;
}
