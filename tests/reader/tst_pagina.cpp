// Sarvinel tests — composing reader pages, and the data files they are composed from.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/Cp1252.h"
#include "common/Embaralha.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "reader/Compilador.h"
#include "reader/Pagina.h"
#include "scripture/FrmBib.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"

namespace {

// A small Old Testament in the layout that TestamentText reads: a ">" line opens each chapter and
// a lone ">" closes the last one. Gênesis 2:2 contains the number 3 inside its text for
// digitSequenceTakesTheNextNumber().
const QString kVelho = QStringLiteral(
    ">GÊNESIS [1]\r\n"
    "1 No princípio criou Deus os céus e a terra.\r\n"
    "2 E a terra era sem forma.\r\n"
    "3 E disse Deus: Haja luz.\r\n"
    ">GÊNESIS [2]\r\n"
    "1 Assim foram acabados.\r\n"
    "2 E deu-lhe 3 ovelhas.\r\n"
    "3 E abençoou Deus o dia.\r\n"
    ">ÊXODO [1]\r\n"
    "1 Estes são os nomes.\r\n"
    ">\r\n");

// Source of the section titles: [v1] is the first Old Testament book and [n1] the first of the
// New, each entry is "chapter,verse=title", and " * " marks a line break. The indented entry and
// the empty line are there for the compiler to tidy.
const QString kTitulos = QStringLiteral(
    "[v1]\n"
    "1,1=A criação\n"
    "1,3=A luz * O primeiro dia\n"
    "  2,2=Título com espaços antes\n"
    "\n"
    "[n1]\n"
    "1,1=A genealogia\n");

// Source of the book introductions. A block ends where the next ">" line begins, so the one for
// MARCOS, the last, is never ended and must count as missing. Gênesis names itself a second time
// inside its comment, which commentPage() uses.
const QString kLivros = QStringLiteral(
    ">GÊNESIS\n"
    "Autor: Moisés.\n"
    "Comentário: O livro das origens; Gênesis conta o começo.\n"
    "Chave: Gn 1:1\n"
    ">ÊXODO\n"
    "Autor: Moisés.\n"
    ">MATEUS\n"
    "Autor: Mateus.\n"
    "Comentário: O evangelho do Reino.\n"
    "Chave: Mt 5:17\n"
    "Comentário de: equipe\n"
    ">MARCOS\n"
    "Autor: Marcos, sem fim de bloco\n");

bool negrito(const StyledText &t, qsizetype pos)
{
    return t.FormatAt(pos).negrito;
}

} // namespace

// Compiles two small source files once, then composes pages from the results and checks their text
// and formatting character by character. The last two tests leave these samples aside and go
// through the full text and titles of the build, and are skipped when the build has none.
class TestPagina : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Paths of the compiled files, set once in initTestCase() and shared by the tests. A test that
    // needs another path changes its own copy, as unreadableIntroductions() does.
    Pagina::Fontes m_fontes;
    TestamentText m_velho;

    QString path(const QString &name) const { return m_dir.path() + u'/' + name; }

