// Sarvinel tests — quick search steps, verse selection, its report, counting.
#include <QTemporaryDir>
#include <QTest>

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
// "Jesus" and "Elias" occur in this testament alone, while "Moisés" occurs in both, so the notes
// about an empty testament can be tested either way.
const QString kNovo = QStringLiteral(
    ">MATEUS [1]\r\n"
    "1 Livro da geração de Jesus Cristo.\r\n"
    "2 E Jesus disse: Eu sou.\r\n"
    ">MATEUS [2]\r\n"
    "1 Moisés e Elias apareceram.\r\n"
    ">\r\n");

// Flattens a result to "title|verse" strings, so that one comparison covers the verses, their
// titles and their order.
QStringList linhas(const Selecao::Resultado &r)
{
    QStringList out;
    for (const auto &v : r.versiculos)
        out << v.titulo + u'|' + v.linha;
    return out;
}

} // namespace

// Tests the search code without windows. The two small testaments and the name table are set up
// once; the tests only read them, and whatever keeps a position, such as BuscaRapida::Busca, is
// created new in each test.
class TestPesquisa : public QObject
{
    Q_OBJECT
    TestamentText m_velho, m_novo;
    // The folder is deleted together with this object, so the name table in it stays readable
    // through all the tests.
    QTemporaryDir m_dir;
    QString m_nomes;

private Q_SLOTS:
    void initTestCase()
    {
        m_velho.SetText(kVelho);
        m_novo.SetText(kNovo);
        m_nomes = m_dir.path() + QStringLiteral("/nomesSA.txt");
        // Besides two plain names, the table holds a pair that point at each other and a name that
        // maps to itself in another case. A search that followed the table without a limit would
        // never end on the first.
        TestSupport::writeFile(m_nomes, TestSupport::cp1252(QStringLiteral(
                                            "[Nomes]\r\nmoises=Moisés\r\naarao=Arão\r\nciclo=volta\r\nvolta=ciclo\r\njesus=Jesus\r\n")));
    }

