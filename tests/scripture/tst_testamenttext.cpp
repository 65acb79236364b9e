// Sarvinel tests — a loaded testament and its lookups.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "common/CaixaBaixa.h"
#include "common/PastaPrograma.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"
#include "scripture/TestamentText.h"
#include "support/TestSupport.h"

namespace {

// A tiny testament that holds the awkward cases.
const QString kVelho = QStringLiteral(
    ">GÊNESIS [1]\r\n"
    "1 No princípio criou Deus os céus e a terra.\r\n"
    "2 Êxodo e ÊXODO; a Luz, luzes, a luz.\r\n"
    ">GÊNESIS [2]\r\n"
    "1 Assim os céus foram acabados.\r\n"
    "2 E deu-lhe 3 ovelhas e mais 3 bois.\r\n"
    "3 E abençoou Deus o dia sétimo.\r\n"
    ">ÊXODO [1]\r\n"
    "1 Estes pois são os nomes.\r\n"
    ">\r\n");

// "JOÃO [1]" occurs twice here, the second time inside "I JOÃO [1]", which is what the lookup by
// book name has to tell apart.
const QString kNovo = QStringLiteral(
    ">JOÃO [1]\r\n"
    "1 No princípio era a Palavra.\r\n"
    ">I JOÃO [1]\r\n"
    "1 O que era desde o princípio.\r\n"
    ">\r\n");

} // namespace

// Holds one document, velho, that the lookup tests share. Find, FindLast, Span and LocateVerse all
// move its selection, so a test that depends on the selection sets it first, and tests that need
// other text build their own TestamentText.
class TestTestamentText : public QObject
{
    Q_OBJECT
    TestamentText velho;

private Q_SLOTS:
    // Expected positions can be taken from kVelho with QString::indexOf because the document keeps
    // one byte per character, so an index in the string is also a position in the document.
    void initTestCase() { velho.SetText(kVelho); }

