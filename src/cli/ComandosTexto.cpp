// Sarvinel — the terminal's text commands: a chapter as the program cuts it, the reader's page,
// an RTF file, and the references of the readings.
#include "cli/Manipuladores.h"

#include "cli/Comum.h"
#include "reader/Pagina.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"
#include "scripture/Passagem.h"
#include "shell/StyledText.h"

#include <QFile>
#include <QRegularExpression>

namespace Cli {

namespace {

// Prints pieces of text: chapters as cut or as composed for the reader, RTF files, and passages
// found by three forms of reference. The reference commands first turn a loosely typed book name
// into the form their look-up expects, through the small helpers below, and then leave the search
// to Passagem. Those helpers hand unknown text back unchanged, so a wrong name fails in the
// look-up and is reported in one place, semPassagem. Line ends are adapted for the terminal just
// before printing.
constexpr qint64 kMaiorRtf = 64 * 1024 * 1024;

// Returns the exit status so that callers can report and leave in one statement. They pass the
// reference as it was typed, not the converted one.
int semPassagem(const QString &ref, QTextStream &err)
{
    err << "Referência não encontrada: " << ref << '\n';
    return 1;
}

// A book typed as people type it ("joao", "ex", "genesis"), in the form the text's look-ups
// know: the display name, the abbreviation or the marker name; the text itself when no book
// answers to it.
QString nomeDoLivro(const QString &typed)
{
    // Book numbers start above 0, so 0 can mean that no book matched. The same holds in the two
    // helpers below.
    const int ordinal = BookTable::LivroSemAcentos(typed);
    return ordinal ? BookTable::PorOrdinal(ordinal)->nome : typed;
}

QString abreviaturaDoLivro(const QString &typed)
{
    // Text that already is a valid abbreviation is kept as typed and does not go through the
    // looser look-up, which might settle on another spelling.
    if (BookTable::LivroPorAbreviatura(typed))
        return typed;
    const int ordinal = BookTable::LivroSemAcentos(typed);
    return ordinal ? BookTable::PorOrdinal(ordinal)->abreviatura : typed;
}

QString marcadorDoLivro(const QString &typed)
{
    // In a passage's fourth field "X" can stand in place of a book, so it has to pass through
    // before any look-up could take it for a book's name.
    if (typed.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0 || BookTable::LivroPorMarcador(typed))
        return typed;
    const int ordinal = BookTable::LivroSemAcentos(typed);
    return ordinal ? BookTable::PorOrdinal(ordinal)->marcador : typed;
}

} // namespace

int corpo(QStringList args, QTextStream &out, QTextStream &err)
{
    int ordinal = 0, capitulo = 0;
    if (const auto status = LivroDoComando(args, "Uso: sarvinel-cli corpo LIVRO CAP", err, &ordinal, &capitulo))
        return *status;
    FrmBib &bib = FrmBib::instance();
    const QString body = bib.DocumentoDoLivro(ordinal).ChapterBody(ordinal, capitulo);
    // Null means there is no such chapter. An empty but existing body would print nothing and
    // still succeed.
    if (body.isNull()) {
        err << "Capítulo não encontrado: " << BookTable::PorOrdinal(ordinal)->nome << ' ' << capitulo << '\n';
        return 1;
    }
    out << ParaTerminal(body);
    return 0;
}

int pagina(QStringList args, QTextStream &out, QTextStream &err)
{
    // Taken out wherever it stands, before LivroDoComando reads the book and chapter from the
    // rest. No chapter test is made here, since chapter 0 is a valid page.
    const bool asRtf = args.removeAll(QStringLiteral("--rtf")) > 0;
    int ordinal = 0, capitulo = 0;
    if (const auto status =
            LivroDoComando(args, "Uso: sarvinel-cli pagina LIVRO CAP [--rtf]", err, &ordinal, &capitulo))
        return *status;
    FrmBib &bib = FrmBib::instance();
    const Pagina::Composta page = Pagina::Compor(ordinal, capitulo, bib.DocumentoDoLivro(ordinal),
                                                 Pagina::FontesDoPrograma(), 13);
    // An empty title is the sign that no page was composed for this chapter.
    if (page.titulo.isEmpty()) {
        err << "Capítulo não encontrado: " << BookTable::PorOrdinal(ordinal)->nome << ' ' << capitulo << '\n';
        return 1;
    }
    if (asRtf) {
        // The RTF goes to the device as raw bytes, around the stream and its text encoding.
        // Anything still waiting in the stream has to be flushed first or it would come out after
        // the page. This path needs a stream that was opened on a device.
        out.flush();
        out.device()->write(page.texto.TextRTF());
    } else {
        out << ParaTerminal(page.texto.Text());
    }
    return 0;
}

// Reads one file whole into memory, up to the limit, and prints its text without the formatting.
int rtf(QStringList args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "Uso: sarvinel-cli rtf ARQUIVO\n";
        return 2;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Não foi possível ler o arquivo: " << args.first() << '\n';
        return 1;
    }
    // Read with a cap, not by the size the file claims: devices and pipes claim none.
    const QByteArray bytes = file.read(kMaiorRtf + 1);
    // One byte more than the limit was asked for, which tells a file of exactly 64 MB (67,108,864
    // bytes, accepted) from a longer one, without reading the rest of it.
    if (bytes.size() > kMaiorRtf) {
        err << "O arquivo é grande demais (mais de " << kMaiorRtf / (1024 * 1024) << " MB): " << args.first() << '\n';
        return 1;
    }
    StyledText text;
    if (!text.SetTextRTF(bytes)) {
        err << "O arquivo não está no formato RTF: " << args.first() << '\n';
        return 1;
    }
    QString plain = ParaTerminal(text.Text());
    // Adds the last line end only when there is text and it lacks one; an empty document prints
    // nothing at all.
    if (!plain.isEmpty() && !plain.endsWith(u'\n'))
        plain += u'\n';
    out << plain;
    return 0;
}

