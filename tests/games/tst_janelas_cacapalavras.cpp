// Sarvinel tests — the word search as a player meets it: marking words by dragging, the count,
// the clock, giving up, and the end of a game.
#include <QDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/PastaPrograma.h"
#include "games/Ranking.h"
#include "games/windows/FrmCP.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Sons.h"
#include "support/Modais.h"
#include "support/TestSupport.h"

class TestJanelasCacaPalavras : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;

    // Drags from one cell to another on the board.
    static void arrasta(FrmCP &w, int from, const QPoint &to)
    {
        QWidget *board = w.Picture2;
        QTest::mousePress(board, Qt::LeftButton, {}, TabuleiroCP::Centro(from));
        QMouseEvent move(QEvent::MouseMove, QPointF(to), board->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(board, &move);
        QTest::mouseRelease(board, Qt::LeftButton, {}, to);
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        PastaPrograma::Define(TestSupport::programDir());
        Mensagens::DefineGancho(&m_msgs);
    }
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }

    // From the keyboard: the arrow keys take the cursor to a word's first letter, Space marks
    // it, the arrows to its last letter (the line follows) and Space again finds the word; Esc
    // drops a mark begun.
    void keyboardMarksAWord()
    {
        FrmCP w;
        QVERIFY(w.Comeca(2, 31));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TabuleiroCP *board = w.Picture2;
        QCOMPARE(w.focusWidget(), board);
        QVERIFY(!board->accessibleName().isEmpty());
        auto vaiPara = [board](int cell) {
            const int c = (cell - 1) / CacaPalavras::Colunas, r = (cell - 1) % CacaPalavras::Colunas;
            QTest::keyClick(board, Qt::Key_Home);
            QTest::keyClick(board, Qt::Key_PageUp);
            for (int i = 0; i < c; ++i)
                QTest::keyClick(board, Qt::Key_Right);
            for (int i = 0; i < r; ++i)
                QTest::keyClick(board, Qt::Key_Down);
            QCOMPARE(board->cursor, cell);
        };
        const CacaPalavras::Palavra &p = w.Jogo().palavras[0];
        // Esc drops a mark without closing the game.
        vaiPara(p.primeira);
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(board->inicio, p.primeira);
        QTest::keyClick(board, Qt::Key_Escape);
        QCOMPARE(board->inicio, 0);
        QVERIFY(w.isVisible());
        // Marked from its first letter to its last.
        QTest::keyClick(board, Qt::Key_Space);
        vaiPara(p.ultima);
        QCOMPARE(board->atual, p.ultima);
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(w.Resolvidos(), 1);
        QCOMPARE(w.Label8->text(), QStringLiteral("Resolvido: 1 de 20"));
        QCOMPARE(board->inicio, 0);
        // The cursor stays on the board at its edges.
        for (int i = 0; i < CacaPalavras::Colunas + 3; ++i)
            QTest::keyClick(board, Qt::Key_Right);
        QCOMPARE((board->cursor - 1) / CacaPalavras::Colunas, CacaPalavras::Colunas - 1);
        QVERIFY(board->accessibleDescription().startsWith(QStringLiteral("Letra ")));
    }

    // Every word found by dragging over it, from either end; a word found again counts nothing;
    // the twentieth ends the game and goes to the ranking.
    void marcarTodasAsPalavras()
    {
        QFile::remove(Ranking::Arquivo());
        FrmCP w;
        QVERIFY(w.Comeca(3, 77));
        QVERIFY(!w.Terminado());
        QCOMPARE(w.Label8->text(), QStringLiteral("Resolvido: 0 de 20"));
        QCOMPARE(w.Label6->text(), QStringLiteral("00:00:00"));
        w.DefineRelogio([] { return qint64(3 * 60 + 10); });
        RespondeModais<QDialog> dialogs([](QDialog *d) {
            QTest::keyClick(d, Qt::Key_Escape); // the name dialog stores "Sem nome"; the ranking closes
        });
        for (int i = 0; i < 20; ++i) {
            const CacaPalavras::Palavra &p = w.Jogo().palavras[i];
            const bool backwards = i % 2 == 1;
            arrasta(w, backwards ? p.ultima : p.primeira, TabuleiroCP::Centro(backwards ? p.primeira : p.ultima));
            QCOMPARE(w.Resolvidos(), i + 1);
            QCOMPARE(w.Solucoes().at(i), backwards ? QStringLiteral("%1-%2").arg(p.ultima).arg(p.primeira)
                                                   : QStringLiteral("%1-%2").arg(p.primeira).arg(p.ultima));
            QVERIFY(w.Label4[i]->font().strikeOut());
            if (i == 0) {
                arrasta(w, p.primeira, TabuleiroCP::Centro(p.ultima)); // again: nothing new
                QCOMPARE(w.Resolvidos(), 1);
                QCOMPARE(w.Picture2->marcas.size(), 1);
            }
        }
        QTRY_VERIFY(w.Terminado());
        QCOMPARE(w.Label8->text(), QStringLiteral("Resolvido: 20 de 20"));
        QVERIFY(!w.Label5[3]->isEnabled());
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.TempoFinal(), QStringLiteral("00:03:10"));
        QTRY_COMPARE(Ranking::LeNomeRecord(3, 1), QStringLiteral("Sem nome"));
        QCOMPARE(Ranking::LeTempoRecord(3, 1), QStringLiteral("00:03:10"));
    }

    // A drag ending outside the board selects nothing; one that is no line finds nothing; after
    // giving up, the board no longer answers.
    void selecoesQueNadaAcham()
    {
        FrmCP w;
        QVERIFY(w.Comeca(1, 5));
        const CacaPalavras::Palavra &p = w.Jogo().palavras.first();
        arrasta(w, p.primeira, QPoint(w.Picture2->width() + 40, TabuleiroCP::Centro(p.ultima).y()));
        QCOMPARE(w.Resolvidos(), 0);
        arrasta(w, 1, TabuleiroCP::Centro(2 * CacaPalavras::Colunas + 2));
        QCOMPARE(w.Resolvidos(), 0);
        QTest::mouseClick(w.Label5[3], Qt::LeftButton);
        QVERIFY(w.Terminado());
        QVERIFY(w.Picture2->desistiu);
        arrasta(w, p.primeira, TabuleiroCP::Centro(p.ultima));
        QCOMPARE(w.Resolvidos(), 0);
    }

    // The clock counts on a steady timer and stops at 99:59:59.
    void relogio()
    {
        FrmCP w;
        QVERIFY(w.Comeca(2, 9));
        w.DefineRelogio([] { return qint64(500) * 3600; });
        QTRY_COMPARE_WITH_TIMEOUT(w.Label6->text(), QStringLiteral("99:59:59"), 3000);
    }

    // Without its word file the window starts no game and its message names the file.
    void semArquivoDePalavras()
    {
        QTemporaryDir dir;
        PastaPrograma::Define(dir.path());
        auto restore = qScopeGuard([] { PastaPrograma::Define(TestSupport::programDir()); });
        m_msgs.mostradas.clear();
        FrmCP w;
        QVERIFY(w.Terminado());
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().contains(QStringLiteral("|Arquivo de palavras não encontrado: palavras.dat.")),
                 qPrintable(m_msgs.mostradas.first()));
    }

    // The sounds played are kept for the next time by the application, and go with it at exit.
    void sonsSaoDaAplicacao()
    {
        Sons::Toca(QStringLiteral("\\Click.wav"));
        Sons::Toca(QStringLiteral("\\cbl.wav"));
        QObject *sons = qApp->findChild<QObject *>(QStringLiteral("Sons"), Qt::FindDirectChildrenOnly);
        QVERIFY(sons);
        int effects = 0;
        for (QObject *o : sons->children())
            effects += QLatin1String(o->metaObject()->className()) == QLatin1String("QSoundEffect") ? 1 : 0;
        QVERIFY(effects >= 2); // also those the games before played
    }
};

QTEST_MAIN(TestJanelasCacaPalavras)
#include "tst_janelas_cacapalavras.moc"
