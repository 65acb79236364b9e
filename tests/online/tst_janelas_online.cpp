// Sarvinel tests — the online windows, offscreen, against the program's local site.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QAccessible>
#include <QAbstractButton>
#include <QCheckBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "SiteDeTeste.h"
#include "app/Ferramentas.h"
#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "online/Atualizacao.h"
#include "online/Audio.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "online/Videos.h"
#include "online/windows/FrmAudio.h"
#include "online/windows/FrmBaixarAudio.h"
#include "online/windows/FrmUp.h"
#include "online/windows/FrmVideos.h"
#include "online/windows/Navegador.h"
#include "reader/windows/LeituraEmVoz.h"
#include "reader/windows/Radudo.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"
#include "online/windows/FrmSobre.h"
#include "shell/Skins.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Aguarde.h"
#include "shell/windows/ButtonTv.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"
#include "support/Contraste.h"
#include "support/TestSupport.h"
#include "../speech/SaidaDeTeste.h"
#include "speech/Fala.h"

Q_DECLARE_METATYPE(SiteLocal::Falha)

namespace {
void clica(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

bool tocando(const FrmAudio *w)
{
    return w->Player->playbackState() == QMediaPlayer::PlayingState && w->Player->duration() > 0;
}
} // namespace

class TstJanelasOnline : public QObject
{
    Q_OBJECT

private:
    SiteLocal m_site;
    Principal *m_frame = nullptr;
    Mensagens::Gancho m_gancho;
    QStringList m_abertos;   // addresses given to the browser
    QStringList m_arquivos;  // files given to the system's open action
    int m_encerramentos = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(SiteDeTeste::Prepara(m_site));
        Navegador::DefineAbridor([this](const QString &a) {
            m_abertos << a;
            return true;
        });
        DefineAbridorDeArquivos([this](const QString &p) {
            m_arquivos << p;
            return true;
        });
        FrmUp::DefineEncerramento([this] { ++m_encerramentos; });
        Mensagens::DefineGancho(&m_gancho);
        m_frame = new Principal;
        RegistraFerramentas(*m_frame);
    }

    void init()
    {
        SiteDeTeste::Reinicia(m_site);
        m_gancho.mostradas.clear();
        m_gancho.resposta = [](const QString &) { return true; };
        m_abertos.clear();
        m_arquivos.clear();
        m_encerramentos = 0;
        // The update check answers once per run; each case starts as a new run would.
        Atualizacao::JaVerificado = true;
        Audio::DefineStreamingDireto(false);
    }

    void cleanup()
    {
        if (FrmAudio *w = FrmAudio::Existente())
            delete w;
        m_frame->Picture2->hide();
    }

    void cleanupTestCase()
    {
        delete m_frame;
        Mensagens::DefineGancho(nullptr);
    }

    // A downloaded chapter plays from the disk; the grid holds the book's chapters in rows of 20.
    void capituloBaixadoToca()
    {
        QDir().mkpath(Audio::PastaLocal());
        QVERIFY(QFile::copy(m_site.Raiz() + QStringLiteral("/audio/gen_01.mp3"), Audio::ArquivoLocal(QStringLiteral("Gênesis"), 1)));
        FrmAudio::Ouvir(QStringLiteral("Gênesis"), 1, 50);
        FrmAudio *w = FrmAudio::Existente();
        QTRY_VERIFY_WITH_TIMEOUT(tocando(w), 10000);
        QCOMPARE(w->Label3->text(), QStringLiteral("Gênesis 1"));
        QCOMPARE(w->EnderecoDaPagina(), Audio::ArquivoLocal(QStringLiteral("Gênesis"), 1));
        QCOMPARE(w->Label1.size(), 50);
        QCOMPARE(w->Label1.at(19)->y(), w->Label1.at(0)->y());
        QCOMPARE(w->Label1.at(20)->x(), w->Label1.at(0)->x());
        QVERIFY(w->Label1.at(20)->y() > w->Label1.at(19)->y());
        QVERIFY(w->WMP->isVisible());
        QVERIFY(w->WB == nullptr); // no browser made for a file on the disk
        QVERIFY(w->Label7->isVisible());
        QVERIFY(m_site.Pedidos().isEmpty());
        // The last chapter of the Bible present: the offer is gone.
        QFile(Audio::PastaLocal() + QStringLiteral("rev_22.mp3")).open(QIODevice::WriteOnly);
        w->FormaPicCapitulos(50);
        QVERIFY(!w->Label7->isVisible());
        QVERIFY(!Audio::Baixado(QStringLiteral("Gênesis"), 2));
    }

