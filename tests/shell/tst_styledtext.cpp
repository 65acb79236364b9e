// Sarvinel tests — the styled-text model and its RTF.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>

#include "common/Cp1252.h"
#include "scripture/TestamentText.h"
#include "shell/Rtf.h"
#include "shell/StyledText.h"
#include "support/TestSupport.h"

namespace {

// The offsets expected in findMatchesTestament_data are counted in this string, so a character
// added or removed here moves them. The heading fills 0 to 8, verse 1 starts at 13, verse 2 at 61
// and the last line at 103, each CR LF counting as two. Every character exists in Windows-1252,
// which loadAndSaveFiles needs for its plain-text copy.
const QString kPage = QStringLiteral("GÊNESIS 1\r\n\r\n1 No princípio criou Deus os céus e a terra.\r\n\r\n"
                                     "2 Êxodo e ÊXODO; a Luz, luzes, a luz.\r\n\u00A0\r\nA criação\u00A0\u00A0\r\n");

// A page with every property in use, as the reader composes them.
StyledText paginaCompleta()
{
    StyledText t;
    // Font, size and colour are set while the text is still empty, so they become the typing
    // format that SetText gives to the whole page. Later checks rely on it: "No" keeps colour (1,
    // 0, 0) and the blank after "Deus" size 13.
    t.SetFontName(QStringLiteral("Arial"));
    t.SetBaseFontSize(13);
    t.SetSelColor(QColor(1, 0, 0));
    t.SetText(kPage);
    // Find selects what it finds, and the SetSel calls after it format that selection. A failed
    // search would leave the earlier selection in place, and the format would land on the wrong
    // words.
    t.Find(QStringLiteral("GÊNESIS 1"), 0, 0);
    t.SetSelBold(true);
    t.SetSelColor(QColor(0, 0, 192));
    t.Find(QStringLiteral("criou"), 0, 0);
    t.SetSelItalic(true);
    t.SetSelUnderline(true);
    t.Find(QStringLiteral("Deus"), 0, 0);
    t.SetSelFontSize(21);
    t.SetSelFontName(QStringLiteral("Times New Roman"));
    t.Find(QStringLiteral("A criação"), 0, 0);
    t.SetSelBold(true);
    t.SetSelItalic(true);
    t.SetSelColor(QColor(128, 0, 0));
    // The length reaches 1000 past the end, and the indents must still cover the whole text;
    // formattingAndIndents checks them position by position.
    t.SetSelection(0, t.Length() + 1000);
    t.SetSelIndent(200, 160);
    return t;
}

// Formats of the visible characters and the indents of every paragraph.
void compareFormats(const StyledText &a, const StyledText &b)
{
    // Must come first: equal texts have equal lengths, so an index taken from a is valid in b
    // below. On a mismatch QCOMPARE marks the test as failed but returns from this helper only,
    // and the caller carries on.
    QCOMPARE(a.Text(), b.Text());
    for (qsizetype i = 0; i < a.Length(); ++i) {
        const FormatoTexto fa = a.FormatAt(i), fb = b.FormatAt(i);
        if (a.Text()[i] == u'\r' || a.Text()[i] == u'\n') {
            QCOMPARE(fa.recuoEsquerdo, fb.recuoEsquerdo);
            QCOMPARE(fa.recuoDireito, fb.recuoDireito);
            continue;
        }
        QVERIFY2(fa == fb, qPrintable(QStringLiteral("format differs at %1 (%2)").arg(i).arg(a.Text()[i])));
    }
}

// Gives the program's standard output read as UTF-8. When waitForFinished fails, by time or
// because the program never started, a marker text comes back instead, so the caller's comparison
// fails with something readable.
QString runTool(const QString &program, const QStringList &args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs))
        return QStringLiteral("<timeout>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Checks the styled-text model against known text, offsets and formats, then its RTF. Round trips
// write a model with Rtf::Escreve, read it into a second one with Rtf::Le and compare the two;
// since a mistake shared by writer and reader would cancel out there, hand-written RTF and other
// programs serve as a second measure. Each test builds its own models and depends on no other. A
// slot ending in _data supplies the rows for the slot of the same name.
class TestStyledText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resetSequenceLeavesTypingFormat()
    {
        StyledText t;
        t.SetText(QStringLiteral("resto da página anterior"));
        t.SetSelection(0, 5);
        t.SetSelBold(true);
        // The reset: font, one blank, select its end, size, not bold, colour, empty text.
        t.SetFontName(QStringLiteral("Arial"));
        t.SetText(QStringLiteral(" "));
        // The text is one blank, so position 1 is its end and the selection holds no character.
        // Size, bold and colour set from here on belong to the typing format, which has to outlast
        // the empty SetText and replace the bold of the old page.
        t.SetSelection(1, 1);
        t.SetSelFontSize(25);
        t.SetBaseFontSize(25);
        t.SetSelection(1, 0);
        t.SetSelBold(false);
        t.SetSelColor(QColor(1, 0, 0));
        t.SetText(QString());
        t.SetSelection(0, 0);
        QCOMPARE(t.Length(), 0);
        t.SetText(QStringLiteral("Nova página"));
        const FormatoTexto f = t.FormatAt(3);
        QCOMPARE(f.fonte, QStringLiteral("Arial"));
        QCOMPARE(f.tamanho, 25.0);
        QVERIFY(!f.negrito);
        QCOMPARE(f.cor, QColor(1, 0, 0));
    }

    void textKeepsLineEnds()
    {
        StyledText t;
        // CR LF, a lone CR and a lone LF in one string, none of which may turn into another. Every
        // character counts, so "b" stands at 3, after a, CR and LF.
        const QString mixed = QStringLiteral("a\r\nb\rc\nd");
        t.SetText(mixed);
        QCOMPARE(t.Text(), mixed);
        QCOMPARE(t.Length(), 8);
        t.SetSelection(3, 1);
        QCOMPARE(t.SelText(), QStringLiteral("b"));
    }

    // The same searches on a page and on a loaded testament give the same answers.
    void findMatchesTestament_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("expected"); // counted by hand in the page
        // Options 0 ignores case, 4 respects it and 2 wants whole words. "Luz" at 80 answers this
        // search; matching case passes over it to "luzes" at 85.
        QTest::newRow("ignore case") << "luz" << 0 << 0 << 80;
        QTest::newRow("match case") << "luz" << 0 << 4 << 85;
        // The start lies inside "Luz", so that word is out of reach, and "luzes" at 85 is no whole
        // word, which leaves 94.
        QTest::newRow("whole word") << "luz" << 82 << 2 << 94;
        QTest::newRow("accented upper") << "êxodo" << 0 << 0 << 63;
        QTest::newRow("accents count") << "exodo" << 0 << 0 << -1;
        QTest::newRow("two no-break spaces") << QStringLiteral("\u00A0\u00A0") << 0 << 4 << 112;
        QTest::newRow("beyond end") << "a" << 500 << 0 << -1;
        QTest::newRow("heading") << "gênesis 1" << 0 << 0 << 0;
    }
    void findMatchesTestament()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, options);
        QFETCH(int, expected);
        StyledText page;
        page.SetText(kPage);
        TestamentText doc;
        doc.SetText(kPage);
        const qsizetype a = page.Find(text, start, options);
        QCOMPARE(a, qsizetype(expected));
        QCOMPARE(doc.Find(text, start, options), qsizetype(expected));
        if (a >= 0) {
            QCOMPARE(page.SelText(), doc.SelText());
            // Span has no values counted by hand; the two classes only have to agree. Both take
            // the same calls in the same order, because a call can start from the selection the
            // one before it left.
            page.Span(QStringLiteral("\u00A0"), false);
            doc.Span(QStringLiteral("\u00A0"), false);
            QCOMPARE(page.SelStart(), doc.SelStart());
            page.Span(QStringLiteral("\n"), true);
            doc.Span(QStringLiteral("\n"), true);
            QCOMPARE(page.SelText(), doc.SelText());
        }
    }

    void findFailureKeepsSelectionAndFindAfterEdit()
    {
        StyledText t;
        t.SetText(QStringLiteral("um dois"));
        t.SetSelection(1, 2);
        QCOMPARE(t.Find(QStringLiteral("três"), 0, 0), -1);
        QCOMPARE(t.SelStart(), 1);
        QCOMPARE(t.SelLength(), 2);
        t.SetSelection(t.Length(), 0);
        // The empty selection at the end makes this an append. The old text has 7 characters and
        // the new part begins with a blank, so "TRÊS" stands at 8.
        t.SetSelText(QStringLiteral(" TRÊS"));
        QCOMPARE(t.Find(QStringLiteral("três"), 0, 0), 8); // the folded copy follows edits
    }

    void formattingAndIndents()
    {
        const StyledText t = paginaCompleta();
        const QString text = t.Text();
        QVERIFY(t.FormatAt(0).negrito);
        QCOMPARE(t.FormatAt(0).cor, QColor(0, 0, 192));
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("No"))).cor, QColor(1, 0, 0));
        QVERIFY(t.FormatAt(text.indexOf(QStringLiteral("criou"))).sublinhado);
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("Deus"))).tamanho, 21.0);
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("Deus"))).fonte, QStringLiteral("Times New Roman"));
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("Deus")) + 4).tamanho, 13.0);
        for (qsizetype i = 0; i < t.Length(); ++i) {
            QCOMPARE(t.FormatAt(i).recuoEsquerdo, 200);
            QCOMPARE(t.FormatAt(i).recuoDireito, 160);
        }
    }

    void indentsTouchWholeParagraphs()
    {
        StyledText t;
        t.SetText(QStringLiteral("um\r\ndois\r\ntrês"));
        // "um" and its CR LF fill 0 to 3, "dois" and its CR LF 4 to 9, and "três" starts at 10.
        // One selected character is enough to indent its whole paragraph.
        t.SetSelection(5, 1); // inside "dois"
        t.SetSelLeftIndent(300);
        QCOMPARE(t.FormatAt(0).recuoEsquerdo, 0);
        QCOMPARE(t.FormatAt(4).recuoEsquerdo, 300);
        QCOMPARE(t.FormatAt(8).recuoEsquerdo, 300); // its CR LF too
        QCOMPARE(t.FormatAt(10).recuoEsquerdo, 0);
    }

    void copyFormattedPageIntoAnotherPane()
    {
        const StyledText work = paginaCompleta();
        StyledText shown;
        shown.SetText(QStringLiteral("antes"));
        shown.SetSelection(0, shown.Length());
        StyledText all = work;
        all.SetSelection(0, all.Length());
        QVERIFY(shown.SetSelRTF(all.SelRTF()));
        compareFormats(shown, work);
        QCOMPARE(shown.SelStart(), work.Length());
    }

    void midAndReplace()
    {
        StyledText t = paginaCompleta();
        const qsizetype at = t.Text().indexOf(QStringLiteral("criou"));
        const StyledText piece = t.Mid(at, 5);
        QCOMPARE(piece.Text(), QStringLiteral("criou"));
        QVERIFY(piece.FormatAt(0).italico);
        StyledText other;
        other.SetText(QStringLiteral("xy"));
        // An empty selection between "x" and "y" turns the replacement into an insertion: the
        // piece takes 1 to 5 and "y" moves to 6. Italic has to arrive with the piece and stop
        // before "y".
        other.SetSelection(1, 0);
        other.ReplaceSelection(piece);
        QCOMPARE(other.Text(), QStringLiteral("xcrioup").left(6) + u'y');
        QVERIFY(other.FormatAt(1).italico);
        QVERIFY(!other.FormatAt(6).italico);
    }

    void rtfRoundTripOfEveryProperty()
    {
        const StyledText page = paginaCompleta();
        StyledText back;
        QVERIFY(Rtf::Le(Rtf::Escreve(page), &back));
        compareFormats(back, page);
    }

    void rtfRoundTripOfEveryCharacter()
    {
        // All of Windows-1252 that is text, and characters outside it.
        QString all;
        // The bytes from 0x20 without 0x7F and the five that Windows-1252 leaves unassigned make
        // 218 characters. The first is a blank, which must not be lost as the delimiter of a
        // control word before it.
        for (int b = 0x20; b < 0x100; ++b) {
            if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
                all += Cp1252::decodeByte(uchar(b));
        }
        // Backslash and braces are RTF's own syntax and come back only if escaped. U+1F600 takes
        // two UTF-16 units in a QString, and both have to survive.
        all += QStringLiteral("\t\u05D0\u4E2D\U0001F600\\{}");
        StyledText t;
        t.SetText(all + QStringLiteral("\r\n") + all);
        StyledText back;
        QVERIFY(Rtf::Le(Rtf::Escreve(t), &back));
        QCOMPARE(back.Text(), t.Text());
    }

    void rtfEmptyAndTrailingParagraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("only a line end") << "\r\n";
        // The number of line ends has to come back exactly, so neither the empty paragraphs nor
        // the closing CR LF may be merged, dropped or doubled.
        QTest::newRow("blank lines") << "a\r\n\r\n\r\nb\r\n";
    }
    void rtfEmptyAndTrailingParagraphs()
    {
        QFETCH(QString, text);
        StyledText t;
        t.SetSelBold(true);
        t.SetText(text);
        StyledText back;
        QVERIFY(Rtf::Le(Rtf::Escreve(t), &back));
        QCOMPARE(back.Text(), text);
        // The format survives with the text, and without any text as the typing format.
        if (text.isEmpty())
            QVERIFY(back.TypingFormat().negrito);
        for (qsizetype i = 0; i < back.Length(); ++i)
            QVERIFY(back.FormatAt(i).negrito);
    }

    void readsWordProcessorRtf()
    {
        const QByteArray rtf =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
            "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;{\\*\\panose 02020603050405020304}}}\r\n"
            "{\\colortbl ;\\red128\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
            "{\\*\\generator Riched20 10.0.19041}{\\info{\\author Fulano}}\\viewkind4\\uc1 \r\n"
            "\\pard\\li200\\ri160\\f0\\fs26 Cora\\'e7\\'e3o \\b negrito\\b0  \\i it\\'e1lico\\i0\\par\r\n"
            "\\pard\\cf1\\f1\\fs40 T\\'edtulo\\cf0\\f0\\fs26  \\ul sub\\ulnone  \\u8364?\\uc2\\u8212\\'97\\'97 fim "
            "{\\*\\desconhecido lixo}\\unknownword12 ok\\par\r\n"
            "\\pard{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}\\tab\\~x\\par\r\n}";
        StyledText t;
        QVERIFY(Rtf::Le(rtf, &t));
        const QString text = t.Text();
        QCOMPARE(text, QStringLiteral("Coração negrito itálico\r\nTítulo sub €— fim ok\r\nlink\t\u00A0x\r\n"));
        QVERIFY(t.FormatAt(text.indexOf(QStringLiteral("negrito"))).negrito);
        QVERIFY(!t.FormatAt(text.indexOf(QStringLiteral("itálico")) - 1).negrito);
        QVERIFY(t.FormatAt(text.indexOf(QStringLiteral("itálico"))).italico);
        const FormatoTexto titulo = t.FormatAt(text.indexOf(QStringLiteral("Título")));
        // The colour table opens with an empty entry, number 0, so \cf1 means the first colour
        // written out. \cf0 leads back to black, checked at "fim".
        QCOMPARE(titulo.cor, QColor(128, 0, 0));
        QCOMPARE(titulo.fonte, QStringLiteral("Times New Roman"));
        QCOMPARE(titulo.tamanho, 20.0);
        // \pard before the second paragraph drops the indents of the first; without it 200 and 160
        // would carry over.
        QCOMPARE(titulo.recuoEsquerdo, 0);
        QCOMPARE(t.FormatAt(0).recuoEsquerdo, 200);
        QCOMPARE(t.FormatAt(0).recuoDireito, 160);
        QCOMPARE(t.FormatAt(0).tamanho, 13.0);
        QVERIFY(t.FormatAt(text.indexOf(QStringLiteral("sub"))).sublinhado);
        QVERIFY(!t.FormatAt(text.indexOf(QStringLiteral("fim"))).sublinhado);
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("fim"))).cor, QColor(0, 0, 0));
    }

    // Notes written by other editors on systems set to other languages.
    void readsCodePagesOfOtherEditors_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("document code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}")
                                            << QStringLiteral("Привет\r\n");
        QTest::newRow("raw bytes in the document code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1253 \xe8\xe5\xfc\xf2}")
                                                             << QStringLiteral("θεός");
        // Character set 204 is Russian, so under \f1 the bytes ec, e8 and f0 read as code page
        // 1251 although the document says 1252. \f0 switches back, and e9 is é again.
        QTest::newRow("font character set") << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
                                                          "\\f0 p\\'e3o \\f1 \\'ec\\'e8\\'f0\\f0  \\'e9}")
                                            << QStringLiteral("pão мир é");
        // Each character takes two bytes, 82 a0 and 82 a2, so neighbouring escapes have to be
        // joined before they are decoded.
        QTest::newRow("double-byte code page") << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'82\\'a2}")
                                               << QStringLiteral("あい");
        QTest::newRow("unicode with fallback bytes") << QByteArray("{\\rtf1\\ansi\\ansicpg1251\\uc2 \\u1046\\'c6\\'c6 x}")
                                                     << QStringLiteral("Ж x");
        QTest::newRow("unknown code page falls back") << QByteArray("{\\rtf1\\ansi\\ansicpg99999 cora\\'e7\\'e3o}")
                                                      << QStringLiteral("coração");
    }
    void readsCodePagesOfOtherEditors()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        StyledText t;
        QVERIFY(Rtf::Le(rtf, &t));
        QCOMPARE(t.Text(), text);
    }

    // What a StyledText cannot hold is said, so a save never destroys it unannounced.
    void tellsWhatItCannotHold_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("perde");
        QTest::addColumn<bool>("incompleto");
        QTest::newRow("bold, italic, colour, indents") << QByteArray("{\\rtf1{\\colortbl ;\\red9\\green0\\blue0;}\\pard\\li20 \\b\\i\\cf1 x\\par}") << false << false;
        // These words carry the value that switches their property off, or the default alignment,
        // so nothing is lost and no warning may come.
        QTest::newRow("switched off") << QByteArray("{\\rtf1\\pard\\sa0\\sl0\\fi0\\strike0\\ql x}") << false << false;
        QTest::newRow("centred") << QByteArray("{\\rtf1\\pard\\qc x\\par}") << true << false;
        QTest::newRow("struck through") << QByteArray("{\\rtf1 \\strike x}") << true << false;
        QTest::newRow("highlight colour") << QByteArray("{\\rtf1 \\highlight3 x}") << true << false;
        QTest::newRow("superscript") << QByteArray("{\\rtf1 x\\super 2}") << true << false;
        QTest::newRow("line spacing") << QByteArray("{\\rtf1\\pard\\sl360\\slmult1 x}") << true << false;
        QTest::newRow("table") << QByteArray("{\\rtf1\\trowd\\cellx1000 a\\cell\\row}") << true << false;
        QTest::newRow("picture") << QByteArray("{\\rtf1 x{\\pict\\pngblip 89504e47}}") << true << false;
        QTest::newRow("picture behind \\*") << QByteArray("{\\rtf1 x{\\*\\shppict{\\pict\\pngblip 00}}}") << true << false;
        QTest::newRow("cut short") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 come\\'e7o da nota") << false << true;
        // The last brace closes the font table and not the document, so "texto" falls inside the
        // table and the outermost group stays open.
        QTest::newRow("unclosed font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}\\f0 texto}") << false << true;
    }
    void tellsWhatItCannotHold()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, perde);
        QFETCH(bool, incompleto);
        StyledText t;
        Rtf::Leitura info;
        // Le returns true even for input that loses content or breaks off; only the two flags in
        // info tell the difference.
        QVERIFY(Rtf::Le(rtf, &t, &info));
        QCOMPARE(info.perdeConteudo, perde);
        QCOMPARE(info.incompleto, incompleto);
        // What we write ourselves always reads back whole.
        QVERIFY(Rtf::Le(Rtf::Escreve(t), &t, &info));
        // info still held the flags of the first reading, true in many rows, so Le has to set both
        // anew for this to pass.
        QVERIFY(!info.perdeConteudo && !info.incompleto);
    }

    void notRtf()
    {
        StyledText t;
        t.SetText(QStringLiteral("mantido"));
        QVERIFY(!t.SetTextRTF("texto simples"));
        QCOMPARE(t.Text(), QStringLiteral("mantido"));
        QVERIFY(Rtf::Le("{\\rtf1 sem fim {\\b aberto", &t)); // unbalanced: read what is there
        QCOMPARE(t.Text(), QStringLiteral("sem fim aberto"));
    }

    void loadAndSaveFiles()
    {
        QTemporaryDir dir;
        const StyledText page = paginaCompleta();
        const QString rtf = dir.path() + QStringLiteral("/nota.rtf");
        QVERIFY(page.SaveFile(rtf));
        StyledText back;
        QVERIFY(back.LoadFile(rtf, true));
        compareFormats(back, page);
        const QString txt = dir.path() + QStringLiteral("/nota.txt");
        // With false the file has to be the page's Windows-1252 bytes exactly, without formats, so
        // after loading it only the text is compared.
        QVERIFY(page.SaveFile(txt, false));
        QCOMPARE(TestSupport::readFile(txt), Cp1252::encode(kPage));
        QVERIFY(back.LoadFile(txt, false));
        QCOMPARE(back.Text(), kPage);
        QVERIFY(!back.LoadFile(dir.path() + QStringLiteral("/falta.rtf"), true));
        QCOMPARE(back.Text(), kPage);
        QVERIFY(!page.SaveFile(dir.path() + QStringLiteral("/falta/x.rtf")));
    }

    // Independent readers see the same text in our RTF.
    void interopWithOtherReaders()
    {
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (unrtf.isEmpty() || soffice.isEmpty())
            QSKIP("unrtf or LibreOffice is missing (scripts/setup.sh installs both)");
        QTemporaryDir dir;
        StyledText t = paginaCompleta();
        t.SetSelection(t.Length(), 0);
        t.SetSelText(QStringLiteral("Ação, coração, “aspas” — fim"));
        const QString rtf = dir.path() + QStringLiteral("/nota.rtf");
        QVERIFY(t.SaveFile(rtf));
        auto words = [](QString s) {
            s.replace(QChar(0x00A0), u' ');
            return s.simplified();
        };
        const QString expected = words(t.Text());

        // unrtf's HTML carries every character; its plain-text output only Latin-1 ones.
        const QString html = runTool(unrtf, {QStringLiteral("--html"), rtf});
        QCOMPARE(words(QTextDocumentFragment::fromHtml(html).toPlainText()), expected);
        StyledText latin1;
        latin1.SetText(QStringLiteral("Coração e ação\r\nsegunda linha: pão"));
        const QString latin1Rtf = dir.path() + QStringLiteral("/latin1.rtf");
        QVERIFY(latin1.SaveFile(latin1Rtf));
        // runTool would decode the output as UTF-8, but here it is Latin-1, so the process is run
        // directly.
        QProcess text;
        text.start(unrtf, {QStringLiteral("--text"), latin1Rtf});
        QVERIFY(text.waitForFinished(60000));
        QStringList lines = QString::fromLatin1(text.readAllStandardOutput()).split(u'\n');
        // A comment header, then a line of dashes, then the text.
        const qsizetype dashes = lines.indexOf(QRegularExpression(QStringLiteral("^-+$")));
        // With no line of dashes the index would be -1, and mid(0) would take the header for text.
        QVERIFY(dashes >= 0);
        QCOMPARE(lines.mid(dashes + 1).join(u' ').simplified(), QStringLiteral("Coração e ação segunda linha: pão"));

        // A profile of its own inside the temporary directory keeps this run apart from a
        // LibreOffice the user may have open. The option takes a URL, hence fromLocalFile.
        const QString profile = QUrl::fromLocalFile(dir.path() + QStringLiteral("/lo")).toString();
        QProcess lo;
        lo.setWorkingDirectory(dir.path());
        lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                           QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                           QStringLiteral("--outdir"), dir.path(), rtf});
        QVERIFY(lo.waitForFinished(180000));
        QString fromLo = QString::fromUtf8(TestSupport::readFile(dir.path() + QStringLiteral("/nota.txt")));
        // A byte order mark is not white space, so simplified would keep it and the comparison
        // would fail at the first character.
        if (fromLo.startsWith(QChar(0xFEFF)))
            fromLo.remove(0, 1);
        QCOMPARE(words(fromLo), expected);
    }
};

QTEST_MAIN(TestStyledText)
#include "tst_styledtext.moc"
