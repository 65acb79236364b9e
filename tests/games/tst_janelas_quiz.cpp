// Sarvinel tests — the Bible quiz as a user meets it: the question drawn, the answers placed,
// the right-answer and wrong-answer windows, the running count, the score after the tenth
// answer, "Sair", and the refusal without a question file.
#include <QApplication>
#include <QEnterEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "common/Aleatorio.h"
#include "common/PastaPrograma.h"
#include "games/Quiz.h"
#include "games/windows/Perguntas.h"
#include "scripture/FrmBib.h"
#include "scripture/Passagem.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/RichTextPane.h"
#include "support/Modais.h"
#include "support/TestSupport.h"

#include <unistd.h>

namespace {

constexpr int kQuestoes = 12;
const QString kReferencia = QStringLiteral("GÊNESIS,1,1,X,1,2,V");

// The draws that ask question k with its right answer at position p, for each pair in turn.
void sorteios(const QList<QPair<int, int>> &asked)
{
    QList<double> values;
    for (const auto &[k, p] : asked)
        values << (k - 0.5) / kQuestoes << (p - 0.5) / 4;
    Aleatorio::DefineFonte([values]() mutable { return values.isEmpty() ? 0.0 : values.takeFirst(); });
}

// A click on answer i, on its bar beside the badge or on its text.
void clica(Perguntas *w, int i, bool onBar)
{
    if (onBar)
        QTest::mouseClick(w->Image[i], Qt::LeftButton, {}, QPoint(4, w->Image[i]->height() / 2));
    else
        QTest::mouseClick(w->Label1[i], Qt::LeftButton);
}

void entra(QWidget *w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &e);
}

QColor corDoTexto(const QLabel *l)
{
    return l->palette().color(QPalette::WindowText);
}

} // namespace

