// Sarvinel tests — the models of reading comfort: a reader's history of pages, the reference
// of copied verses, and the saved places of the windows.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "reader/Historico.h"
#include "scripture/Citacao.h"
#include "shell/PosicaoDasJanelas.h"
#include "support/TestSupport.h"

// Checks four pieces of reader logic that need no window: stepping through the page history,
// citing verses, saving and reading window places, and fitting a rectangle into an area. A slot
// ending in _data fills a table, and Qt Test then runs the slot of the same base name once per
// row, with QFETCH finding each column by its name. The slots share no members, and those that
// need a file make their own temporary folder, so they may run alone or in any order.
class TestConfortoModelo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Five pages, back twice, forward once, then a new page drops the one ahead; each page
    // comes back at the paragraph it was left at.
    void historyBackForwardAndBranch()
    {
        Historico h;
        QVERIFY(!h.PodeVoltar());
        // The third argument belongs to the page being left, not to the one being opened: opening
        // page 2 passes 10, which is kept for page 1. The 0 passed with the first page has no
        // earlier page to belong to.
        for (int i = 0; i < 5; ++i)
            h.Visita(0, i + 1, 10 * i); // page i left at paragraph 10 * i
        QCOMPARE(h.Tamanho(), 5);
        h.Visita(0, 5, 99); // the same page again is no step, and keeps its place
        QCOMPARE(h.Tamanho(), 5);
        QVERIFY(!h.PodeAvancar());
        // Going back also records where the current page was left: 44 is kept for page 5, while
        // page 4 returns with the 40 given when page 5 was opened. The 44 shows up again at the
        // last step forward.
        std::optional<Historico::Pagina> p = h.Volta(44);
        QVERIFY(p);
        QCOMPARE(p->indice, 4);
        QCOMPARE(p->topo, 40); // page k was left at paragraph 10 * k
        p = h.Volta(31);
        QCOMPARE(p->indice, 3);
        QCOMPARE(p->topo, 30);
        // Each move overwrites the stored place, so page 4 returns with the 31 of the step before,
        // no longer 40.
        p = h.Avanca(21);
        QCOMPARE(p->indice, 4);
        QCOMPARE(p->topo, 31); // where it was left the second time
        p = h.Avanca(32);
        QCOMPARE(p->indice, 5);
        QCOMPARE(p->topo, 44);
        QVERIFY(!h.Avanca(0));
        h.Volta(45);
        h.Volta(33);
        // Positions count from zero: two steps back from page 5 stand on page 3, at position 2.
        QCOMPARE(h.Posicao(), 2);
        h.Visita(40, 7, 22); // a branch: pages 4 and 5 are gone
        // Pages 1, 2 and 3 remain, plus the new one.
        QCOMPARE(h.Tamanho(), 4);
        QVERIFY(!h.PodeAvancar());
        p = h.Volta(0);
        QCOMPARE(p->indice, 3);
        QCOMPARE(p->topo, 22);
        // Bounded: the oldest pages give way.
        for (int i = 0; i < Historico::Limite + 10; ++i)
            h.Visita(1, i + 100, 0);
        // The index differs on every turn of the loop, so no visit is taken for the same page
        // again and the limit is really passed.
        QCOMPARE(h.Tamanho(), Historico::Limite);
    }

    void referenceOfVerses_data()
    {
        QTest::addColumn<QVector<int>>("chaptersAndVerses");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one verse") << QVector<int>{3, 16} << "João 3:16";
        QTest::newRow("a range") << QVector<int>{3, 16, 3, 17} << "João 3:16-17";
        // The end repeats its chapter because it differs from the first; the verse between, 4:1,
        // is not named.
        QTest::newRow("across a chapter") << QVector<int>{3, 36, 4, 1, 4, 2} << "João 3:36-4:2";
        QTest::newRow("none") << QVector<int>{} << "";
    }
    void referenceOfVerses()
    {
        QFETCH(QVector<int>, chaptersAndVerses);
        QFETCH(QString, expected);
        QVector<Citacao::Versiculo> verses;
        // The flat list is read in pairs of chapter and verse; 3, 16 becomes a verse whose text is
        // "16 x", number first as on a page.
        for (int i = 0; i + 1 < chaptersAndVerses.size(); i += 2)
            verses.append({chaptersAndVerses[i], chaptersAndVerses[i + 1], QString::number(chaptersAndVerses[i + 1]) + " x"});
        QCOMPARE(Citacao::Referencia(QStringLiteral("João"), verses), expected);
        // The empty row stops at the reference, since first() needs a list with something in it.
        if (!verses.isEmpty())
            QVERIFY(Citacao::Texto(QStringLiteral("João"), verses).startsWith(expected + "\r\n" + verses.first().texto));
    }

    // The verses a range touches: partly selected lines count, headings and blank lines do not.
    void versesOfARange()
    {
        const QString page = QStringLiteral("JOÃO 3\r\n\r\nTítulo\r\n\r\n16 Porque Deus amou\r\n\r\n17 Porque Deus enviou\r\n\r\n18 Quem crê");
        const qsizetype v16 = page.indexOf("16 "), v17 = page.indexOf("17 ");
        // The range starts inside "Porque" of verse 16 and ends four characters into verse 17, yet
        // both verses come back as whole lines.
        QVector<Citacao::Versiculo> v = Citacao::DoTrecho(page, v16 + 5, v17 + 4 - v16 - 5, 3);
        QCOMPARE(v.size(), 2);
        QCOMPARE(v[0].numero, 16);
        QCOMPARE(v[1].texto, QStringLiteral("17 Porque Deus enviou"));
        QCOMPARE(Citacao::Texto(QStringLiteral("João"), v),
                 QStringLiteral("João 3:16-17\r\n16 Porque Deus amou\r\n17 Porque Deus enviou"));
        // No length: the line the position stands on.
        v = Citacao::DoTrecho(page, page.indexOf("18 ") + 2, 0, 3);
        QCOMPARE(v.size(), 1);
        QCOMPARE(v[0].numero, 18);
        QVERIFY(Citacao::DoTrecho(page, 2, 0, 3).isEmpty());                           // the heading
        QVERIFY(Citacao::DoTrecho(page, page.indexOf(u'T'), 0, 3).isEmpty());          // a title
        QCOMPARE(Citacao::DoTrecho(page, 0, page.size(), 3).size(), 3);                // everything
    }

    void savedPlacesRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("p.ini");
        PosicaoDasJanelas::Moldura m;
        m.geometria = QRect(10, 20, 900, 700);
        m.maximizada = false;
        m.ativa = 1;
        PosicaoDasJanelas::Janela reader{1, QRect(0, 0, 600, 500), PosicaoDasJanelas::Estado::Maximizada,
                                         {{"linha", "42"}, {"indice", "3"}}};
        // The equals sign, the accents and the outer blanks are there to catch a reader that
        // splits, re-encodes or trims the value.
        PosicaoDasJanelas::Janela search{2, QRect(30, 40, 500, 300), PosicaoDasJanelas::Estado::Minimizada,
                                         {{"texto", QStringLiteral("  amor = caridade çã ")}}};
        m.janelas = {reader, search};
        QVERIFY(PosicaoDasJanelas::Grava(file, m));
        const std::optional<PosicaoDasJanelas::Moldura> back = PosicaoDasJanelas::Le(file);
        QVERIFY(back);
        QCOMPARE(back->geometria, m.geometria);
        QCOMPARE(back->maximizada, false);
        QCOMPARE(back->ativa, 1);
        QCOMPARE(back->janelas.size(), 2);
        QCOMPARE(back->janelas[0].estado, PosicaoDasJanelas::Estado::Maximizada);
        QCOMPARE(back->janelas[0].valores.value("linha"), QStringLiteral("42"));
        QCOMPARE(back->janelas[1].estado, PosicaoDasJanelas::Estado::Minimizada);
        QCOMPARE(back->janelas[1].geometria, QRect(30, 40, 500, 300));
        QCOMPARE(back->janelas[1].valores.value("texto"), QStringLiteral("  amor = caridade çã ")); // whole, blanks kept
    }

    void damagedFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Each damaged row below changes one thing in this valid text, so a refusal points to that
        // change.
        const QByteArray good = "[moldura]\r\nversao=1\r\ngeometria=0,0,800,600\r\nmaximizada=0\r\nativa=0\r\njanelas=1\r\n"
                                "[janela1]\r\ncodigo=1\r\ngeometria=0,0,400,300\r\nestado=normal\r\n";
        QTest::newRow("good") << good;
        // The length is given because the first byte is zero; without it the array would end there
        // and be empty.
        QTest::newRow("garbage") << QByteArray("\x00\xff\x12 not a file\r\n", 16);
        // Twelve bytes from the section name keep "[janela1]", the line break and the "c" of
        // codigo, so the window has no complete key.
        QTest::newRow("truncated") << good.left(good.indexOf("[janela1]") + 12);
        // The copy is needed because replace() changes the array in place. The pattern matches the
        // window's line only, as the frame has 800,600.
        QTest::newRow("bad number") << QByteArray(good).replace("geometria=0,0,400,300", "geometria=0,0,abc,300");
        QTest::newRow("empty place") << QByteArray(good).replace("geometria=0,0,400,300", "geometria=0,0,0,300");
        QTest::newRow("unknown state") << QByteArray(good).replace("estado=normal", "estado=flutuante");
        QTest::newRow("other version") << QByteArray(good).replace("versao=1", "versao=9");
        QTest::newRow("active past the end") << QByteArray(good).replace("ativa=0", "ativa=3");
        // Forty windows are announced, but only one section follows.
        QTest::newRow("too many") << QByteArray(good).replace("janelas=1", "janelas=40");
    }
    void damagedFileIsRefused()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.ini");
        TestSupport::writeFile(file, text);
        QString why;
        const bool read = PosicaoDasJanelas::Le(file, &why).has_value();
        // The expectation comes from the row's name, so a second valid row under another name
        // would fail here.
        QCOMPARE(read, QByteArray(QTest::currentDataTag()) == "good");
        QVERIFY(read || !why.isEmpty());
    }

    void placeIsFitted_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("expected");
        const QRect area(0, 0, 1000, 700);
        QTest::newRow("inside") << QRect(10, 10, 300, 200) << QRect(10, 10, 300, 200);
        // Only x moves: 1000 - 300 = 700 puts the right edge on the area's edge, with the size
        // kept.
        QTest::newRow("past the right") << QRect(3000, 10, 300, 200) << QRect(700, 10, 300, 200);
        QTest::newRow("above and left") << QRect(-500, -400, 300, 200) << QRect(0, 0, 300, 200);
        // The size is cut to the area first; at full size only the corner 0,0 fits.
        QTest::newRow("larger than the area") << QRect(50, 50, 1900, 1200) << QRect(0, 0, 1000, 700);
    }
    void placeIsFitted()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, expected);
        // The expected rectangles are worked out for this area, so a change here means working out
        // the rows again.
        QCOMPARE(PosicaoDasJanelas::Encaixa(saved, QRect(0, 0, 1000, 700)), expected);
    }
};

QTEST_GUILESS_MAIN(TestConfortoModelo)
#include "tst_conforto_modelo.moc"
