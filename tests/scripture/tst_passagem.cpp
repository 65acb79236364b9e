// Sarvinel tests — passages named by references, over a small text made to hold the traps.
#include <QTest>

#include "scripture/FrmBib.h"
#include "scripture/Passagem.h"
#include "support/TestSupport.h"

namespace {

// Every line, the last included, ends in CR LF, so a verse at the end of the fixture is closed in
// the same way as one in the middle.
QString linhas(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Builds numbered verse lines. The first arg() fills both %1 with the verse number and the second
// fills %2, so versos(1, 3, "Princípio") starts with "1 Princípio 1.". The number repeated at the
// end lets an expectation tell which verse came back. A from greater than to gives an empty list.
QStringList versos(int from, int to, const QString &prefix)
{
    QStringList out;
    for (int v = from; v <= to; ++v)
        out << QStringLiteral("%1 %2 %1.").arg(v).arg(prefix);
    return out;
}

} // namespace

// Passagem is checked here against a small Bible that initTestCase() puts into the shared FrmBib
// instance. No test changes that text, so the tests do not depend on each other's order. The
// expected strings in the tables follow from the chapters and verse counts loaded there: changing
// a count or a wording there can break rows far below. Each _data() slot feeds the slot of the
// same name, one call per row, and the rows with an empty expectation cover references that must
// give nothing.
class TestPassagem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Comes first, before FrmBib::instance() is touched, so the fixture is not set up unless
        // this check is passed.
        TestSupport::requireIsolatedHome();
        // A chapter starts with a marker line of ">", the book in capitals and the chapter in
        // brackets; its verses follow, one to a line. A bare ">" closes each testament.
        QStringList velho{QStringLiteral(">GÊNESIS [1]")};
        velho << versos(1, 3, QStringLiteral("Princípio"));
        velho << QStringLiteral(">SALMOS [23]") << versos(1, 6, QStringLiteral("Pastor"));
        velho << QStringLiteral(">NAUM [1]") << versos(1, 5, QStringLiteral("Nínive"));
        velho << QStringLiteral(">I SAMUEL [3]") << versos(1, 10, QStringLiteral("Samuel"));
        velho << QStringLiteral(">");
        QStringList novo{QStringLiteral(">MATEUS [5]")};
        QStringList m5 = versos(1, 12, QStringLiteral("Bem-aventurados"));
        // Index 4 is verse 5, since the list starts at verse 1. The wording is repeated in the
        // expectations of the verse and range tables.
        m5[4] = QStringLiteral("5 Os mansos, e as 12 tribos herdarão a terra."); // a numeral inside a verse
        // Verses 13 to 48 complete the chapter, so that a passage from 5:43 has to run through its
        // end into chapter 6.
        novo << m5 << versos(13, 48, QStringLiteral("Sermão"));
        novo << QStringLiteral(">MATEUS [6]") << versos(1, 4, QStringLiteral("Esmola"));
        novo << QStringLiteral(">MATEUS [13]") << versos(1, 3, QStringLiteral("Semeador"));
        // Fourteen verses in chapter 14 give a reference whose end verse and end chapter are the
        // same number.
        novo << QStringLiteral(">MATEUS [14]") << versos(1, 14, QStringLiteral("Pães"));
        novo << QStringLiteral(">");
        FrmBib::instance().RichVelho.SetText(linhas(velho));
        FrmBib::instance().RichNovo.SetText(linhas(novo));
    }

    void extraiPassagem_data()
    {
        // A reference has seven comma-separated fields: book, chapter and verse of the start, the
        // same three for the end, then the testament. An empty heading marks a row that must find
        // nothing.
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("X for the same book") << "SALMOS,23,1,X,23,6,V" << "SALMOS 23" << "1 Pastor 1." << "6 Pastor 6.";
        QTest::newRow("lower case, long testament") << "salmos,23,2,salmos,23,3,velho" << "SALMOS 23" << "2 Pastor 2."
                                                    << "3 Pastor 3.";
        QTest::newRow("into the next chapter") << "MATEUS,5,43,MATEUS,6,4,NOVO" << "MATEUS 5" << "43 Sermão 43."
                                               << "4 Esmola 4.";
        QTest::newRow("end verse = end chapter") << "MATEUS,13,2,MATEUS,14,14,N" << "MATEUS 13" << "2 Semeador 2."
                                                 << "14 Pães 14.";
        // Verse lines are found as lines: the numeral 12 inside verse 5 does not end the passage.
        QTest::newRow("numeral inside a verse") << "MATEUS,5,1,MATEUS,5,12,N" << "MATEUS 5" << "1 Bem-aventurados 1."
                                                << "12 Bem-aventurados 12.";
        // The lists name a book as the text's whole-word search finds it: the end of a marker.
        QTest::newRow("end of a marker name") << "SAMUEL,3,2,X,3,3,V" << "SAMUEL 3" << "2 Samuel 2." << "3 Samuel 3.";
        QTest::newRow("six fields") << "SALMOS,23,1,X,23,6" << "" << "" << "";
        QTest::newRow("unknown testament") << "SALMOS,23,1,X,23,6,Q" << "" << "" << "";
        QTest::newRow("book in the other testament") << "SALMOS,23,1,X,23,6,N" << "" << "" << "";
        // Psalm 23 has six verses here, so a start at verse 7 finds no line.
        QTest::newRow("verse past the chapter") << "SALMOS,23,7,X,23,8,V" << "" << "" << "";
        QTest::newRow("end before start") << "MATEUS,6,1,MATEUS,5,3,N" << "" << "" << "";
        // Numbers past the range of an int name nothing, never the number they wrap to (23).
        QTest::newRow("chapter 2^32 + 23") << "SALMOS,4294967319,1,X,4294967319,6,V" << "" << "" << "";
        // 4294967297 would wrap to 1, a verse that exists, so a wrapped number would show up as a
        // passage instead of an empty result.
        QTest::newRow("verse 2^32 + 1") << "SALMOS,23,4294967297,X,23,6,V" << "" << "" << "";
    }
    void extraiPassagem()
    {
        QFETCH(QString, ref);
        QFETCH(QString, heading);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const Passagem::Bloco b = Passagem::ExtraiPassagem(ref);
        QCOMPARE(b.titulo, heading);
        // A reference that names nothing must leave the title and the text both empty; the checks
        // on the layout below do not apply to it.
        if (heading.isEmpty()) {
            QVERIFY(b.texto.isEmpty());
            return;
        }
        // The heading is followed by a blank line and the first verse. Two endings are accepted
        // after that verse: CR CR LF, or two full CR LF pairs.
        QVERIFY2(b.texto.startsWith(heading + QStringLiteral("\r\n\r\n") + first + QStringLiteral("\r\r\n")) ||
                     b.texto.startsWith(heading + QStringLiteral("\r\n\r\n") + first + QStringLiteral("\r\n\r\n")),
                 qPrintable(b.texto.left(80)));
        QVERIFY2(b.texto.endsWith(last + u'\r'), qPrintable(b.texto.right(80)));
        // Verses come with a blank line between them; the last one keeps its CR.
        QVERIFY(!b.texto.contains(QStringLiteral("\r\n1")) || b.texto.contains(QStringLiteral("\r\n\r\n1")));
    }

    void textoDoVersiculo_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("expected");
        // The result is the verse without its leading number, but with the CR that ended its line.
        QTest::newRow("verse") << "SALMOS,23,4,V" << "Pastor 4.\r";
        QTest::newRow("lower case") << "mateus,5,5,novo" << "Os mansos, e as 12 tribos herdarão a terra.\r";
        // Both digits of the number have to go: the result starts at "Pães", not at a left-over
        // "2".
        QTest::newRow("two-digit verse") << "MATEUS,14,12,N" << "Pães 12.\r";
        QTest::newRow("missing verse") << "SALMOS,23,9,V" << "";
        QTest::newRow("three fields") << "SALMOS,23,4" << "";
        QTest::newRow("no such book") << "SALMOZ,23,4,V" << "";
        // 4294967300 is 2^32 + 4; wrapped, it would return verse 4, the very text the first row
        // expects.
        QTest::newRow("verse 2^32 + 4") << "SALMOS,23,4294967300,V" << "";
        QTest::newRow("chapter 2^32 + 23") << "SALMOS,4294967319,4,V" << "";
    }
    void textoDoVersiculo()
    {
        QFETCH(QString, ref);
        QFETCH(QString, expected);
        QCOMPARE(Passagem::TextoDoVersiculo(ref), expected);
    }

    void converteReferencia_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("expected");
        // The fixture holds neither I Pedro nor Salmos 125, so these rows show that the conversion
        // does not need the passage to be in the loaded text. The testament letter is added in
        // lower case.
        QTest::newRow("I Pedro") << "I Pedro 5:7" << "I Pedro,5,7,n";
        QTest::newRow("Salmos") << "Salmos 125:1" << "Salmos,125,1,v";
        // Blanks around the reference are dropped, while the book keeps the case it was typed in.
        QTest::newRow("case kept as written") << " mateus 5:3 " << "mateus,5,3,n";
        QTest::newRow("not a book") << "Salmoz 1:1" << "";
        QTest::newRow("no blank") << "Salmos125:1" << "";
        // Never Salmos 125:1, the chapter its first three digits make.
        QTest::newRow("chapter of four digits") << "Salmos 1251:1" << "";
    }
    void converteReferencia()
    {
        QFETCH(QString, display);
        QFETCH(QString, expected);
        QCOMPARE(Passagem::ConverteReferencia(display), expected);
    }

    void textoDaReferencia_data()
    {
        QTest::addColumn<QString>("ref");
        // The reference is rewritten in place by the call; this column holds what must be left in
        // it, also where no text is found.
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<QString>("expected");
        // A single verse keeps the CR of its line at the end, unlike the ranges below, whose last
        // verse ends at its full stop.
        QTest::newRow("one verse") << "Gn.1:1" << "Gn.1:1" << "Gênesis 1:1\r\n\r\n1 Princípio 1.\r";
        QTest::newRow("final dot") << " Gn.1:1. " << "Gn.1:1" << "Gênesis 1:1\r\n\r\n1 Princípio 1.\r";
        // A whole chapter has one CR LF more after the heading than a verse or range has, and a
        // blank line after its last verse too.
        QTest::newRow("whole chapter") << "Gn.1" << "Gn.1"
                                       << "Gênesis 1\r\n\r\n\r\n1 Princípio 1.\r\n\r\n2 Princípio 2.\r\n\r\n3 Princípio 3.\r\n\r\n";
        QTest::newRow("range with -") << "Mt.5:3-5" << "Mt.5:3-5"
                                      << "Mateus 5:3-5\r\n\r\n3 Bem-aventurados 3.\r\n\r\n4 Bem-aventurados 4.\r\n\r\n"
                                         "5 Os mansos, e as 12 tribos herdarão a terra.";
        QTest::newRow("range with a") << "Mt.5:3a4" << "Mt.5:3a4"
                                      << "Mateus 5:3a4\r\n\r\n3 Bem-aventurados 3.\r\n\r\n4 Bem-aventurados 4.";
        // The "e" is turned into "/" in the reference and in the heading. Just verses 3 and 9 are
        // shown, on consecutive lines, without the blank lines of a range.
        QTest::newRow("two verses") << "Mt.5:3e9" << "Mt.5:3/9"
                                    << "Mateus 5:3/9\r\n3 Bem-aventurados 3.\r\n9 Bem-aventurados 9.";
        // Read after the separator that follows the verse's digits, not at Naum's own "a".
        QTest::newRow("Na.1:2a4") << "Na.1:2a4" << "Na.1:2a4"
                                  << "Naum 1:2a4\r\n\r\n2 Nínive 2.\r\n\r\n3 Nínive 3.\r\n\r\n4 Nínive 4.";
        QTest::newRow("three-letter abbreviation") << "1Sm.3:4" << "1Sm.3:4" << "I Samuel 3:4\r\n\r\n4 Samuel 4.\r";
        QTest::newRow("no such abbreviation") << "xx.1:1" << "xx.1:1" << "";
        QTest::newRow("chapter 0") << "Gn.0:1" << "Gn.0:1" << "";
        QTest::newRow("no dot") << "Gn1:1" << "Gn1:1" << "";
        QTest::newRow("blanks around the separator") << "Mt.5:3 a 5" << "Mt.5:3 a 5" << "";
        // The "e" is replaced here as well, although the blanks keep the reference from being
        // read.
        QTest::newRow("blanks around e") << "Mt.5:2 e 5" << "Mt.5:2 / 5" << "";
        // Once the final dot is taken off, no dot is left to divide a book from a chapter.
        QTest::newRow("a book name read as a reference") << "Jó." << "Jó" << "";
        QTest::newRow("range running backwards") << "Mt.5:9-3" << "Mt.5:9-3" << "";
        QTest::newRow("verse past the chapter") << "Sl.23:7" << "Sl.23:7" << "";
        // Numbers out of range are no references: nothing wraps round to Gênesis 1:1.
        QTest::newRow("verse 2^32 + 1") << "Gn.1:4294967297" << "Gn.1:4294967297" << "";
        // Wrapped, the end would be 5 and the reference the valid range 3-5 tested above.
        QTest::newRow("second verse 2^32 + 5") << "Mt.5:3-4294967301" << "Mt.5:3-4294967301" << "";
        QTest::newRow("two verses, the second 2^32 + 9") << "Mt.5:3e4294967305" << "Mt.5:3/4294967305" << "";
        // The value is 1, which exists; it is the count of digits that rules it out.
        QTest::newRow("four digits") << "Gn.1:0001" << "Gn.1:0001" << "";
        // A chapter of four digits is none, never the chapter its first three make (Salmos 23).
        QTest::newRow("chapter of four digits") << "Sl.0231:1" << "Sl.0231:1" << "";
        // The first three digits, 005, would make chapter 5, where verses 3 to 5 do exist.
        QTest::newRow("chapter of four digits, range") << "Mt.0052:3-5" << "Mt.0052:3-5" << "";
    }
    void textoDaReferencia()
    {
        QFETCH(QString, ref);
        QFETCH(QString, normalised);
        QFETCH(QString, expected);
        // Must run before the next comparison, because this call is what normalises ref.
        QCOMPARE(Passagem::TextoDaReferencia(ref), expected);
        QCOMPARE(ref, normalised);
    }

    void expandeECapitulo()
    {
        QCOMPARE(Passagem::ExpandeReferencia(QStringLiteral("Gn.1:1")), QStringLiteral("Gênesis 1:1"));
        // The abbreviation is matched without regard to case, and the full name comes out in its
        // own spelling.
        QCOMPARE(Passagem::ExpandeReferencia(QStringLiteral("2rs.6:25")), QStringLiteral("II Reis 6:25"));
        // QString compares a null string equal to an empty one, so this does not fix which of the
        // two comes back.
        QCOMPARE(Passagem::ExpandeReferencia(QStringLiteral("xx.1:1")), QString());
        QCOMPARE(Passagem::ExpandeReferencia(QStringLiteral("Gn 1:1")), QString());
        // The pop-up's caption names the chapter "Ver capítulo inteiro" opens.
        QCOMPARE(Passagem::CapituloDaLegenda(QStringLiteral("1Sm.3:4")), std::make_pair(9, 3));
        // The pair is book number and chapter: Salmos is book 19. A caption without a verse is
        // enough.
        QCOMPARE(Passagem::CapituloDaLegenda(QStringLiteral("Sl.23")), std::make_pair(19, 23));
        QCOMPARE(Passagem::CapituloDaLegenda(QStringLiteral("Sl 23")), std::make_pair(0, 0));
        // A chapter of 0 voids the whole pair, although the book is known.
        QCOMPARE(Passagem::CapituloDaLegenda(QStringLiteral("Sl.0:1")), std::make_pair(0, 0));
    }
};

// Creates a QCoreApplication without a GUI, so no test in this class may create a widget. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPassagem)
#include "tst_passagem.moc"