    // The options are bits: 2 asks for a whole word, 4 for matching case, and 6 for both. In
    // kVelho "Luz" stands at 79, "luzes" at 84 and "luz." at 93, so the same search text gives a
    // different answer under each option.
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("expected");
        const int luz = int(kVelho.indexOf(QStringLiteral("Luz")));
        QTest::newRow("ignores case") << "luz" << 0 << 0 << luz;
        // Matching case passes over "Luz" at 79 and stops at "luzes" at 84, since without the
        // whole-word option the start of a longer word counts.
        QTest::newRow("match case") << "luz" << 0 << 4 << int(kVelho.indexOf(QStringLiteral("luzes")));
        // The search starts at 80, just past the first hit. The "luz" at 84 is followed by "e" and
        // is refused, which leaves 93.
        QTest::newRow("whole word skips luzes") << "luz" << luz + 1 << 2 << int(kVelho.indexOf(QStringLiteral("luz.")));
        QTest::newRow("whole word and case") << "Luz" << 0 << 6 << luz;
        QTest::newRow("accented upper matches lower") << "êxodo" << 0 << 0 << int(kVelho.indexOf(QStringLiteral("Êxodo")));
        QTest::newRow("accents are never ignored") << "exodo" << 0 << 0 << -1;
        QTest::newRow("marker of Êxodo 1 by lower case") << ">êxodo [1]" << 0 << 0 << int(kVelho.indexOf(QStringLiteral(">ÊXODO [1]")));
        QTest::newRow("start beyond the end") << "a" << int(kVelho.size()) + 5 << 0 << -1;
        QTest::newRow("start at the end") << ">" << int(kVelho.size()) << 0 << -1;
        // A negative start is refused, not moved up to 0: the letter does occur in the text, yet
        // the answer is -1.
        QTest::newRow("negative start") << "a" << -3 << 0 << -1;
        // An empty search text finds nothing, unlike QString::indexOf, which would report the
        // start position. A loop that steps from hit to hit therefore ends at once.
        QTest::newRow("empty text") << "" << 0 << 0 << -1;
        // The Hebrew letter has no byte in Windows-1252. It must give no match, and must not be
        // turned into some replacement character that the text could hold.
        QTest::newRow("outside the code page") << QStringLiteral("\u05D0") << 0 << 0 << -1;
        QTest::newRow("accented letters are letters") << "ncípio" << 0 << 2 << -1;
        // The last place where two characters still fit is size - 2, so this row catches a loop
        // bound that is one too small.
        QTest::newRow("at the very end") << "\r\n" << int(kVelho.size()) - 2 << 0 << int(kVelho.size()) - 2;
    }
    // Compares the returned position and also the selection that Find leaves behind, because
    // callers go on to read SelStart and SelText.
    void find()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, options);
        QFETCH(int, expected);
        // Selection (1, 2) is a known mark. If the search fails it must still be there afterwards,
        // and it differs from the position expected in each row that finds something.
        velho.SetSelection(1, 2);
        QCOMPARE(int(velho.Find(text, start, options)), expected);
        if (expected >= 0) {
            QCOMPARE(int(velho.SelStart()), expected);
            QCOMPARE(velho.SelLength(), text.size());
            // The selected text keeps the letter case of the document, so "êxodo" may select
            // "Êxodo" and the comparison has to ignore case.
            QCOMPARE(velho.SelText().compare(text, Qt::CaseInsensitive), 0);
        } else {
            QCOMPARE(int(velho.SelStart()), 1); // not found leaves the selection
            QCOMPARE(int(velho.SelLength()), 2);
        }
    }

    // Same option bits as for find, but without a start position, because FindLast looks through
    // the whole text from its end.
    void findLast_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("expected");
        QTest::newRow("ignores case") << "luz" << 0 << int(kVelho.lastIndexOf(QStringLiteral("luz")));
        QTest::newRow("whole word skips luzes") << "luz" << 2 << int(kVelho.indexOf(QStringLiteral("luz.")));
        QTest::newRow("whole word and case") << "Luz" << 6 << int(kVelho.indexOf(QStringLiteral("Luz")));
        QTest::newRow("accented capital by lower case") << ">êxodo [1]" << 0 << int(kVelho.indexOf(QStringLiteral(">ÊXODO [1]")));
        // The marker is written in capitals in the text and differs from the search text in case
        // alone, so option 4 turns a hit into -1.
        QTest::newRow("match case misses it") << ">êxodo [1]" << 4 << -1;
        // Position 0 is a real hit. Code that uses the result has to compare with -1 or test for
        // >= 0, not for a non-zero value.
        QTest::newRow("at the very start") << ">gênesis [1]" << 0 << 0;
        QTest::newRow("at the very end") << "\r\n" << 0 << int(kVelho.size()) - 2;
        QTest::newRow("accents are never ignored") << "exodo" << 0 << -1;
        // With a search text one character longer than the document, the last possible start would
        // be -1. The search must give up before it reads there.
        QTest::newRow("longer than the text") << kVelho + u'x' << 0 << -1;
        QTest::newRow("empty text") << "" << 0 << -1;
    }
    void findLast()
    {
        QFETCH(QString, text);
        QFETCH(int, options);
        QFETCH(int, expected);
        // The same mark as in the find test: a miss must leave start 1 and length 2 in place.
        velho.SetSelection(1, 2);
        QCOMPARE(int(velho.FindLast(text, options)), expected);
        QCOMPARE(int(velho.SelStart()), expected >= 0 ? expected : 1);
        QCOMPARE(int(velho.SelLength()), expected >= 0 ? int(text.size()) : 2);
    }

    // Span stretches one end of the selection until it meets one of the given characters, which
    // itself stays outside. True moves the end forward, false moves the start back, and the other
    // end keeps its place.
    void span()
    {
        // Find selects "criou" at 29. The forward span runs up to the "\n" at 59, giving 29 to 58
        // with the "\r" included. The backward span then moves the start to 14, just after the
        // previous "\n", while the end stays where it was.
        const qsizetype at = velho.Find(QStringLiteral("criou"), 0, 0);
        velho.Span(QStringLiteral("\n"), true);
        QCOMPARE(velho.SelText(), QStringLiteral("criou Deus os céus e a terra.\r"));
        velho.Span(QStringLiteral("\n"), false);
        QVERIFY(velho.SelText().startsWith(QStringLiteral("1 No princípio")));
        QCOMPARE(velho.SelStart() + velho.SelLength(), at + QStringLiteral("criou Deus os céus e a terra.\r").size());
        // Stops at the ends of the text.
        velho.SetSelection(velho.Length() - 1, 0);
        // A no-break space does not occur in kVelho, so nothing stops the span before the end of
        // the text, and the selection must end exactly at Length().
        velho.Span(QStringLiteral("\u00A0"), true);
        QCOMPARE(velho.SelStart() + velho.SelLength(), velho.Length());
        velho.SetSelection(5, 0);
        velho.Span(QStringLiteral("\u00A0"), false);
        QCOMPARE(velho.SelStart(), 0);
        QCOMPARE(velho.SelLength(), 5);
        velho.SetSelection(20, 0);
        velho.Span(QStringLiteral(">"), false);
        // The only ">" before position 20 is at 0, and since the stop character is left out the
        // selection starts at 1.
        QCOMPARE(velho.SelStart(), 1);
    }

    // A chapter body begins right after the marker's "]", so it opens with the marker's own line
    // end. It stops before the "\n" in front of the next ">", so it closes with a lone "\r".
    void openChapter()
    {
        const QString body = velho.ChapterBody(1, 2);
        QVERIFY(body.startsWith(QStringLiteral("\r\n1 Assim")));
        QVERIFY(body.endsWith(QStringLiteral("dia sétimo.\r")));
        QVERIFY(!body.endsWith(QStringLiteral("\n")));
        // Here it is the bare ">" line at the end of the file, not another chapter's marker, that
        // closes the body.
        QCOMPARE(velho.ChapterBody(2, 1), QStringLiteral("\r\n1 Estes pois são os nomes.\r"));
        // A chapter that is not in the text gives a null string, and so does ordinal 0, because
        // books are numbered from 1.
        QVERIFY(velho.ChapterBody(1, 3).isNull());
        QVERIFY(velho.ChapterBody(0, 1).isNull());
        QCOMPARE(TestamentText::ChapterMarker(25, 5), QStringLiteral(">LAMENTAÇÕES DE JEREMIAS [5]"));
    }

    // A chapter can be opened only if another line beginning with ">" follows it, which is why the
    // files close with a bare ">" line.
    void lastChapterNeedsEndLine()
    {
        TestamentText semFim;
        // Taking out ">\r\n" removes just the closing line, since in the chapter markers the ">"
        // is followed by a book name.
        semFim.SetText(QString(kVelho).remove(QStringLiteral(">\r\n")));
        // The marker itself is still found, so the failure of OpenChapter that follows is due to
        // the missing end and not to a missing chapter.
        QVERIFY(semFim.Find(TestamentText::ChapterMarker(2, 1), 0, 0) >= 0);
        QVERIFY(!semFim.OpenChapter(2, 1));
        QVERIFY(semFim.OpenChapter(1, 2)); // the chapters before still open
    }

    void locateChapterPrefersShorterName()
    {
        TestamentText novo;
        novo.SetText(kNovo);
        // LocateChapter answers with the position of the book name, one past the ">", hence 1 for
        // a marker that starts at 0. Ordinal 43 is resolved correctly because its marker comes
        // before the one of ordinal 62.
        QCOMPARE(int(novo.LocateChapter(43, 1)), 1); // inside ">JOÃO [1]", not ">I JOÃO [1]"
        QCOMPARE(int(novo.LocateChapter(62, 1)), int(kNovo.indexOf(QStringLiteral("I JOÃO [1]"))));
    }

    // LocateVerse takes the first place after the given position where the number stands, even in
    // the middle of a verse. For verse 3 that is "3 ovelhas" inside verse 2, ahead of the line "3
    // E abençoou".
    void locateVerseFindsNumeralInText()
    {
        const auto chapter = velho.OpenChapter(1, 2);
        QVERIFY(chapter);
        const qsizetype at = velho.LocateVerse(3, chapter->bodyStart);
        QCOMPARE(int(at), int(kVelho.indexOf(QStringLiteral("3 ovelhas"))));
        // No position is passed in: SelectToLineEnd works from where LocateVerse left the
        // selection. It takes in the "\r" but not the "\n".
        velho.SelectToLineEnd();
        QCOMPARE(velho.SelText(), QStringLiteral("3 ovelhas e mais 3 bois.\r"));
        QVERIFY(velho.IsInsideMarkerLine(chapter->marker + 3));
        QVERIFY(!velho.IsInsideMarkerLine(at));
    }

    // Each row is a raw file, with whether chapter 1 of Genesis can be opened in it. Lone LF or
    // lone CR as line ends are accepted as well as CR LF; what decides is whether a ">" line
    // closes the chapter.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        // The source file is UTF-8, where "Ê" takes two bytes, so it is replaced by the single
        // Windows-1252 byte that the document expects.
        QTest::newRow("lone LF") << QByteArray(">GÊNESIS [1]\n1 a b c d e f g\n>\n").replace("Ê", "\xCA") << true;
        QTest::newRow("lone CR") << QByteArray(">G\xCANESIS [1]\r1 a b c d e f g\r>\r") << true;
        // These five byte values have no character in Windows-1252. They have to pass through
        // without changing the length or hiding the closing line.
        QTest::newRow("undefined code page bytes") << QByteArray(">G\xCANESIS [1]\r\n1 \x81\x8D\x8F\x90\x9D x y z\r\n>\r\n") << true;
        QTest::newRow("no end line") << QByteArray(">G\xCANESIS [1]\r\n1 a b c d e f g\r\n") << false;
        QTest::newRow("only a marker") << QByteArray(">") << false;
        // The length is given because a plain literal would end at the first NUL. The 30 bytes are
        // 14 for the marker line, 15 for the verse line and 1 for ">", so this chapter is closed
        // by a ">" without a line end.
        QTest::newRow("NUL bytes") << QByteArray(">G\xCANESIS [1]\r\n1 \0\0\0 a b c d\r\n>\r\n", 30) << true;
    }
    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Velho.txt");
        TestSupport::writeFile(path, bytes);
        TestamentText t;
        QVERIFY(t.LoadFile(path));
        // One byte must stay one character even for bad input, otherwise positions in the document
        // would drift away from positions in the file.
        QCOMPARE(t.Length(), bytes.size());
        QCOMPARE(bool(t.OpenChapter(1, 1)), opens);
        QCOMPARE(t.Find(QStringLiteral("zzz"), 0, 0), -1);
    }
    void emptyFileIsReadAndEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Velho.txt");
        TestSupport::writeFile(path, QByteArray());
        TestamentText t;
        // Text is set first so that a load which left the old content in place would be noticed.
        // An empty file still counts as read, so LoadFile returns true.
        t.SetText(QStringLiteral("algo"));
        QVERIFY(t.LoadFile(path));
        QVERIFY(t.IsEmpty());
        QCOMPARE(t.Find(QStringLiteral("a"), 0, 0), -1);
    }
    // A loaded file's buffer is shared, not copied: a copy of the document keeps its text when
    // the original loads another file or is gone.
    void copyKeepsLoadedText()
    {
        QTemporaryDir dir;
        const QString first = dir.path() + QStringLiteral("/Velho.txt");
        const QString second = dir.path() + QStringLiteral("/Novo.txt");
        TestSupport::writeFile(first, TestSupport::cp1252(kVelho));
        TestSupport::writeFile(second, TestSupport::cp1252(kNovo));
        // The original lives on the heap so that it can be destroyed in the middle of the test,
        // before the copy is read.
        auto original = std::make_unique<TestamentText>();
        QVERIFY(original->LoadFile(first));
        const TestamentText copy = *original;
        QVERIFY(original->LoadFile(second));
        QCOMPARE(original->Text(), kNovo);
        original.reset();
        QCOMPARE(copy.Text(), kVelho);
        // Folding the copy's bytes must agree with QString::toLower followed by encoding, which
        // covers accented capitals such as "Ê" too.
        QCOMPARE(CaixaBaixa::Dobra(copy.Bytes()), TestSupport::cp1252(kVelho.toLower()));
    }
    // A failed load returns false and also clears the document, so text from an earlier load
    // cannot be taken for the new file. The calls that follow show that an empty document can
    // still be searched and spanned.
    void unreadableFileGivesEmptyDocument()
    {
        TestamentText t;
        t.SetText(QStringLiteral("algo"));
        QVERIFY(!t.LoadFile(QStringLiteral("/nao/existe/Velho.txt")));
        QVERIFY(t.IsEmpty());
        QCOMPARE(t.Find(QStringLiteral("a"), 0, 0), -1);
        QVERIFY(t.ChapterBody(1, 1).isNull());
        t.Span(QStringLiteral("\n"), true);
        QCOMPARE(t.SelLength(), 0);
        QCOMPARE(t.SelText(), QString());
        QTemporaryDir dir; // a folder is not a readable file either
        QVERIFY(!t.LoadFile(dir.path()));
        QVERIFY(t.IsEmpty());
    }

    // Against the Bible text in the program folder.
    void everyChapterOfTheFullText()
    {
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        // The program folder is set before Carrega runs, because the texts are loaded from there.
        PastaPrograma::Define(TestSupport::programDir());
        FrmBib &bib = FrmBib::instance();
        bib.Carrega();
        int chapters = 0;
        // A verse line is a number at the very start, one blank, and then something that is not a
        // blank.
        const QRegularExpression verseLine(QStringLiteral("^(\\d+) \\S"));
        for (int o = 1; o <= BookTable::NumLivros; ++o) {
            const Livro *l = BookTable::PorOrdinal(o);
            TestamentText &doc = bib.DocumentoDoLivro(o);
            for (int c = 1; c <= l->capitulos; ++c) {
                const QString body = doc.ChapterBody(o, c);
                const QString where = l->nome + u' ' + QString::number(c);
                QVERIFY2(body.startsWith(QStringLiteral("\r\n1 ")), qPrintable(where));
                QVERIFY2(body.endsWith(u'\r') && !body.endsWith(QStringLiteral("\r\n")), qPrintable(where));
                QVERIFY2(!body.contains(u'>'), qPrintable(where));
                // Verses are numbered 1..n, one per line.
                const QStringList lines = body.mid(2).split(QStringLiteral("\r\n"));
                // The leading CR LF was cut off before the split, so lines[0] is verse 1 and v + 1
                // is the number expected. The last line still carries its "\r", which the pattern
                // does not look at.
                for (int v = 0; v < lines.size(); ++v) {
                    const auto m = verseLine.match(lines[v]);
                    QVERIFY2(m.hasMatch() && m.captured(1).toInt() == v + 1, qPrintable(where));
                }
                ++chapters;
            }
            // One chapter past the number in the book table must not open, so the table can be
            // neither too short nor too long for the text.
            QVERIFY2(!doc.OpenChapter(o, l->capitulos + 1), qPrintable(l->nome));
        }
        QCOMPARE(chapters, 1189);
        // The bytes are compared directly: 0xC3 is "Ã" in Windows-1252, and 1 is added because
        // LocateChapter points past the ">".
        QCOMPARE(bib.RichNovo.LocateChapter(43, 1),
                 bib.RichNovo.Bytes().indexOf(QByteArray(">JO\xC3O [1]")) + 1);
        QVERIFY(bib.RichVelho.Find(QStringLiteral(">êxodo [1]"), 0, 0) >= 0);
        QCOMPARE(bib.RichVelho.Find(QStringLiteral(">exodo [1]"), 0, 0), -1);
    }
};

// No window is created here, so a core application is enough and the test runs without a display.
// The moc include below is needed because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestTestamentText)
#include "tst_testamenttext.moc"