    // ---- verse selection
    void apuraVarias_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one") << " Moisés " << QStringList{"Moisés"};
        QTest::newRow("three") << "Moisés / Elias/Jesus Cristo" << QStringList{"Moisés", "Elias", "Jesus Cristo"};
        QTest::newRow("empty between slashes") << "a//b" << QStringList{"a", "", "b"};
        // An empty box gives a list of one empty text, not an empty list, so there is always a
        // first element.
        QTest::newRow("empty box") << "" << QStringList{""};
        QTest::newRow("trailing slash") << "ab/" << QStringList{"ab", ""};
    }
    void apuraVarias()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, texts);
        QCOMPARE(Selecao::ApuraVarias(box), texts);
    }

    // Turns a marker line into the title shown in the report: ">" goes, the name is put in
    // capitals, accents included, and "[5]" becomes "(cap. 5)" after two blanks. Blanks after the
    // marker are dropped.
    void entitula()
    {
        QCOMPARE(Selecao::Entitula(QStringLiteral(">MATEUS [5]")), QStringLiteral("·MATEUS  (cap. 5)·"));
        QCOMPARE(Selecao::Entitula(QStringLiteral(">I João [12]  ")), QStringLiteral("·I JOÃO  (cap. 12)·"));
        // The bare ">" that closes a testament names no chapter and so gives an empty title.
        QCOMPARE(Selecao::Entitula(QStringLiteral(">")), QString());
    }

    // The whole-word rule of the verse selection is narrower than that of Find: a blank must stand
    // before the text, and a blank or one of . , ; : ? ! after it.
    void testaPalavra_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("between blanks") << "1 E Moisés disse" << "Moisés" << true;
        QTest::newRow("before punctuation") << "1 E Moisés, disse" << "Moisés" << true;
        QTest::newRow("before a parenthesis") << "1 de Moisés) vieram" << "Moisés" << false;
        // A text that ends the line has nothing after it, and that does not count as the end of a
        // word here.
        QTest::newRow("at the end of the line") << "4 E Arão disse a Moisés" << "Moisés" << false;
        // The first place is "Abraão" inside "Abraãozinho", followed by "z". The line is refused
        // there, without looking at the two later places that would pass.
        QTest::newRow("first occurrence only") << "2 Abraãozinho com Abraão, e Abraão riu." << "Abraão" << false;
        // A real verse line starts with its number and a blank, so the first word of a verse does
        // have a blank before it. Text without the number does not.
        QTest::newRow("line start has no blank") << "Moisés disse" << "Moisés" << false;
        QTest::newRow("before a quote") << "uma para Elias\u201D, não" << "Elias" << false;
    }
    void testaPalavra()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // The function works on Windows-1252 bytes and does not fold case, so a caller that
        // ignores case has to pass both arguments in lower case.
        QCOMPARE(Selecao::TestaPalavra(Cp1252::encode(line), Cp1252::encode(text)), passes);
    }

    // Starts from the default criteria, which are the whole Bible, whole word and case ignored,
    // and then changes one at a time.
    void oneText()
    {
        Selecao::Criterios c;
        // Two verses are missing from the result. Genesis 1:4 ends with the name, and in 2:3 it
        // stands between parentheses.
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
        QCOMPARE(r.nota, QString());
        // Not whole word: every line that holds it, in file order, testaments in order.
        c.palavraInteira = false;
        // Without the whole-word rule those two come in as well, so the five verses become seven:
        // six from the Old Testament and one from the New.
        r = Selecao::Pesquisa(QStringLiteral("Moisés"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.versiculos.size(), 7);
        QCOMPARE(r.versiculos.last().titulo, QStringLiteral("·MATEUS  (cap. 2)·"));
        // Match case.
        c.maiusculas = true;
        // Whole word is still off, so the lower-case spelling fails because of the letter case
        // alone.
        r = Selecao::Pesquisa(QStringLiteral("moisés"), c, m_velho, m_novo, m_nomes);
        QVERIFY(!r.encontrado);
    }
    // A note is set when the scope is the whole Bible and one of the testaments gives nothing; the
    // verses of the other are still returned.
    void scopesAndNotes()
    {
        Selecao::Criterios c;
        Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Jesus"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.nota, Selecao::NotaSemVelho);
        QCOMPARE(r.versiculos.size(), 2);
        r = Selecao::Pesquisa(QStringLiteral("Arão"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.nota, Selecao::NotaSemNovo);
        c.escopo = Selecao::Escopo::Velho;
        // The two verses with "Jesus" lie outside this scope, so the search finds nothing at all,
        // and the message names the scope.
        r = Selecao::Pesquisa(QStringLiteral("Jesus"), c, m_velho, m_novo, m_nomes);
        QVERIFY(!r.encontrado);
        QCOMPARE(Selecao::NaoEncontrada(c.escopo), QStringLiteral("Ocorrência não encontrada em: Velho testamento"));
    }
    void nameSubstitution()
    {
        Selecao::Criterios c;
        // The unaccented form has no hit, so it is looked up in the name table and the search runs
        // again with the value. substituto tells the caller which form was used.
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("moises"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.substituto, QStringLiteral("Moisés"));
        QVERIFY(r.encontrado);
        // A cycle in the table ends.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("ciclo"), c, m_velho, m_novo, m_nomes).encontrado);
        // A name that maps to itself in another case is not found.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("xyz"), c, m_velho, m_novo, m_nomes).encontrado);
    }
    void severalTexts()
    {
        Selecao::Criterios c;
        // Any: each verse with either name once, in file order.
        Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Arão/Elias"), c, m_velho, m_novo, m_nomes);
        QVERIFY(r.variosTextos);
        QCOMPARE(linhas(r), (QStringList{"·GÊNESIS  (cap. 1)·|4 E Arão disse a Moisés",
                                          "·GÊNESIS  (cap. 2)·|1 E Moisés e Arão foram ao rei.",
                                          "·MATEUS  (cap. 2)·|1 Moisés e Elias apareceram."}));
        // All: only the verses that hold both.
        c.todos = true;
        // Genesis 1:3 and 1:4 contain both names too, but in each of them one name fails the
        // whole-word rule, which leaves 2:1.
        r = Selecao::Pesquisa(QStringLiteral("Moisés/Arão"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(linhas(r), QStringList{"·GÊNESIS  (cap. 2)·|1 E Moisés e Arão foram ao rei."});
        // When all texts are required, one that occurs nowhere rules out every verse.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("Moisés/Zacarias"), c, m_velho, m_novo, m_nomes).encontrado);
        // An absent text is dropped; one left is a one-text search without substitution.
        c.todos = false;
        // "Zacarias" is in neither testament. What is left behaves like a search for "Jesus"
        // alone, including its note about the Old Testament.
        r = Selecao::Pesquisa(QStringLiteral("Jesus/Zacarias"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.nota, Selecao::NotaSemVelho);
        QCOMPARE(r.versiculos.size(), 2);
        // The table does have "moises", yet it is not consulted when the entry held several texts.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("moises/Zacarias"), c, m_velho, m_novo, m_nomes).encontrado);
    }
    // An entry is refused as a whole if one of its texts has fewer than two letters or if there
    // are more than ten. invalido keeps this apart from a search that ran and found nothing.
    void invalidTexts()
    {
        Selecao::Criterios c;
        QVERIFY(Selecao::Pesquisa(QStringLiteral("Moisés/a"), c, m_velho, m_novo, m_nomes).invalido);
        QVERIFY(Selecao::Pesquisa(QStringLiteral("Moisés//Arão"), c, m_velho, m_novo, m_nomes).invalido);
        // An eleventh text is refused, not dropped.
        QVERIFY(Selecao::Pesquisa(QStringLiteral("aa/bb/cc/dd/ee/ff/gg/hh/ii/jj/kk"), c, m_velho, m_novo, m_nomes).invalido);
        // Ten texts are the most allowed. None of these needs to occur in the testaments, as the
        // check is just that the entry was accepted.
        QVERIFY(!Selecao::Pesquisa(QStringLiteral("aa/bb/cc/dd/ee/ff/gg/hh/ii/jj"), c, m_velho, m_novo, m_nomes).invalido);
    }
    // The progress function is called every 240 lines with the step number, the verses selected so
    // far and the title of the current chapter.
    void progressSteps()
    {
        // 900 verse lines in the Old Testament alone: steps of 240 lines.
        QString big = QStringLiteral(">GÊNESIS [1]\r\n");
        // Odd verses end in "beta." and even ones do not, so 450 of the 900 match and the running
        // count is easy to work out.
        for (int i = 1; i <= 900; ++i)
            big += QStringLiteral("%1 palavra alfa%2\r\n").arg(i).arg(i % 2 ? QStringLiteral(" beta.") : QString());
        big += QStringLiteral(">\r\n");
        TestamentText velho;
        velho.SetText(big);
        QVector<int> counts;
        Selecao::Criterios c;
        c.escopo = Selecao::Escopo::Velho;
        c.palavraInteira = false;
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("beta"), c, velho, m_novo, m_nomes,
                                                       [&counts](int step, int selected, const QString &title) {
                                                           // counts grows by one in each call, so its size
                                                           // before the call plus one is the step expected.
                                                           // Steps thus start at 1 and none is left out.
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
        PastaPrograma::Define(m_dir.path()); // no "version.ini": the version's default name
        Selecao::Criterios c;
        // The blank typed after the name is trimmed. Otherwise it would be part of the search
        // text.
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Elias "), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.versiculos.size(), 1);
        // The two flags are match case and whole word, in that order, as the criteria line of the
        // report shows.
        const Relatorio::Dados d{QStringLiteral("Elias"), Selecao::NomeDoEscopo(c.escopo), false, true, r.nota};
        const QStringList lines = Relatorio::Texto(d, r.versiculos).split(u'\n');
        QCOMPARE(lines.mid(0, 4), (QStringList{"Texto pesquisado: Elias", "",
                                                "Critério: Coincidir Maiúsc/Minusc: Não.    Palavra inteira: SIM.",
                                                "Pesquisa feita em: Bíblia inteira Versão revisada da tradução de Marvane"}));
        QCOMPARE(lines[4], QStringLiteral("1  versículos selecionados. (Nenhuma ocorrência no Antigo Testemento)"));
        // The verses follow after a blank line. The report ends with a line break, which the split
        // turns into the last empty string.
        QCOMPARE(lines.mid(5), (QStringList{"", "·MATEUS  (cap. 2)·", "1 Moisés e Elias apareceram.", ""}));
        const Relatorio::Dados noNote{QStringLiteral("x"), QStringLiteral("Bíblia inteira"), true, false, QString()};
        // Without a note the parentheses are still written, empty, so the count line keeps its
        // form.
        QVERIFY(Relatorio::Cabecalho(noNote, 3).contains(QStringLiteral("3  versículos selecionados. ()\n")));
        QVERIFY(Relatorio::Cabecalho(noNote, 3).contains(QStringLiteral("Coincidir Maiúsc/Minusc: SIM.    Palavra inteira: Não.")));
    }
    // The report written piece by piece (the terminal's way) is the report's text.
    void reportWrittenToAStream()
    {
        Selecao::Criterios c;
        c.palavraInteira = false;
        // Seven verses from three chapters, so the writer has to change from one title to the next
        // more than once.
        const Selecao::Resultado r = Selecao::Pesquisa(QStringLiteral("Moisés"), c, m_velho, m_novo, m_nomes);
        QCOMPARE(r.versiculos.size(), 7);
        const Relatorio::Dados d{QStringLiteral("Moisés"), Selecao::NomeDoEscopo(c.escopo), false, false, r.nota};
        QString written;
        QTextStream out(&written);
        Relatorio::Escreve(out, d, r.versiculos);
        out.flush();
        QCOMPARE(written, Relatorio::Texto(d, r.versiculos));
    }
    // For several texts the number of verses alone decides: up to 400 are formatted, up to 800
    // cause a question, and more are shown plain. For one text the limits are much higher, and in
    // part of the range the time taken decides as well.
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
        // Below the limit a slow search makes no difference: 1999 verses are formatted even after
        // 9 seconds.
        QTest::newRow("one, 1999") << 1999 << 9 << false << int(F::Formatar);
        QTest::newRow("one, 2400 fast") << 2400 << 2 << false << int(F::Formatar);
        // With the same 2400 verses, 2 seconds still means formatting and 3 seconds means asking.
        // At 2500 the question comes even after 0 seconds.
        QTest::newRow("one, 2400 slow asks") << 2400 << 3 << false << int(F::Perguntar);
        QTest::newRow("one, 2500 asks") << 2500 << 0 << false << int(F::Perguntar);
    }
    void thresholds()
    {
        QFETCH(int, n);
        QFETCH(int, seconds);
        QFETCH(bool, several);
        QFETCH(int, forma);
        // The enum is compared as int because the data table has no column type registered for it.
        QCOMPARE(int(Relatorio::Decide(n, seconds, several)), forma);
    }
    // Formatar adds colours and indents to a finished report text. It recognises the header, the
    // titles and the hits from the text alone, so the report is written out by hand here.
    void formatting()
    {
        const QString report = QStringLiteral("Texto pesquisado: luz\n\nCritério: x\nPesquisa feita em: y\n1  v. ()\n\n·ÊXODO  (cap. 1)·\n1 E Deus viu a luz da luz, e luzes.\n");
        const StyledText t = Relatorio::Formatar(report, QStringLiteral("luz"), TextSearch::PalavraInteira);
        const QString text = t.Text();
        QCOMPARE(t.FormatAt(0).cor, QColor(0, 0, 128));
        QVERIFY(t.FormatAt(text.indexOf(QStringLiteral("Critério"))).negrito);
        const qsizetype title = text.indexOf(QStringLiteral("·ÊXODO"));
        // The whole title has to be blue, from the first middle dot up to the line break after the
        // second, not just its first character.
        for (qsizetype i = title; i < text.indexOf(QStringLiteral("1 E Deus")); ++i)
            QCOMPARE(t.FormatAt(i).cor, QColor(0, 0, 128));
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("luz da"))).cor, QColor(128, 0, 0));
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("luz,"))).cor, QColor(128, 0, 0));
        // With the whole-word option "luzes" is not marked, while "luz," before a comma is.
        QVERIFY(!t.FormatAt(text.indexOf(QStringLiteral("luzes"))).negrito);
        QCOMPARE(t.FormatAt(text.indexOf(QStringLiteral("E Deus"))).cor, QColor(Qt::black));
        // The indent applies to the paragraph, so a position in the middle of the first line has
        // it as well.
        QCOMPARE(t.FormatAt(5).recuoEsquerdo, 200);
    }
    // The way back from a clicked title to a chapter. The title comes without its middle dots, and
    // the ordinal counts through both testaments, so Matthew is 40.
    void chapterOfATitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("ordinal");
        QTest::addColumn<int>("chapter");
        QTest::newRow("New Testament") << "MATEUS  (cap. 5)" << 40 << 5;
        QTest::newRow("Old Testament") << "I SAMUEL  (cap. 3)" << 9 << 3;
        QTest::newRow("unknown book") << "FULANO  (cap. 3)" << 0 << 0;
        // The book is known but there is no chapter 0, so the whole title is refused and not just
        // the number.
        QTest::newRow("no chapter") << "MATEUS  (cap. 0)" << 0 << 0;
        QTest::newRow("no (cap.") << "MATEUS 5" << 0 << 0;
    }
    void chapterOfATitle()
    {
        QFETCH(QString, title);
        QFETCH(int, ordinal);
        QFETCH(int, chapter);
        const auto c = Relatorio::CapituloDoTitulo(title);
        // A title that names no chapter gives an empty optional, which the table writes as 0 and
        // 0. Real ordinals and chapters start at 1, so the two cannot be confused.
        QCOMPARE(c ? c->ordinal : 0, ordinal);
        QCOMPARE(c ? c->capitulo : 0, chapter);
    }

    // ---- quick search
    void quickSearchSteps()
    {
        BuscaRapida::Busca busca;
        using R = BuscaRapida::Busca::Resultado;
        // The blanks around the text are trimmed, so the next call without them counts as the same
        // search and continues.
        auto step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral(" moisés "), 2, m_nomes);
        QCOMPARE(step.resultado, R::Bloco);
        QCOMPARE(step.titulo, QStringLiteral("GÊNESIS  1"));
        // The block is the chapter as shown to the reader: the heading without its ">", and the
        // verses up to and including the line end of the last one.
        QVERIFY(step.bloco.startsWith(QStringLiteral("GÊNESIS [1]\r\n1 E disse")));
        QVERIFY(step.bloco.endsWith(QStringLiteral("a Moisés\r\n")));
        step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("moisés"), 2, m_nomes);
        QCOMPARE(step.titulo, QStringLiteral("GÊNESIS  2")); // each chapter once
        step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("moisés"), 2, m_nomes);
        // Exodus has no hit, so the search is over after two chapters. The stored start goes back
        // to 0, and the same call would begin again from the top.
        QCOMPARE(step.resultado, R::Final);
        QCOMPARE(busca.Inicio(Testamento::Velho), 0);
        // Short, empty.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral(" m "), 0, m_nomes).resultado, R::Curta);
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("  "), 0, m_nomes).resultado, R::Nada);
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("mo"), 0, m_nomes).resultado, R::Bloco);
    }
    // Hits in marker lines are passed over, but they still show that the text exists. So a word
    // found in markers alone gives Final, while a word found nowhere gives NaoEncontrada.
    void quickSearchMarkersOnly()
    {
        BuscaRapida::Busca busca;
        using R = BuscaRapida::Busca::Resultado;
        // In capitals with match case, the book's name stands only in its markers.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("GÊNESIS"), 4, m_nomes).resultado, R::Final);
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("zzzz"), 4, m_nomes).resultado, R::NaoEncontrada);
    }
    void quickSearchSubstitution()
    {
        BuscaRapida::Busca busca;
        // "aarao" is not in the text. The table's "Arão" is searched in the same call, so the
        // caller gets a block at once, together with the form that was used.
        auto step = busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("aarao"), 0, m_nomes);
        QCOMPARE(step.substituto, QStringLiteral("Arão"));
        QCOMPARE(step.resultado, BuscaRapida::Busca::Resultado::Bloco);
        // The New Testament never substitutes; a cycle ends.
        busca.Reinicia();
        // "Moisés" does stand in Matthew 2 and the table has the entry, so a substitution here
        // would have found a block.
        QCOMPARE(busca.Proximo(Testamento::Novo, m_novo, QStringLiteral("moises"), 0, m_nomes).resultado,
                 BuscaRapida::Busca::Resultado::NaoEncontrada);
        // "ciclo" and "volta" point at each other and neither is in the text. The call has to come
        // back with a plain miss.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("ciclo"), 0, m_nomes).resultado,
                 BuscaRapida::Busca::Resultado::NaoEncontrada);
        // A name that maps to itself in another case: not found at once.
        QCOMPARE(busca.Proximo(Testamento::Velho, m_velho, QStringLiteral("jesus"), 0, m_nomes).resultado,
                 BuscaRapida::Busca::Resultado::NaoEncontrada);
    }
    // MostraBloco adds an empty line after the heading and another at the end, then formats the
    // heading and the hits. Positions are looked up in the new text because the added characters
    // shift everything after the heading.
    void shownBlock()
    {
        const QString block = QStringLiteral("ÊXODO [1]\r\n1 E Deus viu a luz da luz, e luzes.\r\n");
        const StyledText t = BuscaRapida::MostraBloco(block, QStringLiteral("luz"), TextSearch::PalavraInteira);
        QCOMPARE(t.Text(), QStringLiteral("ÊXODO [1]\r\n\r\n1 E Deus viu a luz da luz, e luzes.\r\n\r\n"));
        QVERIFY(t.FormatAt(0).negrito);
        QCOMPARE(t.FormatAt(0).cor, QColor(0, 0, 128));
        QCOMPARE(t.FormatAt(0).tamanho, 12.0);
        QCOMPARE(t.FormatAt(t.Text().indexOf(QStringLiteral("luz da"))).cor, QColor(128, 0, 0));
        // "luzes" contains the search text but is not a whole word, so it keeps the normal black.
        QCOMPARE(t.FormatAt(t.Text().indexOf(QStringLiteral("luzes"))).cor, QColor(Qt::black));
        QCOMPARE(t.FormatAt(3).recuoDireito, 100);
        // The marker's "[16]" turns into the number after two blanks, the form the window shows in
        // its label.
        QCOMPARE(BuscaRapida::TituloDoBloco(QStringLiteral("I CORINTIOS [16]\r\n1 x")), QStringLiteral("I CORINTIOS  16"));
        QCOMPARE(BuscaRapida::TituloDoBloco(QStringLiteral("LAMENTAÇÕES DE JEREMIAS [5]\r\n")), QString());
    }

    // ---- counting
    void counting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("count");
        const QString doc = QStringLiteral(">GÊNESIS [1]\r\n1 aaaa aa luz luzes Luz\r\n2 GÊNESIS é o livro\r\n>\r\n");
        // "aaaa" holds two and the separate "aa" one, which makes 3. Counting goes on after the
        // end of a hit; stepping by one character would give 4.
        QTest::newRow("non-overlapping repeats") << doc << "aa" << 0 << 3;
        QTest::newRow("whole word") << doc << "aa" << 2 << 1;
        // "luz", "luzes" and "Luz" all count here. Whole word with matching case, in the row
        // below, leaves just the last.
        QTest::newRow("case ignored") << doc << "luz" << 0 << 3;
        QTest::newRow("whole word and case") << doc << "Luz" << 6 << 1;
        // The name stands in the marker and in verse 2, and just the verse is counted.
        QTest::newRow("markers not counted") << doc << "GÊNESIS" << 4 << 1;
        QTest::newRow("absent") << doc << "zz" << 0 << 0;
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
        // The function passed in is called once for each hit with the count so far, which lets a
        // window show it growing. For an absent term it is not called at all.
        QCOMPARE(Contagem::Conta(doc, term, options, [&running](int c) { running << c; }), count);
        QCOMPARE(running.size(), count);
    }
    void countTexts()
    {
        // Zero has a wording of its own; other counts are the number, two blanks and
        // "ocorrência(s)".
        QCOMPARE(Contagem::Texto(0), QStringLiteral("Nenhuma."));
        QCOMPARE(Contagem::Texto(12), QStringLiteral("12  ocorrência(s)"));
        // The first argument is match case and the second whole word. Giving them different values
        // shows that they are not swapped.
        QCOMPARE(Contagem::Criterios(true, false), QStringLiteral("Coincidir Maiúsc./Minúsc.: SIM.\rPalavra inteira: NÃO."));
    }

    // ---- the name table we ship
    void nameTableHasNoCycles()
    {
        const QString file = TestSupport::programDir() + QStringLiteral("/nomesSA.txt");
        const QString text = Cp1252::decode(TestSupport::readFile(file));
        QVERIFY(text.startsWith(QStringLiteral("[Nomes]")));
        QStringList keys;
        for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (line.contains(u'='))
                keys << line.section(u'=', 0, 0);
        }
        // If the file were read wrongly, the list could be nearly empty and the loops below would
        // pass without checking much.
        QVERIFY(keys.size() >= 300);
        for (const QString &key : keys) {
            QCOMPARE(key, key.toLower());
            // Following the table from any key ends within one step.
            const QString value = BuscaRapida::Substituto(key, file);
            // A value that equals its key apart from case would just repeat a search that ignores
            // case and has already failed.
            QVERIFY2(value.toLower() != key, qPrintable(key));
            // Looking up a value must give the same name back. No value is thus the key of a
            // different name, which rules out chains as well as cycles.
            QCOMPARE(BuscaRapida::Substituto(value, file).toLower(), value.toLower());
        }
        if (TestSupport::hasFullText()) {
            PastaPrograma::Define(TestSupport::programDir());
            FrmBib::instance().Carrega();
            // Every form the table gives is in the text.
            for (const QString &key : keys) {
                const QString value = BuscaRapida::Substituto(key, file);
                // Option 6 asks for the exact spelling as a whole word. One testament is enough,
                // since many names occur in just one of them.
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
        for (const char *term : {"ÊXODO", "ÁGUA", "CORAÇÃO", "NAÇÕES", "senhor", "Senhor", "JERUSALÉM", "Misericórdia",
                                 "ÓLEO", "ÍDOLOS"})
            QTest::newRow(term) << QString::fromUtf8(term);
    }
    void fullTextIgnoringCase()
    {
        if (!TestSupport::hasFullText())
            QSKIP("the build has no Bible text");
        QFETCH(QString, term);
        PastaPrograma::Define(TestSupport::programDir());
        FrmBib &bib = FrmBib::instance();
        // FrmBib is a single shared instance, so the text is loaded for the first row that needs
        // it and used again by the others.
        if (bib.RichVelho.IsEmpty())
            bib.Carrega();
        const QByteArray folded = Cp1252::encode(term.toLower());
        int expectedVerses = 0, expectedWholeVerses = 0;
        for (TestamentText *doc : {&bib.RichVelho, &bib.RichNovo}) {
            const QString lower = doc->Text().toLower();
            // Lower-casing can change the length of a string for some Unicode characters. The
            // positions in the copy are comparable with those in the document only while both have
            // the same length.
            QCOMPARE(lower.size(), doc->Text().size());
            const QByteArray reference = Cp1252::encode(lower);
            QList<qsizetype> expected, found;
            for (qsizetype at = reference.indexOf(folded); at >= 0; at = reference.indexOf(folded, at + 1))
                expected << at;
            // Both loops step one character past the start of a hit, not past its end, so they
            // would treat overlapping hits alike.
            for (qsizetype at = doc->Find(term, 0, 0); at >= 0; at = doc->Find(term, at + 1, 0))
                found << at;
            QCOMPARE(found, expected);
            for (const QByteArray &line : reference.split('\n')) {
                if (line.startsWith('>'))
                    continue;
                // The lines are cut as the selection sees them, without markers and without the
                // "\r", so that the end of the line is the end of the text tested.
                const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
                // The tests return a bool, which adds 1 for a verse that passes and 0 for one that
                // does not. A verse with several hits thus counts once.
                expectedVerses += Selecao::TestaSimples(text, folded);
                expectedWholeVerses += Selecao::TestaPalavra(text, folded);
            }
        }
        Selecao::Criterios c;
        // Substitution is turned off so that the result depends on the given term alone, and so no
        // name table is needed.
        c.substituicao = false;
        c.palavraInteira = false;
        QCOMPARE(int(Selecao::Pesquisa(term, c, bib.RichVelho, bib.RichNovo, QString()).versiculos.size()),
                 expectedVerses);
        c.palavraInteira = true;
        QCOMPARE(int(Selecao::Pesquisa(term, c, bib.RichVelho, bib.RichNovo, QString()).versiculos.size()),
                 expectedWholeVerses);
    }

    // Checks the default search and the counter against fixed figures, so a change in the
    // whole-word rule or in case folding shows up as a different number.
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
        // Counts occurrences, not verses, with option 2 for whole word and the letter case
        // ignored.
        QCOMPARE(Contagem::Conta(bib.RichNovo, QStringLiteral("Jesus"), 2), 1048);
    }
};

// The formatted texts are checked as data, without a pane to show them, so no GUI application is
// needed.
QTEST_GUILESS_MAIN(TestPesquisa)
#include "tst_pesquisa.moc"
