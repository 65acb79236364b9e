// Sarvinel — composing and styling a reader page.
#include "reader/Pagina.h"

#include <QFile>

#include "common/Cp1252.h"
#include "common/Embaralha.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "common/TextoUtil.h"
#include "reader/MarcaTexto.h"
#include "scripture/TestamentText.h"

namespace Pagina {

namespace {
// Builds the styled text of one reader page from the data files and the opened testament text.
// Compor drives the rest: it resets the pane, then takes either the book's comment block or the
// chapter with its section titles, styles the result and sets the indents. Text comes before
// styling, because the styling finds its places by searching the finished text for the heading,
// verse numbers, labels and no-break spaces. Those spaces link AddTitulos to EstilizaCapitulo, so
// a change to them must be made in both.
const QString kCrLf = QStringLiteral("\r\n");
const QChar kNbsp(0x00A0);
} // namespace

QString TituloDaPagina(int ordinal, int chapter)
{
    const QString marker = BookTable::NomeMarcador(ordinal);
    return chapter == 0 ? marker : marker + u' ' + QString::number(chapter);
}

// Expects the bare marker name, since the whole string is compared: "I TESSALONICENSES" gives 10,
// but "I TESSALONICENSES 1" would give 14.
int TamanhoDoTitulo(const QString &markerName)
{
    static const QStringList longos = {QStringLiteral("CANTARES DE SALOMÃO"), QStringLiteral("LAMENTAÇÕES DE JEREMIAS"),
                                       QStringLiteral("I TESSALONICENSES"), QStringLiteral("II TESSALONICENSES")};
    return longos.contains(markerName) ? 10 : 14;
}

void Reinicia(StyledText &pane, qint16 size)
{
    pane.SetFontName(QStringLiteral("Arial"));
    pane.SetText(QStringLiteral(" "));
    pane.SetSelection(1, 1);
    pane.SetSelFontSize(size);
    pane.SetBaseFontSize(size);
    pane.SetSelection(pane.SelStart(), 0);
    pane.SetSelBold(false);
    pane.SetSelColor(CorTexto);
    pane.SetText(QString());
    pane.SetSelection(0, 0);
}

// Numbering starts again in the New Testament: ordinal 39 gives "v39" and ordinal 40 gives "n1".
QString SecaoDosTitulos(int ordinal)
{
    return ordinal <= BookTable::NumLivrosVelho ? u'v' + QString::number(ordinal)
                                                : u'n' + QString::number(ordinal - BookTable::NumLivrosVelho);
}

QString Titulo(const QString &titulosDat, int ordinal, int chapter, int verseLine)
{
    const QString scrambled = LeIni(SecaoDosTitulos(ordinal),
                                    QString::number(chapter) + u',' + QString::number(verseLine), titulosDat);
    if (scrambled.isEmpty())
        return QString();
    // Unscrambling works on bytes, so the text goes back to Windows-1252 first and is decoded
    // again afterwards.
    return TrocaTexto(Cp1252::decode(Desembaralha(Cp1252::encode(scrambled))), QStringLiteral(" * "), kCrLf);
}

// Splits the body at its double line breaks and joins it again, title p going before parts[p].
// Whatever stands before the first break, parts[0], is dropped. A title is written as no-break
// space, CR LF, title, two no-break spaces and a double break; EstilizaCapitulo later finds it by
// that pair. With a title at p = 1 the result begins with one CR LF instead of two.
QString AddTitulos(const QString &doubledBody, int ordinal, int chapter, const QString &titulosDat)
{
    const QStringList parts = doubledBody.split(QStringLiteral("\r\n\r\n"));
    QString result = QStringLiteral("\r\n\r\n");
    for (int p = 1; p < parts.size(); ++p) {
        const QString title = Titulo(titulosDat, ordinal, chapter, p);
        if (title.isEmpty()) {
            result += parts[p];
        } else {
            // A title before the first verse takes the place of the blank lines under the heading.
            const QString before = p == 1 ? kCrLf : result;
            result = before + kNbsp + kCrLf + title + kNbsp + kNbsp + QStringLiteral("\r\n\r\n") + parts[p];
        }
        result += QStringLiteral("\r\n\r\n");
    }
    return result;
}

Comentario LeComentario(const QString &displayName, const QString &livrosDat)
{
    Comentario c;
    QFile file(livrosDat);
    if (!file.open(QIODevice::ReadOnly))
        return c;
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return c;
    c.lido = true;
    const QString header = u'>' + displayName.toUpper();
    const QList<QByteArray> lines = all.split('\n');
    bool inBlock = false;
    QString accumulated;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = Cp1252::decode(Desembaralha(line));
        if (!inBlock) {
            if (text.left(header.size()) == header)
                inBlock = true;
            continue;
        }
        // The next line that starts with ">" closes the block, and encontrado is set only here, so
        // the last block in the file needs such a line after it too.
        if (text.startsWith(u'>')) {
            c.encontrado = true;
            c.texto = u'\n' + displayName + u'\n' + accumulated;
            return c;
        }
        accumulated += text + u'\n';
    }
    return c; // the block never ended: nothing is shown
}

