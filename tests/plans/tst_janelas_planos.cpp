// Sarvinel tests — the "Plano de Leitura" window offscreen: starting a plan, the tick, the
// progress, a late start and its catch-up, the links to the reader, reading in the reader,
// today's reading at start, and the window at 1024x768 under every skin.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/Ferramentas.h"
#include "common/Globais.h"
#include "plans/PlanoAtivo.h"
#include "plans/windows/FaixaDeDias.h"
#include "plans/windows/FrmPlano.h"
#include "reader/windows/Radudo.h"
#include "shell/Skins.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "support/Contraste.h"
#include "support/Moldura.h"
#include "support/TextoCompleto.h"

class TestJanelasPlanos : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;
    QTemporaryDir m_dir;
    QDateTime m_agora;

    QString arquivo() const { return m_dir.filePath(QStringLiteral("planos.ini")); }

    // A frame with every tool and the plan window open.
    FrmPlano *abre(Principal &f, const QSize &size = QSize(1366, 728))
    {
        RegistraFerramentas(f);
        f.resize(size);
        QSignalSpy ready(&f, &Principal::PrimeiraAtivacao);
        f.show();
        if (!ready.wait(20000))
            return nullptr;
        // The start-up windows go; the plan window may have opened at start, and stays.
        for (QMdiSubWindow *sub : f.MdiArea()->subWindowList()) {
            if (!qobject_cast<FrmPlano *>(sub->widget()))
                sub->close();
        }
        QTest::mouseClick(f.Img[FrmPlano::Codigo], Qt::LeftButton);
        for (QMdiSubWindow *sub : f.MdiArea()->subWindowList()) {
            if (auto *w = qobject_cast<FrmPlano *>(sub->widget()))
                return w;
        }
        return nullptr;
    }

    static void comeca(FrmPlano *w, const QString &key, const QDate &start)
    {
        w->ComboPlano->setCurrentIndex(w->ComboPlano->findData(key));
        w->DataInicio->setDate(start);
        QTest::mouseClick(w->BtComecar, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!TestSupport::PreparaMoldura())
            QSKIP("the build has no Bible text");
        Mensagens::DefineGancho(&m_msgs);
        Globais::TamanhoFonte = 13;
        PlanoAtivo::DefineRelogio([this] { return m_agora; });
    }
    void init()
    {
        m_agora = QDateTime(QDate(2024, 3, 10), QTime(9, 0));
        QFile::remove(arquivo());
        PlanoAtivo::Instancia().Esquece();
        PlanoAtivo::Instancia().DefineArquivo(arquivo());
        m_msgs.mostradas.clear();
        m_msgs.resposta = [](const QString &) { return true; };
    }
    void cleanupTestCase()
    {
        Mensagens::DefineGancho(nullptr);
        PlanoAtivo::DefineRelogio(nullptr);
    }

    // Starting today: the day's chapters as links, "Lido" ticks them, the progress and the
    // calendar follow, and the file keeps it.
    void startTickAndProgress()
    {
        Principal f;
        FrmPlano *w = abre(f);
        QVERIFY(w);
        QVERIFY(!w->BtLido->isVisible());
        comeca(w, QStringLiteral("salmos"), m_agora.date());
        QCOMPARE(w->LabelHoje->text(), QStringLiteral("Leitura de hoje, dia 1 de 31 (10/03/2024)"));
        QVERIFY2(w->LabelLeitura->text().contains(QStringLiteral("href=\"cap:19:1\"")), qPrintable(w->LabelLeitura->text()));
        QVERIFY(!w->LabelLeitura->text().contains(QStringLiteral("✓")));
        QCOMPARE(w->LabelProgresso->text(), QStringLiteral("Progresso: 0% (0 de 181 capítulos), em dia"));
        QCOMPARE(w->Faixa->Dias().first().situacao, Planos::Situacao::Pendente);
        QVERIFY(w->BtLido->isEnabled());
        QTest::mouseClick(w->BtLido, Qt::LeftButton);
        const int read = int(PlanoAtivo::Instancia().Estado().lidos.size());
        QVERIFY(read >= 3);
        QCOMPARE(w->LabelProgresso->text(),
                 QStringLiteral("Progresso: %1% (%2 de 181 capítulos), em dia").arg(read * 100 / 181).arg(read));
        QVERIFY(w->LabelLeitura->text().startsWith(QStringLiteral("✓ ")));
        QVERIFY(!w->BtLido->isEnabled());
        QCOMPARE(w->Faixa->Dias().first().situacao, Planos::Situacao::Lido);
        QVERIFY(TestSupport::readFile(arquivo()).contains(QStringLiteral("Lidos=0-%1\r\n").arg(read - 1).toLatin1()));
        // Tomorrow's day chosen on the strip and ticked: a day ahead.
        QTest::mouseClick(w->Faixa, Qt::LeftButton, {}, w->Faixa->Celula(1).center());
        QCOMPARE(w->DiaMostrado(), 2);
        QVERIFY(w->LabelHoje->text().startsWith(QStringLiteral("Leitura do dia, dia 2 de 31 (11/03/2024)")));
        QTest::mouseClick(w->BtLido, Qt::LeftButton);
        QCOMPARE(w->Faixa->Dias().at(1).situacao, Planos::Situacao::Adiantado);
        QVERIFY(w->LabelProgresso->text().endsWith(QStringLiteral(", 1 dia adiantado")));
        // The next day the plan is read again from the file.
        m_agora = m_agora.addDays(1);
        PlanoAtivo::Instancia().Esquece();
        PlanoAtivo::Instancia().DefineArquivo(arquivo());
        Principal g;
        FrmPlano *again = abre(g);
        QVERIFY(again->LabelHoje->text().startsWith(QStringLiteral("Leitura de hoje, dia 2 de 31")));
        QVERIFY(!again->BtLido->isEnabled());
        QVERIFY(again->LabelProgresso->text().endsWith(QStringLiteral(", em dia")));
    }

    // Begun six days ago: the days missed are shown and "Pôr em dia" spreads them over the
    // next 14 days, today's reading growing by the first share.
    void lateStartAndCatchUp()
    {
        Principal f;
        FrmPlano *w = abre(f);
        comeca(w, QStringLiteral("nt90"), m_agora.date().addDays(-6));
        QVERIFY(w->LabelAtraso->isVisible());
        QVERIFY(w->BtPorEmDia->isVisible());
        QVERIFY2(w->LabelAtraso->text().startsWith(QStringLiteral("Dias perdidos: 6 (")), qPrintable(w->LabelAtraso->text()));
        QVERIFY(w->LabelProgresso->text().endsWith(QStringLiteral(", 6 dias em atraso")));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w->Faixa->Dias().at(i).situacao, Planos::Situacao::Perdido);
        const int before = int(w->LabelLeitura->text().count(QStringLiteral("<a ")));
        QTest::mouseClick(w->BtPorEmDia, Qt::LeftButton);
        QVERIFY(!w->LabelAtraso->isVisible());
        QVERIFY(w->LabelProgresso->text().endsWith(QStringLiteral(", em dia")));
        QVERIFY(w->LabelLeitura->text().count(QStringLiteral("<a ")) > before);
        QVERIFY(w->LabelLeitura->text().contains(QStringLiteral("href=\"cap:40:1\""))); // Mateus 1, missed on day 1
        QCOMPARE(int(PlanoAtivo::Instancia().Estado().remarcados.size()), 14);
        QVERIFY(TestSupport::readFile(arquivo()).contains("[PorEmDia]\r\n2024-03-10="));
    }

    // A chapter's link opens the reader there; a chapter of today's reading read in the reader
    // for 30 seconds counts when it is left, not before, and not with the option off.
    void readingInTheReaderCounts()
    {
        Principal f;
        FrmPlano *w = abre(f);
        comeca(w, QStringLiteral("nt90"), m_agora.date()); // Mateus 1–4
        QVERIFY(w->CheckContar->isChecked());
        Q_EMIT w->LabelLeitura->linkActivated(QStringLiteral("cap:40:2"));
        auto *reader = qobject_cast<Radudo *>(f.MdiArea()->subWindowList(QMdiArea::CreationOrder).last()->widget());
        QVERIFY(reader);
        QTRY_COMPARE(reader->Label2->text(), QStringLiteral("MATEUS 2"));
        // The first book too, where a new reader already stands.
        Q_EMIT w->LabelLeitura->linkActivated(QStringLiteral("cap:1:2"));
        auto *genesis = qobject_cast<Radudo *>(f.MdiArea()->subWindowList(QMdiArea::CreationOrder).last()->widget());
        QVERIFY(genesis && genesis != reader);
        QTRY_COMPARE(genesis->Label2->text(), QStringLiteral("GÊNESIS 2"));
        genesis->parentWidget()->close();
        f.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(reader->parentWidget()));
        const auto lidos = [] { return PlanoAtivo::Instancia().Estado().lidos; };
        m_agora = m_agora.addSecs(29);
        reader->Seguinte(); // Mateus 2 left after 29 s: not read
        QVERIFY(lidos().isEmpty());
        m_agora = m_agora.addSecs(30);
        reader->Seguinte(); // Mateus 3 read for 30 s
        QCOMPARE(reader->Label2->text(), QStringLiteral("MATEUS 4"));
        QCOMPARE(lidos(), QSet<int>{2});
        QVERIFY(w->LabelLeitura->text().contains(QStringLiteral("✓ <a href=\"cap:40:3\"")));
        m_agora = m_agora.addSecs(60);
        reader->Seguinte(); // Mateus 4, today's last: read
        QCOMPARE(lidos(), (QSet<int>{2, 3}));
        m_agora = m_agora.addSecs(60);
        reader->Anterior(); // back on Mateus 4: Mateus 5 is tomorrow's, it does not count
        QCOMPARE(lidos(), (QSet<int>{2, 3}));
        reader->Anterior(); // Mateus 3, leaving Mateus 4 already read
        reader->Anterior(); // Mateus 2
        m_agora = m_agora.addSecs(60);
        w->CheckContar->click();
        QVERIFY(!w->CheckContar->isChecked());
        reader->Anterior(); // with the option off, Mateus 2 does not count
        QCOMPARE(lidos(), (QSet<int>{2, 3}));
        QVERIFY(TestSupport::readFile(arquivo()).contains("ContarLeitura=n\xe3o\r\n"));
        w->CheckContar->click();
        m_agora = m_agora.addSecs(60);
        // Closing the reader leaves its page too: Mateus 1 counts.
        QCOMPARE(reader->Label2->text(), QStringLiteral("MATEUS 1"));
        Principal::FechaJanela(reader);
        QTRY_COMPARE(lidos(), (QSet<int>{0, 2, 3}));
    }

    // "Recomeçar" asks first; "Não" keeps everything.
    void startOverAsksFirst()
    {
        Principal f;
        FrmPlano *w = abre(f);
        comeca(w, QStringLiteral("salmos"), m_agora.date().addDays(-3));
        QTest::mouseClick(w->BtLido, Qt::LeftButton);
        const Planos::Estado before = PlanoAtivo::Instancia().Estado();
        m_msgs.resposta = [](const QString &) { return false; };
        QTest::mouseClick(w->BtRecomecar, Qt::LeftButton);
        QVERIFY(PlanoAtivo::Instancia().Estado() == before);
        m_msgs.resposta = [](const QString &) { return true; };
        QTest::mouseClick(w->BtRecomecar, Qt::LeftButton);
        QCOMPARE(PlanoAtivo::Instancia().Estado().inicio, m_agora.date());
        QVERIFY(PlanoAtivo::Instancia().Estado().lidos.isEmpty());
        QVERIFY(!w->LabelAtraso->isVisible());
    }

    // At start, with a plan: today's reading once a day; a damaged file is said, copied and
    // replaced.
    void todaysReadingAtStart()
    {
        Planos::Estado e;
        e.chave = QStringLiteral("ano");
        e.inicio = m_agora.date().addDays(-1);
        e.ultimaExibicao = m_agora.date().addDays(-1);
        QVERIFY(Planos::Grava(e, arquivo(), nullptr));
        Principal f;
        RegistraFerramentas(f);
        f.resize(1366, 728);
        QSignalSpy ready(&f, &Principal::PrimeiraAtivacao);
        f.show();
        QVERIFY(ready.wait(20000));
        QApplication::processEvents();
        QCOMPARE(int(f.findChildren<FrmPlano *>().size()), 1);
        QVERIFY(f.findChild<FrmPlano *>()->LabelHoje->text().startsWith(QStringLiteral("Leitura de hoje, dia 2 de 365")));
        FrmPlano::AoIniciar(&f); // the same day: nothing more
        f.AbreFerramenta(FrmPlano::Codigo); // and the toolbar reuses the window
        QApplication::processEvents();
        QCOMPARE(int(f.findChildren<FrmPlano *>().size()), 1);
        QVERIFY(TestSupport::readFile(arquivo()).contains("UltimaExibicao=2024-03-10\r\n"));
        QVERIFY(m_msgs.mostradas.isEmpty());

        f.MdiArea()->closeAllSubWindows();
        QTRY_VERIFY(f.findChildren<FrmPlano *>().isEmpty());
        TestSupport::writeFile(arquivo(), "[Plano]\r\nNome=ano\r\nInicio=ontem\r\n");
        PlanoAtivo::Instancia().Esquece();
        PlanoAtivo::Instancia().DefineArquivo(arquivo());
        FrmPlano::AoIniciar(&f);
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY(m_msgs.mostradas.first().endsWith(QStringLiteral("|O arquivo do plano de leitura está danificado; foi guardada uma cópia.")));
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("planos-danificado.ini"))));
        QVERIFY(f.findChildren<FrmPlano *>().isEmpty()); // no plan any more
        QVERIFY(!PlanoAtivo::Instancia().Estado().Ativo());
    }

    // At 1024x768 under every skin: the window fits the frame, every control inside it, each
    // label's text legible, and the calendar's figures legible on their colours.
    void fitsAndLegibleUnderEverySkin_data()
    {
        QTest::addColumn<int>("skin");
        for (int file = 0; file <= 10; ++file)
            QTest::newRow(qPrintable(QStringLiteral("skin%1").arg(file))) << file;
    }
    void fitsAndLegibleUnderEverySkin()
    {
        QFETCH(int, skin);
        qApp->setStyleSheet(Skins::Folha(skin));
        auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        Principal f;
        FrmPlano *w = abre(f, QSize(1024, 728));
        QVERIFY(w);
        comeca(w, QStringLiteral("ano"), m_agora.date().addDays(-3));
        QTest::mouseClick(w->BtLido, Qt::LeftButton);
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QApplication::processEvents();
        const QRect area = f.MdiArea()->viewport()->rect();
        QVERIFY2(sub->minimumSizeHint().width() <= area.width() && sub->minimumSizeHint().height() <= area.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(sub->minimumSizeHint().width()).arg(sub->minimumSizeHint().height())));
        QVERIFY(area.contains(sub->geometry()));
        QStringList faults;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->isVisibleTo(w) && !w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())))
                faults << c->objectName() + QStringLiteral(" outside");
        }
        const QImage image = sub->grab().toImage();
        for (QLabel *label : w->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(w) || label->text().trimmed().isEmpty())
                continue;
            const double ratio = TestSupport::ContrasteDaRegiao(image, QRect(label->mapTo(sub, QPoint(0, 0)), label->size()));
            if (ratio < 4.5)
                faults << QStringLiteral("%1 %2").arg(label->objectName()).arg(ratio, 0, 'f', 2);
        }
        for (int i = 0; i < 5; ++i) {
            const QRect cell(w->Faixa->Celula(i).translated(w->Faixa->mapTo(sub, QPoint(0, 0))));
            const double ratio = TestSupport::ContrasteDaRegiao(image, cell.adjusted(4, 4, -4, -4));
            if (ratio < 4.5)
                faults << QStringLiteral("day %1 %2").arg(i + 1).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestJanelasPlanos)
#include "tst_janelas_planos.moc"
