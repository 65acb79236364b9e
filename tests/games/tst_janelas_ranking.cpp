// Sarvinel tests — the word search's ranking windows and new-game dialog as a player meets them:
// a won game asking the name, the entry stored and highlighted, the levels stepped through, and
// the difficulty remembered in the user's own folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "games/CacaPalavras.h"
#include "games/Ranking.h"
#include "games/windows/FrmNovoJogo.h"
#include "games/windows/FrmRecords.h"
#include "shell/windows/Mensagens.h"
#include "support/Modais.h"
#include "support/TestSupport.h"

namespace {

const QColor kAmarelo(255, 255, 0);
const QColor kBranco(255, 255, 255);

QColor corDoTexto(QLabel *label)
{
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}

// The rows shown in yellow.
QList<int> linhasAmarelas(FrmRecords *w)
{
    QList<int> rows;
    for (int i = 1; i <= 10; ++i) {
        const QColor c = corDoTexto(w->nome[i]);
        if (c == kAmarelo && corDoTexto(w->Tempo[i]) == kAmarelo && corDoTexto(w->Label1[i]) == kAmarelo)
            rows << i;
        else if (c != kBranco)
            rows << -i; // neither colour: shows up as a wrong row
    }
    return rows;
}

// How the player leaves the name dialog.
enum Saida { Enter, CliqueOk, Esc, CliqueCancelar };

void sai(FrmEntrarecord *w, Saida how)
{
    switch (how) {
    case Enter:
        QTest::keyClick(w->Text1, Qt::Key_Return);
        break;
    case CliqueOk:
        QTest::mouseClick(w->Label1, Qt::LeftButton);
        break;
    case Esc:
        QTest::keyClick(w->Text1, Qt::Key_Escape);
        break;
    case CliqueCancelar:
        QTest::mouseClick(w->Label2, Qt::LeftButton);
        break;
    }
}

// How many times files of a folder are read (opened and closed without writing) while it lives.
class Leituras
{
public:
    explicit Leituras(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK)), m_wd(inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE))
    {
    }
    ~Leituras() { ::close(m_fd); }
    bool Valido() const { return m_fd >= 0 && m_wd >= 0; }
    int De(const QString &name)
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                if (e->len > 0 && QFile::decodeName(e->name) == name)
                    ++m_vezes;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return m_vezes;
    }

private:
    int m_fd;
    int m_wd;
    int m_vezes = 0;
};

} // namespace

Q_DECLARE_METATYPE(Saida)

class TestJanelasRanking : public QObject
{
    Q_OBJECT
    QTemporaryDir m_programa;
    Mensagens::Gancho m_msgs;

    // What one run of the won-game flow showed.
    struct Visto {
        bool resultado = false;
        int nomesPedidos = 0;
        int rankings = 0;
        QList<int> amarelas;
        QString nivel;
    };

    // Wins a game of \a level in \a time; the name dialog gets \a typed (null: left untouched)
    // and is left by \a how; the ranking window, if any, is read and closed with "OK".
    Visto vence(const QString &time, int level, const QString &typed, Saida how,
                const QString &file = Ranking::Arquivo())
    {
        Visto seen;
        RespondeModais<FrmEntrarecord> names([&](FrmEntrarecord *w) {
            QCOMPARE(w->Text1->text(), QStringLiteral("Digite seu Nome"));
            QCOMPARE(w->Text1->selectedText(), w->Text1->text());
            if (!typed.isNull()) {
                QTest::keyClick(w->Text1, Qt::Key_Backspace);
                QTest::keyClicks(w->Text1, typed);
            }
            sai(w, how);
        });
        RespondeModais<FrmRecords> rankings([&](FrmRecords *w) {
            seen.amarelas = linhasAmarelas(w);
            seen.nivel = w->Label6->text();
            QTest::mouseClick(w->Label7, Qt::LeftButton);
        });
        seen.resultado = VerificaRecord(nullptr, time, level, file);
        seen.nomesPedidos = names.Vistos();
        seen.rankings = rankings.Vistos();
        return seen;
    }

    // Ten entries in level 1: "Jogador i" at 00:0i:00 … 00:10:00.
    static void rankingCheio()
    {
        for (int i = 1; i <= 10; ++i)
            QVERIFY(Ranking::GravaRecord(QStringLiteral("Jogador %1").arg(i),
                                         QStringLiteral("00:%1:00").arg(i, 2, 10, QLatin1Char('0')), 1, i));
    }