    // The reader's "Ouvir" hands over its book and chapter; from a book's introduction it is
    // chapter 1.
    void ouvirDoLeitor_data()
    {
        QTest::addColumn<int>("capitulo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("capítulo") << 21 << "Apocalipse 21";
        QTest::newRow("comentário") << 0 << "Apocalipse 1";
    }
    void ouvirDoLeitor()
    {
        QFETCH(int, capitulo);
        QFETCH(QString, titulo);
        FrmBib::instance().Carrega();
        Radudo *reader = Radudo::AbreCapitulo(m_frame, BookTable::NumLivros, capitulo);
        QApplication::processEvents();
        clica(reader->Icones[9]);
        FrmAudio *w = FrmAudio::Existente();
        QVERIFY(w);
        QTRY_COMPARE(w->Label3->text(), titulo);
        QCOMPARE(w->Livro(), QStringLiteral("Apocalipse"));
        QCOMPARE(w->Label1.size(), 22);
        Principal::FechaJanela(reader);
    }

    // Streaming in the player: the folder query once, then the chapter by its file name.
    void streamingDireto()
    {
        Audio::DefineStreamingDireto(true);
        FrmAudio::Ouvir(QStringLiteral("Salmos"), 23, 150);
        FrmAudio *w = FrmAudio::Existente();
        QTRY_VERIFY_WITH_TIMEOUT(tocando(w), 15000);
        QCOMPARE(w->PastaStreaming(), m_site.Base() + QStringLiteral("/audio/mp3/"));
        QCOMPARE(w->Player->source().toString(), m_site.Base() + QStringLiteral("/audio/mp3/psa_23.mp3"));
        QVERIFY(m_site.Pedidos().first().contains(QLatin1String("Acao=pastastreaming")));
        // The next chapter asks no folder again.
        const int asked = m_site.Pedidos().filter(QStringLiteral("pastastreaming")).size();
        clica(w->Label1.at(116));
        QTRY_COMPARE(w->Player->source().toString(), m_site.Base() + QStringLiteral("/audio/mp3/psa_117.mp3"));
        QCOMPARE(m_site.Pedidos().filter(QStringLiteral("pastastreaming")).size(), asked);
        // Choosing the way already in use neither writes nor plays again; the other way does both.
        QSignalSpy played(w, &FrmAudio::CapituloTocado);
        w->menu_wmp[0]->trigger();
        QCOMPARE(played.size(), 0);
        QVERIFY(w->menu_wmp[0]->isChecked());
        QVERIFY(Audio::StreamingDireto());
        w->menu_wmp[1]->trigger();
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.first().first().toInt(), 117);
        QVERIFY(!Audio::StreamingDireto());
        QVERIFY(w->menu_wmp[1]->isChecked() && !w->menu_wmp[0]->isChecked());
    }

    // The page way: the audio page loads; a click on an element whose id is an address goes to
    // the browser; a page that cannot load shows the help button.
    void paginaDeAudio()
    {
        FrmAudio *w = FrmAudio::Instancia();
        QSignalSpy loaded(w, &FrmAudio::PaginaCarregada);
        FrmAudio::Ouvir(QStringLiteral("Apocalipse"), 22, 22);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        QCOMPARE(loaded.first().first().toBool(), true);
        QVERIFY(w->EnderecoDaPagina().endsWith(QLatin1String("/audio/audio.php?file=revelation/rev_22.mp3&vs=3.8.3")));
        QVERIFY(w->Picture3->isVisible());
        QVERIFY(!w->CmdAjuda->isVisible());
        w->WB->page()->runJavaScript(QStringLiteral(
            "var e = Array.from(document.querySelectorAll('[id]')).find(x => /^https?:/.test(x.id)); e.click(); e.id;"));
        QTRY_COMPARE_WITH_TIMEOUT(m_abertos.size(), 1, 5000);
        QVERIFY(m_abertos.first().startsWith(QLatin1String("http")));
        QVERIFY(w->WB->url().toString().contains(QLatin1String("audio.php"))); // the pane stayed

        m_site.Recusa(true);
        loaded.clear();
        clica(w->Label1.at(20));
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        QCOMPARE(loaded.last().first().toBool(), false);
        QVERIFY(w->CmdAjuda->isVisible());
    }

    // "Não Habilitado" sends the player's way to the page.
    void streamingNaoHabilitado()
    {
        Audio::DefineStreamingDireto(true);
        m_site.DefineStreaming(SiteLocal::Streaming::NaoHabilitado);
        FrmAudio::Ouvir(QStringLiteral("Judas"), 1, 1);
        FrmAudio *w = FrmAudio::Existente();
        QTRY_VERIFY_WITH_TIMEOUT(w->WB != nullptr && w->Picture3->isVisible(), 10000);
        QVERIFY(!w->WMP->isVisible());
        QCOMPARE(w->PastaStreaming(), QString());
    }