private Q_SLOTS:
    // The sources must be written and compiled before m_fontes is used, since the tests read the
    // compiled files alone. If a compilation fails, QTest runs none of the tests and prints the
    // compiler's message.
    void initTestCase()
    {
        TestSupport::writeFile(path(QStringLiteral("titulos.ini")), Cp1252::encode(kTitulos));
        TestSupport::writeFile(path(QStringLiteral("livros.txt")), Cp1252::encode(kLivros));
        QString error;
        QVERIFY2(Compilador::CompilaTitulos(path(QStringLiteral("titulos.ini")), path(QStringLiteral("Titulos.dat")), &error),
                 qPrintable(error));
        QVERIFY2(Compilador::CompilaLivros(path(QStringLiteral("livros.txt")), path(QStringLiteral("livros.dat")), &error),
                 qPrintable(error));
        m_fontes = {path(QStringLiteral("livros.dat")), path(QStringLiteral("Titulos.dat")), QString()};
        m_velho.SetText(kVelho);
    }

    void compiledFilesAreScrambled()
    {
        const QByteArray dat = TestSupport::readFile(path(QStringLiteral("Titulos.dat")));
        // In the titles file, section lines and "chapter,verse=" keys stay readable, so an entry
        // can be found without unscrambling the rest; the title text itself is scrambled.
        QVERIFY(dat.startsWith("[v1]\r\n1,1="));
        QVERIFY(!dat.contains(Cp1252::encode(QStringLiteral("criação"))));
        QVERIFY(dat.contains("\r\n2,2=")); // leading blanks dropped, blank lines skipped
        QCOMPARE(Pagina::Titulo(m_fontes.titulosDat, 1, 1, 3), QStringLiteral("A luz\r\nO primeiro dia"));
        // Book 40 is looked up in section [n1]: New Testament books are numbered again from 1,
        // after the 39 of the Old.
        QCOMPARE(Pagina::Titulo(m_fontes.titulosDat, 40, 1, 1), QStringLiteral("A genealogia"));
        QCOMPARE(Pagina::Titulo(m_fontes.titulosDat, 1, 1, 2), QString());
        const QList<QByteArray> lines = TestSupport::readFile(path(QStringLiteral("livros.dat"))).split('\n');
        // Each source line gives one compiled line, blank or not. The 13 line ends of the sample
        // split into 14 pieces, the last one empty.
        QCOMPARE(lines.size(), kLivros.count(u'\n') + 1);
        // Splitting at "\n" leaves the "\r" at the end of each piece; it is not part of the
        // scrambled text and has to go first. Unlike the section lines of the titles file, the ">"
        // lines here are scrambled too.
        QCOMPARE(Cp1252::decode(Desembaralha(lines[0].chopped(1))), QStringLiteral(">GÊNESIS"));
    }
    void compilerRefusesWhatCannotBeScrambled()
    {
        // Byte 0xFF stands on the second line and cannot be scrambled in a way that reads back.
        // The compiler must fail and name that line, which is why the message has to contain
        // ":2:".
        TestSupport::writeFile(path(QStringLiteral("ruim.txt")), QByteArray(">GÊNESIS\nsem \xFF fim\n"));
        QString error;
        QVERIFY(!Compilador::CompilaLivros(path(QStringLiteral("ruim.txt")), path(QStringLiteral("ruim.dat")), &error));
        QVERIFY(error.contains(QLatin1String(":2:")));
    }

    void addTitulos_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("expected");
        // A title block is a line holding one no-break space, the title, and two more no-break
        // spaces at its end. The closing pair is what everyChapterOfTheBible() looks for to tell
        // whether a page has a title.
        const QString nb = QStringLiteral("\u00A0");
        QTest::newRow("title at 1 replaces the blank lines and a two-line title later")
            << 1
            << QStringLiteral("\r\n") + nb + QStringLiteral("\r\nA criação") + nb + nb +
                   QStringLiteral("\r\n\r\n1 a\r\n\r\n2 b\r\n\r\n") + nb +
                   QStringLiteral("\r\nA luz\r\nO primeiro dia") + nb + nb + QStringLiteral("\r\n\r\n3 c\r\r\n\r\n");
        QTest::newRow("title before verse 2") << 2
                                              << QStringLiteral("\r\n\r\n1 a\r\n\r\n") + nb +
                                                     QStringLiteral("\r\nTítulo com espaços antes") + nb + nb +
                                                     QStringLiteral("\r\n\r\n2 b\r\n\r\n3 c\r\r\n\r\n");
        // Without titles the text comes back as it was, apart from the two line ends added after
        // the last verse, which the other rows show as well.
        QTest::newRow("no titles") << 3 << QStringLiteral("\r\n\r\n1 a\r\n\r\n2 b\r\n\r\n3 c\r\r\n\r\n");
    }
    void addTitulos()
    {
        QFETCH(int, chapter);
        QFETCH(QString, expected);
        // The input has its line breaks already doubled and ends in a bare "\r", so the expected
        // text shows "\r\r\n\r\n" after verse 3.
        const QString doubled = QStringLiteral("\r\n\r\n1 a\r\n\r\n2 b\r\n\r\n3 c\r");
        QCOMPARE(Pagina::AddTitulos(doubled, 1, chapter, m_fontes.titulosDat), expected);
    }

    void chapterPage()
    {
        const Pagina::Composta page = Pagina::Compor(1, 1, m_velho, m_fontes, 17);
        QCOMPARE(page.titulo, QStringLiteral("GÊNESIS 1"));
        QCOMPARE(page.legenda, QStringLiteral("GÊNESIS 1"));
        QCOMPARE(page.capitulo, 1);
        const StyledText &t = page.texto;
        const QString text = t.Text();
        // The order is fixed: the heading, an empty line, the no-break space line, then the title
        // of verse 1, because a title at verse 1 takes the place of the blank lines that would
        // precede it.
        QVERIFY(text.startsWith(QStringLiteral("GÊNESIS 1\r\n\r\n\u00A0\r\nA criação")));
        // Heading.
        QVERIFY(negrito(t, 0));
        QCOMPARE(t.FormatAt(0).cor, Pagina::CorTituloVelho);
        QCOMPARE(t.FormatAt(0).tamanho, 17.0);
        QCOMPARE(t.FormatAt(0).fonte, QStringLiteral("Arial"));
        // Verse numbers bold, the text regular in colour 1,0,0.
        for (const QString &verse : {QStringLiteral("1 No"), QStringLiteral("2 E a"), QStringLiteral("3 E disse")}) {
            // "at" is the verse digit and "at + 2" the first letter after the blank, so the two
            // checks sit on either side of the point where bold must stop.
            const qsizetype at = text.indexOf(verse);
            QVERIFY(negrito(t, at));
            QVERIFY(!negrito(t, at + 2));
            QCOMPARE(t.FormatAt(at + 2).cor, Pagina::CorTexto);
        }
        // Both lines of the two-line title, and the one-line title.
        for (const QString &title : {QStringLiteral("A criação"), QStringLiteral("A luz"), QStringLiteral("O primeiro dia")}) {
            // A title broken in two by " * " must be styled on both lines, which is why "A luz"
            // and "O primeiro dia" are checked apart.
            const FormatoTexto f = t.FormatAt(text.indexOf(title));
            QVERIFY(f.negrito && f.italico);
            QCOMPARE(f.cor, Pagina::CorSecao);
        }
        // The left indent has to cover the whole page, line ends included; a single character
        // without it fails.
        for (qsizetype i = 0; i < t.Length(); ++i)
            QCOMPARE(t.FormatAt(i).recuoEsquerdo, 200);
    }

    void digitSequenceTakesTheNextNumber()
    {
        const Pagina::Composta page = Pagina::Compor(1, 2, m_velho, m_fontes, 13);
        const QString text = page.texto.Text();
        // Verse numbers are made bold by looking for the next number in sequence, not by their
        // place on a line. After verse 2 the search for 3 meets "3 ovelhas" first, so that digit
        // turns bold and the real verse 3 stays regular.
        const qsizetype numeral = text.indexOf(QStringLiteral("3 ovelhas"));
        QVERIFY(negrito(page.texto, numeral));
        QVERIFY(!negrito(page.texto, text.indexOf(QStringLiteral("3 E abençoou"))));
    }

    void commentPage()
    {
        TestamentText novo;
        novo.SetText(QStringLiteral(">MATEUS [1]\r\n1 Livro.\r\n>\r\n"));
        // Chapter 0 asks for the book's comment page. Its text begins with a line end and uses
        // bare "\n", and the name appears as "Mateus" although the block is headed "MATEUS"; the
        // first letter is therefore at position 1.
        const Pagina::Composta mateus = Pagina::Compor(40, 0, novo, m_fontes, 13);
        QVERIFY(mateus.comentario);
        QCOMPARE(mateus.capitulo, 0);
        QCOMPARE(mateus.titulo, QStringLiteral("MATEUS"));
        QCOMPARE(mateus.legenda, QStringLiteral("MATEUS - Comentários"));
        const StyledText &t = mateus.texto;
        QVERIFY(t.Text().startsWith(QStringLiteral("\nMateus\nAutor: Mateus.\n")));
        QCOMPARE(t.FormatAt(1).cor, Pagina::CorSecao);
        // "Comentário:" and "Comentário de:" are separate labels; the colon in the searched text
        // keeps one from being found in place of the other.
        for (const QString &label : {QStringLiteral("Autor:"), QStringLiteral("Comentário:"), QStringLiteral("Chave:"),
                                     QStringLiteral("Comentário de:")}) {
            const FormatoTexto f = t.FormatAt(t.Text().indexOf(label));
            QVERIFY2(f.negrito && f.cor == Pagina::CorRotuloComentario, qPrintable(label));
        }
        // The Old Testament leaves "Comentário de:" alone; the name is styled at its first occurrence only.
        const Pagina::Composta genesis = Pagina::Compor(1, 0, m_velho, m_fontes, 13);
        const QString text = genesis.texto.Text();
        // The last "Gênesis" is the one inside the sentence of the comment; it must stay regular
        // even though it repeats the styled name at the top.
        QVERIFY(!negrito(genesis.texto, text.lastIndexOf(QStringLiteral("Gênesis"))));
    }

    void bookWithoutCommentShowsChapterOne_data()
    {
        QTest::addColumn<int>("ordinal");
        // Book 41 is Marcos, whose block in kLivros has no ">" line after it; book 3 has no block
        // at all. Both lead to the same fallback.
        QTest::newRow("block never ended") << 41;
        QTest::newRow("no block") << 3;
    }
    void bookWithoutCommentShowsChapterOne()
    {
        QFETCH(int, ordinal);
        TestamentText doc;
        const QString marker = TestamentText::ChapterMarker(ordinal, 1);
        doc.SetText(marker + QStringLiteral("\r\n1 Princípio.\r\n>\r\n"));
        const Pagina::Composta page = Pagina::Compor(ordinal, 0, doc, m_fontes, 13);
        QVERIFY(!page.comentario);
        // The page says which chapter it really holds: 0 was asked for and 1 is given. A caller
        // must go by page.capitulo and page.comentario, not by its own request.
        QCOMPARE(page.capitulo, 1);
        // Cuts the book name out of the marker by dropping the ">" in front and the " [1]" behind,
        // five characters together: ">MARCOS [1]" has 11 characters, so mid(1, 6) gives "MARCOS".
        QCOMPARE(page.titulo, marker.mid(1, marker.size() - 5) + QStringLiteral(" 1"));
    }

    void unreadableIntroductions()
    {
        // Works on a copy, because m_fontes is shared by the other tests.
        Pagina::Fontes semLivros = m_fontes;
        semLivros.livrosDat = path(QStringLiteral("nao-existe.dat"));
        const Pagina::Composta page = Pagina::Compor(1, 0, m_velho, semLivros, 13);
        // An introductions file that cannot be read is an error of its own and does not fall back
        // to chapter 1, as a missing block does; the empty title tells the caller there is no page
        // to show.
        QVERIFY(page.erroDeLeitura);
        QVERIFY(page.titulo.isEmpty());
    }

    void missingChapterOrEndLine()
    {
        TestamentText semFim;
        // The removal takes away just the closing line: chapter markers have "]" before the line
        // end, so ">\r\n" does not occur in them. Êxodo 1, the last chapter, then has no end, and
        // the page must come back empty instead of cut short.
        semFim.SetText(QString(kVelho).remove(QStringLiteral(">\r\n")));
        const Pagina::Composta last = Pagina::Compor(2, 1, semFim, m_fontes, 13);
        QVERIFY(last.titulo.isEmpty());
        QCOMPARE(last.texto.Length(), 0);
        // The same chapter with the closing line in place does compose, so the empty page above is
        // due to the missing line alone.
        QVERIFY(!Pagina::Compor(2, 1, m_velho, m_fontes, 13).titulo.isEmpty());
        QVERIFY(Pagina::Compor(1, 9, m_velho, m_fontes, 13).titulo.isEmpty());
    }

    void titleLabelSize()
    {
        QCOMPARE(Pagina::TamanhoDoTitulo(QStringLiteral("LAMENTAÇÕES DE JEREMIAS")), 10);
        QCOMPARE(Pagina::TamanhoDoTitulo(QStringLiteral("II TESSALONICENSES")), 10);
        QCOMPARE(Pagina::TamanhoDoTitulo(QStringLiteral("GÊNESIS")), 14);
    }

    // Every chapter of the full text, with the data files of the build.
    void everyChapterOfTheBible()
    {
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        FrmBib &bib = FrmBib::instance();
        Pagina::Fontes fontes = Pagina::FontesDoPrograma();
        // Leaves out the highlights, so that the formatting checked below comes from the
        // composition alone and not from marks stored on this machine.
        fontes.marcaTexto.clear();
        int verses = 0, boldVerses = 0, withTitles = 0;
        // A verse line starts with its number and a blank. Without the multiline option "^"
        // matches at the start of the text alone, so later lines are reached through the "\n".
        const QRegularExpression verseLine(QStringLiteral("(?:^|\\n)(\\d+) "));
        for (int o = 1; o <= BookTable::NumLivros; ++o) {
            const Livro *l = BookTable::PorOrdinal(o);
            for (int c = 1; c <= l->capitulos; ++c) {
                const Pagina::Composta page = Pagina::Compor(o, c, bib.DocumentoDoLivro(o), fontes, 13);
                const QString text = page.texto.Text();
                const QString where = page.titulo;
                QCOMPARE(page.titulo, Pagina::TituloDaPagina(o, c));
                QVERIFY2(text.startsWith(page.titulo + QStringLiteral("\r\n")), qPrintable(where));
                QVERIFY2(negrito(page.texto, 0), qPrintable(where));
                auto it = verseLine.globalMatch(text);
                while (it.hasNext()) {
                    const auto m = it.next();
                    ++verses;
                    boldVerses += negrito(page.texto, m.capturedStart(1)) ? 1 : 0;
                }
                // Counts a chapter once, however many titles it has, so the total can be compared
                // with the number of chapters.
                withTitles += text.contains(QStringLiteral("\u00A0\u00A0")) ? 1 : 0;
            }
            QVERIFY(Pagina::Compor(o, 0, bib.DocumentoDoLivro(o), fontes, 13).comentario);
        }
        QCOMPARE(verses, 31103); // every verse line of the two files
        // A number written inside a verse takes the next verse's bold, as designed; that
        // is rare in this text.
        QVERIFY2(verses - boldVerses < 40, qPrintable(QString::number(verses - boldVerses)));
        QCOMPARE(withTitles, 1189); // every chapter has its section titles
    }

    // The section titles as the build ships them: each names a chapter and verse of the text,
    // reads back whole from the compiled file, and every chapter has one.
    void sectionTitlesCoverTheBible()
    {
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        FrmBib &bib = FrmBib::instance();
        const QString fonte = TestSupport::programDir() + QStringLiteral("/titulos.ini");
        const QString compilado = Pagina::FontesDoPrograma().titulosDat;
        const QStringList lines = Cp1252::decode(TestSupport::readFile(fonte)).split(QStringLiteral("\r\n"));
        // Guards the split as well as the file: an empty file or one with other line ends would
        // give very few lines, and the checks in the loop would then pass without testing much.
        QVERIFY(lines.size() > 3000);
        const QRegularExpression section(QStringLiteral("^\\[([vn])(\\d+)\\]$"));
        const QRegularExpression entry(QStringLiteral("^(\\d+),(\\d+)=(.*)$"));
        QSet<QPair<int, int>> titled;
        // Last titled verse of each chapter, keyed by book and chapter. A chapter not seen yet
        // gives 0, so verse 1 is accepted as its first.
        QHash<QPair<int, int>, int> lastVerse;
        int ordinal = 0;
        for (const QString &line : lines) {
            if (line.isEmpty())
                continue;
            const auto s = section.match(line);
            if (s.hasMatch()) {
                // New Testament sections count from 1 and are moved up by 39: [n1] becomes 40 and
                // [n27] becomes 66.
                ordinal = s.captured(2).toInt() + (s.captured(1) == QLatin1String("n") ? 39 : 0);
                QVERIFY2(ordinal >= 1 && ordinal <= 66, qPrintable(line));
                continue;
            }
            const auto e = entry.match(line);
            // An entry before the first section fails too, because the ordinal is still 0 there
            // and would not name a book.
            QVERIFY2(e.hasMatch() && ordinal > 0, qPrintable(line));
            const int chapter = e.captured(1).toInt(), verse = e.captured(2).toInt();
            const QString title = e.captured(3);
            const QString where = BookTable::PorOrdinal(ordinal)->nome + QStringLiteral(" %1:%2").arg(chapter).arg(verse);
            // NumCapitulos() wants the position in the book list, which has the separator between
            // the testaments, not the ordinal; from Mateus on the two differ by one.
            QVERIFY2(chapter >= 1 && chapter <= BookTable::NumCapitulos(BookTable::PosicaoDoOrdinal(ordinal)),
                     qPrintable(where));
            const QString body = bib.DocumentoDoLivro(ordinal).ChapterBody(ordinal, chapter);
            // The blank after the number keeps verse 1 from being found in "10 ", and the line
            // start keeps a number inside a verse from passing as a verse.
            QVERIFY2(body.startsWith(QString::number(verse) + u' ') ||
                         body.contains(u'\n' + QString::number(verse) + u' '),
                     qPrintable(where + QStringLiteral(": no such verse")));
            QVERIFY2(!title.trimmed().isEmpty() && title.size() <= 254, qPrintable(where));
            // Strictly rising verses also rule out two titles for the same verse in a chapter.
            QVERIFY2(verse > lastVerse.value({ordinal, chapter}, 0), qPrintable(where + QStringLiteral(": out of order")));
            lastVerse[{ordinal, chapter}] = verse;
            // What the page shows is the title whole, its " * " as a line break.
            QCOMPARE(Pagina::Titulo(compilado, ordinal, chapter, verse),
                     QString(title).replace(QStringLiteral(" * "), QStringLiteral("\r\n")));
            titled.insert({ordinal, chapter});
        }
        // The loop above shows that each title belongs to a chapter; this one goes the other way
        // and finds chapters that have no title at all.
        for (int o = 1; o <= BookTable::NumLivros; ++o) {
            for (int c = 1; c <= BookTable::PorOrdinal(o)->capitulos; ++c)
                QVERIFY2(titled.contains({o, c}), qPrintable(BookTable::PorOrdinal(o)->nome + QStringLiteral(" %1").arg(c)));
        }
    }
};

// Pages are composed and inspected as data, without showing a window, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestPagina)
#include "tst_pagina.moc"
