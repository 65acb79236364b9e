// Sarvinel — notes and highlights as one document.
#include "notes/Exportacao.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include "common/Gravacao.h"
#include "common/Ini.h"
#include "reader/MarcaTexto.h"
#include "reader/Notas.h"
#include "reader/Pagina.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"
#include "scripture/TestamentText.h"
#include "shell/StyledText.h"

namespace Exportacao {

namespace {

// Gathers the user's notes and highlighted verses into a QTextDocument and turns that into PDF,
// ODF or HTML bytes. Monta walks the pages in Bible order, writing through one cursor; the helpers
// share a flag by reference that tells whether the document's first paragraph is still unused.
// Exporta calls Monta, encodes the result in memory and passes the finished bytes to GravaArquivo,
// so a cancelled or failed composition never reaches the target file.
QTextCharFormat formatoDe(const FormatoTexto &f)
{
    QTextCharFormat c;
    c.setFontFamilies({f.fonte});
    // A size of zero or less becomes 11 points, the document's default size.
    c.setFontPointSize(f.tamanho > 0 ? f.tamanho : 11);
    c.setFontWeight(f.negrito ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italico);
    c.setFontUnderline(f.sublinhado);
    c.setForeground(f.cor);
    return c;
}

QTextCharFormat simples(double size, bool bold = false, const QColor &color = QColor(0, 0, 0))
{
    FormatoTexto f;
    f.tamanho = size;
    f.negrito = bold;
    f.cor = color;
    return formatoDe(f);
}

// A new paragraph (the document's first one is used as it is).
void paragrafo(QTextCursor &c, bool &primeiro, double spaceBefore = 0)
{
    QTextBlockFormat b;
    b.setTopMargin(spaceBefore);
    // An empty QTextDocument already holds one block; inserting another at the start would leave a
    // blank paragraph on top.
    if (primeiro)
        c.setBlockFormat(b);
    else
        c.insertBlock(b);
    primeiro = false;
}

// The note's text with its formats; its line ends become paragraphs.
void insereNota(QTextCursor &c, const StyledText &note, bool &primeiro)
{
    paragrafo(c, primeiro, 4);
    const QString text = note.Text();
    // Each run is cut at its line ends. With "ab\r\ncd", i stops at 2 and "ab" is inserted, the LF
    // is skipped, from becomes 4, and "cd" is written after the loop.
    for (const StyledText::Trecho &t : note.Trechos()) {
        const QTextCharFormat f = formatoDe(*t.formato);
        const QString piece = text.mid(t.start, t.length);
        qsizetype from = 0;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const QChar ch = piece.at(i);
            if (ch != u'\r' && ch != u'\n')
                continue;
            if (i > from)
                c.insertText(piece.mid(from, i - from), f);
            // CR LF is one line end.
            if (ch == u'\r' && i + 1 < piece.size() && piece.at(i + 1) == u'\n')
                ++i;
            // The new block inherits the block format, so the note's later lines keep the same top
            // margin of 4.
            c.insertBlock();
            // Makes the run's format current in the new paragraph too, which matters when no text
            // follows there, as with two line ends in a row.
            c.setCharFormat(f);
            from = i + 1;
        }
        if (from < piece.size())
            c.insertText(piece.mid(from), f);
    }
}

// Verse number → its line, of a chapter's text.
QHash<QString, QString> versosDoCapitulo(const QString &body)
{
    QHash<QString, QString> out;
    for (QString line : body.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        qsizetype n = 0;
        while (n < line.size() && line.at(n).isDigit())
            ++n;
        // Only digits followed by a space count: "16 Porque" is stored under "16" with the number
        // still in the line, while "16" alone or "16a" is skipped. If a number repeats, its first
        // line wins.
        if (n > 0 && n < line.size() && line.at(n) == u' ') {
            const QString number = line.left(n);
            if (!out.contains(number))
                out.insert(number, line);
        }
    }
    return out;
}

} // namespace

