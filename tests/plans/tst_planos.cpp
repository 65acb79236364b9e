// Sarvinel tests — reading plans: the days computed from our text, the chronological order,
// dates across leap years, the catch-up and the user's file.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "common/Cp1252.h"
#include "plans/Planos.h"
#include "plans/Progresso.h"
#include "scripture/BookTable.h"
#include "scripture/TestamentText.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"

using namespace Planos;

namespace {

// A small Genesis: chapter n has n*10 verses of the same length, so sizes grow with n.
struct Genesis {
    TestamentText velho, novo;
    Tamanhos tamanhos;
    Plano plano; // 30 chapters, two a day
    Genesis()
    {
        QString text;
        for (int c = 1; c <= 30; ++c) {
            text += QStringLiteral(">GÊNESIS [%1]\r\n").arg(c);
            for (int v = 1; v <= c * 10; ++v)
                text += QStringLiteral("%1 E disse Deus.\r\n").arg(v);
        }
        text += QStringLiteral(">\r\n");
        velho.SetText(text);
        tamanhos = Tamanhos::DoTexto(velho, novo);
        plano.definicao = Catalogo().first();
        for (int c = 1; c <= 30; ++c)
            plano.capitulos.push_back({1, c});
        for (int d = 0; d <= 15; ++d)
            plano.inicio.push_back(d * 2);
    }
};

QSet<int> positions(const QVector<int> &v)
{
    return QSet<int>(v.cbegin(), v.cend());
}

} // namespace

class TestPlanos : public QObject
{
    Q_OBJECT
    bool m_texto = false;

    static void cadaPlano()
    {
        QTest::addColumn<int>("plan");
        for (int i = 0; i < Catalogo().size(); ++i)
            QTest::newRow(qPrintable(Catalogo()[i].chave)) << i;
    }

    std::optional<Plano> calcula(int i)
    {
        QString error;
        std::optional<QVector<Capitulo>> order;
        if (Catalogo()[i].id == Id::Cronologica) {
            order = CarregaCronologica(ArquivoCronologico(), &error);
            if (!order)
                return std::nullopt;
        }
        const Tamanhos t = Tamanhos::DoTexto(FrmBib::instance().RichVelho, FrmBib::instance().RichNovo);
        return Calcula(Catalogo()[i], t, order.value_or(QVector<Capitulo>()), &error);
    }

private Q_SLOTS:
    void initTestCase() { m_texto = TestSupport::PreparaTextoCompleto(); }

    // Each plan reads every chapter of its scope once, in its order, in exactly its days.
    void everyPlanCoversItsScopeOnceInOrder_data() { cadaPlano(); }
    void everyPlanCoversItsScopeOnceInOrder()
    {
        QFETCH(int, plan);
        if (!m_texto)
            QSKIP("the build has no Bible text");
        const std::optional<Plano> p = calcula(plan);
        QVERIFY(p);
        QCOMPARE(p->Dias(), Catalogo()[plan].dias);
        QVector<Capitulo> read;
        for (int d = 1; d <= p->Dias(); ++d) {
            const QVector<Capitulo> day = p->Dia(d);
            QVERIFY2(!day.isEmpty(), qPrintable(QString::number(d)));
            read += day;
        }
        const Id id = Catalogo()[plan].id;
        if (id != Id::Cronologica) {
            QCOMPARE(read, Escopo(id, {}));
        } else {
            QCOMPARE(read.size(), BookTable::TotalDeCapitulos());
            QSet<QPair<int, int>> once;
            for (const Capitulo &c : read) {
                QVERIFY(c.capitulo >= 1 && c.capitulo <= BookTable::PorOrdinal(c.ordinal)->capitulos);
                once.insert({c.ordinal, c.capitulo});
            }
            QCOMPARE(int(once.size()), BookTable::TotalDeCapitulos());
            QCOMPARE(read, *CarregaCronologica(ArquivoCronologico(), nullptr));
        }
        const int sizes[] = {BookTable::TotalDeCapitulos(), 260, 181, BookTable::TotalDeCapitulos(), BookTable::TotalDeCapitulos()};
        QCOMPARE(int(read.size()), sizes[plan]);
    }