    static QString usuarioPalavras() { return PastaPrograma::ArquivoDoUsuario(QStringLiteral("palavras.dat")); }

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        QVERIFY(m_programa.isValid());
        PastaPrograma::Define(m_programa.path());
        Mensagens::DefineGancho(&m_msgs);
    }
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }
    void init()
    {
        QFile::remove(Ranking::Arquivo());
        QFile::remove(usuarioPalavras());
        QFile::remove(CacaPalavras::ArquivoDePalavras());
        m_msgs.mostradas.clear();
    }

    // The first won game of a level asks the name and shows it at 1, in yellow.
    void emptyRankingTakesFirstPlace()
    {
        const Visto seen = vence(QStringLiteral("00:03:10"), 2, QStringLiteral("Maria"), Enter);
        QVERIFY(seen.resultado);
        QCOMPARE(seen.nomesPedidos, 1);
        QCOMPARE(seen.rankings, 1);
        QCOMPARE(seen.amarelas, QList<int>{1});
        QCOMPARE(seen.nivel, QStringLiteral("Médio"));
        QCOMPARE(Ranking::LeNomeRecord(2, 1), QStringLiteral("Maria"));
        QCOMPARE(Ranking::LeTempoRecord(2, 1), QStringLiteral("00:03:10"));
        QVERIFY(Ranking::LeNomeRecord(1, 1).isEmpty()); // other levels untouched
    }

    // Only a strictly better time takes a place, and the highlight follows the row it took.
    void placeInAFullRanking_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("position");
        QTest::newRow("equal to the tenth") << QStringLiteral("00:10:00") << 0;
        QTest::newRow("worse than the tenth") << QStringLiteral("00:10:01") << 0;
        QTest::newRow("just better than the tenth") << QStringLiteral("00:09:59") << 10;
        QTest::newRow("equal to the first") << QStringLiteral("00:01:00") << 2;
        QTest::newRow("better than all") << QStringLiteral("00:00:59") << 1;
    }
    void placeInAFullRanking()
    {
        QFETCH(QString, time);
        QFETCH(int, position);
        rankingCheio();
        const Visto seen = vence(time, 1, QStringLiteral("Novo"), CliqueOk);
        QCOMPARE(seen.resultado, position > 0);
        QCOMPARE(seen.nomesPedidos, position > 0 ? 1 : 0);
        QCOMPARE(seen.rankings, position > 0 ? 1 : 0);
        if (position == 0) {
            QCOMPARE(Ranking::LeNomeRecord(1, 10), QStringLiteral("Jogador 10"));
            return;
        }
        QCOMPARE(seen.amarelas, QList<int>{position});
        QCOMPARE(Ranking::LeNomeRecord(1, position), QStringLiteral("Novo"));
        QCOMPARE(Ranking::LeTempoRecord(1, position), time);
        QCOMPARE(Ranking::LeNomeRecord(1, 10), position == 10 ? QStringLiteral("Novo") : QStringLiteral("Jogador 9"));
    }

    // The name dialog's ways out: what each stores, and whether the ranking opens.
    void nameDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Saida>("how");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Esc") << QStringLiteral("Ana") << Esc << QStringLiteral("Sem nome");
        QTest::newRow("Cancelar") << QString() << CliqueCancelar << QStringLiteral("Sem nome");
        QTest::newRow("OK untouched") << QString() << CliqueOk << QStringLiteral("Digite seu Nome");
        QTest::newRow("blanks around") << QStringLiteral("  Ana  ") << Enter << QStringLiteral("Ana");
        QTest::newRow("emptied box") << QStringLiteral("") << Enter << QString();
        QTest::newRow("only blanks") << QStringLiteral("   ") << CliqueOk << QString();
    }
    void nameDialog()
    {
        QFETCH(QString, typed);
        QFETCH(Saida, how);
        QFETCH(QString, stored);
        const Visto seen = vence(QStringLiteral("00:03:10"), 1, typed, how);
        QVERIFY(seen.resultado); // a place was reached, so the game shows no "Parabéns"
        QCOMPARE(seen.nomesPedidos, 1);
        QCOMPARE(seen.rankings, stored.isEmpty() ? 0 : 1);
        QCOMPARE(Ranking::LeNomeRecord(1, 1), stored);
        QCOMPARE(QFile::exists(Ranking::Arquivo()), !stored.isEmpty());
    }

    // The level label steps 1 → 2 → 3 → 1, each showing its own entries, the highlight gone.
    void levelLabelCycles()
    {
        for (int level = 1; level <= 3; ++level)
            QVERIFY(Ranking::GravaRecord(QStringLiteral("Nível %1").arg(level), QStringLiteral("00:05:00"), level, 1));
        FrmRecords w(1, 1);
        w.show();
        QCOMPARE(linhasAmarelas(&w), QList<int>{1});
        const struct {
            QString name;
            QString entry;
        } steps[] = {{QStringLiteral("Médio"), QStringLiteral("Nível 2")},
                     {QStringLiteral("Difícil"), QStringLiteral("Nível 3")},
                     {QStringLiteral("Fácil"), QStringLiteral("Nível 1")}};
        for (const auto &step : steps) {
            QTest::mouseClick(w.Label6, Qt::LeftButton);
            QCOMPARE(w.Label6->text(), step.name);
            QCOMPARE(w.nome[1]->text(), step.entry);
            QCOMPARE(w.Tempo[1]->text(), QStringLiteral("00:05:00"));
            QVERIFY(w.Tempo[2]->text().isEmpty()); // an empty place shows no "99:99:99"
            QCOMPARE(linhasAmarelas(&w), QList<int>{});
        }
        QCOMPARE(w.Nivel(), 1);
        QCOMPARE(corDoTexto(w.Label6), QColor(192, 192, 255));
    }

    // A ranking of megabytes (a full level beside another program's long section) is read
    // once for a whole won game: the place, the entry and the window all come from that read.
    void largeRankingReadOncePerGame()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Ranking.dat"));
        QByteArray text = "[Nivel1]\r\n";
        for (int i = 1; i <= 10; ++i)
            text += "N" + QByteArray::number(i) + "=Jogador " + QByteArray::number(i) + "\r\nP" + QByteArray::number(i) +
                    "=00:" + QByteArray::number(10 + i) + ":00\r\n";
        text += "[Historico]\r\n";
        for (int i = 0; text.size() <= 1200 * 1024; ++i)
            text += "partida" + QByteArray::number(i) + "=um registro qualquer de outro programa\r\n";
        TestSupport::writeFile(file, text);
        // A file changed in the last two seconds may have been changed again unseen, and is
        // read again before a write: this one has settled.
        QTest::qWait(2100);
        Leituras reads(dir.path());
        QVERIFY(reads.Valido());
        const Visto seen = vence(QStringLiteral("00:05:00"), 1, QStringLiteral("Novo"), Enter, file);
        QVERIFY(seen.resultado);
        QCOMPARE(seen.amarelas, QList<int>{1});
        QCOMPARE(reads.De(QStringLiteral("Ranking.dat")), 1);
        QCOMPARE(Ranking::LeNomeRecord(1, 1, file), QStringLiteral("Novo"));
        QCOMPARE(Ranking::LeNomeRecord(1, 10, file), QStringLiteral("Jogador 9"));
        const QByteArray after = TestSupport::readFile(file);
        QVERIFY2(after.size() > 1024 * 1024, qPrintable(QString::number(after.size())));
        QVERIFY(after.contains("partida0=um registro"));
    }

    // A ranking there but unreadable asks no name and writes nothing: the player is told.
    void unreadableRankingIsReported()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Ranking.dat"));
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        const Visto seen = vence(QStringLiteral("00:03:10"), 1, QStringLiteral("Maria"), Enter, file);
        QVERIFY(!seen.resultado); // so the game still says "Parabéns"
        QCOMPARE(seen.nomesPedidos, 0);
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().contains(QStringLiteral("|Não foi possível ler o ranking (Ranking.dat): ")),
                 qPrintable(m_msgs.mostradas.first()));
        QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile());
    }

    // A ranking that cannot be written says so and highlights nothing.
    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("arquivo"));
        TestSupport::writeFile(notAFolder, "x");
        const Visto seen = vence(QStringLiteral("00:03:10"), 1, QStringLiteral("Maria"), Enter,
                                 notAFolder + QStringLiteral("/Ranking.dat"));
        QVERIFY(seen.resultado);
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().endsWith(QStringLiteral("|Não foi possível gravar o ranking.")),
                 qPrintable(m_msgs.mostradas.first()));
        QCOMPARE(seen.amarelas, QList<int>{});
    }

    // Each difficulty explains itself in two lines.
    void newGameTexts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << QStringLiteral("Fácil")
                           << QStringLiteral("Não haverá palavras na diagonal\nNão haverá palavras invertidas");
        QTest::newRow("2") << 2 << QStringLiteral("Médio")
                           << QStringLiteral("Não haverá palavras na diagonal\nHaverá palavras invertidas");
        QTest::newRow("3") << 3 << QStringLiteral("Dificil")
                           << QStringLiteral("Haverá palavras na diagonal\nHaverá palavras invertidas");
    }
    void newGameTexts()
    {
        QFETCH(int, level);
        QFETCH(QString, option);
        QFETCH(QString, text);
        FrmNovoJogo w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Caça-Palavras - Iniciar"));
        QCOMPARE(w.Option1[level]->text(), option);
        const int other = level % 3 + 1; // start elsewhere, so the text has to change
        QTest::mouseClick(w.Option1[other], Qt::LeftButton);
        QTest::mouseClick(w.Option1[level], Qt::LeftButton);
        QVERIFY(w.Option1[level]->isChecked());
        QCOMPARE(w.Label1->text(), text);
        QCOMPARE(w.Nivel(), level);
        QVERIFY(!w.Option1[level]->hasFocus());
    }

    // The keyboard starts or cancels a game as the mouse does: Enter, Alt+I, Tab to "Iniciar"
    // and Space start; Esc, Alt+C, Tab to "Cancelar" and Enter cancel.
    void newGameFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("starts");
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("Alt+I") << "Alt+I" << true;
        QTest::newRow("Iniciar, Space") << "Tab:Label5_1 Space" << true;
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("Alt+C") << "Alt+C" << false;
        QTest::newRow("Cancelar, Enter") << "Tab:Label5_0 Enter" << false;
    }
    void newGameFromTheKeyboard()
    {
        QFETCH(QString, keys);
        QFETCH(bool, starts);
        FrmNovoJogo w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (const QString &key : keys.split(u' ')) {
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
            if (key.startsWith(QLatin1String("Tab:"))) {
                // Tab until the label has the focus, as a person would.
                QWidget *target = w.findChild<QWidget *>(key.mid(4));
                QVERIFY(target);
                QCOMPARE(target->accessibleName(), target == w.Label5[1] ? QStringLiteral("Iniciar") : QStringLiteral("Cancelar"));
                for (int i = 0; i < 8 && QApplication::focusWidget() != target; ++i)
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), target);
            } else if (key == QLatin1String("Enter")) {
                QTest::keyClick(to, Qt::Key_Return);
            } else if (key == QLatin1String("Space")) {
                QTest::keyClick(to, Qt::Key_Space);
            } else if (key == QLatin1String("Esc")) {
                QTest::keyClick(to, Qt::Key_Escape);
            } else {
                QTest::keyClick(to, key.endsWith(u'I') ? Qt::Key_I : Qt::Key_C, Qt::AltModifier);
            }
        }
        QCOMPARE(w.Iniciou(), starts);
        QVERIFY(!w.isVisible());
    }

    // The program folder's level opens the dialog; "Iniciar" remembers the choice in the user's
    // file only, "Cancelar" remembers nothing.
    void newGameStoresTheLevel()
    {
        const QString program = CacaPalavras::ArquivoDePalavras();
        TestSupport::writeFile(program, "[Config]\r\nDificult=2\r\n");
        const QByteArray before = TestSupport::readFile(program);

        FrmNovoJogo start;
        start.show();
        QVERIFY(start.Option1[2]->isChecked());
        QTest::mouseClick(start.Option1[3], Qt::LeftButton);
        QTest::mouseClick(start.Label5[1], Qt::LeftButton);
        QVERIFY(start.Iniciou());
        QCOMPARE(start.Nivel(), 3);
        QVERIFY(!start.isVisible());
        QCOMPARE(LeIniInteiro(QStringLiteral("Config"), QStringLiteral("Dificult"), usuarioPalavras()),
                 QStringLiteral("3"));
        QCOMPARE(TestSupport::readFile(program), before);

        FrmNovoJogo cancel;
        cancel.show();
        QVERIFY(cancel.Option1[3]->isChecked()); // the user's choice outranks the program's
        QTest::mouseClick(cancel.Option1[1], Qt::LeftButton);
        QTest::mouseClick(cancel.Label5[0], Qt::LeftButton);
        QVERIFY(!cancel.Iniciou());
        QVERIFY(!cancel.isVisible());
        QCOMPARE(DificuldadeSalva(), 3);
    }
};

QTEST_MAIN(TestJanelasRanking)
#include "tst_janelas_ranking.moc"
