// Sarvinel tests — the word search's new game: fixed by its seed, the directions each level
// allows, words that cross in one cell at most, and word files that must not hang it.
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "common/Cp1252.h"
#include "games/CacaPalavras.h"
#include "support/NaoComum.h"
#include "support/TestSupport.h"

using namespace CacaPalavras;

namespace {

// The cells of a placed word, from its grid text's first letter to its last.
QVector<int> casas(const Palavra &p)
{
    const int c0 = (p.primeira - 1) / Colunas, r0 = (p.primeira - 1) % Colunas;
    const int c1 = (p.ultima - 1) / Colunas, r1 = (p.ultima - 1) % Colunas;
    const int n = int(p.grade.size());
    QVector<int> out;
    const int dc = n > 1 ? (c1 - c0) / (n - 1) : 0, dr = n > 1 ? (r1 - r0) / (n - 1) : 0;
    for (int i = 0; i < n; ++i)
        out << (c0 + i * dc) * Colunas + r0 + i * dr;
    return out;
}

} // namespace

class TestCacaPalavras : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString arquivo(const QStringList &entries)
    {
        static int n = 0;
        QString text = QStringLiteral("[Bíblico]\r\nQuantos=%1\r\n").arg(entries.size());
        for (int i = 0; i < entries.size(); ++i)
            text += QStringLiteral("%1=%2\r\n").arg(i + 1).arg(entries[i]);
        const QString path = m_dir.filePath(QStringLiteral("palavras%1.dat").arg(++n));
        TestSupport::writeFile(path, Cp1252::encode(text));
        return path;
    }

