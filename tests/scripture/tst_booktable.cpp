// Sarvinel tests — the book table.
#include <QTest>

#include "scripture/BookTable.h"

// Checks BookTable's look-ups against known books, with each data slot feeding its rows to the
// test slot of the same name. Two numberings run through the rows: the ordinal counts the 66
// books, while the list position also counts a separator at 40, so a New Testament book sits one
// position past its ordinal. Zero stands for no book or no answer.
class TestBookTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numCapitulos_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expected");
        QTest::newRow("Gênesis") << 1 << 50;
        QTest::newRow("Salmos") << 19 << 150;
        QTest::newRow("Malaquias") << 39 << 4;
        QTest::newRow("separator answers Malaquias") << 40 << 4;
        QTest::newRow("Mateus") << 41 << 28;
        QTest::newRow("Apocalipse") << 67 << 22;
        QTest::newRow("beyond the list") << 68 << 0;
        QTest::newRow("zero") << 0 << 0;
    }
    void numCapitulos()
    {
        QFETCH(int, position);
        QFETCH(int, expected);
        // The call gets a separate variable, so that a callee writing through its argument would
        // show up as a difference from position.
        int copy = position;
        QCOMPARE(int(BookTable::NumCapitulos(copy)), expected);
        QCOMPARE(copy, position); // the caller's value is never changed
    }

    void livroPorAbreviatura_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("gn") << "gn" << 1;
        QTest::newRow("êx needs accented upper case") << "êx" << 2;
        // Answers are ordinals: this book is 62 here, but stands at position 63 in the list.
        QTest::newRow("1jo") << "1jo" << 62;
        QTest::newRow("Jo") << "Jo" << 43;
        // The accent alone separates this from the row above: JO is 43, JÓ is 18.
        QTest::newRow("Jó is its own abbreviation") << "JÓ" << 18;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "Xy" << 0;
        QTest::newRow("partial") << "G" << 0;
    }
    void livroPorAbreviatura()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(BookTable::LivroPorAbreviatura(text), expected);
    }

    void livroPorNome_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("display") << "Gênesis" << 1;
        QTest::newRow("any case") << "i samuel" << 9;
        QTest::newRow("extra blanks") << "  II   Samuel " << 10;
        QTest::newRow("abbreviation") << "Ap" << 66;
        // The exact look-up folds case and runs of blanks but not accents; LivroSemAcentos finds
        // the same word as 1.
        QTest::newRow("missing accent is another word") << "Genesis" << 0;
    }
    void livroPorNome()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(BookTable::LivroPorNome(text), expected);
    }

    // What users type without accents, tried only after the exact look-up.
    void livroSemAcentos_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("genesis") << "genesis" << 1;
        QTest::newRow("exodo") << "exodo" << 2;
        QTest::newRow("joao") << "joao" << 43;
        QTest::newRow("upper case, blanks") << "  I   JOAO " << 62;
        QTest::newRow("cantares") << "cantares de salomao" << 22;
        QTest::newRow("abbreviation") << "ex" << 2;
        QTest::newRow("accents kept") << "Números" << 4;
        QTest::newRow("unknown") << "genesys" << 0;
    }
    void livroSemAcentos()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(BookTable::LivroSemAcentos(text), expected);
    }

    // NomeMarcador takes ordinals: 46 is I CORINTIOS, whose list position is 47, and 67 gives an
    // empty name although that position holds Apocalipse.
    void markerNames()
    {
        QCOMPARE(BookTable::NomeMarcador(25), QStringLiteral("LAMENTAÇÕES DE JEREMIAS"));
        QCOMPARE(BookTable::NomeMarcador(46), QStringLiteral("I CORINTIOS"));
        QCOMPARE(BookTable::NomeMarcador(22), QStringLiteral("CANTARES DE SALOMÃO"));
        QCOMPARE(BookTable::NomeMarcador(0), QString());
        QCOMPARE(BookTable::NomeMarcador(67), QString());
    }

    void listAndColumns()
    {
        const QStringList lines = BookTable::LinhasDaLista();
        QCOMPARE(lines.size(), 67);
        // Index 39 is position 40, the separator, which puts Mateus at index 40.
        QCOMPARE(lines[39], QString(34, u'_'));
        QCOMPARE(lines[0], QStringLiteral("Gênesis"));
        QCOMPARE(lines[40], QStringLiteral("Mateus"));
        QCOMPARE(lines[66], QStringLiteral("Apocalipse"));
        QCOMPARE(BookTable::NomesVelho().size(), 39);
        QCOMPARE(BookTable::NomesNovo().size(), 27);
        QCOMPARE(BookTable::Abreviaturas().size(), 66);
        int total = 0;
        for (int o = 1; o <= 66; ++o) {
            const Livro *l = BookTable::PorOrdinal(o);
            QCOMPARE(l->ordinal, o);
            // The two conversions must undo each other: ordinal 40 goes to position 41 and back.
            QCOMPARE(BookTable::OrdinalDaPosicao(l->posicaoLista), o);
            QCOMPARE(BookTable::PosicaoDoOrdinal(o), l->posicaoLista);
            QCOMPARE(l->testamento, o <= 39 ? Testamento::Velho : Testamento::Novo);
            total += l->capitulos;
        }
        QCOMPARE(total, 1189);
        // The separator has no ordinal, though NumCapitulos answers 4 for the same position.
        QCOMPARE(BookTable::OrdinalDaPosicao(40), 0);
        QCOMPARE(BookTable::OrdinalDaPosicao(41), 40);
        QCOMPARE(BookTable::OrdinalDaPosicao(68), 0);
    }
};

// Runs on a QCoreApplication, so no display is needed; the moc include must follow the class
// because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestBookTable)
#include "tst_booktable.moc"