    // Days balanced by the amount of text: within 35% of the mean, but for Salmos 119 alone.
    void daySizesStayNearTheMean_data() { cadaPlano(); }
    void daySizesStayNearTheMean()
    {
        QFETCH(int, plan);
        if (!m_texto)
            QSKIP("the build has no Bible text");
        const std::optional<Plano> p = calcula(plan);
        QVERIFY(p);
        const Tamanhos t = Tamanhos::DoTexto(FrmBib::instance().RichVelho, FrmBib::instance().RichNovo);
        QVector<qint64> days;
        int alone = -1;
        for (int d = 1; d <= p->Dias(); ++d) {
            qint64 sum = 0;
            for (const Capitulo &c : p->Dia(d))
                sum += t.De(c);
            days << sum;
            if (p->Dia(d) == QVector<Capitulo>{{19, 119}})
                alone = d - 1;
        }
        double total = 0;
        for (int d = 0; d < days.size(); ++d)
            total += d == alone ? 0 : days[d];
        const double mean = total / (days.size() - (alone >= 0 ? 1 : 0));
        // Two years leave 1.6 chapters a day: with no chapter cut, no division of our text keeps
        // every day within 35% (Juízes 10, short between two long chapters, cannot be a day
        // alone nor join one without passing 50%); the best one stays within 55%.
        const double band = Catalogo()[plan].id == Id::BibliaEmDoisAnos ? 0.55 : 0.35;
        // Whole chapters set the limits: a day of one chapter longer than the band cannot be
        // cut, and a day is short only when the chapter before it and the one after it would
        // each make it too long (in two years, a day is one or two chapters).
        auto excused = [&](int d) {
            const QVector<Capitulo> day = p->Dia(d + 1);
            if (days[d] > mean)
                return day.size() == 1;
            const qint64 before = d > 0 ? t.De(p->Dia(d).last()) : std::numeric_limits<qint64>::max() / 2;
            const qint64 after = d + 1 < days.size() ? t.De(p->Dia(d + 2).first()) : std::numeric_limits<qint64>::max() / 2;
            return days[d] + before > (1 + band) * mean && days[d] + after > (1 + band) * mean;
        };
        QStringList faults;
        int excuses = 0;
        for (int d = 0; d < days.size(); ++d) {
            if (d == alone || std::abs(days[d] - mean) <= band * mean)
                continue;
            if (excused(d) && ++excuses)
                continue;
            faults << QStringLiteral("dia %1 (%2): %3 de %4").arg(d + 1).arg(Leitura(p->Dia(d + 1))).arg(days[d]).arg(mean, 0, 'f', 0);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Only the two-year plan, with fewer than two chapters a day, needs the excuses.
        if (Catalogo()[plan].id != Id::BibliaEmDoisAnos)
            QCOMPARE(excuses, 0);
    }

    // The chronological order as the program folder holds it names our text's chapters, and a
    // wrong file is refused with its line.
    void chronologicalOrderIsCheckedAgainstTheText()
    {
        if (!m_texto)
            QSKIP("the build has no Bible text");
        QString error;
        const auto order = CarregaCronologica(ArquivoCronologico(), &error);
        QVERIFY2(order, qPrintable(error));
        const Tamanhos t = Tamanhos::DoTexto(FrmBib::instance().RichVelho, FrmBib::instance().RichNovo);
        for (const Capitulo &c : *order)
            QVERIFY2(t.Tem(c), qPrintable(NomeDoCapitulo(c)));
    }
    void wrongChronologicalFileIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("repeated") << "GÊNESIS 1-50\r\nGÊNESIS 50\r\n" << "cronologica.txt, linha 2: Gênesis 50 já veio antes";
        QTest::newRow("unknown book") << "# x\r\nGENESIS 1\r\n" << "cronologica.txt, linha 2: livro desconhecido: GENESIS";
        QTest::newRow("past the book") << "RUTE 1-5\r\n" << "cronologica.txt, linha 1: Rute tem os capítulos 1 a 4";
        QTest::newRow("missing") << "GÊNESIS 1-49\r\n" << "cronologica.txt: falta Gênesis 50";
        QTest::newRow("no chapter") << "GÊNESIS\r\n" << "cronologica.txt, linha 1: esperava o livro e os capítulos (ex.: GÊNESIS 1-11): GÊNESIS";
    }
    void wrongChronologicalFileIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString why;
        QVERIFY(!LeCronologica(Cp1252::encode(text), QStringLiteral("cronologica.txt"), &why));
        QCOMPARE(why, error);
    }

    // A day's reading as the user reads it.
    void readingText_data()
    {
        QTest::addColumn<QVector<Capitulo>>("chapters");
        QTest::addColumn<QString>("text");
        QTest::newRow("runs of two books") << QVector<Capitulo>{{1, 1}, {1, 2}, {1, 3}, {2, 4}} << "Gênesis 1–3; Êxodo 4";
        QTest::newRow("across books") << QVector<Capitulo>{{1, 50}, {2, 1}, {2, 2}} << "Gênesis 50; Êxodo 1–2";
        QTest::newRow("a gap") << QVector<Capitulo>{{19, 3}, {19, 5}, {19, 6}} << "Salmos 3; Salmos 5–6";
        QTest::newRow("one") << QVector<Capitulo>{{31, 1}} << "Obadias 1";
        QTest::newRow("none") << QVector<Capitulo>{} << "";
    }
    void readingText()
    {
        QFETCH(QVector<Capitulo>, chapters);
        QFETCH(QString, text);
        QCOMPARE(Leitura(chapters), text);
    }

    // Every calendar day is a day of the plan, 29 February included.
    void datesAcrossLeapYears_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day 60 of 2024") << QDate(2024, 1, 1) << 60 << QDate(2024, 2, 29);
        QTest::newRow("day 61 of 2024") << QDate(2024, 1, 1) << 61 << QDate(2024, 3, 1);
        QTest::newRow("day 365 of 2024") << QDate(2024, 1, 1) << 365 << QDate(2024, 12, 30);
        QTest::newRow("a year over February 2024") << QDate(2023, 3, 1) << 365 << QDate(2024, 2, 28);
        QTest::newRow("no 29 February in 2023") << QDate(2023, 2, 28) << 2 << QDate(2023, 3, 1);
        QTest::newRow("start 29 February, day 2") << QDate(2024, 2, 29) << 2 << QDate(2024, 3, 1);
        QTest::newRow("start 29 February, last day") << QDate(2024, 2, 29) << 365 << QDate(2025, 2, 27);
        QTest::newRow("start 29 February, two years") << QDate(2024, 2, 29) << 730 << QDate(2026, 2, 27);
    }
    void datesAcrossLeapYears()
    {
        QFETCH(QDate, start);
        QFETCH(int, day);
        QFETCH(QDate, date);
        QCOMPARE(DataDoDia(start, day), date);
        QCOMPARE(DiaDaData(start, date), day);
    }

    // A plan begun on 29 February: its days follow the calendar, and the reading of a date is
    // that day's.
    void planStartedOn29February()
    {
        Genesis g;
        Estado e;
        e.chave = QStringLiteral("ano");
        e.inicio = QDate(2024, 2, 29);
        Acompanhamento a(g.plano, e);
        QCOMPARE(a.LeituraDe(QDate(2024, 2, 29)), (QVector<int>{0, 1}));
        QCOMPARE(a.LeituraDe(QDate(2024, 3, 1)), (QVector<int>{2, 3}));
        QCOMPARE(a.LeituraDe(QDate(2024, 3, 14)), (QVector<int>{28, 29}));
        QVERIFY(a.LeituraDe(QDate(2024, 3, 15)).isEmpty());
        QVERIFY(a.LeituraDe(QDate(2024, 2, 28)).isEmpty());
    }

    // Ticks, progress and the state of each day.
    void ticksAndProgress()
    {
        Genesis g;
        Estado e;
        e.chave = QStringLiteral("ano");
        e.inicio = QDate(2024, 3, 1);
        Acompanhamento a(g.plano, e);
        const QDate today(2024, 3, 4); // day 4: chapters 7 and 8
        QVERIFY(!a.MarcaCapitulo({1, 9}, today)); // tomorrow's: the reader does not count it
        QVERIFY(a.MarcaCapitulo({1, 7}, today));
        QVERIFY(!a.MarcaCapitulo({1, 7}, today));
        QCOMPARE(a.SituacaoDoDia(4, today), Situacao::Pendente);
        a.MarcaHoje(today);
        QCOMPARE(a.SituacaoDoDia(4, today), Situacao::Lido);
        QCOMPARE(a.SituacaoDoDia(1, today), Situacao::Perdido);
        QCOMPARE(a.DiasPerdidos(today), 3);
        e.lidos.insert(10);
        e.lidos.insert(11); // day 6, ahead
        QCOMPARE(a.SituacaoDoDia(6, today), Situacao::Adiantado);
        QCOMPARE(a.SituacaoDoDia(5, today), Situacao::Pendente);
        QCOMPARE(a.DiasAdiantados(today), 1);
        QCOMPARE(a.Percentual(), 4 * 100 / 30);
        for (int p = 0; p < 30; ++p)
            e.lidos.insert(p);
        QCOMPARE(a.Percentual(), 100);
        e.lidos.remove(29);
        QCOMPARE(a.Percentual(), 96);
    }

    // "Pôr em dia": exactly the missed chapters, each once, in order, over the next 14 days
    // from today (fewer days when fewer chapters), balanced by size; nothing is missed after.
    void catchUpSpreadsExactlyTheMissedChapters_data()
    {
        QTest::addColumn<int>("late");
        QTest::addColumn<QVector<int>>("read");
        QTest::addColumn<int>("days");
        QTest::newRow("ten days late, some read") << 10 << QVector<int>{0, 3, 4, 5, 17} << 14;
        QTest::newRow("three days late") << 3 << QVector<int>{1} << 5;
        QTest::newRow("nothing late") << 0 << QVector<int>{} << 0;
    }
    void catchUpSpreadsExactlyTheMissedChapters()
    {
        QFETCH(int, late);
        QFETCH(QVector<int>, read);
        QFETCH(int, days);
        Genesis g;
        Estado e;
        e.chave = QStringLiteral("ano");
        const QDate today(2024, 2, 27);
        e.inicio = today.addDays(-late);
        e.lidos = positions(read);
        Acompanhamento a(g.plano, e);
        const QVector<int> missed = a.Perdidos(today);
        QVector<int> expected;
        for (int p = 0; p < late * 2; ++p) {
            if (!read.contains(p))
                expected << p;
        }
        QCOMPARE(missed, expected);
        const QVector<int> todays = a.LeituraDe(today);
        a.PoeEmDia(today, g.tamanhos);
        QCOMPARE(int(e.remarcados.size()), days);
        QVector<int> moved;
        for (auto it = e.remarcados.cbegin(); it != e.remarcados.cend(); ++it) {
            QVERIFY(it.key() >= today && it.key() < today.addDays(Acompanhamento::DiasParaPorEmDia));
            QVERIFY(!it.value().isEmpty());
            moved += it.value();
        }
        QCOMPARE(moved, expected); // each once, in order, and nothing else
        QVERIFY(a.Perdidos(today).isEmpty());
        QCOMPARE(a.DiasPerdidos(today), 0);
        if (days > 0) {
            // Today's reading is its own day plus the first share; the last share ends on day 14.
            QVector<int> both = todays + e.remarcados.first();
            std::sort(both.begin(), both.end());
            QCOMPARE(e.remarcados.firstKey(), today);
            QCOMPARE(a.LeituraDe(today), both);
            // Balanced by size: with one chapter more than days, the two smallest share a day.
            if (days == 14)
                QCOMPARE(e.remarcados.first(), (QVector<int>{1, 2}));
        }
        // Missing a remarked day makes its chapters missed again, and a second catch-up moves them.
        if (days > 1) {
            const QDate later = today.addDays(2);
            const QVector<int> again = a.Perdidos(later);
            for (const int p : e.remarcados.first())
                QVERIFY(again.contains(p));
            a.PoeEmDia(later, g.tamanhos);
            QVERIFY(a.Perdidos(later).isEmpty());
            QSet<int> all;
            int count = 0;
            for (const QVector<int> &share : e.remarcados) {
                all += positions(share);
                count += share.size();
            }
            QCOMPARE(int(all.size()), count); // still one date each
        }
    }

    // The file keeps everything, and back.
    void stateRoundTrip()
    {
        QTemporaryDir dir;
        Estado e;
        e.chave = QStringLiteral("nt90");
        e.inicio = QDate(2024, 2, 29);
        e.lidos = {0, 1, 2, 7, 259};
        e.remarcados.insert(QDate(2024, 3, 5), {3, 4});
        e.remarcados.insert(QDate(2024, 3, 6), {5, 6});
        e.exibirAoIniciar = false;
        e.contarLeitor = false;
        e.ultimaExibicao = QDate(2024, 3, 5);
        const QString path = dir.filePath(QStringLiteral("planos.ini"));
        QString error;
        QVERIFY2(Grava(e, path, &error), qPrintable(error));
        QVERIFY(TestSupport::readFile(path).contains("Lidos=0-2,7,259\r\n"));
        Estado back;
        QCOMPARE(Carrega(path, &back, nullptr), Carga::Lido);
        QVERIFY(back == e);
        QCOMPARE(Carrega(dir.filePath(QStringLiteral("none.ini")), &back, nullptr), Carga::Novo);
        QVERIFY(back == Estado());
    }

    // A damaged file is copied aside and replaced by a fresh state, with the message; nothing
    // else in the folder changes. A sound one is read as it is.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("sound") << QByteArray("[Plano]\r\nNome=ano\r\nInicio=2024-01-01\r\nLidos=0-3\r\n") << false;
        QTest::newRow("only options") << QByteArray("[Plano]\r\nNome=\r\nExibirAoIniciar=n\xe3o\r\n") << false;
        QTest::newRow("unknown plan") << QByteArray("[Plano]\r\nNome=semanal\r\nInicio=2024-01-01\r\n") << true;
        QTest::newRow("bad date") << QByteArray("[Plano]\r\nNome=ano\r\nInicio=2024-02-30\r\n") << true;
        QTest::newRow("no date") << QByteArray("[Plano]\r\nNome=ano\r\n") << true;
        QTest::newRow("read past the plan") << QByteArray("[Plano]\r\nNome=salmos\r\nInicio=2024-01-01\r\nLidos=0-181\r\n") << true;
        QTest::newRow("read not a list") << QByteArray("[Plano]\r\nNome=ano\r\nInicio=2024-01-01\r\nLidos=1-x\r\n") << true;
        QTest::newRow("cut line") << QByteArray("[Plano]\r\nNome=ano\r\nInicio=2024-01-01\r\nLid") << true;
        QTest::newRow("stray bytes") << QByteArray("\x00\x01\x02garbage", 10) << true;
        QTest::newRow("bad option") << QByteArray("[Plano]\r\nNome=\r\nContarLeitura=talvez\r\n") << true;
        QTest::newRow("bad catch-up") << QByteArray("[Plano]\r\nNome=ano\r\nInicio=2024-01-01\r\n[PorEmDia]\r\n2024-13-01=4\r\n") << true;
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("planos.ini"));
        const QString other = dir.filePath(QStringLiteral("Ranking.dat"));
        TestSupport::writeFile(path, bytes);
        TestSupport::writeFile(other, "[Nivel1]\r\nN1=Ana\r\n");
        for (int round = 0; round < (damaged ? 2 : 1); ++round) {
            Estado e;
            e.chave = QStringLiteral("x");
            QString message;
            const Carga c = Carrega(path, &e, &message);
            if (!damaged) {
                QCOMPARE(c, Carga::Lido);
                QVERIFY(message.isEmpty());
                QCOMPARE(TestSupport::readFile(path), bytes);
                break;
            }
            QCOMPARE(c, Carga::Danificado);
            QCOMPARE(message, QStringLiteral("O arquivo do plano de leitura está danificado; foi guardada uma cópia."));
            QVERIFY(e == Estado());
            QCOMPARE(TestSupport::readFile(dir.filePath(QStringLiteral("planos-danificado.ini"))), bytes);
            QCOMPARE(TestSupport::readFile(path), Texto(Estado()));
            QCOMPARE(Carrega(path, &e, &message), Carga::Lido); // fresh from now on
            // Damaged again later: the first copy is kept, the next one numbered.
            TestSupport::writeFile(path, bytes);
            QCOMPARE(Carrega(path, &e, &message), Carga::Danificado);
            QCOMPARE(TestSupport::readFile(dir.filePath(QStringLiteral("planos-danificado-2.ini"))), bytes);
            QCOMPARE(TestSupport::readFile(dir.filePath(QStringLiteral("planos-danificado.ini"))), bytes);
            break;
        }
        QCOMPARE(TestSupport::readFile(other), QByteArray("[Nivel1]\r\nN1=Ana\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestPlanos)
#include "tst_planos.moc"