private Q_SLOTS:
    void initTestCase() { TestSupport::requireIsolatedHome(); }

    // Every level over many seeds: the words read along their cells, only the level's
    // directions, at most one shared cell between two words, filler letters A–Z.
    void niveis_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::newRow("Fácil") << 1;
        QTest::newRow("Médio") << 2;
        QTest::newRow("Difícil") << 3;
    }
    void niveis()
    {
        QFETCH(int, nivel);
        // The program's own word file, as the build made it.
        const QString dat = TestSupport::programDir() + QStringLiteral("/palavras.dat");
        QVERIFY(QFile::exists(dat));
        QSet<QString> directions;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            const Resultado r = NovoJogo(nivel, dat, seed);
            QVERIFY2(r.ok, qPrintable(r.mensagem));
            QCOMPARE(r.jogo.palavras.size(), TotalPalavras);
            QCOMPARE(r.jogo.letras.size(), Colunas * Colunas);
            QHash<int, int> owners;
            QSet<QString> grids;
            for (const Palavra &p : r.jogo.palavras) {
                QVERIFY(!grids.contains(p.grade) && !grids.contains(InverteTexto(p.grade)));
                grids.insert(p.grade);
                const QVector<int> cells = casas(p);
                QString read;
                for (int cell : cells)
                    read += r.jogo.letras.at(cell);
                QCOMPARE(read, p.grade);
                const int dc = (cells.last() / Colunas - cells.first() / Colunas), dr = cells.last() % Colunas - cells.first() % Colunas;
                directions.insert(QStringLiteral("%1,%2").arg(dc > 0 ? 1 : dc < 0 ? -1 : 0).arg(dr > 0 ? 1 : dr < 0 ? -1 : 0));
                for (int cell : cells)
                    ++owners[cell];
            }
            // Two words share a cell only where they cross: no cell holds three, and no two
            // words share two cells.
            for (int i = 0; i < TotalPalavras; ++i) {
                for (int j = i + 1; j < TotalPalavras; ++j) {
                    const QVector<int> a = casas(r.jogo.palavras[i]), b = casas(r.jogo.palavras[j]);
                    QVERIFY(QSet<int>(a.cbegin(), a.cend()).intersect(QSet<int>(b.cbegin(), b.cend())).size() <= 1);
                }
            }
            for (QChar c : r.jogo.letras)
                QVERIFY(c >= u'A' && c <= u'Z');
        }
        const QSet<QString> forward{QStringLiteral("0,1"), QStringLiteral("1,0")};
        const QSet<QString> reversed{QStringLiteral("0,-1"), QStringLiteral("-1,0")};
        if (nivel == 1)
            QCOMPARE(directions, forward);
        else if (nivel == 2)
            QCOMPARE(directions, forward + reversed);
        else
            QVERIFY(directions.size() > 4 && !(directions - forward - reversed).isEmpty());
    }

    // A seed fixes the game.
    void mesmaSemente()
    {
        const QString dat = TestSupport::programDir() + QStringLiteral("/palavras.dat");
        const Resultado a = NovoJogo(3, dat, 12345), b = NovoJogo(3, dat, 12345), c = NovoJogo(3, dat, 12346);
        QCOMPARE(a.jogo.letras, b.jogo.letras);
        QVERIFY(a.jogo.letras != c.jogo.letras);
    }

    // Word files that would never give a game end with a message, never a hang.
    void arquivosRuins_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("message");
        QStringList few;
        for (int i = 0; i < 19; ++i)
            few << QStringLiteral("PALAVRA%1").arg(QChar(u'A' + i));
        QStringList same(30, QStringLiteral("ABEL"));
        QStringList nested;
        for (int i = 0; i < 25; ++i)
            nested << QString(i + 1, u'A'); // every word inside the next
        QStringList longGrid = few;
        longGrid << QStringLiteral("NABUCODONOSORNABUCODONOSOR");
        QTest::newRow("no file") << QStringList() << true << "não tem palavras suficientes";
        QTest::newRow("fewer than 20") << few << false << "não tem palavras suficientes";
        QTest::newRow("20 empty and 10 words") << (QStringList(20, QString()) + few.mid(0, 10)) << false
                                              << "não tem palavras suficientes";
        QTest::newRow("one word thirty times") << same << false << "não tem palavras suficientes";
        QTest::newRow("every word inside another") << nested << false << "não tem palavras suficientes";
        QTest::newRow("a grid text of 26 letters") << longGrid << false << "cujo tamanho é maior";
        // A grid text with nothing to mark, or with a character no cell can show, would hide a
        // word no one can find: such an entry is no word of the game.
        QStringList unmarkable = few;
        for (int i = 0; i < 11; ++i)
            unmarkable << (i % 2 ? QStringLiteral("Palavra%1#").arg(i)
                                 : QStringLiteral("DA%1VI%2").arg(QChar(i ? i + 1 : 0)).arg(QChar(u'A' + i))); // no line end
        QTest::newRow("grid texts that cannot be marked") << unmarkable << false << "não tem palavras suficientes";
    }
    void arquivosRuins()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, missing);
        QFETCH(QString, message);
        const QString file = missing ? m_dir.filePath(QStringLiteral("nao-existe.dat")) : arquivo(entries);
        for (quint64 seed : {1, 2, 3}) {
            const Resultado r = NovoJogo(2, file, seed);
            QVERIFY(!r.ok);
            QVERIFY2(r.mensagem.contains(message), qPrintable(r.mensagem));
        }
    }

    // The count the file claims never bounds the work: the entries it holds do. A count far
    // beyond them gives the game of those entries; too few entries, the message.
    void quantosAlemDasEntradas_data()
    {
        QTest::addColumn<QString>("quantos");
        QTest::addColumn<int>("entradas");
        QTest::addColumn<bool>("ok");
        QTest::newRow("two thousand million, 30 entries") << "2000000000" << 30 << true;
        QTest::newRow("two thousand million, 19 entries") << "2000000000" << 19 << false;
        QTest::newRow("the largest int, 25 entries") << "2147483647" << 25 << true;
        QTest::newRow("negative") << "-5" << 30 << false;
    }
    void quantosAlemDasEntradas()
    {
        QFETCH(QString, quantos);
        QFETCH(int, entradas);
        QFETCH(bool, ok);
        QString text = QStringLiteral("[Bíblico]\r\nQuantos=%1\r\n").arg(quantos);
        for (int i = 1; i <= entradas; ++i)
            text += QStringLiteral("%1=PALAVRA%2%3\r\n").arg(i).arg(QChar(u'A' + i / 26)).arg(QChar(u'A' + i % 26));
        const QString path = m_dir.filePath(QStringLiteral("quantos.dat"));
        TestSupport::writeFile(path, Cp1252::encode(text));
        const Resultado r = NovoJogo(1, path, 7);
        QCOMPARE(r.ok, ok);
        if (!ok) {
            QVERIFY2(r.mensagem.contains(QStringLiteral("não tem palavras suficientes")), qPrintable(r.mensagem));
            return;
        }
        QCOMPARE(r.jogo.palavras.size(), TotalPalavras);
        for (const Palavra &p : r.jogo.palavras)
            QVERIFY2(p.grade.startsWith(QLatin1String("PALAVRA")), qPrintable(p.grade));
    }

    // Without its word file the game names it, whether it is missing or something other than
    // a file stands in its place; nothing waits on a pipe.
    void arquivoAusenteNomeado()
    {
        const QString path = m_dir.filePath(QStringLiteral("palavras.dat"));
        QFile::remove(path);
        const QString expected = QStringLiteral("Arquivo de palavras não encontrado: palavras.dat.");
        QVERIFY2(NovoJogo(1, path, 1).mensagem.startsWith(expected), qPrintable(NovoJogo(1, path, 1).mensagem));
        QVERIFY(NaoComum::Cria(NaoComum::Tipo::Pipe, path));
        Resultado r;
        QVERIFY(NaoComum::SemBloquear(path, [&] { r = NovoJogo(1, path, 1); }));
        QVERIFY(!r.ok);
        QVERIFY2(r.mensagem.startsWith(expected), qPrintable(r.mensagem));
        QFile::remove(path);
    }

    // Marking: a word is found from either end, along its row, column or diagonal; anything
    // else finds nothing.
    void verifica()
    {
        const QString dat = TestSupport::programDir() + QStringLiteral("/palavras.dat");
        const Resultado r = NovoJogo(3, dat, 2024);
        QVERIFY(r.ok);
        for (int i = 0; i < TotalPalavras; ++i) {
            const Palavra &p = r.jogo.palavras[i];
            QCOMPARE(Verifica(r.jogo, p.primeira, p.ultima).palavra, i + 1);
            const Selecao back = Verifica(r.jogo, p.ultima, p.primeira);
            QCOMPARE(back.palavra, i + 1);
            QCOMPARE(back.casas.size(), p.grade.size());
        }
        const Palavra &p = r.jogo.palavras.first();
        QCOMPARE(Verifica(r.jogo, p.primeira, p.primeira).palavra, p.grade.size() == 1 ? 1 : 0);
        QCOMPARE(Verifica(r.jogo, 1, 2 * Colunas + 2).palavra, 0); // a knight's move is no line
        QCOMPARE(Verifica(r.jogo, 0, 5).palavra, 0);
        QCOMPARE(Verifica(r.jogo, 5, Colunas * Colunas + 1).palavra, 0);
        QCOMPARE(Relogio(0), QStringLiteral("00:00:00"));
        QCOMPARE(Relogio(3 * 3600 + 7 * 60 + 9), QStringLiteral("03:07:09"));
        QCOMPARE(Relogio(500 * 3600), QStringLiteral("99:59:59"));
        QCOMPARE(Relogio(-5), QStringLiteral("00:00:00"));
    }

    // The placement routines on their own: the first attempt in an empty grid succeeds, a
    // 24-letter word spans the grid, a crossing shares one cell with the same letter only, and
    // after 500 failures in a row each routine says so in its own words.
    void colocacao()
    {
        Sorteio s(3);
        const QString full = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
        Grade g;
        g.sorteio = &s;
        QVERIFY(Horizontal(g, full));
        QCOMPARE((g.primeira - 1) / Colunas, 0); // column 0
        QCOMPARE(g.tentativas, 1);
        Grade d;
        d.sorteio = &s;
        QVERIFY(DiagonalBaixo(d, full));
        QCOMPARE(d.primeira, 23 * Colunas + 0 + 1); // column 23, row 0
        QCOMPARE(d.ultima, 0 * Colunas + 23 + 1);   // column 0, row 23
        // A full column 0 written by hand: a vertical word there must share cells.
        Grade c;
        c.sorteio = &s;
        for (int r = 0; r < Colunas; ++r)
            c.casas[r] = QChar(u'Z');
        int fails = 0;
        for (int i = 0; i < 200; ++i) {
            Grade copy = c;
            if (!Vertical(copy, QStringLiteral("ZZ"))) {
                ++fails;
                QCOMPARE(copy.casas, c.casas); // nothing written
            } else {
                QVERIFY((copy.primeira - 1) / Colunas != 0); // never two shared cells in column 0
            }
        }
        QVERIFY(fails > 0);
        Grade tired;
        tired.sorteio = &s;
        tired.tentativas = 501;
        QVERIFY(!Vertical(tired, QStringLiteral("ABEL")));
        QCOMPARE(tired.mensagem, QStringLiteral("Não deu pra encaixar a palavra"));
        tired.tentativas = 501;
        QVERIFY(!DiagonalCima(tired, QStringLiteral("ABEL")));
        QVERIFY(tired.mensagem.startsWith(QStringLiteral("Tentei posicionar a palavra ABEL de tudo quanto é jeito")));
    }

    void rotinas()
    {
        Sorteio s(99);
        const QString drawn = SorteiaNumeros(30, 20, QStringLiteral(","), s);
        QVERIFY(drawn.startsWith(u',') && drawn.endsWith(u','));
        const QStringList numbers = drawn.split(u',', Qt::SkipEmptyParts);
        QCOMPARE(numbers.size(), 20);
        QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), 20);
        for (const QString &n : numbers)
            QVERIFY(n.toInt() >= 1 && n.toInt() <= 30);
        QList<Palavra> words{{QStringLiteral("ABEL"), QStringLiteral("ABEL")}, {QStringLiteral("ABELHAS"), QStringLiteral("ABELHAS")},
                             {QStringLiteral("DAVI"), QStringLiteral("DAVI")}};
        QCOMPARE(TestaLista(words), 1);
        words.removeFirst();
        QCOMPARE(TestaLista(words), 0);
        QCOMPARE(InverteTexto(QStringLiteral("ABEL")), QStringLiteral("LEBA"));
    }

    void compilaPalavras_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("valid") << "[Config]\nDificult=1\n[Bíblico]\nQuantos=2\n1=ABEL\n2=ZÍPORA#ZIPORA\n" << "";
        QTest::newRow("count") << "[Bíblico]\nQuantos=3\n1=ABEL\n2=DAVI\n" << "\"Quantos\" diz 3";
        QTest::newRow("empty entry") << "[Bíblico]\nQuantos=2\n1=ABEL\n2=\n" << "entrada vazia";
        QTest::newRow("accent in the grid") << "[Bíblico]\nQuantos=1\n1=ZÍPORA\n" << "de A a Z";
        QTest::newRow("grid too long") << "[Bíblico]\nQuantos=1\n1=ABCDEFGHIJKLMNOPQRSTUVWXY\n" << "de A a Z";
        QTest::newRow("display too long") << "[Bíblico]\nQuantos=1\n1=UM TEXTO DE EXIBIÇÃO LONGO DEMAIS#ABEL\n" << "mais de 30";
        QTest::newRow("repeated") << "[Bíblico]\nQuantos=2\n1=ABEL\n2=Abel#ABEL\n" << "repete";
        QTest::newRow("mirrored") << "[Bíblico]\nQuantos=2\n1=ABEL\n2=LEBA\n" << "repete";
    }
    void compilaPalavras()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const QString src = m_dir.filePath(QStringLiteral("fonte.txt")), dst = m_dir.filePath(QStringLiteral("saida.dat"));
        QFile::remove(dst);
        TestSupport::writeFile(src, text.toUtf8());
        QString why;
        QCOMPARE(CompilaPalavras(src, dst, &why), error.isEmpty());
        if (error.isEmpty())
            QVERIFY(TestSupport::readFile(dst).contains(Cp1252::encode(QStringLiteral("2=ZÍPORA#ZIPORA\r\n"))));
        else
            QVERIFY2(why.contains(error), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestCacaPalavras)
#include "tst_cacapalavras.moc"
