// Sarvinel tests — quick search steps, verse selection, its report, counting.
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "common/CaixaBaixa.h"
#include "common/Cp1252.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "search/BuscaRapida.h"
#include "search/Contagem.h"
#include "search/Relatorio.h"
#include "search/Selecao.h"
#include "scripture/FrmBib.h"
#include "scripture/TestamentText.h"
#include "support/TestSupport.h"

namespace {

// Written for the rules: names before ")" and at line ends, a longer word first in a line,
// a numeral, names in markers only.
const QString kVelho = QStringLiteral(
    ">GÊNESIS [1]\r\n"
    "1 E disse Moisés ao povo: Ouvi.\r\n"
    "2 Então Abraãozinho falou com Abraão, e Abraão riu.\r\n"
    "3 Os filhos de Moisés (e de Arão) vieram.\r\n"
    "4 E Arão disse a Moisés\r\n"
    ">GÊNESIS [2]\r\n"
    "1 E Moisés e Arão foram ao rei.\r\n"
    "2 Eis que Moisés subiu ao monte: e Deus falou.\r\n"
    "3 O povo esperou (Moisés) muitos dias.\r\n"
    ">ÊXODO [1]\r\n"
    "1 E Deus viu a luz da luz, e luzes.\r\n"
    ">\r\n");
// Moisés stands in both testaments, while Jesus and Elias are only in this one and Arão and Abraão
// only in the other. The tests of the one-sided notes and of the scopes rest on that split, so a
// name added to either sample can break them. The bare ">" closes the last chapter.
const QString kNovo = QStringLiteral(
    ">MATEUS [1]\r\n"
    "1 Livro da geração de Jesus Cristo.\r\n"
    "2 E Jesus disse: Eu sou.\r\n"
    ">MATEUS [2]\r\n"
    "1 Moisés e Elias apareceram.\r\n"
    ">\r\n");

// The build's full Bible text, loaded at the first call; null when the build has none.
FrmBib *textoCompleto()
{
    // Callers get null here and skip their test, so a build without the text still passes the rest
    // of the file.
    if (!TestSupport::hasFullText())
        return nullptr;
    // The folder is set on every call, ahead of any load, because reportOfOneVerse points it at
    // the temporary directory and that setting would otherwise still hold.
    PastaPrograma::Define(TestSupport::programDir());
    FrmBib &bib = FrmBib::instance();
    // FrmBib is one shared instance, so the text read for the first data row serves the later rows
    // and tests. An empty Old Testament is taken as the sign that nothing has been loaded yet.
    if (bib.RichVelho.IsEmpty())
        bib.Carrega();
    return &bib;
}

// Joins each verse to its chapter title with "|", so that one list comparison checks the chapter,
// the text and the order of the results together.
QStringList linhas(const Selecao::Resultado &r)
{
    QStringList out;
    for (const auto &v : r.versiculos)
        out << v.titulo + u'|' + v.linha;
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. The sample texts and the name
// table are made once and then only read, while the program folder and FrmBib are shared state
// outside the class that some tests change. A slot ending in _data supplies the rows for the slot
// of the same name, which runs once per row, and its column names must match the QFETCH names.
class TestPesquisa : public QObject
{
    Q_OBJECT
    TestamentText m_velho, m_novo;
    // The directory is deleted along with the test object, so the table file in it lasts through
    // all the tests.
    QTemporaryDir m_dir;
    QString m_nomes;

private Q_SLOTS:
    // Qt Test calls this slot once, before the first test, so every test can count on both texts
    // and the table file.
    void initTestCase()
    {
        m_velho.SetText(kVelho);
        m_novo.SetText(kNovo);
        m_nomes = m_dir.path() + QStringLiteral("/nomesSA.txt");
        // The table is written in CP1252 with CRLF line ends, and its keys are in lower case. It
        // holds two ordinary forms, a loop (ciclo to volta and back) and a name that maps to
        // itself in another case (jesus), so that the ends of the lookup can be tested as well as
        // its normal path.
        TestSupport::writeFile(m_nomes, TestSupport::cp1252(QStringLiteral(
                                            "[Nomes]\r\nmoises=Moisés\r\naarao=Arão\r\nciclo=volta\r\nvolta=ciclo\r\njesus=Jesus\r\n")));
    }

    // ---- verse selection
    void apuraVarias_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one") << " Moisés " << QStringList{"Moisés"};
        // Blanks around a slash are trimmed, but the blank inside "Jesus Cristo" stays, since a
        // text may be several words.
        QTest::newRow("three") << "Moisés / Elias/Jesus Cristo" << QStringList{"Moisés", "Elias", "Jesus Cristo"};
        // The empty piece is kept and not dropped, which lets Pesquisa see it and refuse the whole
        // box, as invalidTexts checks.
        QTest::newRow("empty between slashes") << "a//b" << QStringList{"a", "", "b"};
        // An empty box gives a list with one empty text, not an empty list, so the first element
        // can be read in either case.
        QTest::newRow("empty box") << "" << QStringList{""};
        QTest::newRow("trailing slash") << "ab/" << QStringList{"ab", ""};
    }
    void apuraVarias()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, texts);
        QCOMPARE(Selecao::ApuraVarias(box), texts);
    }

    // The marker loses its ">" and brackets, is put in capitals and gets a "·" at each end, with
    // trailing blanks ignored. The closing ">" has no book and gives an empty title. The two
    // blanks before "(cap." belong to the format that CapituloDoTitulo reads in the tests below.
    void entitula()
    {
        QCOMPARE(Selecao::Entitula(QStringLiteral(">MATEUS [5]")), QStringLiteral("·MATEUS  (cap. 5)·"));
        QCOMPARE(Selecao::Entitula(QStringLiteral(">I João [12]  ")), QStringLiteral("·I JOÃO  (cap. 12)·"));
        QCOMPARE(Selecao::Entitula(QStringLiteral(">")), QString());
    }

    // The whole-word test of the verse selection on the same lines, with accents minded (only the
    // first blank + text of the line, before a blank or . , ; : ? !) and forgiven (letters on
    // neither side of any occurrence).
    void testaPalavra_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("passesForgiving"); // the text folded: no accents, lower case
        QTest::newRow("between blanks") << "1 E Moisés disse" << "Moisés" << true << true;
        QTest::newRow("before punctuation") << "1 E Moisés, disse" << "Moisés" << true << true;
        // The strict rule accepts a blank or . , ; : ? ! after the word, and ")" is not among
        // them. The forgiving rule asks only that no letter follows, so it passes.
        QTest::newRow("before a parenthesis") << "1 de Moisés) vieram" << "Moisés" << false << true;
        // With accents minded a character must follow the word, so the end of the line fails. With
        // accents forgiven the end of the line is simply no letter.
        QTest::newRow("at the end of the line") << "4 E Arão disse a Moisés" << "Moisés" << false << true;
        // The first " Abraão" is the start of "Abraãozinho", where a "z" follows, and the strict
        // test stops there. The forgiving test goes on to the occurrence before the comma and
        // passes.
        QTest::newRow("first occurrence only") << "2 Abraãozinho com Abraão, e Abraão riu." << "Abraão" << false << true;
        // The strict rule looks for a blank plus the word. In a real verse line the number and its
        // blank come first, so the first word of the verse can still match.
        QTest::newRow("line start has no blank") << "Moisés disse" << "Moisés" << false << true;
        QTest::newRow("before a quote") << "uma para Elias\u201D, não" << "Elias" << false << true;
        QTest::newRow("after a quote") << "e disse: \u201CSenhor, salva" << "Senhor" << false << true;
        // Both rules must fail: "senhores" goes on with "e" and "senhoras" with "a", so no
        // occurrence has a non-letter after it.
        QTest::newRow("only inside a longer word") << "os senhores e as senhoras" << "senhor" << false << false;
        // No blank precedes "amor" here, which fails the strict rule, and the "s" of "desamor" is
        // a letter, which fails the forgiving one.
        QTest::newRow("a letter before") << "o desamor" << "amor" << false << false;
        QTest::newRow("digits are no letters") << "7Moisés" << "Moisés" << false << true;
    }
    void testaPalavra()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QFETCH(bool, passesForgiving);
        // Both tests work on CP1252 bytes. For the forgiving one the text is folded beforehand by
        // AgulhaSemAcentos, while the line goes in with its accents, so a caller must fold the
        // text and may leave the line as it is.
        QCOMPARE(Selecao::TestaPalavra(Cp1252::encode(line), Cp1252::encode(text)), passes);
        QCOMPARE(Selecao::TestaPalavraSemAcentos(Cp1252::encode(line), Cp1252::encode(CaixaBaixa::AgulhaSemAcentos(text))),
                 passesForgiving);
    }

    // The small text under "Ignorar acentos": texts typed without accents or in other cases find
    // the accented verses, whole words by letters on both sides, and no name table is needed.
    void withoutAccents()
    {
        // One Criterios object is changed step by step through this test, so each option set stays
        // on for the searches after it until it is reset.
        Selecao::Criterios c;
        c.semAcentos = true;
        Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("MOISES"), c, m_velho, m_novo, m_nomes);
        QVERIFY(r.encontrado);
        // The table does hold moises=Moisés, so an empty substituto shows that the accented verses
        // were found by folding and not by replacing the name.
        QVERIFY(r.substituto.isEmpty());
        // Before ")", at the end of a line, inside "(...)": all whole words now.
        QCOMPARE(linhas(r), (QStringList{
                                "·GÊNESIS  (cap. 1)·|1 E disse Moisés ao povo: Ouvi.",
                                "·GÊNESIS  (cap. 1)·|3 Os filhos de Moisés (e de Arão) vieram.",
                                "·GÊNESIS  (cap. 1)·|4 E Arão disse a Moisés",
                                "·GÊNESIS  (cap. 2)·|1 E Moisés e Arão foram ao rei.",
                                "·GÊNESIS  (cap. 2)·|2 Eis que Moisés subiu ao monte: e Deus falou.",
                                "·GÊNESIS  (cap. 2)·|3 O povo esperou (Moisés) muitos dias.",
                                "·MATEUS  (cap. 2)·|1 Moisés e Elias apareceram.",
                            }));
        // A later whole occurrence after a longer word; match case has no effect.
        c.maiusculas = true;
        // Match case is on and the text is in lower case, yet "Abraão" is found. The single verse
        // is the one where "Abraãozinho" comes first.
        r = Selecao::Pesquisa(QStringLiteral("abraao"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.versiculos.size(), 1);
        QCOMPARE(r.nota, Selecao::NotaSemNovo);
        // The table is not consulted: "aarao" is no form of the text's "Arão" without accents.
        r = Selecao::Pesquisa(QStringLiteral("aarao"), c, m_velho, m_novo, m_nomes);
        QVERIFY(!r.encontrado);
        QVERIFY(r.substituto.isEmpty());
        // Several texts, any and all, typed without accents.
        r = Selecao::Pesquisa(QStringLiteral("arao/elias"), c, m_velho, m_novo, m_nomes);
        // These are GÊNESIS 1:3, 1:4 and 2:1 for Arão and MATEUS 2:1 for Elias. The strict rule
        // gives three for the same names in severalTexts, because there "Arão)" does not count.
        QCOMPARE(r.versiculos.size(), 4);
        c.todos = true;
        r = Selecao::Pesquisa(QStringLiteral("moises/ARAO"), c, m_velho, m_novo, m_nomes);
        // GÊNESIS 1:3, 1:4 and 2:1 hold both names as whole words once a parenthesis and the end
        // of a line are accepted.
        QCOMPARE(r.versiculos.size(), 3);
        // Only accents or blanks: nothing is searched; one letter is a text.
        c.todos = false;
        r = Selecao::Pesquisa(QStringLiteral(" ´ ~ "), c, m_velho, m_novo, m_nomes);
        // Accents typed alone fold to nothing. That counts as an empty search, not as an invalid
        // box, so a caller must tell the two apart by invalido.
        QVERIFY(!r.encontrado && !r.invalido && r.versiculos.isEmpty());
        r = Selecao::Pesquisa(QStringLiteral("é"), c, m_velho, m_novo, m_nomes);
        // Seven come from the Old Testament, all but GÊNESIS 2:3, and two from the New, MATEUS 1:2
        // and 2:1. The "e" inside words such as "geração" does not count.
        QCOMPARE(r.versiculos.size(), 9); // "e" the word, in either testament
        QVERIFY(Selecao::Pesquisa(QStringLiteral("moises//arao"), c, m_velho, m_novo, m_nomes).invalido);
    }

    // Fresh Criterios mean whole words, any letter case, both testaments, accents minded and names
    // replaced from the table. The other tests build on these defaults, so changing one alters
    // many expected results here.
    void oneText()
    {
        Selecao::Criterios c;
        Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("moisés"), c, m_velho, m_novo, m_nomes);
        QVERIFY(r.encontrado);
        // Not before ")" nor at the end of a line; after the verse number it counts.
        QCOMPARE(linhas(r), (QStringList{
                                "·GÊNESIS  (cap. 1)·|1 E disse Moisés ao povo: Ouvi.",
                                "·GÊNESIS  (cap. 1)·|3 Os filhos de Moisés (e de Arão) vieram.",
                                "·GÊNESIS  (cap. 2)·|1 E Moisés e Arão foram ao rei.",
                                "·GÊNESIS  (cap. 2)·|2 Eis que Moisés subiu ao monte: e Deus falou.",
                                "·MATEUS  (cap. 2)·|1 Moisés e Elias apareceram.",
                            }));
        // The note stays empty because each testament gave at least one verse.
        QCOMPARE(r.nota, QString());
        // Not whole word: every line that holds it, in file order, testaments in order.
        c.palavraInteira = false;
        r = Selecao::Pesquisa(QStringLiteral("Moisés"), c, m_velho, m_novo, m_nomes);
        // The two verses added to the five above are GÊNESIS 1:4, where the name ends the line,
        // and 2:3, where it stands in parentheses.
        QCOMPARE(r.versiculos.size(), 7);
        QCOMPARE(r.versiculos.last().titulo, QStringLiteral("·MATEUS  (cap. 2)·"));
        // Match case.
        c.maiusculas = true;
        r = Selecao::Pesquisa(QStringLiteral("moisés"), c, m_velho, m_novo, m_nomes);
        // The sample has the name with a capital M alone, and the table has no entry for the
        // accented "moisés", so nothing is left to search for.
        QVERIFY(!r.encontrado);
    }
    void scopesAndNotes()
    {
        Selecao::Criterios c;
        Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Jesus"), c, m_velho, m_novo, m_nomes);
        // When both testaments are searched and one gives nothing, the note names the empty one.
        // Here Jesus has hits in MATEUS alone.
        QCOMPARE(r.nota, Selecao::NotaSemVelho);
        QCOMPARE(r.versiculos.size(), 2);
        r = Selecao::Pesquisa(QStringLiteral("Arão"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.nota, Selecao::NotaSemNovo);
        c.escopo = Selecao::Escopo::Velho;
        r = Selecao::Pesquisa(QStringLiteral("Jesus"), c, m_velho, m_novo, m_nomes);
        // With the scope narrowed to the Old Testament the two verses of MATEUS are out of reach,
        // and the message for the user names the scope that was searched.
        QVERIFY(!r.encontrado);
        QCOMPARE(Selecao::NaoEncontrada(c.escopo), QStringLiteral("Ocorrência não encontrada em: Velho testamento"));
    }
    void nameSubstitution()
    {
        Selecao::Criterios c;
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("moises"), c, m_velho, m_novo, m_nomes);
        // The text as typed has no occurrence with accents minded, so the table is asked and the
        // search is run again with the form it gives. That form is reported in substituto, apart
        // from the result itself.
        QCOMPARE(r.substituto, QStringLiteral("Moisés"));
        QVERIFY(r.encontrado);
        // A cycle in the table ends.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("ciclo"), c, m_velho, m_novo, m_nomes).encontrado);
        // A name that maps to itself in another case is not found.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("xyz"), c, m_velho, m_novo, m_nomes).encontrado);
    }
    void severalTexts()
    {
        // Accents are minded throughout this test, so the strict whole-word rule decides for each
        // name separately.
        Selecao::Criterios c;
        // Any: each verse with either name once, in file order.
        Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Arão/Elias"), c, m_velho, m_novo, m_nomes);
        // The flag tells the caller that the box held more than one text.
        QVERIFY(r.variosTextos);
        QCOMPARE(linhas(r), (QStringList{"·GÊNESIS  (cap. 1)·|4 E Arão disse a Moisés",
                                          "·GÊNESIS  (cap. 2)·|1 E Moisés e Arão foram ao rei.",
                                          "·MATEUS  (cap. 2)·|1 Moisés e Elias apareceram."}));
        // All: only the verses that hold both.
        c.todos = true;
        r = Selecao::Pesquisa(QStringLiteral("Moisés/Arão"), c, m_velho, m_novo, m_nomes);
        // GÊNESIS 1:3 and 1:4 hold both names too, but each fails the strict rule for one: "Arão)"
        // stands before a parenthesis, and "Moisés" ends its line.
        QCOMPARE(linhas(r), QStringList{"·GÊNESIS  (cap. 2)·|1 E Moisés e Arão foram ao rei."});
        // When all texts are asked for, one absent text leaves no verse that could qualify. Under
        // "any" the absent text is dropped instead, as the next search shows.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("Moisés/Zacarias"), c, m_velho, m_novo, m_nomes).encontrado);
        // An absent text is dropped; one left is a one-text search without substitution.
        c.todos = false;
        r = Selecao::Pesquisa(QStringLiteral("Jesus/Zacarias"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.nota, Selecao::NotaSemVelho);
        QCOMPARE(r.versiculos.size(), 2);
        // The table knows moises=Moisés, yet in a box of several texts it is not used, so both
        // texts are absent and nothing is found.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("moises/Zacarias"), c, m_velho, m_novo, m_nomes).encontrado);
    }
    void invalidTexts()
    {
        Selecao::Criterios c;
        // Beside another text a single letter makes the whole box invalid, and the valid text is
        // not searched on its own.
        QVERIFY(Selecao::Pesquisa(QStringLiteral("Moisés/a"), c, m_velho, m_novo, m_nomes).invalido);
        QVERIFY(Selecao::Pesquisa(QStringLiteral("Moisés//Arão"), c, m_velho, m_novo, m_nomes).invalido);
        // An eleventh text is refused, not dropped.
        QVERIFY(Selecao::Pesquisa(QStringLiteral("aa/bb/cc/dd/ee/ff/gg/hh/ii/jj/kk"), c, m_velho, m_novo, m_nomes).invalido);
        // Ten texts are the most a box may hold. None of these is in the sample, so this also
        // shows that finding nothing is not the same as invalid.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("aa/bb/cc/dd/ee/ff/gg/hh/ii/jj"), c, m_velho, m_novo, m_nomes).invalido);
    }
    void progressSteps()
    {
        // 900 verse lines in the Old Testament alone: steps of 240 lines.
        QString big = QStringLiteral(">GÊNESIS [1]\r\n");
        // Odd numbers get " beta." and even ones nothing, so the 900 verses hold the word 450
        // times, spread evenly, and the count at any step can be worked out.
        for (int i = 1; i <= 900; ++i)
            big += QStringLiteral("%1 palavra alfa%2\r\n").arg(i).arg(i % 2 ? QStringLiteral(" beta.") : QString());
        big += QStringLiteral(">\r\n");
        TestamentText velho;
        velho.SetText(big);
        QVector<int> counts;
        Selecao::Criterios c;
        // The New Testament is still passed in, but the scope keeps its lines out of the step
        // counter.
        c.escopo = Selecao::Escopo::Velho;
        c.palavraInteira = false;
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("beta"), c, velho, m_novo, m_nomes,
                                                       [&counts](int step, int selected, const QString &title) {
                                                           // A failed QCOMPARE in here leaves only the lambda.
                                                           // Qt still records the failure, and the missing
                                                           // entry then shows up in the comparison of counts
                                                           // below.
                                                           QCOMPARE(step, int(counts.size()) + 1);
                                                           QCOMPARE(title, QStringLiteral("·GÊNESIS  (cap. 1)·"));
                                                           counts << selected;
                                                       });
        QCOMPARE(r.versiculos.size(), 450);
        // 902 lines: counters 240, 480, 720 (lines before them: 239 verses + the marker, ...).
        QCOMPARE(counts, (QVector<int>{120, 240, 360}));
    }

    // ---- report
    void reportOfOneVerse()
    {
        // The folder set here stays in force after this test, so tests that need the real text
        // must define their own again.
        PastaPrograma::Define(m_dir.path()); // no "version.ini": the version's default name
        Selecao::Criterios c;
        // The trailing blank is trimmed before the search, otherwise the whole-word rule would ask
        // for two blanks after the name.
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Elias "), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.versiculos.size(), 1);
        // The two flags stand side by side, first match case and then whole word. Swapping them
        // compiles without complaint, so the header is checked with both combinations below.
        const Relatorio::Dados d{QStringLiteral("Elias"), Selecao::NomeDoEscopo(c.escopo), false, true, r.nota};
        const QStringList lines = Relatorio::Texto(d, r.versiculos).split(u'\n');
        QCOMPARE(lines.mid(0, 4), (QStringList{"Texto pesquisado: Elias", "",
                                                "Critério: Coincidir Maiúsc/Minusc: Não.    Palavra inteira: SIM.",
                                                "Pesquisa feita em: Bíblia inteira Versão revisada da tradução de Marvane"}));
        QCOMPARE(lines[4], QStringLiteral("1  versículos selecionados. (Nenhuma ocorrência no Antigo Testemento)"));
        // A chapter title comes after an empty line. The last empty entry comes from the line end
        // that closes the report, since split gives a piece after it.
        QCOMPARE(lines.mid(5), (QStringList{"", "·MATEUS  (cap. 2)·", "1 Moisés e Elias apareceram.", ""}));
        const Relatorio::Dados noNote{QStringLiteral("x"), QStringLiteral("Bíblia inteira"), true, false, QString()};
        // Without a note the parentheses are still printed, empty, so the count line keeps one
        // shape.
        QVERIFY(Relatorio::Cabecalho(noNote, 3).contains(QStringLiteral("3  versículos selecionados. ()\n")));
        QVERIFY(Relatorio::Cabecalho(noNote, 3).contains(QStringLiteral("Coincidir Maiúsc/Minusc: SIM.    Palavra inteira: Não.")));
    }
    // The report written piece by piece (the terminal's way) is the report's text.
    void reportWrittenToAStream()
    {
        // The seven verses fall in three chapters of two testaments, so the way titles are placed
        // between groups of verses is compared too, not just the header.
        Selecao::Criterios c;
        c.palavraInteira = false;
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Moisés"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.versiculos.size(), 7);
        const Relatorio::Dados d{QStringLiteral("Moisés"), Selecao::NomeDoEscopo(c.escopo), false, false, r.nota};
        QString written;
        QTextStream out(&written);
        Relatorio::Escreve(out, d, r.versiculos);
        out.flush();
        // Both forms must agree character by character, so a change to the layout in one of them
        // has to reach the other.
        QCOMPARE(written, Relatorio::Texto(d, r.versiculos));
    }
    // For several texts the number alone decides in these rows: up to 400 formats, 401 to 800
    // asks, from 801 plain. For one text the seconds matter in a middle band: 2400 verses format
    // after 2 seconds but ask after 3, while 1999 format even after 9 and 2500 ask even at 0.
    void thresholds_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("several");
        QTest::addColumn<int>("forma");
        using F = Relatorio::Forma;
        QTest::newRow("several, 400") << 400 << 0 << true << int(F::Formatar);
        QTest::newRow("several, 401 asks") << 401 << 0 << true << int(F::Perguntar);
        QTest::newRow("several, 800 asks") << 800 << 0 << true << int(F::Perguntar);
        QTest::newRow("several, 801 plain") << 801 << 0 << true << int(F::Simples);
        QTest::newRow("one, 1999") << 1999 << 9 << false << int(F::Formatar);
        QTest::newRow("one, 2400 fast") << 2400 << 2 << false << int(F::Formatar);
        QTest::newRow("one, 2400 slow asks") << 2400 << 3 << false << int(F::Perguntar);
        QTest::newRow("one, 2500 asks") << 2500 << 0 << false << int(F::Perguntar);
    }
    void thresholds()
    {
        QFETCH(int, n);
        QFETCH(int, seconds);
        QFETCH(bool, several);
        QFETCH(int, forma);
        QCOMPARE(int(Relatorio::Decide(n, seconds, several)), forma);
    }
    void formatting()
    {
        // The sample report carries the searched word in its header as well as in the verse, so
        // the checks below look for longer pieces such as "luz da" to land on the verse.
        const QString report = QStringLiteral("Texto pesquisado: luz\n\nCritério: x\nPesquisa feita em: y\n1  v. ()\n\n·ÊXODO  (cap. 1)·\n1 E Deus viu a luz da luz, e luzes.\n");
        const StyledText t = Relatorio::Formatar(report, QStringLiteral("luz"), TextSearch::PalavraInteira);
        const QString text = t.Text();
        QCOMPARE(t.FormatAt(0).cor, QColor(0, 0, 128));
        QVERIFY(t.FormatAt(text.indexOf(QStringLiteral("Critério"))).negrito);
        const qsizetype title = text.indexOf(QStringLiteral("·ÊXODO"));
        // Each position is checked up to the verse, line break included, so a colour that starts
        // late or stops early within the title fails.
        for (qsizetype i = title; i < text.indexOf(QStringLiteral("1 E Deus")); ++i)
            QCOMPARE(t.FormatAt(i).cor, QColor(0, 0, 128));
        // Both whole occurrences in the verse are marked, one before a blank and one before a
        // comma, which shows that marking does not stop at the first.
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("luz da"))).cor, QColor(128, 0, 0));
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("luz,"))).cor, QColor(128, 0, 0));
        // "luzes" contains the text but goes on with a letter, so under the whole-word option it
        // is left unmarked.
        QVERIFY(!t.FormatAt(text.indexOf(QStringLiteral("luzes"))).negrito);
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("E Deus"))).cor, QColor(Qt::black));
        QCOMPARE(t.FormatAt(5).recuoEsquerdo, 200);
    }
    // Books are numbered through both testaments, so the 39 of the Old come first and MATEUS is
    // 40. Titles are given here without the "·" at each end, which callers must strip.
    void chapterOfATitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("ordinal");
        QTest::addColumn<int>("chapter");
        QTest::newRow("New Testament") << "MATEUS  (cap. 5)" << 40 << 5;
        QTest::newRow("Old Testament") << "I SAMUEL  (cap. 3)" << 9 << 3;
        QTest::newRow("unknown book") << "FULANO  (cap. 3)" << 0 << 0;
        // Chapters start at 1, so 0 is refused although the book is known. In the expected columns
        // 0 and 0 stand for no result.
        QTest::newRow("no chapter") << "MATEUS  (cap. 0)" << 0 << 0;
        QTest::newRow("no (cap.") << "MATEUS 5" << 0 << 0;
    }
    void chapterOfATitle()
    {
        QFETCH(QString, title);
        QFETCH(int, ordinal);
        QFETCH(int, chapter);
        // The result can be empty, so it is tested before its fields are read.
        const auto c = Relatorio::CapituloDoTitulo(title);
        QCOMPARE(c ? c->ordinal : 0, ordinal);
        QCOMPARE(c ? c->capitulo : 0, chapter);
    }

    // ---- quick search
    void quickSearchSteps()
    {
        // A Busca object keeps its place in each testament between calls, so the order of the
        // calls below matters: the same text asked again moves on to the next chapter.
        BuscaRapida::Busca busca;
        using R = BuscaRapida::Busca::Resultado;
        auto step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral(" moisés "), 2, m_nomes);
        QCOMPARE(step.resultado, R::Bloco);
        QCOMPARE(step.titulo, QStringLiteral("GÊNESIS  1"));
        // The block is a whole chapter, from its marker without the ">" to the line end of its
        // last verse.
        QVERIFY(step.bloco.startsWith(QStringLiteral("GÊNESIS [1]\r\n1 E disse")));
        QVERIFY(step.bloco.endsWith(QStringLiteral("a Moisés\r\n")));
        step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("moisés"), 2, m_nomes);
        // GÊNESIS 1 holds the name in three verses but is shown once. The blanks around the first
        // text make no difference, so this call goes on with the same search and does not start
        // over.
        QCOMPARE(step.titulo, QStringLiteral("GÊNESIS  2")); // each chapter once
        step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("moisés"), 2, m_nomes);
        QCOMPARE(step.resultado, R::Final);
        // Reaching the end puts the starting place back to 0, so asking once more would begin
        // again at the top of the testament.
        QCOMPARE(busca.Inicio(Testamento::Velho), 0);
        // Short, empty.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral(" m "), 0, m_nomes).resultado, R::Curta);
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("  "), 0, m_nomes).resultado, R::Nada);
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("mo"), 0, m_nomes).resultado, R::Bloco);
    }
    void quickSearchMarkersOnly()
    {
        // Hits in chapter markers do not open a block, but they still separate the two outcomes: a
        // text that stands in markers alone ends as Final, one that stands nowhere as
        // NaoEncontrada.
        BuscaRapida::Busca busca;
        using R = BuscaRapida::Busca::Resultado;
        // In capitals with match case, the book's name stands only in its markers.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("GÊNESIS"), 4, m_nomes).resultado, R::Final);
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("zzzz"), 4, m_nomes).resultado, R::NaoEncontrada);
    }
    void quickSearchSubstitution()
    {
        BuscaRapida::Busca busca;
        auto step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("aarao"), 0, m_nomes);
        // The block shown belongs to the form from the table, which is handed back so that the
        // caller can show what was searched in place of "aarao".
        QCOMPARE(step.substituto, QStringLiteral("Arão"));
        QCOMPARE(step.resultado, BuscaRapida::Busca::Resultado::Bloco);
        // The New Testament never substitutes; a cycle ends.
        busca.Reinicia();
        // MATEUS 2 does hold "Moisés" and the table has the entry, so the failure comes from the
        // testament asked and not from a missing word.
        QCOMPARE(busca.Proximo(Testamento::Novo, m_novo, QStringLiteral("moises"), 0, m_nomes).resultado,
                 BuscaRapida::Busca::Resultado::NaoEncontrada);
        // From ciclo the table leads to volta and back again, and neither is in the text. Without
        // an end to the chain this call would not return.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("ciclo"), 0, m_nomes).resultado,
                 BuscaRapida::Busca::Resultado::NaoEncontrada);
        // A name that maps to itself in another case: not found at once.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("jesus"), 0, m_nomes).resultado,
                 BuscaRapida::Busca::Resultado::NaoEncontrada);
    }
    void quickSearchWithoutAccents()
    {
        BuscaRapida::Busca busca;
        using R = BuscaRapida::Busca::Resultado;
        // The arguments are whole word, match case and ignore accents, in that order. When accents
        // are ignored the match-case flag is dropped, since the folded forms are all in lower
        // case.
        const int options = BuscaRapida::Opcoes(true, true, true);
        QCOMPARE(options, TextSearch::PalavraInteira | TextSearch::IgnoraAcentos);
        auto step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("MOISES"), options, m_nomes);
        QCOMPARE(step.resultado, R::Bloco);
        QCOMPARE(step.titulo, QStringLiteral("GÊNESIS  1"));
        // The text was typed "MOISES" before and "moises" now, yet the search goes on to the
        // second chapter, so a change of case alone does not restart it.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("moises"), options, m_nomes).titulo,
                 QStringLiteral("GÊNESIS  2"));
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("moises"), options, m_nomes).resultado, R::Final);
        // No substitution; only accents is nothing; one letter is searched.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("aarao"), options, m_nomes).substituto, QString());
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral(" ´ "), options, m_nomes).resultado, R::Nada);
        // A single letter is refused as too short when accents are minded, but here "É" folds to
        // "e" and finds the word "E" in MATEUS 1.
        QCOMPARE(busca.Proximo(Testamento::Novo, m_novo, QStringLiteral("É"), options, m_nomes).resultado, R::Bloco);
    }
    // The marks cover the accented words of the pane, typed without their accents.
    void marksOnTheAccentedOriginal()
    {
        // The verse has the word in capitals, inside a longer word and in lower case before "!",
        // so one text must mark the first and the last and pass over the middle one.
        const QString block = QStringLiteral("SALMOS [51]\r\n10 Cria em mim, ó Deus, um CORAÇÃO puro; coraçãozinho, coração!\r\n");
        const StyledText t = BuscaRapida::MostraBloco(block, QStringLiteral("coracao"),
                                                      BuscaRapida::Opcoes(true, false, true));
        const QString text = t.Text();
        const QColor maroon(128, 0, 0);
        QVector<qsizetype> marked;
        // Gathering every maroon position, not just probing a few, makes a stray mark fail as
        // surely as a missing one.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (t.FormatAt(i).cor == maroon)
                marked << i;
        }
        // The "!" in the second search keeps it off "coraçãozinho". Positions are taken from the
        // shown text and not from the block, because MostraBloco adds line breaks that shift them.
        const qsizetype first = text.indexOf(QStringLiteral("CORAÇÃO")), last = text.lastIndexOf(QStringLiteral("coração!"));
        QVector<qsizetype> expected;
        // The folded text has seven letters and so has the accented word, so a mark has the same
        // length in both: 14 positions for the two occurrences.
        for (qsizetype i = 0; i < 7; ++i)
            expected << first + i;
        for (qsizetype i = 0; i < 7; ++i)
            expected << last + i;
        QCOMPARE(marked, expected);
        QVERIFY(t.FormatAt(first).negrito);
        // The report marks each text of the box, wherever it stands with its accents.
        const StyledText report = Relatorio::Formatar(QStringLiteral("Texto pesquisado: coracao/MOISES\n\n·X·\n1 Moisés e o coração\n"),
                                                      QStringLiteral("coracao/MOISES"), BuscaRapida::Opcoes(true, false, true));
        // Counting from the verse number, "Moisés" takes offsets 2 to 7, 8 is the blank and 9 the
        // "e". The checks below sit on both edges of the mark and just past it.
        const qsizetype verse = report.Text().indexOf(QStringLiteral("1 Moisés"));
        QCOMPARE(report.FormatAt(verse + 2).cor, maroon);
        QCOMPARE(report.FormatAt(verse + 7).cor, maroon);
        QCOMPARE(report.FormatAt(verse + 9).cor, QColor(Qt::black));
        // The "ç" sets this apart from the header, where the word was typed "coracao", so the
        // position is surely in the verse.
        QCOMPARE(report.FormatAt(report.Text().indexOf(QStringLiteral("ção\n"))).cor, maroon);
        QCOMPARE(report.FormatAt(verse + 8).cor, QColor(Qt::black));
    }
    void shownBlock()
    {
        const QString block = QStringLiteral("ÊXODO [1]\r\n1 E Deus viu a luz da luz, e luzes.\r\n");
        const StyledText t = BuscaRapida::MostraBloco(block, QStringLiteral("luz"), TextSearch::PalavraInteira);
        // An empty line is put after the heading and another at the end. An offset into the block
        // is therefore not valid in the shown text.
        QCOMPARE(t.Text(), QStringLiteral("ÊXODO [1]\r\n\r\n1 E Deus viu a luz da luz, e luzes.\r\n\r\n"));
        QVERIFY(t.FormatAt(0).negrito);
        QCOMPARE(t.FormatAt(0).cor, QColor(0, 0, 128));
        QCOMPARE(t.FormatAt(0).tamanho, 12.0);
        QCOMPARE(t.FormatAt(t.Text().indexOf(QStringLiteral("luz da"))).cor, QColor(128, 0, 0));
        QCOMPARE(t.FormatAt(t.Text().indexOf(QStringLiteral("luzes"))).cor, QColor(Qt::black));
        QCOMPARE(t.FormatAt(3).recuoDireito, 100);
        // The brackets go and two blanks part the name from the number, as in the titles that
        // quick search returns.
        QCOMPARE(BuscaRapida::TituloDoBloco(QStringLiteral("I CORINTIOS [16]\r\n1 x")), QStringLiteral("I CORINTIOS  16"));
        // The title can come back empty even when the block has a heading, so a caller cannot
        // count on having one to show.
        QCOMPARE(BuscaRapida::TituloDoBloco(QStringLiteral("LAMENTAÇÕES DE JEREMIAS [5]\r\n")), QString());
    }

    // ---- counting
    void counting_data()
    {
        // The options are bits that add up: 2 is whole word, 4 match case and 8 ignore accents, so
        // 6 asks for the first two together and 0 for none.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("count");
        const QString doc = QStringLiteral(">GÊNESIS [1]\r\n1 aaaa aa luz luzes Luz\r\n2 GÊNESIS é o livro\r\n>\r\n");
        // "aaaa" gives two and "aa" one. The search resumes after each hit, not one letter further
        // on, which would give four.
        QTest::newRow("non-overlapping repeats") << doc << "aa" << 0 << 3;
        QTest::newRow("whole word") << doc << "aa" << 2 << 1;
        // Counted are "luz", the start of "luzes" and "Luz".
        QTest::newRow("case ignored") << doc << "luz" << 0 << 3;
        QTest::newRow("whole word and case") << doc << "Luz" << 6 << 1;
        // The name stands in the marker and in verse 2, and the marker line is left out of the
        // count.
        QTest::newRow("markers not counted") << doc << "GÊNESIS" << 4 << 1;
        QTest::newRow("absent") << doc << "zz" << 0 << 0;
        const QString acc = QStringLiteral(">GÊNESIS [1]\r\n1 (Coração) “coração” CORACAO coraçõezinhos\r\n2 genesis\r\n>\r\n");
        // Letter case is ignored but accents are not, so "CORACAO" is the one match.
        QTest::newRow("no accents, accent-sensitive") << acc << "coracao" << 2 << 1;
        // Now "(Coração)" and “coração” count as well, since parentheses and quotes are no
        // letters. "coraçõezinhos" folds to "coracoezinhos", which does not contain the text.
        QTest::newRow("accents forgiven, whole word") << acc << "coracao" << (2 | 8) << 3;
        QTest::newRow("accents forgiven, typed with them") << acc << "CORAÇÃO" << (2 | 8) << 3;
        // "coraco" is found in "coracoezinhos" alone, because the other three words fold to
        // "coracao".
        QTest::newRow("accents forgiven, part of words") << acc << "coraco" << 8 << 1;
        QTest::newRow("accents forgiven, markers not counted") << acc << "genesis" << 8 << 1;
    }
    void counting()
    {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(int, options);
        QFETCH(int, count);
        TestamentText doc;
        doc.SetText(text);
        QVector<int> running;
        QCOMPARE(Contagem::Conta(doc, term, options, [&running](int c) { running << c; }), count);
        // The callback runs once for each occurrence, so its number of calls must equal the total,
        // and an absent term does not call it at all.
        QCOMPARE(running.size(), count);
    }
    void countTexts()
    {
        // Zero has a wording of its own in place of a number.
        QCOMPARE(Contagem::Texto(0), QStringLiteral("Nenhuma."));
        QCOMPARE(Contagem::Texto(12), QStringLiteral("12  ocorrência(s)"));
        // The lines are parted by a bare "\r", and the line about accents is added only when that
        // option is on.
        QCOMPARE(Contagem::Criterios(true, false), QStringLiteral("Coincidir Maiúsc./Minúsc.: SIM.\rPalavra inteira: NÃO."));
        QCOMPARE(Contagem::Criterios(false, true, true),
                 QStringLiteral("Coincidir Maiúsc./Minúsc.: NÃO.\rPalavra inteira: SIM.\rIgnorar acentos: SIM."));
    }

    // ---- the name table we ship
    void nameTableHasNoCycles()
    {
        const QString file = TestSupport::programDir() + QStringLiteral("/nomesSA.txt");
        const QString text = Cp1252::decode(TestSupport::readFile(file));
        QVERIFY(text.startsWith(QStringLiteral("[Nomes]")));
        QStringList keys;
        for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // The key is what stands before the first "=", and the "[Nomes]" heading has none and
            // is skipped.
            if (line.contains(u'='))
                keys << line.section(u'=', 0, 0);
        }
        // Without this floor an empty or badly read file would leave nothing to loop over and the
        // test would pass.
        QVERIFY(keys.size() >= 300);
        for (const QString &key : keys) {
            // Keys must be in lower case, and the check below also relies on it, as it compares
            // the key with a value put in lower case.
            QCOMPARE(key, key.toLower());
            // Following the table from any key ends within one step.
            const QString value = BuscaRapida::Substituto(key, file);
            // A name that leads to itself in another case would be searched again for nothing. The
            // next check asks the table for the value and expects the same name back, so a chain
            // such as moises, Moisés ends there.
            QVERIFY2(value.toLower() != key, qPrintable(key));
            QCOMPARE(BuscaRapida::Substituto(value, file).toLower(), value.toLower());
        }
        if (TestSupport::hasFullText()) {
            PastaPrograma::Define(TestSupport::programDir());
            FrmBib::instance().Carrega();
            // Every form the table gives is in the text.
            for (const QString &key : keys) {
                const QString value = BuscaRapida::Substituto(key, file);
                // Option 6 asks for the whole word in the exact case of the table. A negative
                // result means not found, and being in either testament is enough.
                QVERIFY2(FrmBib::instance().RichVelho.Find(value, 0, 6) >= 0 ||
                             FrmBib::instance().RichNovo.Find(value, 0, 6) >= 0,
                         qPrintable(value));
            }
        }
    }

    // ---- against the full text
    // Ignoring letter case over the whole text gives what a search in a lower-case copy made by
    // QString::toLower gives: every place Find stops at, and the verses the selection takes.
    void fullTextIgnoringCase_data()
    {
        QTest::addColumn<QString>("term");
        // The terms mix capitals and small letters with accented ones, because accented letters
        // are where a byte-wise folding of case could differ from QString::toLower.
        for (const char *term : {"ÊXODO", "ÁGUA", "CORAÇÃO", "NAÇÕES", "senhor", "Senhor", "JERUSALÉM", "Misericórdia",
                                 "ÓLEO", "ÍDOLOS"})
            QTest::newRow(term) << QString::fromUtf8(term);
    }
    void fullTextIgnoringCase()
    {
        QFETCH(QString, term);
        FrmBib *texto = textoCompleto();
        if (!texto)
            QSKIP("the build has no Bible text");
        FrmBib &bib = *texto;
        const QByteArray folded = Cp1252::encode(term.toLower());
        int expectedVerses = 0, expectedWholeVerses = 0;
        for (TestamentText *doc : {&bib.RichVelho, &bib.RichNovo}) {
            const QString lower = doc->Text().toLower();
            // Putting a text in lower case can in principle change its length. The offsets found
            // in the copy can be compared with those of the original only if the two are equally
            // long.
            QCOMPARE(lower.size(), doc->Text().size());
            const QByteArray reference = Cp1252::encode(lower);
            QList<qsizetype> expected, found;
            // Both loops go on one place after each hit, so overlapping occurrences are listed
            // alike on the two sides.
            for (qsizetype at = reference.indexOf(folded); at >= 0; at = reference.indexOf(folded, at + 1))
                expected << at;
            for (qsizetype at = doc->Find(term, 0, 0); at >= 0; at = doc->Find(term, at + 1, 0))
                found << at;
            QCOMPARE(found, expected);
            for (const QByteArray &line : reference.split('\n')) {
                // Marker lines are no verses and the selection does not return them, so they must
                // stay out of the expected figures.
                if (line.startsWith('>'))
                    continue;
                // Splitting at "\n" leaves the "\r" on each line. It is cut off so that the tests
                // see the verse text as the selection does.
                const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
                // Each test gives true or false, which adds 1 or 0. The line and the term are both
                // in lower case here, so a plain comparison stands in for ignoring case.
                expectedVerses += Selecao::TestaSimples(text, folded);
                expectedWholeVerses += Selecao::TestaPalavra(text, folded);
            }
        }
        Selecao::Criterios c;
        // No table file is passed, and a replaced name would be counted against a term it does not
        // match.
        c.substituicao = false;
        c.palavraInteira = false;
        QCOMPARE(int(Selecao::Pesquisa(term, c, bib.RichVelho, bib.RichNovo, QString()).versiculos.size()),
                 expectedVerses);
        c.palavraInteira = true;
        QCOMPARE(int(Selecao::Pesquisa(term, c, bib.RichVelho, bib.RichNovo, QString()).versiculos.size()),
                 expectedWholeVerses);
    }

    // Forgiving accents over the full text, against figures counted outside the program on a
    // copy of the text without accents in lower case (grep -P with no letter on either side,
    // chapter marker lines left out): verses selected per testament, occurrences counted.
    void fullTextWithoutAccents_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("versesOld");
        QTest::addColumn<int>("versesNew");
        QTest::addColumn<int>("countOld"); // -1: several texts, not counted
        QTest::addColumn<int>("countNew");
        QTest::newRow("coracao") << "coracao" << true << false << 671 << 97 << 727 << 103;
        QTest::newRow("CORAÇÃO typed with accents") << "CORAÇÃO" << true << false << 671 << 97 << 727 << 103;
        // One more verse and one more occurrence than with whole words, 672 and 728 against 671
        // and 727, both in the Old Testament.
        QTest::newRow("coracao in longer words") << "coracao" << false << false << 672 << 97 << 728 << 103;
        QTest::newRow("jeova, a form the text never uses") << "jeova" << true << false << 0 << 0 << 0 << 0;
        QTest::newRow("misericordia") << "misericordia" << true << false << 116 << 58 << 121 << 64;
        QTest::newRow("Senhor") << "Senhor" << true << false << 6109 << 672 << 7275 << 727;
        QTest::newRow("filho do homem") << "filho do homem" << true << false << 102 << 81 << 102 << 85;
        QTest::newRow("sarai") << "sarai" << true << false << 14 << 0 << 18 << 0;
        // The -1 under the verses skips the selection for this row, so only the occurrences are
        // compared.
        QTest::newRow("one letter") << "a" << true << false << -1 << -1 << 19980 << 5663;
        // The rows check each other: in the Old Testament 671 verses with one text and 116 with
        // the other make 787, which is 783 with any plus 4 with all. In the New, 97 and 58 make
        // 155 with none in common.
        QTest::newRow("any of two") << "coracao/misericordia" << true << false << 783 << 155 << -1 << -1;
        QTest::newRow("all of two") << "coracao/misericordia" << true << true << 4 << 0 << -1 << -1;
        QTest::newRow("all of three") << "senhor/deus/coracao" << true << true << 71 << 6 << -1 << -1;
    }
    void fullTextWithoutAccents()
    {
        QFETCH(QString, box);
        QFETCH(bool, whole);
        QFETCH(bool, all);
        QFETCH(int, versesOld);
        QFETCH(int, versesNew);
        QFETCH(int, countOld);
        QFETCH(int, countNew);
        FrmBib *texto = textoCompleto();
        if (!texto)
            QSKIP("the build has no Bible text");
        FrmBib &bib = *texto;
        // Conta takes one term, so rows with several texts in the box carry -1 and go straight to
        // the selection.
        if (countOld >= 0) {
            const int options = BuscaRapida::Opcoes(whole, false, true);
            QCOMPARE(Contagem::Conta(bib.RichVelho, box, options), countOld);
            QCOMPARE(Contagem::Conta(bib.RichNovo, box, options), countNew);
        }
        if (versesOld < 0)
            return;
        Selecao::Criterios c;
        c.semAcentos = true;
        c.palavraInteira = whole;
        c.todos = all;
        const Selecao::Resultado r = Selecao::Pesquisa(box, c, bib.RichVelho, bib.RichNovo, QString());
        // A row that expects no verses in either testament must also report that nothing was
        // found.
        QCOMPARE(r.encontrado, versesOld + versesNew > 0);
        // Every verse selected holds each text as the rule asks (read here with a pattern of
        // our own, not the program's test), so none is taken for a longer word alone.
        const QRegularExpression marks(QStringLiteral("\\p{Mn}"));
        // Form D splits an accented letter into its base and its marks, so "ç" becomes "c" plus a
        // cedilla. Removing the marks and lowering the case then gives "coracao" for "CORAÇÃO".
        const auto bare = [&marks](const QString &text) {
            return text.normalized(QString::NormalizationForm_D).remove(marks).toLower();
        };
        QList<QRegularExpression> patterns;
        for (const QString &t : Selecao::ApuraVarias(box)) {
            const QString escaped = QRegularExpression::escape(bare(t));
            // The two lookarounds ask for no letter on either side, at the edges of the line too.
            // They run on text already bared, so no loose accent mark can stand next to a word and
            // be taken for a non-letter.
            patterns << QRegularExpression(whole ? QStringLiteral("(?<!\\p{L})") + escaped + QStringLiteral("(?!\\p{L})")
                                                 : escaped);
        }
        int inOld = 0;
        for (const Selecao::Versiculo &v : r.versiculos) {
            const QString line = bare(v.linha);
            const auto holds = std::count_if(patterns.cbegin(), patterns.cend(),
                                             [&line](const QRegularExpression &p) { return line.contains(p); });
            // Under "all" the number of patterns that match must equal the number of texts, under
            // "any" one is enough. The verse is given as the message so that a failure can be
            // looked up.
            QVERIFY2(all ? holds == patterns.size() : holds > 0, qPrintable(v.linha));
            // Cutting one character at each end removes the "·" that CapituloDoTitulo does not
            // expect. Ordinals up to 39 are the Old Testament, so a verse from MATEUS, 40, is not
            // added.
            inOld += Relatorio::CapituloDoTitulo(v.titulo.mid(1, v.titulo.size() - 2))->ordinal <= 39;
        }
        QCOMPARE(inOld, versesOld);
        QCOMPARE(int(r.versiculos.size()) - inOld, versesNew);
    }

    // With the option off nothing changes: the figures of the accent-sensitive rules, counted
    // outside the program by those rules (the selection's first " term" before a blank or . , ; : ? !).
    void fullTextOptionOffUnchanged_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("verses");
        QTest::addColumn<int>("countOld");
        QTest::addColumn<int>("countNew");
        // The 6751 verses are 30 fewer than the 6109 plus 672 found with accents forgiven, because
        // the strict selection looks at the first occurrence alone. The counts, 7275 and 727, are
        // the same both ways, as counting does not use that rule.
        QTest::newRow("Senhor") << "Senhor" << 6751 << 7275 << 727;
        QTest::newRow("coração") << "coração" << 767 << 727 << 103;
        QTest::newRow("misericórdia") << "misericórdia" << 174 << 121 << 64;
        // With accents minded the unaccented form is a different word, and with substitution off
        // nothing replaces it.
        QTest::newRow("coracao, typed without accents") << "coracao" << 0 << 0 << 0;
    }
    void fullTextOptionOffUnchanged()
    {
        QFETCH(QString, term);
        QFETCH(int, verses);
        QFETCH(int, countOld);
        QFETCH(int, countNew);
        FrmBib *texto = textoCompleto();
        if (!texto)
            QSKIP("the build has no Bible text");
        FrmBib &bib = *texto;
        Selecao::Criterios c;
        c.substituicao = false;
        QCOMPARE(int(Selecao::Pesquisa(term, c, bib.RichVelho, bib.RichNovo, QString()).versiculos.size()), verses);
        QCOMPARE(Contagem::Conta(bib.RichVelho, term, TextSearch::PalavraInteira), countOld);
        QCOMPARE(Contagem::Conta(bib.RichNovo, term, TextSearch::PalavraInteira), countNew);
        // Every verse the accent-sensitive rule takes, the forgiving rule takes too.
        if (verses > 0) {
            const auto strict = Selecao::Pesquisa(term, c, bib.RichVelho, bib.RichNovo, QString()).versiculos;
            c.semAcentos = true;
            const auto forgiving = Selecao::Pesquisa(term, c, bib.RichVelho, bib.RichNovo, QString()).versiculos;
            // The title is part of the entry because the same verse line may stand in more than
            // one chapter. The check goes one way only: the forgiving search may return more
            // verses than the strict one.
            QSet<QString> taken;
            for (const auto &v : forgiving)
                taken.insert(v.titulo + v.linha);
            for (const auto &v : strict)
                QVERIFY2(taken.contains(v.titulo + v.linha), qPrintable(v.linha));
        }
    }

    // Runs the default criteria over the real text, with an empty path for the name table. The
    // expected figures belong to this exact text and the strict whole-word rule, so a change to
    // either needs them counted anew.
    void fullBible()
    {
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        PastaPrograma::Define(TestSupport::programDir());
        FrmBib &bib = FrmBib::instance();
        bib.Carrega();
        Selecao::Criterios c;
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Senhor"), c, bib.RichVelho, bib.RichNovo,
                                                       QString());
        // Figures of the full text counted outside the program: verse lines whose first
        // " senhor", in any case, is followed by a blank or one of . , ; : ? ! (6,781 lines hold
        // the word somewhere); the whole word "Jesus" in the New Testament.
        QCOMPARE(int(r.versiculos.size()), 6751);
        QCOMPARE(Contagem::Conta(bib.RichNovo, QStringLiteral("Jesus"), 2), 1048);
    }
};

// This main sets up no GUI application, so the tests run without a display. What they check of the
// styled text is plain data such as colours, sizes and indents.
QTEST_GUILESS_MAIN(TestPesquisa)
#include "tst_pesquisa.moc"