class TestJanelasQuiz : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Mensagens::Gancho m_msgs;

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        QVERIFY(m_dir.isValid());
        PastaPrograma::Define(m_dir.path());
        FrmBib::instance().RichVelho.SetText(QStringLiteral(
            ">GÊNESIS [1]\r\n1 No princípio criou Deus os céus e a terra.\r\n2 E a terra era sem forma e vazia.\r\n"
            "3 E disse Deus: Haja luz.\r\n>"));
        Mensagens::DefineGancho(&m_msgs);
    }
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }

    // Every case starts with a whole question file and no question asked.
    void init()
    {
        QString source;
        for (int k = 1; k <= kQuestoes; ++k)
            source += QStringLiteral("Pergunta %1?|Certa %1|Errada %1.1|Errada %1.2|Errada %1.3|").arg(k) + kReferencia + u'\n';
        const QString src = m_dir.filePath(QStringLiteral("perguntas.txt"));
        TestSupport::writeFile(src, source.toUtf8());
        QString why;
        QVERIFY2(Quiz::Compila(src, Quiz::Arquivo(), &why), qPrintable(why));
        QFile::remove(Quiz::ArquivoDaLista());
        m_msgs.mostradas.clear();
    }
    void cleanup()
    {
        Aleatorio::DefineFonte({});
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Perguntas *>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Without a question file holding a whole record the quiz does not open, says why, and the
    // program goes on.
    void refusesWithoutQuestions_data()
    {
        QTest::addColumn<QByteArray>("conteudo"); // null: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("shorter than a record") << QByteArray(Quiz::TamanhoDoRegistro - 1, ' ');
    }
    void refusesWithoutQuestions()
    {
        QFETCH(QByteArray, conteudo);
        QFile::remove(Quiz::Arquivo());
        if (!conteudo.isNull())
            TestSupport::writeFile(Quiz::Arquivo(), conteudo);
        QVERIFY(!Perguntas::Abre(nullptr));
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().endsWith(
                     QStringLiteral("|Arquivo de perguntas não encontrado ou vazio: biblia.tes")),
                 qPrintable(m_msgs.mostradas.first()));
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Perguntas *>(w));
        QVERIFY(!QFile::exists(Quiz::ArquivoDaLista())); // nothing drawn
    }

    // A data folder that takes no file: the quiz says once that its asked list was not saved,
    // asks no question twice all the same, and runs to its score.
    void askedListNotSavedIsSaidOnce()
    {
        const QString folder = QFileInfo(Quiz::ArquivoDaLista()).absolutePath();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        // Read-only as the user's system would make it; as root (whom permissions do not stop)
        // a read-only memory file system, or else a plain file where the folder should be.
        bool mounted = false;
        if (::geteuid() != 0) {
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                                 QStringLiteral("ro,size=64k"), QStringLiteral("tmpfs"), folder}) == 0;
            if (!mounted) {
                QDir(folder).removeRecursively();
                TestSupport::writeFile(folder, "não é uma pasta");
            }
        }
        auto restore = qScopeGuard([folder, mounted] {
            if (mounted)
                QProcess::execute(QStringLiteral("umount"), {folder});
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile::remove(folder);
        });
        // Every draw one step further round the questions: without a list that lasts, the
        // seventh question would be the first again.
        int n = 0;
        Aleatorio::DefineFonte([&n] { return (n++ % kQuestoes + 0.5) / kQuestoes; });
        QPointer<Perguntas> w = Perguntas::Abre(nullptr);
        QVERIFY(w);
        RespondeModais<FrmCorreta> correta([](FrmCorreta *d) { d->Command1->click(); });
        RespondeModais<Frmtrecho> trecho([](Frmtrecho *d) { d->close(); });
        RespondeModais<FrmPlacar> fim([](FrmPlacar *d) { QTest::keyClick(d, Qt::Key_Escape); });
        QSet<int> asked;
        for (int i = 1; i <= Perguntas::PerguntasPorQuiz; ++i) {
            QVERIFY(w);
            asked.insert(w->Registro());
            clica(w, w->PosicaoCerta(), false);
        }
        QTRY_COMPARE(fim.Vistos(), 1);
        QCOMPARE(asked.size(), Perguntas::PerguntasPorQuiz);
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().contains(QStringLiteral("|Não foi possível gravar a lista das perguntas já feitas (quiz.dat): ")),
                 qPrintable(m_msgs.mostradas.first()));
        QVERIFY(!QFileInfo(Quiz::ArquivoDaLista()).isFile());
    }

    // The window opens modal and alone on the drawn question, its answers placed so that the
    // right one stands at the drawn position and the others keep their order.
    void opensOnTheDrawnQuestion_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<QStringList>("respostas");
        QTest::newRow("right at 1") << 1 << QStringList{"Certa 5", "Errada 5.1", "Errada 5.2", "Errada 5.3"};
        QTest::newRow("right at 2") << 2 << QStringList{"Errada 5.3", "Certa 5", "Errada 5.1", "Errada 5.2"};
        QTest::newRow("right at 3") << 3 << QStringList{"Errada 5.2", "Errada 5.1", "Certa 5", "Errada 5.3"};
        QTest::newRow("right at 4") << 4 << QStringList{"Errada 5.2", "Errada 5.3", "Errada 5.1", "Certa 5"};
    }
    void opensOnTheDrawnQuestion()
    {
        QFETCH(int, p);
        QFETCH(QStringList, respostas);
        sorteios({{5, p}});
        Perguntas *w = Perguntas::Abre(nullptr);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->objectName(), QStringLiteral("Perguntas"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Teste de conhecimentos Bíblicos"));
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 224, 192));
        QCOMPARE(Perguntas::Abre(nullptr), w); // one quiz at a time
        QCOMPARE(w->Label6->text(), QStringLiteral("Pergunta 5?"));
        QCOMPARE(w->PosicaoCerta(), p);
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(w->Label1[i]->text(), respostas[i - 1]);
            QCOMPARE(w->Label1[i]->cursor().shape(), Qt::BitmapCursor); // the hand
        }
        // The badges read 1 to 4 from the top, each on its bar.
        const QLabel *badges[] = {w->Label3, w->Label4, w->Label5, w->Label2};
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(badges[i - 1]->text(), QString::number(i));
            QCOMPARE(badges[i - 1]->parentWidget(), w->Image[i]);
            if (i > 1)
                QVERIFY(w->Image[i]->y() > w->Image[i - 1]->y());
        }
        QCOMPARE(w->Label11->text(), QStringLiteral("Acertos"));
        QCOMPARE(w->Label9->text(), QStringLiteral("0 de 0"));
        QCOMPARE(Quiz::LeLista(), QStringLiteral("5,"));
    }

    // A right answer shows "FrmCorreta" and counts a hit; a wrong one shows "Frmtrecho" with the
    // right position in dark red and the passage, read-only; bars and texts answer alike.
    void answersShowTheirWindows_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<bool>("naBarra");
        for (int p = 1; p <= 4; ++p)
            QTest::addRow("right at %d, %s", p, p % 2 ? "bars" : "texts") << p << bool(p % 2);
    }
    void answersShowTheirWindows()
    {
        QFETCH(int, p);
        QFETCH(bool, naBarra);
        sorteios({{3, p}, {7, p}, {9, 1}});
        QPointer<Perguntas> w = Perguntas::Abre(nullptr);
        QVERIFY(w);

        RespondeModais<FrmCorreta> correta([](FrmCorreta *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Resposta correta"));
            QCOMPARE(d->Label1->text(), QStringLiteral("Parabéns, Resposta correta."));
            QCOMPARE(d->Command1->text(), QStringLiteral("OK&"));
            QTest::keyClick(d, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        clica(w, p, naBarra);
        QCOMPARE(correta.Vistos(), 1);
        QCOMPARE(w->Acertos(), 1);
        QCOMPARE(w->Label9->text(), QStringLiteral("1 de 1"));
        QCOMPARE(w->Label6->text(), QStringLiteral("Pergunta 7?"));

        const QString passage = Passagem::ExtraiPassagem(kReferencia).texto;
        QVERIFY(passage.contains(QStringLiteral("1 No princípio criou Deus")));
        RespondeModais<Frmtrecho> trecho([&](Frmtrecho *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Resposta incorreta   (Esc: fechar)"));
            QCOMPARE(d->Label1->text(), QStringLiteral("Errado: a resposta correta é a %1").arg(p));
            QCOMPARE(corDoTexto(d->Label1), QColor(192, 0, 0));
            QCOMPARE(d->Rich1->Text(), passage);
            QVERIFY(d->Rich1->Locked());
            d->Rich1->setFocus();
            QTest::keyClick(d->Rich1, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        clica(w, p % 4 + 1, naBarra);
        QCOMPARE(trecho.Vistos(), 1);
        QCOMPARE(correta.Vistos(), 1);
        QCOMPARE(w->Erros(), 1);
        QCOMPARE(w->Label9->text(), QStringLiteral("1 de 2"));
        QCOMPARE(w->Label6->text(), QStringLiteral("Pergunta 9?"));
        QCOMPARE(Quiz::LeLista(), QStringLiteral("3,7,9,"));
    }

    // The keyboard answers as the mouse does: 1 to 4 (the keypad too), or Tab to an answer and
    // Space or Enter; Enter on the passage of a wrong answer goes on to the next question.
    void keyboardAnswers_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("chosen");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("keypad 3") << "keypad 3" << 3;
        QTest::newRow("Space on the first") << "Space" << 1;
        QTest::newRow("Tab, Space") << "Tab Space" << 2;
        QTest::newRow("Tab, Tab, Enter") << "Tab Tab Enter" << 3;
    }
    void keyboardAnswers()
    {
        QFETCH(QString, keys);
        QFETCH(int, chosen);
        sorteios({{3, 2}, {7, 1}});
        QPointer<Perguntas> w = Perguntas::Abre(nullptr);
        QVERIFY(w);
        w->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), w->Image[1]);
        QVERIFY(!w->Image[1]->accessibleName().isEmpty());
        QVERIFY(w->Image[2]->accessibleName().endsWith(w->Label1[2]->text()));
        RespondeModais<FrmCorreta> correta([](FrmCorreta *d) { QTest::keyClick(d, Qt::Key_Return); });
        RespondeModais<Frmtrecho> trecho([](Frmtrecho *d) {
            d->Rich1->setFocus();
            QTest::keyClick(d->Rich1, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        for (const QString &key : keys.split(u' ')) {
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
            if (key == QLatin1String("Tab"))
                QTest::keyClick(to, Qt::Key_Tab);
            else if (key == QLatin1String("Space"))
                QTest::keyClick(to, Qt::Key_Space);
            else if (key == QLatin1String("Enter"))
                QTest::keyClick(to, Qt::Key_Return);
            else if (key == QLatin1String("keypad"))
                continue;
            else
                QTest::keyClick(to, Qt::Key(Qt::Key_0 + key.toInt()), keys.startsWith(QLatin1String("keypad")) ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QCOMPARE(w->Respondidas(), 1);
        QCOMPARE(correta.Vistos(), chosen == 2 ? 1 : 0);
        QCOMPARE(trecho.Vistos(), chosen == 2 ? 0 : 1);
        QCOMPARE(w->Label6->text(), QStringLiteral("Pergunta 7?"));
        // Back on the first answer of the next question.
        QCOMPARE(w->focusWidget(), w->Image[1]);
    }

    // "Jogar novamente" after the score starts another round of ten in the same window.
    void playAgainStartsANewRound()
    {
        QList<QPair<int, int>> asked;
        // Ten questions, then two more of the new round.
        for (int k = 1; k <= Perguntas::PerguntasPorQuiz + 2; ++k)
            asked << qMakePair(k, 1);
        sorteios(asked);
        QPointer<Perguntas> w = Perguntas::Abre(nullptr);
        QVERIFY(w);
        RespondeModais<FrmCorreta> correta([](FrmCorreta *d) { d->accept(); });
        RespondeModais<FrmPlacar> fim([](FrmPlacar *d) {
            QCOMPARE(d->Command2->text(), QStringLiteral("&Jogar novamente"));
            d->Command2->setFocus();
            QTest::keyClick(d->Command2, Qt::Key_Space);
        });
        for (int n = 1; n <= Perguntas::PerguntasPorQuiz; ++n)
            QTest::keyClick(w.data(), Qt::Key_1);
        QCOMPARE(fim.Vistos(), 1);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Respondidas(), 0);
        QCOMPARE(w->Label9->text(), QStringLiteral("0 de 0"));
        QCOMPARE(w->Label6->text(), QStringLiteral("Pergunta 11?"));
        QTest::keyClick(w.data(), Qt::Key_1);
        QCOMPARE(w->Label9->text(), QStringLiteral("1 de 1"));
    }

    // "Sair" is reached with Tab and closes the quiz on Space.
    void sairFromTheKeyboard()
    {
        sorteios({{4, 1}});
        QPointer<Perguntas> w = Perguntas::Abre(nullptr);
        QVERIFY(w);
        w->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), w->Image[1]);
        for (int i = 0; i < 4 && QApplication::focusWidget() != w->Label7; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Label7);
        QCOMPARE(w->Label7->accessibleName(), QStringLiteral("Sair"));
        QTest::keyClick(w->Label7, Qt::Key_Space);
        QVERIFY(!w || !w->isVisible());
    }

    // After the tenth answer the score window gives the score, the questions and the errors,
    // and the quiz closes.
    void tenthAnswerScoresAndCloses_data()
    {
        QTest::addColumn<int>("certas");
        QTest::newRow("seven right") << 7;
        QTest::newRow("none right") << 0;
        QTest::newRow("all right") << 10;
    }
    void tenthAnswerScoresAndCloses()
    {
        QFETCH(int, certas);
        QList<QPair<int, int>> asked;
        for (int k = 1; k <= Perguntas::PerguntasPorQuiz; ++k)
            asked << qMakePair(k, 2);
        sorteios(asked);
        QPointer<Perguntas> w = Perguntas::Abre(nullptr);
        QVERIFY(w);
        RespondeModais<FrmCorreta> correta([](FrmCorreta *d) { d->Command1->click(); });
        RespondeModais<Frmtrecho> trecho([](Frmtrecho *d) { d->close(); });
        QStringList placar;
        RespondeModais<FrmPlacar> fim([&](FrmPlacar *d) {
            placar << d->windowTitle() << d->Label1->text() << d->Pontos->text() << d->Label2->text()
                   << d->Numero->text() << d->Label3->text() << d->Erradas->text() << d->Command1->text();
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        for (int n = 1; n <= Perguntas::PerguntasPorQuiz; ++n) {
            QVERIFY(w && w->isVisible());
            QCOMPARE(fim.Vistos(), 0);
            clica(w, n <= certas ? 2 : 3, false);
            if (n == 9)
                QCOMPARE(w->Label9->text(), QStringLiteral("%1 de 9").arg(qMin(certas, 9)));
        }
        QCOMPARE(correta.Vistos(), certas);
        QCOMPARE(trecho.Vistos(), 10 - certas);
        QCOMPARE(fim.Vistos(), 1);
        const QString score = QString::number(certas);
        const QString errors = QString::number(10 - certas);
        QCOMPARE(placar, (QStringList{QString(), "Sua Pontuação:", score, "Nº de perguntas:", "10", "Erros:", errors, "&OK"}));
        QVERIFY(!w || !w->isVisible());
        QCOMPARE(Quiz::LeLista(), QStringLiteral("1,2,3,4,5,6,7,8,9,10,"));
        // The quiz is over: the next one is a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }

    // "Sair" turns blue under the pointer and back on its plate; it and both plates close the
    // quiz at once, and only the asked list stays.
    void sairCloses_data()
    {
        QTest::addColumn<int>("onde"); // 0: "Sair", 1: the count's plate, 2: the plate of "Sair"
        QTest::newRow("Sair") << 0;
        QTest::newRow("count plate") << 1;
        QTest::newRow("Sair plate") << 2;
    }
    void sairCloses()
    {
        QFETCH(int, onde);
        sorteios({{4, 1}, {6, 1}});
        QPointer<Perguntas> w = Perguntas::Abre(nullptr);
        QVERIFY(w);
        const QColor normal = corDoTexto(w->Label7);
        QVERIFY(normal != QColor(Qt::blue));
        entra(w->Label7);
        QCOMPARE(corDoTexto(w->Label7), QColor(Qt::blue));
        entra(w->Image10[1]);
        QCOMPARE(corDoTexto(w->Label7), normal);

        RespondeModais<FrmCorreta> correta([](FrmCorreta *d) { d->accept(); });
        clica(w, 1, false);
        QCOMPARE(w->Respondidas(), 1);
        if (onde == 0)
            QTest::mouseClick(w->Label7, Qt::LeftButton);
        else
            QTest::mouseClick(w->Image10[onde - 1], Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!w || !w->isVisible());
        QCOMPARE(Quiz::LeLista(), QStringLiteral("4,6,"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }
};

QTEST_MAIN(TestJanelasQuiz)
#include "tst_janelas_quiz.moc"
