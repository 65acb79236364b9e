// Sarvinel tests — the quiz's question file: built from its source, read back by record, and our
// questions checked against our text.
#include <QTemporaryDir>
#include <QTest>

#include "common/Cp1252.h"
#include "common/Ini.h"
#include "games/Quiz.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"
#include "topics/Leitura.h"

class TestQuiz : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { TestSupport::requireIsolatedHome(); }

    void compila_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("error");
        const QString good = QStringLiteral("Que animal falou a Balaão?|Sua jumenta|Seu camelo|Um corvo|Uma serpente|NÚMEROS,22,28,NÚMEROS,22,28,VELHO\n");
        QTest::newRow("valid") << good + good << "";
        QTest::newRow("five fields") << QStringLiteral("P?|a|b|c|NÚMEROS,22,28,X,22,28,V\n") << ":1: a linha precisa de seis campos";
        QTest::newRow("empty answer") << good + QStringLiteral("P?|a| |c|d|NÚMEROS,22,28,X,22,28,V\n") << ":2: campo 3 vazio";
        QTest::newRow("question too long") << QString(QString(101, u'x') + QStringLiteral("|a|b|c|d|NÚMEROS,22,28,X,22,28,V\n"))
                                           << "campo 1 com mais de 100";
        QTest::newRow("answer too long") << QString(QStringLiteral("P?|") + QString(36, u'a') + QStringLiteral("|b|c|d|NÚMEROS,22,28,X,22,28,V\n"))
                                         << "campo 2 com mais de 35";
        QTest::newRow("outside Windows-1252") << QStringLiteral("P?|a|b|c|ção ✝|NÚMEROS,22,28,X,22,28,V\n") << "fora do Windows-1252";
        QTest::newRow("reference of six fields") << QStringLiteral("P?|a|b|c|d|NÚMEROS,22,28,X,22,28\n") << "referência malformada";
        QTest::newRow("empty file") << QString() << "nenhuma pergunta";
    }
    void compila()
    {
        QFETCH(QString, source);
        QFETCH(QString, error);
        const QString src = m_dir.filePath(QStringLiteral("biblia-tes.txt"));
        const QString dst = m_dir.filePath(QStringLiteral("biblia.tes"));
        QFile::remove(dst);
        TestSupport::writeFile(src, source.toUtf8());
        QString why;
        QCOMPARE(Quiz::Compila(src, dst, &why), error.isEmpty());
        if (!error.isEmpty()) {
            QVERIFY2(why.contains(error), qPrintable(why));
            QVERIFY(!QFile::exists(dst)); // nothing cut, nothing half written
            return;
        }
        QCOMPARE(QFileInfo(dst).size(), qint64(2 * Quiz::TamanhoDoRegistro));
        QCOMPARE(Quiz::Quantas(dst), 2);
        const auto q = Quiz::Le(dst, 2);
        QVERIFY(q);
        QCOMPARE(q->pergunta, QStringLiteral("Que animal falou a Balaão?"));
        QCOMPARE(q->certa, QStringLiteral("Sua jumenta"));
        QCOMPARE(q->erradas[2], QStringLiteral("Uma serpente"));
        QCOMPARE(q->referencia, QStringLiteral("NÚMEROS,22,28,NÚMEROS,22,28,VELHO"));
        QVERIFY(!Quiz::Le(dst, 3));
        QVERIFY(!Quiz::Le(dst, 0));
        // A file shorter than a record has no question.
        TestSupport::writeFile(dst, QByteArray(289, ' '));
        QCOMPARE(Quiz::Quantas(dst), 0);
        QVERIFY(!Quiz::Le(dst, 1));
    }

    // The draw never repeats a question of the asked list, records each at once, keeps the list
    // to its last 150 characters, counts the list's first number too, and starts the list again
    // when it holds every question.
    void sorteio()
    {
        const QString file = m_dir.filePath(QStringLiteral("quiz.dat"));
        QFile::remove(file);
        QVector<double> values{0.0, 0.99, 0.0, 0.5};
        int next = 0;
        auto u = [&values, &next] { return values[next++ % values.size()]; };
        auto s = Quiz::SorteiaPergunta(4, u, file);
        QVERIFY(s);
        QCOMPARE(s->registro, 1);
        QCOMPARE(s->posicaoCerta, 4);
        QCOMPARE(Quiz::LeLista(file), QStringLiteral("1,"));
        // "1," is the first number, with no comma before it: it counts as asked.
        values = {0.0, 0.0, 0.3, 0.2};
        next = 0;
        s = Quiz::SorteiaPergunta(4, u, file);
        QCOMPARE(s->registro, 2); // 1 drawn twice and refused, then 0.3 × 4 → 2
        QCOMPARE(Quiz::LeLista(file), QStringLiteral("1,2,"));
        // A list holding every question starts again.
        GravaIni(QStringLiteral("QUIZ"), QStringLiteral("MV"), QStringLiteral("1,2,3,4,"), file);
        values = {0.6, 0.1};
        next = 0;
        s = Quiz::SorteiaPergunta(4, u, file);
        QCOMPARE(s->registro, 3);
        QCOMPARE(Quiz::LeLista(file), QStringLiteral("3,"));
        // A long list keeps its last 150 characters.
        QString longList;
        for (int i = 100; i < 200; ++i)
            longList += QString::number(i) + u',';
        GravaIni(QStringLiteral("QUIZ"), QStringLiteral("MV"), longList, file);
        values = {0.0, 0.0};
        next = 0;
        s = Quiz::SorteiaPergunta(400, u, file);
        QCOMPARE(s->registro, 1);
        QVERIFY(Quiz::LeLista(file).size() <= 152);
        QVERIFY(Quiz::LeLista(file).endsWith(QStringLiteral("199,1,")));
        // A list cut short of its last comma (edited by hand, or by another program) still
        // records the question drawn, so the next draw does not ask it again.
        GravaIni(QStringLiteral("QUIZ"), QStringLiteral("MV"), QStringLiteral("2,3"), file);
        values = {0.0, 0.0};
        next = 0;
        s = Quiz::SorteiaPergunta(4, u, file);
        QCOMPARE(s->registro, 1);
        QCOMPARE(Quiz::LeLista(file), QStringLiteral("2,3,1,"));
        values = {0.0, 0.99, 0.5};
        next = 0;
        s = Quiz::SorteiaPergunta(4, u, file);
        QCOMPARE(s->registro, 4); // 1 is asked now
        QVERIFY(!Quiz::SorteiaPergunta(0, u, file));
    }

    void respostasEPontuacao()
    {
        const Quiz::Pergunta q{QStringLiteral("?"), QStringLiteral("A1"), {QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")}, {}};
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(Quiz::Respostas(q, p).at(p - 1), QStringLiteral("A1"));
        QCOMPARE(Quiz::Respostas(q, 2), (QStringList{"A4", "A1", "A2", "A3"}));
        QCOMPARE(Quiz::Respostas(q, 4), (QStringList{"A3", "A4", "A2", "A1"}));
        QCOMPARE(Quiz::Pontuacao(7, 10), 7.0);
        QCOMPARE(Quiz::Pontuacao(2, 3), 6.6);
        QCOMPARE(Quiz::Pontuacao(0, 0), 0.0);
    }

    // The sounds the build makes: mono, 16-bit, shorter than 0.3 s, and not silent.
    void sons_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"Click.wav", "cbl.wav", "e2.wav", "e1.wav", "blip.wav"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void sons()
    {
        QFETCH(QString, file);
        const QByteArray wav = TestSupport::readFile(TestSupport::programDir() + u'/' + file);
        QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
        auto u16 = [&wav](int at) { return int(uchar(wav[at])) | int(uchar(wav[at + 1])) << 8; };
        auto u32 = [&wav, &u16](int at) { return qint64(u16(at)) | qint64(u16(at + 2)) << 16; };
        QCOMPARE(u16(22), 1);  // mono
        QCOMPARE(u16(34), 16); // bits
        const qint64 rate = u32(24), bytes = u32(40);
        QCOMPARE(bytes, qint64(wav.size() - 44));
        QVERIFY2(bytes / 2.0 / rate < 0.3, qPrintable(QString::number(bytes / 2.0 / rate)));
        int loudest = 0;
        for (int i = 44; i + 1 < wav.size(); i += 2)
            loudest = qMax(loudest, qAbs(int(qint16(u16(i)))));
        QVERIFY(loudest > 3000);
    }

    // Our questions: every one answered by a passage of our text, whole from its first verse's line
    // to its last one's, and four different answers.
    void perguntasContraONossoTexto()
    {
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        const int n = Quiz::Quantas(Quiz::Arquivo());
        QVERIFY(n >= 400);
        QStringList faults;
        for (int i = 1; i <= n; ++i) {
            const auto q = Quiz::Le(Quiz::Arquivo(), i);
            QVERIFY(q);
            const QString why = Leitura::Confere(q->referencia);
            if (!why.isEmpty())
                faults << QStringLiteral("%1 | %2 | %3").arg(i).arg(q->referencia, why);
            const QStringList answers{q->certa, q->erradas[0], q->erradas[1], q->erradas[2]};
            if (QSet<QString>(answers.cbegin(), answers.cend()).size() != 4)
                faults << QStringLiteral("%1: respostas repetidas").arg(i);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
