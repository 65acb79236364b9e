// Sarvinel tests — the chronology's data as the chart takes it: years outside the chart's range
// refused at load and at build, each named by its line, and the widest range laid out whole.
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

#include "study/Cronologia.h"
#include "support/NaoComum.h"
#include "support/TestSupport.h"

namespace {

int entradas(const Cronologia::Dados &d)
{
    int n = 0;
    for (const Cronologia::Periodo &p : d.periodos)
        n += int(p.entradas.size());
    return n;
}

// The widest range the chart takes, with entries at both of its ends and about the turn of the era.
const char *const Amplo = "P;-4500;200;Toda a história\n"
                          "povo;-4500;-4500;O começo;\n"
                          "povo;-4499;-2000;Um longo tempo;\n"
                          "juda;-1;1;A virada;\n"
                          "igreja;1;200;Os primeiros séculos;\n"
                          "igreja;200;200;O fim;\n";

} // namespace

class TestCronologia : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { TestSupport::requireIsolatedHome(); }

    // A year outside 4500 a.C. … 200 d.C. leaves its line out, named with its number and the
    // year; the other periods and their entries are all there. The entries of a period left
    // out go with it, never into the period before.
    void refusesYearsOutsideTheRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("skipped");
        QTest::newRow("one typo in a period") << "P;-1000;-900;Reis\njuda;-990;-980;Rei;Rei\nP;-2166000;-1805;Os patriarcas\n"
                                                 "povo;-1000;-1000;Abrão;Abraão\nP;30;60;Igreja\nigreja;33;33;Pentecostes;Pentecostes"
                                              << 3 << "-2166000" << 2 << 2 << 2;
        QTest::newRow("the integer limits") << "P;-2147483648;2147483647;Tudo\njuda;-990;-980;Rei;Rei" << 1 << "-2147483648"
                                            << 0 << 0 << 2;
        QTest::newRow("an entry at the integer limit") << "# nota\nP;-1000;-900;Reis\njuda;-990;2147483647;Rei;Rei\n"
                                                          "juda;-950;-950;Outro;Outro"
                                                       << 3 << "2147483647" << 1 << 1 << 1;
        QTest::newRow("past an int") << "P;-1000;-900;Reis\njuda;-990;99999999999;Rei;Rei" << 2 << "99999999999" << 1 << 0 << 1;
        QTest::newRow("after 200 d.C.") << "P;100;201;Depois\nigreja;150;150;Carta;" << 1 << "201" << 0 << 0 << 2;
        QTest::newRow("before 4500 a.C.") << "P;-4501;-4000;Antes\nP;-1000;-900;Reis\njuda;-990;-980;Rei;Rei" << 1 << "-4501"
                                          << 1 << 1 << 1;
        QTest::newRow("a typo alone") << "P;-2166000" << 1 << "-2166000" << 0 << 0 << 1;
    }
    void refusesYearsOutsideTheRange()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, year);
        QFETCH(int, periods);
        QFETCH(int, entries);
        QFETCH(int, skipped);
        const Cronologia::Dados d = Cronologia::Le(text, QStringLiteral("cronologia.txt"));
        QCOMPARE(d.periodos.size(), periods);
        QCOMPARE(entradas(d), entries);
        QCOMPARE(d.linhasIgnoradas, skipped);
        const QString start = QStringLiteral("cronologia.txt, linha %1: o ano %2 está fora do intervalo da cronologia "
                                             "(4500 a.C. a 200 d.C.).").arg(line).arg(year);
        QVERIFY2(d.problema.startsWith(start), qPrintable(d.problema));
        QVERIFY(d.problema.endsWith(QStringLiteral("ficaram fora do gráfico.")) ||
                d.problema.endsWith(QStringLiteral("A linha ficou fora do gráfico.")));
        // What is left lays out as any chart does.
        const Cronologia::Grafico g = Cronologia::Dispoe(d);
        QCOMPARE(g.marcas.size(), entries);
        QVERIFY(g.altura < 2000);
    }

    // The ends of the range are years like any other.
    void takesTheEndsOfTheRange()
    {
        const Cronologia::Dados d = Cronologia::Le(QString::fromUtf8(Amplo));
        QCOMPARE(d.linhasIgnoradas, 0);
        QVERIFY(d.problema.isEmpty());
        QCOMPARE(entradas(d), 5);
    }

    // The widest range lays out in one pass with its ticks in order and apart; data made by
    // hand with years at the integer limits is drawn as that range, never overflowing.
    void widestRange()
    {
        const Cronologia::Dados d = Cronologia::Le(QString::fromUtf8(Amplo));
        const Cronologia::Grafico g = Cronologia::Dispoe(d);
        QVERIFY2(g.altura > 0 && g.altura < 6000, qPrintable(QString::number(g.altura)));
        QVERIFY(!g.anos.isEmpty());
        QCOMPARE(g.anos.first().ano, -4500);
        QVERIFY(g.anos.last().ano <= 200);
        for (int i = 1; i < g.anos.size(); ++i) {
            QVERIFY(g.anos[i].y - g.anos[i - 1].y >= 18);
            QVERIFY(Cronologia::Continuo(g.anos[i].ano) > Cronologia::Continuo(g.anos[i - 1].ano));
        }
        Cronologia::Dados extreme = d;
        extreme.periodos[0].inicio = INT_MIN;
        extreme.periodos[0].fim = INT_MAX;
        extreme.periodos[0].entradas[0].inicio = extreme.periodos[0].entradas[0].fim = INT_MIN;
        extreme.periodos[0].entradas[4].inicio = extreme.periodos[0].entradas[4].fim = INT_MAX;
        const Cronologia::Grafico h = Cronologia::Dispoe(extreme);
        QCOMPARE(h.altura, g.altura);
        QCOMPARE(h.anos.size(), g.anos.size());
        for (int i = 0; i < g.anos.size(); ++i)
            QCOMPARE(h.anos[i].y, g.anos[i].y);
        QCOMPARE(h.marcas.size(), g.marcas.size());
        for (int i = 0; i < g.marcas.size(); ++i)
            QCOMPARE(h.marcas[i].barra, g.marcas[i].barra);
    }

    // Columns that cannot hold what data made by hand asks of them still fit the chart, side
    // by side and never narrower than nothing, and every label stays inside its own column: a
    // word longer than the column breaks inside its label; bars that need more room than the
    // chart has widen it.
    void columnsAlwaysFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wider");
        QTest::newRow("a word as wide as the chart")
            << QStringLiteral("P;-5;30;Jesus\npovo;-5;-5;%1;\nigreja;30;30;Pentecostes;\n").arg(QString(150, u'M')) << false;
        QTest::newRow("a long word in every column")
            << QStringLiteral("P;-5;30;Jesus\npovo;-5;-5;%1;\njuda;-5;-5;%1;\nisrael;-5;-5;%1;\nprofetas;-5;-5;%1;\n"
                              "imperios;-5;-5;%1;\nigreja;-5;-5;%1;\n").arg(QString(40, u'W')) << false;
        QString reigns = QStringLiteral("P;-1000;-900;Reis\n");
        for (int i = 0; i < 120; ++i)
            reigns += QStringLiteral("juda;-1000;-900;Rei %1;\n").arg(i);
        QTest::newRow("a hundred and twenty reigns at once") << reigns << true;
    }
    void columnsAlwaysFit()
    {
        QFETCH(QString, text);
        QFETCH(bool, wider);
        const Cronologia::Dados d = Cronologia::Le(text);
        QCOMPARE(d.linhasIgnoradas, 0);
        const Cronologia::Grafico g = Cronologia::Dispoe(d);
        QCOMPARE(g.largura > Cronologia::Largura, wider);
        QCOMPARE(g.titulo.width(), g.largura);
        QCOMPARE(g.colunas.size(), int(Cronologia::NumFaixas));
        int left = g.eixo;
        for (const QRect &c : g.colunas) {
            QCOMPARE(c.left(), left);
            QVERIFY2(c.width() > 0, qPrintable(QString::number(c.width())));
            left = c.right() + 1;
        }
        QCOMPARE(left, g.largura);
        const QFontMetrics fm(Cronologia::FonteDosRotulos());
        for (const Cronologia::Marca &m : g.marcas) {
            const QRect &c = g.colunas[m.faixa];
            QVERIFY2(m.rotulo.width() > 0 && m.rotulo.left() > c.left() && m.rotulo.right() < c.right(), qPrintable(m.texto));
            QVERIFY(m.barra.left() > c.left() && m.barra.right() < m.rotulo.left());
            // A word wider than its label takes more lines, never more width.
            if (fm.horizontalAdvance(m.texto) > m.rotulo.width())
                QVERIFY2(m.rotulo.height() > 2 * fm.height(), qPrintable(m.texto));
        }
        QCOMPARE(Cronologia::Desenha(d, g).width(), g.largura);
    }

    // The file: a missing one, or a pipe in its place, is named at once; a line left out is
    // named under the file's name.
    void loadNamesTheFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("cronologia.txt"));
        QFile::remove(path);
        QCOMPARE(Cronologia::CarregaArquivo(path).problema, QStringLiteral("Arquivo da cronologia não encontrado: cronologia.txt"));
        QVERIFY(NaoComum::Cria(NaoComum::Tipo::Pipe, path));
        Cronologia::Dados d;
        QVERIFY(NaoComum::SemBloquear(path, [&] { d = Cronologia::CarregaArquivo(path); }));
        QCOMPARE(d.problema, QStringLiteral("Arquivo da cronologia não encontrado: cronologia.txt"));
        QVERIFY(d.periodos.isEmpty());
        QFile::remove(path);
        TestSupport::writeFile(path, TestSupport::cp1252(QStringLiteral("P;-1000;-900;Reis\r\njuda;-990;-980;Reis de Judá;\r\n"
                                                                        "juda;-990;20000;Rei;Rei\r\n")));
        d = Cronologia::CarregaArquivo(path);
        QCOMPARE(d.problema, QStringLiteral("cronologia.txt, linha 3: o ano 20000 está fora do intervalo da cronologia "
                                            "(4500 a.C. a 200 d.C.). A linha ficou fora do gráfico."));
        QCOMPARE(entradas(d), 1);
        QCOMPARE(d.periodos.first().entradas.first().texto, QStringLiteral("Reis de Judá"));
    }

    // The build refuses a source with a year out of range, naming its line, and writes
    // nothing; a good source becomes the program's Windows-1252 file with CR LF.
    void buildRefusesTheSource()
    {
        const QString source = m_dir.filePath(QStringLiteral("fonte.txt"));
        const QString dest = m_dir.filePath(QStringLiteral("saida.txt"));
        QFile::remove(dest);
        TestSupport::writeFile(source, QByteArray("# Cronologia\nP;-1000;-900;Reis\njuda;-990;-980;Rei;Rei\n"
                                                  "P;-2166000;-1805;Os patriarcas\n"));
        QString why;
        QVERIFY(!Cronologia::Compila(source, dest, &why));
        QVERIFY2(why.startsWith(source + QStringLiteral(", linha 4: o ano -2166000 está fora do intervalo")), qPrintable(why));
        QVERIFY(!QFile::exists(dest));
        TestSupport::writeFile(source, QStringLiteral("# Cronologia\nP;-1000;-900;Reis\njuda;-990;-980;Rei de Judá;Rei\n").toUtf8());
        QVERIFY2(Cronologia::Compila(source, dest, &why), qPrintable(why));
        QCOMPARE(TestSupport::readFile(dest),
                 TestSupport::cp1252(QStringLiteral("# Cronologia\r\nP;-1000;-900;Reis\r\njuda;-990;-980;Rei de Judá;Rei\r\n")));
    }
};

QTEST_MAIN(TestCronologia)
#include "tst_cronologia.moc"