// Joins the arguments with blanks, corrects the book's abbreviation, and prints the corrected
// reference above its passage.
int referencia(QStringList args, QTextStream &out, QTextStream &err)
{
    if (const auto status = ArgumentosETextos(!args.isEmpty(), "Uso: sarvinel-cli referencia REF", err))
        return *status;
    QString ref = args.join(u' ');
    // "ex.20:3" as "Êx.20:3".
    static const QRegularExpression book(QStringLiteral("^\\s*([1-3]?\\p{L}+)\\."), QRegularExpression::UseUnicodePropertiesOption);
    // Only the captured book is replaced, so the blanks before it, the point and the numbers stay
    // as typed. A leading 1 to 3 belongs to the book: in "1sm.3:1" the part looked up is "1sm".
    // Without a match the reference goes on unchanged.
    if (const QRegularExpressionMatch m = book.match(ref); m.hasMatch())
        ref.replace(m.capturedStart(1), m.capturedLength(1), abreviaturaDoLivro(m.captured(1)));
    const QString passage = Passagem::TextoDaReferencia(ref);
    if (passage.isEmpty())
        return semPassagem(args.join(u' '), err);
    out << ref << '\n' << ComFimDeLinha(passage);
    return 0;
}

int passagem(QStringList args, QTextStream &out, QTextStream &err)
{
    if (const auto status =
            ArgumentosETextos(args.size() == 1, "Uso: sarvinel-cli passagem LIVRO,CAP,VERS,LIVRO|X,CAP,VERS,V|N", err))
        return *status;
    // "genesis,1,1,x,1,2,v" as "GÊNESIS,1,1,X,1,2,V".
    QStringList fields = args.first().split(u',');
    // The books are the first and the fourth of the comma-separated fields. With fewer than four
    // there is no fourth to touch, and the list goes on as typed.
    if (fields.size() >= 4) {
        fields[0] = marcadorDoLivro(fields[0]);
        fields[3] = marcadorDoLivro(fields[3]);
    }
    const Passagem::Bloco b = Passagem::ExtraiPassagem(fields.join(u','));
    if (b.texto.isEmpty())
        return semPassagem(args.first(), err);
    out << ComFimDeLinha(b.texto);
    return 0;
}

// Takes the reference with or without quotes, as the arguments are joined again with blanks.
int versiculo(QStringList args, QTextStream &out, QTextStream &err)
{
    if (const auto status =
            ArgumentosETextos(!args.isEmpty(), "Uso: sarvinel-cli versiculo \"LIVRO CAP:VERS\"", err))
        return *status;
    const QString ref = args.join(u' ');
    // "joao 3:16" as "João 3:16": the book is all before the last blank.
    QString typed = ref.simplified();
    // The last blank, not the first, so that numbered books stay whole: "1 samuel 3:1" is cut at 8
    // into "1 samuel" and " 3:1". simplified() has already reduced runs of blanks to one. With no
    // blank the index is -1 and nothing is replaced.
    const qsizetype blank = typed.lastIndexOf(u' ');
    if (blank > 0)
        typed = nomeDoLivro(typed.left(blank)) + typed.mid(blank);
    const QString converted = Passagem::ConverteReferencia(typed);
    // A reference that could not be converted skips the verse look-up and ends in the same message
    // as a verse without text.
    const QString text = converted.isEmpty() ? QString() : Passagem::TextoDoVersiculo(converted);
    if (text.trimmed().isEmpty())
        return semPassagem(ref, err);
    out << converted << '\n' << ComFimDeLinha(text);
    return 0;
}

} // namespace Cli