void EstilizaCapitulo(StyledText &pane, const QString &title, Testamento testament, qint16 size)
{
    qsizetype s = 0;
    if (pane.Find(title, 0, 0) >= 0) {
        pane.SetSelBold(true);
        pane.SetSelFontSize(size);
        pane.SetSelColor(testament == Testamento::Velho ? CorTituloVelho : CorTituloNovo);
        // Searching on from behind the heading keeps its chapter number from being taken for a
        // verse: the 1 in a title ending in 1 would otherwise be styled as verse 1.
        s = pane.SelStart() + pane.SelLength();
    }
    for (int n = 1;; ++n) {
        const qsizetype at = pane.Find(QString::number(n), s, 0);
        if (at < 0)
            break;
        pane.SetSelBold(true);
        s = at + 1;
    }
    const QString twoNbsp(2, kNbsp);
    for (qsizetype from = 0;;) {
        const qsizetype at = pane.Find(twoNbsp, from, 0);
        if (at < 0)
            break;
        pane.Span(QString(kNbsp), false);
        pane.SetSelBold(true);
        pane.SetSelItalic(true);
        pane.SetSelColor(CorSecao);
        // Steps past the pair, or the same title would be found again without end.
        from = at + 2;
    }
}

void EstilizaComentario(StyledText &pane, const QString &displayName, Testamento testament, qint16 size)
{
    if (pane.Find(displayName, 0, 0) >= 0) {
        pane.SetSelBold(true);
        pane.SetSelFontSize(size);
        pane.SetSelColor(CorSecao);
    }
    QStringList labels = {QStringLiteral("Autor:"), QStringLiteral("Comentário:"), QStringLiteral("Chave:")};
    if (testament == Testamento::Novo)
        labels << QStringLiteral("Comentário de:");
    for (const QString &label : labels) {
        if (pane.Find(label, 0, 0) >= 0) {
            pane.SetSelBold(true);
            pane.SetSelColor(CorRotuloComentario);
        }
    }
}

void AplicaRecuos(StyledText &pane)
{
    pane.SetSelection(0, pane.Length() + 1000);
    pane.SetSelIndent(RecuoEsquerdo, RecuoDireito);
}

Fontes FontesDoPrograma()
{
    return {PastaPrograma::Arquivo(QStringLiteral("\\livros.dat")),
            PastaPrograma::Arquivo(QStringLiteral("\\Titulos.dat")), MarcaTexto::Arquivo()};
}

Composta Compor(int ordinal, int chapter, TestamentText &doc, const Fontes &fontes, qint16 size)
{
    Composta r;
    Reinicia(r.texto, size);
    const Livro *livro = BookTable::PorOrdinal(ordinal);
    if (!livro)
        return r;
    const Testamento testament = livro->testamento;

    if (chapter == 0) {
        const Comentario c = LeComentario(livro->nome, fontes.livrosDat);
        // An unreadable file ends the page here, while a readable one without a block for this
        // book leads on to chapter 1.
        if (!c.lido) {
            r.erroDeLeitura = true;
            return r;
        }
        if (c.encontrado) {
            r.comentario = true;
            r.capitulo = 0;
            r.titulo = livro->marcador;
            r.legenda = r.titulo + QStringLiteral(" - Comentários");
            r.texto.SetText(c.texto);
            EstilizaComentario(r.texto, livro->nome, testament, size);
            AplicaRecuos(r.texto);
            return r;
        }
        chapter = 1; // no comment: the first chapter takes its place
    }

    r.capitulo = chapter;
    const auto found = doc.OpenChapter(ordinal, chapter);
    // On this path titulo and legenda stay empty although capitulo is already set.
    if (!found) {
        AplicaRecuos(r.texto);
        return r;
    }
    r.titulo = TituloDaPagina(ordinal, chapter);
    r.legenda = r.titulo;
    QString body = doc.SelText();
    // Has to come before AddTitulos, which splits at double breaks: with single ones the whole
    // body would be parts[0] and be dropped.
    body.replace(kCrLf, QStringLiteral("\r\n\r\n"));
    r.texto.SetText(r.titulo + kCrLf + AddTitulos(body, ordinal, chapter, fontes.titulosDat));
    EstilizaCapitulo(r.texto, r.titulo, testament, size);
    if (!fontes.marcaTexto.isEmpty())
        MarcaTexto::Aplica(r.texto, fontes.marcaTexto, livro->marcador, chapter);
    AplicaRecuos(r.texto);
    return r;
}

} // namespace Pagina
