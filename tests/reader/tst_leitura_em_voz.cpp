// Sarvinel tests — the reader reading aloud, offscreen, on an output with no device: the mark
// follows the sound verse by verse and stays in view, the keys, the next chapter, and the
// computer without a sound output.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <limits>

#include "common/Globais.h"
#include "reader/windows/LeituraEmVoz.h"
#include "reader/windows/Radudo.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Mensagens.h"
#include "speech/Fala.h"
#include "speech/Sintetizador.h"
#include "support/Moldura.h"
#include "support/TextoCompleto.h"
#include "../speech/SaidaDeTeste.h"

namespace {

constexpr int Judas = 65;

} // namespace

class TestLeituraEmVoz : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;
    Radudo *m_r = nullptr;
    SaidaDeTeste *m_saida = nullptr; // the output of the reading under way
    bool m_semDispositivo = false;

    LeituraEmVoz *fala() const { return m_r->Fala(); }
    void ctrlEspaco() { QTest::keyClick(m_r->RichTextBox2, Qt::Key_Space, Qt::ControlModifier); }
    // The text of the line the pane shows marked.
    QString marcada() const
    {
        const auto marcas = m_r->RichTextBox2->extraSelections();
        return marcas.size() == 1 ? marcas.first().cursor.block().text() : QString();
    }
    bool marcadaVisivel() const
    {
        const auto marcas = m_r->RichTextBox2->extraSelections();
        if (marcas.size() != 1)
            return false;
        QTextCursor c = marcas.first().cursor;
        c.setPosition(c.anchor());
        return m_r->RichTextBox2->viewport()->rect().contains(m_r->RichTextBox2->cursorRect(c));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!TestSupport::PreparaMoldura())
            QSKIP("the build has no Bible text");
        Mensagens::DefineGancho(&m_msgs);
        Globais::TamanhoFonte = 13;
        LeituraEmVoz::DefineFabricaDeSaida([this]() -> std::unique_ptr<Fala::SaidaDeFala> {
            auto saida = std::make_unique<SaidaDeTeste>();
            saida->semDispositivo = m_semDispositivo;
            m_saida = saida.get();
            return saida;
        });
    }
    void init()
    {
        m_msgs.mostradas.clear();
        m_semDispositivo = false;
        Fala::DefineContinuaNoProximo(false);
        m_r = Radudo::AbreCapitulo(nullptr, Judas, 1);
        m_r->resize(900, 500);
        QVERIFY(QTest::qWaitForWindowExposed(m_r));
    }
    void cleanup()
    {
        delete m_r;
        m_r = nullptr;
    }
    void cleanupTestCase()
    {
        LeituraEmVoz::DefineFabricaDeSaida(nullptr);
        Mensagens::DefineGancho(nullptr);
    }

    void marcaSegueOsVersiculos()
    {
        QVERIFY(!fala()->isVisible());
        ctrlEspaco();
        QVERIFY(fala()->isVisible());
        QCOMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Lendo);
        QTRY_COMPARE(fala()->Leitor()->Marcas().size(), 25);
        QVERIFY(marcada().isEmpty()); // the heading is being read: no verse yet
        const QVector<Fala::Marca> marcas = fala()->Leitor()->Marcas();
        for (const Fala::Marca &m : marcas) {
            m_saida->tocadas = m.amostra;
            QTRY_COMPARE(fala()->VersiculoMarcado(), m.versiculo);
            QVERIFY2(marcada().startsWith(QString::number(m.versiculo) + u' '), qPrintable(marcada()));
            QVERIFY2(marcadaVisivel(), qPrintable(QString::number(m.versiculo)));
            QCOMPARE(fala()->LabelFala->text(), QStringLiteral("Lendo Judas 1:%1").arg(m.versiculo));
        }
        // The last verses were below the pane's first screen: the pane went down with them.
        QVERIFY(m_r->RichTextBox2->verticalScrollBar()->value() > 0);
        // The user's selection is not the mark.
        QCOMPARE(m_r->RichTextBox2->SelLength(), 0);

        // Ctrl+Space pauses and resumes, Esc stops.
        ctrlEspaco();
        QCOMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Pausado);
        QCOMPARE(fala()->BtFalaPausa->text(), QStringLiteral("Continuar"));
        QVERIFY(m_saida->pausada);
        ctrlEspaco();
        QCOMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Lendo);
        QCOMPARE(fala()->BtFalaPausa->text(), QStringLiteral("Pausar"));
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Escape);
        QCOMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Parado);
        QVERIFY(!fala()->isVisible());
        QCOMPARE(m_r->Capitulo(), 1); // the keys did not move the page
        QVERIFY(m_msgs.mostradas.isEmpty());
    }

    // The verse keys move the reading, not the page; the buttons do the same.
    void versiculoAnteriorESeguinte()
    {
        ctrlEspaco();
        QTRY_VERIFY(fala()->Leitor()->Marcas().size() >= 1);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(fala()->VersiculoMarcado(), 1);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(fala()->VersiculoMarcado(), 2);
        QVERIFY(marcada().startsWith(QStringLiteral("2 ")));
        fala()->BtFalaSeguinte->click();
        QCOMPARE(fala()->VersiculoMarcado(), 3);
        QTest::keyClick(m_r->RichTextBox2, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(fala()->VersiculoMarcado(), 2);
        QCOMPARE(m_r->Linha(), 65); // still Judas
        QCOMPARE(m_r->Capitulo(), 1);
        fala()->BtFalaParar->click();
        QVERIFY(!fala()->isVisible());
    }

    // Ticked, the end of Judas opens Apocalipse 1 and reads on; a page the user opens stops it.
    void continuaNoProximoCapitulo()
    {
        ctrlEspaco();
        fala()->ChkContinuar->click();
        QVERIFY(Fala::ContinuaNoProximo());
        QTRY_COMPARE(fala()->Leitor()->Marcas().size(), 25);
        m_saida->tocadas = std::numeric_limits<qint64>::max();
        QTRY_COMPARE(m_r->Label2->text(), QStringLiteral("APOCALIPSE 1"));
        QCOMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Lendo);
        QCOMPARE(fala()->Leitor()->Ordinal(), 66);
        QCOMPARE(fala()->Leitor()->Capitulo(), 1);
        m_r->SelecionaCapitulo(5);
        QCOMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Parado);
        QVERIFY(m_r->RichTextBox2->extraSelections().isEmpty() || fala()->VersiculoMarcado() == 0);
    }

    // No sound output: said once, nothing left running, the page as it was.
    void semSaidaDeAudio()
    {
        m_semDispositivo = true;
        ctrlEspaco();
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY(m_msgs.mostradas.first().endsWith(QStringLiteral("|Não há saída de áudio neste computador.")));
        QCOMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Parado);
        QVERIFY(!fala()->isVisible());
        ctrlEspaco();
        Fala::DefineLeituraLocal(true);
        m_r->Icones[9]->click(); // "Ouvir", with the local reading chosen
        Fala::DefineLeituraLocal(false);
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QCOMPARE(m_r->Capitulo(), 1);
    }

    // Without the Portuguese voice, "Ouvir" with the local reading chosen says so, once, and
    // plays the site's recording instead.
    void semVozOuvirVaiAoSite()
    {
        QTemporaryDir vazia;
        Fala::Sintetizador::DefinePastaDosDados(vazia.path() + QStringLiteral("/espeak-ng-data"));
        Fala::DefineLeituraLocal(true);
        const auto restaura = qScopeGuard([] {
            Fala::Sintetizador::DefinePastaDosDados(QString());
            Fala::DefineLeituraLocal(false);
            Radudo::DefineOuvinte(nullptr);
        });
        QStringList pedidos;
        Radudo::DefineOuvinte([&pedidos](const QString &book, int chapter, int, QWidget *) {
            pedidos << book + u' ' + QString::number(chapter);
        });
        m_r->Icones[9]->click();
        m_r->Icones[9]->click();
        QCOMPARE(m_msgs.mostradas, QStringList{QStringLiteral("Sarvinel|A voz em português não está instalada.")});
        QCOMPARE(pedidos, (QStringList{QStringLiteral("Judas 1"), QStringLiteral("Judas 1")}));
        QCOMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Parado);
    }
};

QTEST_MAIN(TestLeituraEmVoz)
#include "tst_leitura_em_voz.moc"