Formato FormatoDoArquivo(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("odt"))
        return Formato::Odt;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return Formato::Html;
    // A name without an extension also ends here, so a caller that needs to tell it from ".pdf"
    // must test the suffix itself.
    return Formato::Pdf;
}

QString Extensao(Formato f)
{
    switch (f) {
    case Formato::Odt:
        return QStringLiteral(".odt");
    case Formato::Html:
        return QStringLiteral(".html");
    case Formato::Pdf:
        break;
    }
    return QStringLiteral(".pdf");
}

Fontes DoUsuario()
{
    // The empty function makes Monta read chapters from the loaded Bible.
    return {Notas::Pasta(), MarcaTexto::Arquivo(), {}};
}

Resultado Monta(QTextDocument *doc, const Opcoes &opcoes, const Fontes &fontes, const QDate &date,
                const Progresso &progresso)
{
    Resultado r;
    doc->clear();
    doc->setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    QTextCursor c(doc);
    bool primeiro = true;
    auto capitulo = fontes.capitulo;
    if (!capitulo)
        capitulo = [](int ordinal, int chapter) {
            return FrmBib::instance().DocumentoDoLivro(ordinal).ChapterBody(ordinal, chapter);
        };

    // The notes folder once; each page then asks the set, not the disk.
    QHash<QString, QString> notas; // page title → file
    if (opcoes.anotacoes) {
        const QFileInfoList files =
            QDir(fontes.pastaNotas).entryInfoList({QStringLiteral("*.rtf")}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo &f : files)
            notas.insert(f.completeBaseName().replace(u'_', u' '), f.absoluteFilePath());
    }
    ArquivoIni marcas;
    // A highlights file that cannot be read means an export without highlights, not an error.
    const bool comMarcas = opcoes.destaques && marcas.Le(fontes.marcaTexto);

    paragrafo(c, primeiro);
    c.insertText(QStringLiteral("Anotações e Marca Textos — exportados em %1").arg(date.toString(QStringLiteral("dd/MM/yyyy"))),
                 simples(16, true));

    auto escreveNota = [&](const QString &file) {
        StyledText note;
        const Notas::Lida lida = Notas::Carrega(file, &note);
        ++r.anotacoes;
        // Grande is written like Lida; every other state gets the placeholder line.
        if (lida.estado == Notas::Lida::Estado::Lida || lida.estado == Notas::Lida::Estado::Grande) {
            insereNota(c, note, primeiro);
            return;
        }
        ++r.ilegiveis;
        paragrafo(c, primeiro, 4);
        c.insertText(Ilegivel + u' ' + QFileInfo(file).fileName(), simples(11, false, QColor(128, 0, 0)));
    };
    auto cabecalho = [&](const QString &title, const QColor &color) {
        paragrafo(c, primeiro, 14);
        c.insertText(title, simples(14, true, color));
        ++r.paginas;
    };

    const int first = opcoes.livro > 0 ? opcoes.livro : 1;
    const int last = opcoes.livro > 0 ? opcoes.livro : BookTable::NumLivros;
    int total = 0;
    // Every book has one page more than its chapters, for page 0: 50 chapters count as 51.
    // NumCapitulos takes a list position, not an ordinal, hence the conversion.
    for (int o = first; o <= last; ++o)
        total += BookTable::NumCapitulos(BookTable::PosicaoDoOrdinal(o)) + 1;
    int done = 0;
    QSet<QString> usadas;
    for (int o = first; o <= last; ++o) {
        const Livro *book = BookTable::PorOrdinal(o);
        if (!book)
            continue;
        const QColor color = book->ordinal <= BookTable::NumLivrosVelho ? Pagina::CorTituloVelho : Pagina::CorTituloNovo;
        const int chapters = BookTable::NumCapitulos(book->posicaoLista);
        for (int ch = 0; ch <= chapters; ++ch) {
            // Asked before each page, so done starts at 0. On cancel the document is left half
            // composed and the counters hold what was written so far.
            if (progresso && !progresso(done, total)) {
                r.cancelado = true;
                return r;
            }
            ++done;
            const QString title = Pagina::TituloDaPagina(o, ch);
            const QString note = notas.value(title);
            QStringList verses;
            if (comMarcas && ch > 0) {
                // A chapter's marks are a comma-separated list; blanks and repeats are dropped, so
                // "16,3, 16," gives 16 and 3.
                for (const QString &v : marcas.Valor(book->marcador, QString::number(ch), QString(), -1).split(u',')) {
                    if (!v.trimmed().isEmpty() && !verses.contains(v.trimmed()))
                        verses << v.trimmed();
                }
            }
            // Pages with nothing to show get no heading, and their chapter text is never fetched.
            if (note.isEmpty() && verses.isEmpty())
                continue;
            cabecalho(title, color);
            if (!verses.isEmpty()) {
                // In verse order, as the chapter reads, whatever order they were marked in.
                std::sort(verses.begin(), verses.end(),
                          [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
                const QHash<QString, QString> lines = versosDoCapitulo(capitulo(o, ch));
                for (const QString &v : std::as_const(verses)) {
                    const QString line = lines.value(v);
                    if (line.isEmpty())
                        continue; // a number the chapter does not have, as on the page
                    paragrafo(c, primeiro, 2);
                    // Starts from the format paragrafo has just set, to keep its top margin. The
                    // indent does not spread, since paragrafo begins each time with a fresh
                    // format.
                    QTextBlockFormat quote = c.blockFormat();
                    quote.setLeftMargin(18);
                    c.setBlockFormat(quote);
                    FormatoTexto f;
                    f.tamanho = 11;
                    f.italico = true;
                    f.cor = MarcaTexto::Cor;
                    c.insertText(line, formatoDe(f));
                    ++r.destaques;
                }
            }
            if (!note.isEmpty()) {
                // Marks the note as placed, so that the closing pass does not write it again.
                usadas.insert(title);
                escreveNota(note);
            }
        }
    }
    // Notes whose names name no page of the Bible are not left out.
    if (opcoes.livro == 0) {
        // Only for the whole Bible: in a single-book export the unused notes would include those
        // of all the other books.
        QStringList outras;
        for (auto it = notas.constBegin(); it != notas.constEnd(); ++it) {
            if (!usadas.contains(it.key()))
                outras << it.value();
        }
        // QHash iterates in no fixed order; sorting gives the same document each time.
        std::sort(outras.begin(), outras.end());
        for (const QString &file : std::as_const(outras)) {
            cabecalho(QFileInfo(file).fileName(), QColor(0, 0, 0));
            escreveNota(file);
        }
    }
    if (progresso)
        progresso(total, total);
    return r;
}

bool Exporta(const QString &file, Formato formato, const Opcoes &opcoes, const Fontes &fontes, Resultado *r,
             QString *error, const Progresso &progresso)
{
    QTextDocument doc;
    const Resultado res = Monta(&doc, opcoes, fontes, QDate::currentDate(), progresso);
    if (r)
        *r = res;
    if (res.cancelado) {
        if (error)
            *error = QStringLiteral("Exportação cancelada.");
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (formato) {
    case Formato::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Anotações e Marca Textos"));
        pdf.setCreator(QStringLiteral("Sarvinel"));
        // Must be set before print, which lays the pages out to the writer's page size.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                                      QPageLayout::Millimeter));
        doc.print(&pdf);
        break;
    }
    case Formato::Odt: {
        QTextDocumentWriter writer(&buffer, "odf");
        if (!writer.write(&doc)) {
            if (error)
                *error = QStringLiteral("não foi possível compor o documento ODF");
            return false;
        }
        break;
    }
    case Formato::Html:
        // Assigned straight to bytes, past the buffer, which has written nothing in this case.
        bytes = doc.toHtml().toUtf8();
        break;
    }
    buffer.close();
    return GravaArquivo(file, bytes, error);
}

} // namespace Exportacao