    // Whatever the site does, the window says within its limit why the chapter did not play,
    // names the site and offers to try again; an error page is never shown as the chapter.
    void audioComFalhas_data()
    {
        QTest::addColumn<bool>("direto");
        QTest::addColumn<QString>("falha");
        for (const bool direct : {false, true})
            for (const char *fault : {"recusa", "silêncio", "lixo", "404"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(direct ? QStringLiteral("player") : QStringLiteral("página"),
                                                                     QString::fromUtf8(fault))))
                    << direct << QString::fromUtf8(fault);
    }
    void audioComFalhas()
    {
        QFETCH(bool, direto);
        QFETCH(QString, falha);
        FrmAudio::DefineEspera(3000);
        auto restore = qScopeGuard([] { FrmAudio::DefineEspera(0); });
        Audio::DefineStreamingDireto(direto);
        const QString prefix = direto ? QStringLiteral("/audio/mp3/") : QStringLiteral("/audio/audio.php");
        if (falha == QLatin1String("recusa"))
            m_site.Recusa(true);
        else
            m_site.DefineFalha(prefix, falha == QStringLiteral("silêncio") ? SiteLocal::Falha::Silencio
                                       : falha == QLatin1String("lixo")   ? SiteLocal::Falha::Lixo
                                                                          : SiteLocal::Falha::NaoEncontrado);
        QElapsedTimer clock;
        clock.start();
        FrmAudio::Ouvir(QStringLiteral("Judas"), 1, 1);
        FrmAudio *w = FrmAudio::Existente();
        QTRY_VERIFY_WITH_TIMEOUT(!w->Aviso().isEmpty(), 30000);
        // The wait's limit, after the stream folder's chain when the site refuses (2.1 s here).
        QVERIFY2(clock.elapsed() < 3000 + 2100 + 2500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(w->Aviso().startsWith(QStringLiteral("Não foi possível ouvir Judas 1.")), qPrintable(w->Aviso()));
        QVERIFY2(w->Aviso().contains(m_site.Base()), qPrintable(w->Aviso()));
        QVERIFY(w->CmdTentar->isVisible());
        QVERIFY(!w->Picture3->isVisible() && !w->WMP->isVisible());
        QCOMPARE(w->Player->playbackState(), QMediaPlayer::StoppedState);

        // The site mended, "Tentar novamente" plays the chapter (with the real limit: a loaded
        // machine may take its time to start the page).
        FrmAudio::DefineEspera(0);
        m_site.Recusa(false);
        m_site.LimpaFalhas();
        QSignalSpy loaded(w, &FrmAudio::PaginaCarregada);
        clica(w->CmdTentar);
        if (direto)
            QTRY_VERIFY_WITH_TIMEOUT(tocando(w), 15000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().first().toBool(), 30000);
        QVERIFY(w->Aviso().isEmpty());
    }

    // The window opens wholly on the screen, whatever reader asked for it.
    void audioNaTela_data()
    {
        QTest::addColumn<QSize>("tela");
        QTest::addColumn<QPoint>("leitor"); // the reader's centre
        QTest::newRow("1024x768, leitor à direita") << QSize(1024, 768) << QPoint(1000, 700);
        QTest::newRow("1366x768, leitor à direita") << QSize(1366, 768) << QPoint(1300, 400);
        QTest::newRow("1366x768, leitor no alto") << QSize(1366, 768) << QPoint(40, 10);
    }
    void audioNaTela()
    {
        QFETCH(QSize, tela);
        QFETCH(QPoint, leitor);
        const QRect area(QPoint(0, 0), tela - QSize(0, 40)); // a panel at the bottom
        FrmAudio::DefineAreaDaTela(area);
        auto restore = qScopeGuard([] { FrmAudio::DefineAreaDaTela(QRect()); });
        QWidget reader;
        reader.setGeometry(QRect(QPoint(0, 0), QSize(600, 400)).translated(leitor - QPoint(300, 200)));
        QDir().mkpath(Audio::PastaLocal());
        QVERIFY(QFile::copy(m_site.Raiz() + QStringLiteral("/audio/psa_117.mp3"), Audio::ArquivoLocal(QStringLiteral("Salmos"), 117)));
        FrmAudio::Ouvir(QStringLiteral("Salmos"), 117, 150, &reader);
        FrmAudio *w = FrmAudio::Existente();
        QTRY_VERIFY_WITH_TIMEOUT(w->Label1.size() == 150, 5000);
        QApplication::processEvents();
        const QRect frame = w->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        // A tool window of the frame, never above the program's own questions.
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(w->parentWidget(), m_frame);
    }

    // "Ler em voz alta neste computador" stands on the window beside the options menu, which
    // shows only in one way of streaming: the box, the menu entry and the setting agree
    // whichever is used, and ticking the box reads the chapter in the reader as the entry does.
    void leituraNesteComputador()
    {
        LeituraEmVoz::DefineFabricaDeSaida([] { return std::make_unique<SaidaDeTeste>(); });
        Fala::DefineLeituraLocal(false);
        auto restore = qScopeGuard([] {
            LeituraEmVoz::DefineFabricaDeSaida(nullptr);
            Fala::DefineLeituraLocal(false);
        });
        FrmBib::instance().Carrega();
        QDir().mkpath(Audio::PastaLocal());
        QFile::remove(Audio::ArquivoLocal(QStringLiteral("Judas"), 1));
        QVERIFY(QFile::copy(m_site.Raiz() + QStringLiteral("/audio/gen_01.mp3"), Audio::ArquivoLocal(QStringLiteral("Judas"), 1)));
        Radudo *reader = Radudo::AbreCapitulo(m_frame, 65, 1);
        auto fecha = qScopeGuard([reader] { Principal::FechaJanela(reader); });
        auto abre = [&] {
            FrmAudio::Ouvir(QStringLiteral("Judas"), 1, 1, reader);
            FrmAudio *w = FrmAudio::Existente();
            return QTest::qWaitFor([w] { return w->Label3->text() == QStringLiteral("Judas 1"); }, 5000) ? w : nullptr;
        };
        FrmAudio *w = abre();
        QVERIFY(w);
        QVERIFY(w->ChkFala->isVisible());
        QVERIFY(!w->Label8->isVisible()); // the menu is out of sight
        QCOMPARE(w->ChkFala->text(), QStringLiteral("Ler em voz alta neste computador"));
        QCOMPARE(w->ChkFala->text(), w->menu_fala->text());
        QVERIFY(!w->ChkFala->isChecked() && !w->menu_fala->isChecked());
        // By keyboard: Tab reaches it, Space ticks it, and the reader reads in the window's place.
        QVERIFY(w->ChkFala->focusPolicy() & Qt::TabFocus);
        w->ChkFala->setFocus();
        QTest::keyClick(w->ChkFala, Qt::Key_Space);
        QVERIFY(Fala::LeituraLocal());
        QVERIFY(w->menu_fala->isChecked());
        QCOMPARE(reader->Fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Lendo);
        QVERIFY(!w->isVisible());
        reader->Fala()->Leitor()->Para();
        // The entry takes the tick off the box, and the box off the entry.
        w->menu_fala->trigger();
        QVERIFY(!Fala::LeituraLocal());
        QVERIFY(!w->ChkFala->isChecked() && !w->menu_fala->isChecked());
        w = abre();
        QVERIFY(w && w->isVisible());
        w->menu_fala->trigger();
        QVERIFY(Fala::LeituraLocal());
        QVERIFY(w->ChkFala->isChecked());
        QCOMPARE(reader->Fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Lendo);
        QVERIFY(!w->isVisible());
        reader->Fala()->Leitor()->Para();
        w->ChkFala->click();
        QVERIFY(!Fala::LeituraLocal());
        QVERIFY(!w->menu_fala->isChecked());
        // The setting changed elsewhere shows at the next opening.
        Fala::DefineLeituraLocal(false);
        w->menu_fala->setChecked(true);
        w->ChkFala->setChecked(true);
        w = abre();
        QVERIFY(w && !w->ChkFala->isChecked() && !w->menu_fala->isChecked());
    }

    // The box lies inside the window, over none of its other parts, with and without the
    // offline offer, whatever the book's chapter count.
    void caixaDeLeituraNoSeuLugar_data()
    {
        QTest::addColumn<int>("capitulos");
        QTest::addColumn<bool>("oferta");
        for (const int n : {1, 20, 21, 50, 150}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, com a oferta").arg(n))) << n << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, sem a oferta").arg(n))) << n << false;
        }
    }
    void caixaDeLeituraNoSeuLugar()
    {
        QFETCH(int, capitulos);
        QFETCH(bool, oferta);
        QDir().mkpath(Audio::PastaLocal());
        const QString ultimo = Audio::PastaLocal() + QStringLiteral("rev_22.mp3");
        if (!oferta)
            QVERIFY(QFile(ultimo).open(QIODevice::WriteOnly));
        auto restore = qScopeGuard([ultimo] { QFile::remove(ultimo); });
        FrmAudio *w = FrmAudio::Instancia();
        w->FormaPicCapitulos(capitulos);
        w->show();
        QTest::keyClick(w, Qt::Key_F5); // the options, too
        QApplication::processEvents();
        QCOMPARE(w->Label7->isVisible(), oferta);
        QVERIFY(w->Label8->isVisible());
        QVERIFY(w->ChkFala->isVisible());
        const QRect caixa = w->ChkFala->geometry();
        QVERIFY2(QRect(0, 0, w->width(), w->height() - w->PicBaixo->height()).contains(caixa),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(caixa.x()).arg(caixa.y()).arg(caixa.width()).arg(caixa.height()).arg(w->width()).arg(w->height())));
        QList<QWidget *> outros{w->Label3, w->Label4, w->Label8, w->Shape1, w->WMP};
        if (oferta)
            outros << w->Label7;
        for (QLabel *l : std::as_const(w->Label1))
            outros << l;
        for (QWidget *o : std::as_const(outros)) {
            const QRect r(o->mapTo(w, QPoint(0, 0)), o->size());
            QVERIFY2(!r.intersects(caixa), qPrintable(o->objectName() + u' ' + o->property("text").toString()));
        }
    }

    void videos()
    {
        Videos::ListaGuardada().clear();
        m_site.DefineFalha(QStringLiteral("/lista.php"), SiteLocal::Falha::Lixo);
        QVERIFY(!FrmVideos::Abre(m_frame));
        QCOMPARE(m_gancho.mostradas.size(), 1);
        QVERIFY2(m_gancho.mostradas.first().contains(QStringLiteral("Não foi possível acessar a lista de Vídeos")),
                 qPrintable(m_gancho.mostradas.first()));
        QVERIFY(m_gancho.mostradas.first().contains(QLatin1String("O retorno obtido foi:")));
        // What the site sent is quoted short and printable, never as a screen-high box of bytes.
        const QString quoted = m_gancho.mostradas.first().section(QStringLiteral("O retorno obtido foi: \r\n"), 1);
        QVERIFY2(!quoted.isEmpty() && quoted.size() <= 300, qPrintable(QString::number(quoted.size())));
        for (const QChar c : quoted)
            QVERIFY2(c.isPrint() && c != u'\r' && c != u'\n', qPrintable(QString::number(c.unicode(), 16)));

        m_site.LimpaFalhas();
        m_gancho.mostradas.clear();
        FrmVideos *w = FrmVideos::Abre(m_frame);
        QVERIFY(w);
        QCOMPARE(w->List1->count(), 12);
        QCOMPARE(w->List1->item(0)->text(), w->Entradas().first().titulo);
        const QRect first = w->List1->visualItemRect(w->List1->item(0));
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(m_abertos, QStringList{w->Entradas().first().endereco});
        // A second window in the same run shows the list without asking the site.
        m_site.LimpaPedidos();
        FrmVideos *second = FrmVideos::Abre(m_frame);
        QVERIFY(second && second != w);
        QCOMPARE(second->List1->count(), 12);
        QVERIFY(m_site.Pedidos().isEmpty());
        // To a screen reader "Aviso legal" is a button, and every button of the window is named.
        QAccessibleInterface *legal = QAccessible::queryAccessibleInterface(w->Label2);
        QVERIFY(legal && legal->role() == QAccessible::Button);
        QCOMPARE(legal->text(QAccessible::Name), QStringLiteral("Aviso legal"));
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            QVERIFY2(!b->isVisibleTo(w) || !QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty(),
                     qPrintable(b->objectName()));
        clica(w->Label2);
        QVERIFY(m_gancho.mostradas.last().contains(QStringLiteral("Os vídeos pertencem aos seus autores")));
        Principal::FechaJanela(w);
        Principal::FechaJanela(second);
    }

    // A silent site: the wait pointer at once, "Aguarde…" with "Cancelar" after a moment, and
    // cancelling ends the wait at once without a message.
    void esperaCancelavel_data()
    {
        QTest::addColumn<QString>("onde");
        QTest::newRow("vídeos") << "/lista.php";
        QTest::newRow("verificar atualizações") << "/update.php";
    }
    void esperaCancelavel()
    {
        QFETCH(QString, onde);
        Videos::ListaGuardada().clear();
        Transferencia::DefineEscalaDeTempo(1); // the real limits: 5 s, then 8 s, then 8 s
        Aguarde::DefineAtraso(200);
        auto restore = qScopeGuard([] { Aguarde::DefineAtraso(1000); });
        m_site.DefineFalha(onde, SiteLocal::Falha::Silencio);
        QElapsedTimer clock;
        bool waitCursor = false;
        qint64 clicked = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
                waitCursor = true;
            QDialog *box = Aguarde::Caixa();
            if (box && box->isVisible() && clicked < 0) {
                auto *cancel = box->findChild<QPushButton *>(QStringLiteral("Cancelar"));
                QVERIFY(cancel && cancel->isVisible());
                QVERIFY(box->findChild<QLabel *>(QStringLiteral("Texto"))->text().startsWith(QStringLiteral("Aguarde")));
                clicked = clock.elapsed();
                clica(cancel);
            }
        });
        watch.start(20);
        clock.start();
        if (onde == QLatin1String("/lista.php"))
            QVERIFY(!FrmVideos::Abre(m_frame));
        else
            AtualizacaoUi::DialogoDeAtualizacao(m_frame);
        const qint64 ended = clock.elapsed();
        watch.stop();
        QVERIFY(waitCursor);
        QVERIFY2(clicked >= 150 && clicked < 2000, qPrintable(QString::number(clicked)));
        QVERIFY2(ended - clicked < 500, qPrintable(QStringLiteral("%1 after the click").arg(ended - clicked)));
        QVERIFY(m_gancho.mostradas.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!Aguarde::Caixa());
    }

    // The silent check acts only on a mandatory update: no question, the installer checked
    // against its sum, then the question to install, the installer opened and the program ended.
    void atualizacaoAutomatica_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("obrigatoria");
        QTest::addColumn<QString>("soma"); // "" real, "-" none, else that text
        QTest::addColumn<bool>("abriu");
        QTest::addColumn<bool>("instalou");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("a mesma") << "3.8.3" << true << "" << false << false << "";
        QTest::newRow("não obrigatória") << "3.9.0" << false << "" << false << false << "";
        QTest::newRow("obrigatória") << "10.0.0" << true << "" << true << true << "Instalar agora?";
        QTest::newRow("soma errada") << "4.0.0" << true << QString(64, u'a') << true << false << "não confere";
        QTest::newRow("sem soma") << "4.0.0" << true << "-" << true << false << "não confere";
    }
    void atualizacaoAutomatica()
    {
        QFETCH(QString, versao);
        QFETCH(bool, obrigatoria);
        QFETCH(QString, soma);
        QFETCH(bool, abriu);
        QFETCH(bool, instalou);
        QFETCH(QString, mensagem);
        Atualizacao::JaVerificado = false;
        m_site.DefineVersao(versao);
        m_site.DefineObrigatoria(obrigatoria);
        if (soma == QLatin1String("-"))
            m_site.DefineSoma(QString());
        else if (!soma.isEmpty())
            m_site.DefineSoma(soma);
        QCOMPARE(AtualizacaoUi::VerificaAtualizacao(false, m_frame), abriu);
        QVERIFY(Atualizacao::JaVerificado);
        QCOMPARE(m_encerramentos, instalou ? 1 : 0);
        QCOMPARE(m_arquivos, instalou ? QStringList{Atualizacao::ArquivoDoInstalador()} : QStringList{});
        if (mensagem.isEmpty()) {
            QVERIFY(m_gancho.mostradas.isEmpty());
        } else {
            QCOMPARE(m_gancho.mostradas.size(), 1);
            QVERIFY2(m_gancho.mostradas.first().contains(mensagem), qPrintable(m_gancho.mostradas.first()));
            QVERIFY(!m_gancho.mostradas.first().contains(QLatin1String("Deseja atualizar")));
            QVERIFY(QFile::exists(Atualizacao::ArquivoDoInstalador())); // kept either way
            QVERIFY(Atualizacao::ArquivoDoInstalador().endsWith(QLatin1String("/Atualizar_Sarvinel.deb")));
        }
        // Once answered, the check stays quiet for the rest of the run.
        m_site.LimpaPedidos();
        QVERIFY(!AtualizacaoUi::VerificaAtualizacao(false, m_frame));
        QVERIFY(m_site.Pedidos().isEmpty());
    }

    // The silent check and the video window over the answers no site should send: each ends by
    // its limit; the check stays silent (and is tried again, unless something came back), the
    // window says it could not reach the list and does not open.
    void chamadoresComFalhas_data()
    {
        QTest::addColumn<QString>("chamador");
        QTest::addColumn<SiteLocal::Falha>("falha");
        const QList<QPair<const char *, SiteLocal::Falha>> falhas = {
            {"gota a gota", SiteLocal::Falha::GotaAGota}, {"sem fim", SiteLocal::Falha::SemFim},
            {"excesso", SiteLocal::Falha::Excesso},       {"truncada", SiteLocal::Falha::Trunca},
            {"lixo", SiteLocal::Falha::Lixo},
        };
        for (const char *chamador : {"automática", "vídeos"})
            for (const auto &[nome, falha] : falhas)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(chamador), QString::fromUtf8(nome))))
                    << QString::fromUtf8(chamador) << falha;
    }
    void chamadoresComFalhas()
    {
        QFETCH(QString, chamador);
        QFETCH(SiteLocal::Falha, falha);
        m_site.DefineVersao(QStringLiteral("9.9.9"));
        m_site.DefineObrigatoria(true);
        m_site.DefineFalha(QStringLiteral("/update.php"), falha);
        m_site.DefineFalha(QStringLiteral("/lista.php"), falha);
        if (chamador == QStringLiteral("automática")) {
            Atualizacao::JaVerificado = false;
            QVERIFY(!AtualizacaoUi::VerificaAtualizacao(false, m_frame));
            QCOMPARE(Atualizacao::JaVerificado, falha == SiteLocal::Falha::Lixo);
            QVERIFY(m_gancho.mostradas.isEmpty());
            QCOMPARE(m_site.Pedidos().filter(QStringLiteral("/instalador/")).size(), 0);
            return;
        }
        Videos::ListaGuardada().clear();
        const int before = int(m_frame->MdiArea()->subWindowList().size());
        QVERIFY(!FrmVideos::Abre(m_frame));
        QCOMPARE(int(m_frame->MdiArea()->subWindowList().size()), before);
        QCOMPARE(m_gancho.mostradas.size(), 1);
        QVERIFY2(m_gancho.mostradas.first().startsWith(
                     Globais::TituloAplicacao
                     + QStringLiteral("|Não foi possível acessar a lista de Vídeos. Verifique se está conectado a internet.")),
                 qPrintable(m_gancho.mostradas.first()));
    }

    // The mandatory installer's download: "Cancelar" (or Esc) ends it at once without a word,
    // a drip ends at its limit with the window's message; neither leaves any part of the file
    // nor starts anything.
    void instaladorInterrompido_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("Cancelar") << "Cancelar" << "";
        QTest::newRow("Esc") << "Esc" << "";
        QTest::newRow("gota a gota") << "" << "Não foi possivel fazer o download da atualização";
    }
    void instaladorInterrompido()
    {
        QFETCH(QString, como);
        QFETCH(QString, mensagem);
        Atualizacao::JaVerificado = false;
        m_site.DefineVersao(QStringLiteral("9.9.9"));
        m_site.DefineObrigatoria(true);
        m_site.DefineInstalador(QByteArray(300, 'x')); // half a minute at one byte a second
        m_site.DefineFalha(QStringLiteral("/instalador/"), SiteLocal::Falha::GotaAGota);
        const QDir desktop = QFileInfo(Atualizacao::ArquivoDoInstalador()).dir();
        QFile::remove(Atualizacao::ArquivoDoInstalador());
        bool clicked = false;
        QString caption;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *up = qobject_cast<FrmUp *>(QApplication::activeModalWidget());
            // Once the installer is on its way, a byte of it at least.
            if (!up || clicked || como.isEmpty() || m_site.Pedidos().filter(QStringLiteral("/instalador/")).isEmpty())
                return;
            clicked = true;
            caption = up->Cancelar->text();
            QVERIFY(up->Cancelar->isVisible() && up->Cancelar->isEnabled());
            if (como == QLatin1String("Esc"))
                QTest::keyClick(up, Qt::Key_Escape);
            else
                clica(up->Cancelar);
        });
        watch.start(20);
        QVERIFY(AtualizacaoUi::VerificaAtualizacao(false, m_frame));
        watch.stop();
        QCOMPARE(clicked, !como.isEmpty());
        if (clicked)
            QCOMPARE(caption, QStringLiteral("Cancelar"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_gancho.mostradas,
                 mensagem.isEmpty() ? QStringList{} : QStringList{Globais::TituloAplicacao + u'|' + mensagem});
        QCOMPARE(desktop.entryList({QStringLiteral("Atualizar_*")}, QDir::Files | QDir::Hidden), QStringList{});
        QCOMPARE(m_arquivos, QStringList{});
        QCOMPARE(m_encerramentos, 0);
    }

    // The manual check says what it found, or asks before downloading.
    void atualizacaoManual_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("recusa");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("a mais recente") << "3.8.3" << false << "Você já está utilizando a versão mais recente do Sarvinel";
        QTest::newRow("sem conexão") << "3.9.0" << true << "Não foi possível conectar ao servidor";
        QTest::newRow("nova") << "3.9.0" << false << "Deseja atualizar para a versão 3.9.0 agora?";
    }
    void atualizacaoManual()
    {
        QFETCH(QString, versao);
        QFETCH(bool, recusa);
        QFETCH(QString, mensagem);
        m_site.DefineVersao(versao);
        m_site.Recusa(recusa);
        m_gancho.resposta = [](const QString &) { return false; }; // "Não" to the offer
        AtualizacaoUi::DialogoDeAtualizacao(m_frame);
        QCOMPARE(m_gancho.mostradas.size(), 1);
        QVERIFY2(m_gancho.mostradas.first().contains(mensagem), qPrintable(m_gancho.mostradas.first()));
        QCOMPARE(m_site.Pedidos().filter(QStringLiteral("/instalador/")).size(), 0);
        QVERIFY(Atualizacao::JaVerificado); // neither read nor cleared by the manual check
    }

    // The download window: skips what is there, reports the end, closes.
    void baixarTudo()
    {
        SiteDeTeste::PreencheAteApocalipse(22);
        auto *w = new FrmBaixarAudio(m_frame);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<FrmBaixarAudio> guard(w);
        w->show();
        // Before "Baixar": what the whole download weighs, as the site says.
        QTRY_VERIFY_WITH_TIMEOUT(w->LabelTotal->isVisible(), 5000);
        QVERIFY2(w->LabelTotal->text().startsWith(QStringLiteral("Tamanho total: ")), qPrintable(w->LabelTotal->text()));
        QVERIFY2(w->LabelTotal->text().endsWith(QStringLiteral(" MB (1.189 capítulos)")), qPrintable(w->LabelTotal->text()));
        // While it runs: the chapters present of the whole Bible, and a bar for the whole. Every
        // count is seen as it is shown: the frame's strip takes each one as its tip.
        QStringList counts;
        struct Contagens : QObject
        {
            QStringList *counts;
            QPointer<QLabel> total;
            bool eventFilter(QObject *watched, QEvent *e) override
            {
                if (e->type() == QEvent::ToolTipChange && total)
                    *counts << total->text();
                return QObject::eventFilter(watched, e);
            }
        } watch;
        watch.counts = &counts;
        watch.total = w->LabelTotal;
        m_frame->Label2->installEventFilter(&watch);
        clica(w->ButtonTv1);
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 20000);
        m_frame->Label2->removeEventFilter(&watch);
        QVERIFY2(counts.contains(QStringLiteral("1.188 de 1.189 capítulos")), qPrintable(counts.join(QStringLiteral(" | "))));
        QCOMPARE(m_gancho.mostradas.size(), 1);
        QVERIFY(m_gancho.mostradas.first().contains(QLatin1String("Todos os arquivos de audio foram baixados com sucesso")));
        QVERIFY(Audio::DownloadCompleto());
    }

    // A full disk during the whole download says so, and that it goes on from where it
    // stopped, instead of sending the user to try later or reinstall. Needs the right to mount
    // a small memory file system over the audio folder.
    void baixarTudoComODiscoCheio()
    {
        const QString folder = Audio::PastaLocal();
        QDir().mkpath(folder);
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                        QStringLiteral("size=256k"), QStringLiteral("tmpfs"), folder}) != 0)
            QSKIP("no right to mount a small file system here");
        auto desmonta = qScopeGuard([folder] { QProcess::execute(QStringLiteral("umount"), {folder}); });
        SiteDeTeste::PreencheAteApocalipse(22);
        {
            QFile filler(folder + QStringLiteral("enche"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        auto *w = new FrmBaixarAudio(m_frame);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<FrmBaixarAudio> guard(w);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(w->LabelTotal->isVisible(), 5000);
        clica(w->ButtonTv1);
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 20000);
        QCOMPARE(m_gancho.mostradas.size(), 1);
        QVERIFY2(m_gancho.mostradas.first().contains(QStringLiteral("|Não há espaço livre no disco para os arquivos de áudio")),
                 qPrintable(m_gancho.mostradas.first()));
        QVERIFY(m_gancho.mostradas.first().contains(QLatin1String("o download continua de onde parou")));
        QVERIFY(!Audio::Baixado(QStringLiteral("Apocalipse"), 22));
        QVERIFY(Audio::Baixado(QStringLiteral("Apocalipse"), 21)); // nothing already there is lost
    }

    // "Continuar minimizado" hands the progress to the frame's strip, whose "Parar o download"
    // stops the file without leaving it behind and hides the strip again.
    void continuarMinimizadoEParar()
    {
        SiteDeTeste::PreencheAteApocalipse(21);
        m_site.DefineFalha(QStringLiteral("/audio/mp3/rev_21"), SiteLocal::Falha::Gotejamento);
        auto *w = new FrmBaixarAudio(m_frame);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<FrmBaixarAudio> guard(w);
        w->show();
        bool hidden = false, strip = false;
        QString stripText;
        QTimer steps;
        connect(&steps, &QTimer::timeout, this, [&] {
            if (!guard)
                return;
            if (!hidden && w->Label2->isVisible() && w->Label2->text().contains(QLatin1String("Cap."))) {
                clica(w->ButtonTv5); // "Continuar minimizado"
                hidden = true;
            } else if (hidden && !strip && m_frame->Picture2->isVisibleTo(m_frame) && !w->isVisible()) {
                strip = true;
                stripText = m_frame->Label2->text();
                clica(m_frame->ButtonTv2); // "Parar o download"
            }
        });
        steps.start(30);
        clica(w->ButtonTv1);
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 30000);
        QVERIFY(strip);
        QCOMPARE(stripText, QStringLiteral("Baixando Apocalipse  Cap. 21 — 1.187 de 1.189 capítulos"));
        QVERIFY(!m_frame->Picture2->isVisibleTo(m_frame));
        QVERIFY(!Audio::Baixado(QStringLiteral("Apocalipse"), 21));
    }

    // The audio window's offer opens the download; while the download goes on behind the
    // frame's strip the offer is gone, and it is back once the strip's "Parar o download" ends it.
    void ofertaSomeEnquantoBaixaMinimizado()
    {
        SiteDeTeste::PreencheAteApocalipse(21);
        m_site.DefineFalha(QStringLiteral("/audio/mp3/rev_21"), SiteLocal::Falha::Gotejamento);
        FrmAudio *audio = FrmAudio::Instancia();
        audio->FormaPicCapitulos(22);
        audio->show();
        QVERIFY(audio->Label7->isVisible());
        QPointer<FrmBaixarAudio> download;
        bool started = false, hidden = false, stopped = false, offerInBackground = true;
        QTimer steps;
        connect(&steps, &QTimer::timeout, this, [&] {
            if (!download) {
                download = audio->findChild<FrmBaixarAudio *>();
            } else if (!started && download->isVisible()) {
                clica(download->ButtonTv1); // "Baixar"
                started = true;
            } else if (!hidden && download->Label2->isVisible() && download->Label2->text().contains(QLatin1String("Cap."))) {
                clica(download->ButtonTv5); // "Continuar minimizado"
                hidden = true;
            } else if (hidden && !stopped && !download->isVisible() && m_frame->Picture2->isVisibleTo(m_frame)) {
                offerInBackground = audio->Label7->isVisible();
                clica(m_frame->ButtonTv2); // "Parar o download"
                stopped = true;
            }
        });
        steps.start(30);
        clica(audio->Label7);
        QTRY_VERIFY_WITH_TIMEOUT(stopped && download.isNull(), 30000);
        QVERIFY(!offerInBackground);
        QVERIFY(audio->Label7->isVisible());
    }

    // The audio, download and about windows keep their light look under every skin, and
    // every label on them stays legible.
    void legiveisEmTodasAsAparencias()
    {
        auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        QStringList faults;
        for (int file = 0; file <= 10; ++file) {
            qApp->setStyleSheet(Skins::Folha(file));
            FrmAudio *audio = FrmAudio::Instancia();
            audio->FormaPicCapitulos(22);
            FrmBaixarAudio download(m_frame);
            FrmSobre about(m_frame);
            for (QWidget *w : QList<QWidget *>{audio, &download, &about}) {
                w->show();
                QApplication::processEvents();
                const QImage image = w->grab().toImage();
                QList<QWidget *> textos;
                for (QLabel *label : w->findChildren<QLabel *>())
                    if (!label->text().trimmed().isEmpty())
                        textos << label;
                for (QCheckBox *box : w->findChildren<QCheckBox *>())
                    textos << box;
                for (QWidget *label : std::as_const(textos)) {
                    if (!label->isVisibleTo(w))
                        continue;
                    const QRect r(label->mapTo(w, QPoint(0, 0)), label->size());
                    const double ratio = TestSupport::ContrasteDaRegiao(image, r);
                    if (ratio < 4.5)
                        faults << QStringLiteral("skin%1 %2 \"%3\" %4").arg(file).arg(w->objectName(), label->property("text").toString().left(20)).arg(ratio, 0, 'f', 2);
                }
                // A message box the window opens wears the skin, not the window's own look.
                std::unique_ptr<QMessageBox> box = Mensagens::Caixa(w, Audio::MensagemDeFalha());
                box->show();
                QApplication::processEvents();
                const QImage boxImage = box->grab().toImage();
                QList<QWidget *> parts;
                for (QLabel *label : box->findChildren<QLabel *>())
                    if (label->isVisibleTo(box.get()) && !label->text().isEmpty())
                        parts << label;
                for (QPushButton *button : box->findChildren<QPushButton *>())
                    parts << button;
                QVERIFY(!parts.isEmpty());
                for (QWidget *part : std::as_const(parts)) {
                    const QRect r(part->mapTo(box.get(), QPoint(0, 0)), part->size());
                    const double ratio = TestSupport::ContrasteDaRegiao(boxImage, r);
                    if (ratio < 4.5)
                        faults << QStringLiteral("skin%1 box over %2: %3 %4").arg(file).arg(w->objectName(), part->metaObject()->className()).arg(ratio, 0, 'f', 2);
                }
                box->hide();
                w->hide();
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

int main(int argc, char *argv[])
{
    // The embedded browser shares its drawing contexts with the windows, as in the program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TstJanelasOnline test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_janelas_online.moc"
