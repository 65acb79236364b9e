// Sarvinel tests — the reader reading aloud, offscreen, on an output with no device: the mark
// follows the sound verse by verse and stays in view, the keys, the next chapter, and the
// computer without a sound output.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <limits>

#include "common/Globais.h"
#include "reader/windows/LeituraEmVoz.h"
#include "reader/windows/Radudo.h"
#include "scripture/FrmBib.h"
#include "shell/Skins.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Mensagens.h"
#include "speech/Fala.h"
#include "speech/Sintetizador.h"
#include "support/Contraste.h"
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
    qint64 m_bytes = 0; // taken by the outputs of the readings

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
            saida->bytes = &m_bytes;
            m_saida = saida.get();
            return saida;
        });
    }
    void init()
    {
        m_msgs.mostradas.clear();
        m_semDispositivo = false;
        Fala::DefineContinuaNoProximo(false);
        Fala::DefineVelocidade(Fala::VelocidadePadrao);
        Fala::DefineVoz(Fala::VozPadrao);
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

    // The pace: shown from the settings, written back, and heard in the reading under way
    // from its next verse on.
    void velocidade()
    {
        Fala::DefineVelocidade(200);
        m_bytes = 0;
        ctrlEspaco();
        QSpinBox *spin = fala()->SpinVelocidade;
        QVERIFY(spin->isVisible());
        QCOMPARE(spin->value(), 200);
        QCOMPARE(spin->minimum(), Fala::VelocidadeMinima);
        QCOMPARE(spin->maximum(), Fala::VelocidadeMaxima);
        QVERIFY(spin->suffix().contains(QStringLiteral("palavras/min")));
        // Typed, the number counts once it is whole.
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("300"));
        QCOMPARE(Fala::Velocidade(), 200);
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(Fala::Velocidade(), 300);
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(Fala::Velocidade(), 310);
        // Past the bounds it stops at them.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("9999"));
        QTest::keyClick(spin, Qt::Key_Return);
        QVERIFY(Fala::Velocidade() <= Fala::VelocidadeMaxima);
        spin->setValue(300);
        QCOMPARE(Fala::Velocidade(), 300);
        // The chapter read on: shorter than the same chapter read at the old pace.
        m_saida->tocadas = std::numeric_limits<qint64>::max();
        QTRY_COMPARE(fala()->Leitor()->EstadoAtual(), Fala::Leitor::Estado::Parado);
        const qint64 lida = m_bytes;
        qint64 antes = 0;
        const auto trechos = Fala::TrechosDoCapitulo(Judas, 1, FrmBib::instance().RichNovo);
        QVERIFY(trechos);
        Fala::Sintetizador::Sintetiza(*trechos, {200, Fala::VozPadrao}, [&antes](Fala::Pedaco &&p) {
            antes += p.pcm.size();
            return true;
        });
        QVERIFY2(lida < antes * 9 / 10, qPrintable(QStringLiteral("%1 %2").arg(lida).arg(antes)));
        // Another reader shows the setting as it now is.
        std::unique_ptr<Radudo> outro(Radudo::AbreCapitulo(nullptr, Judas, 1));
        outro->show();
        QVERIFY(outro->Fala()->Le());
        QCOMPARE(outro->Fala()->SpinVelocidade->value(), 300);
        outro->Fala()->Leitor()->Para();
    }

    // The voices installed, by name; the one chosen is written and read from the next verse.
    void voz()
    {
        const QStringList vozes = Fala::Sintetizador::Vozes();
        QVERIFY(vozes.contains(Fala::VozPadrao));
        ctrlEspaco();
        QComboBox *combo = fala()->ComboVoz;
        QCOMPARE(combo->count(), vozes.size());
        for (int i = 0; i < vozes.size(); ++i)
            QCOMPARE(combo->itemData(i).toString(), vozes.at(i));
        QCOMPARE(combo->itemText(0), QStringLiteral("Português do Brasil"));
        QCOMPARE(combo->currentData().toString(), Fala::VozPadrao);
        QCOMPARE(combo->isVisible(), vozes.size() > 1);
        QCOMPARE(fala()->LabelVoz->isVisible(), vozes.size() > 1);
        if (vozes.size() < 2)
            QSKIP("only one Portuguese voice installed");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(Fala::Voz(), vozes.at(1));
        QCOMPARE(combo->currentText(), combo->itemText(1));
        fala()->Leitor()->Para();
        Fala::DefineVoz(vozes.last());
        QVERIFY(fala()->Le());
        QCOMPARE(combo->currentData().toString(), vozes.last());
    }

    // Every control of the strip at the reader's narrowest and on a 1024 x 768 screen, under
    // every skin: inside the strip, none over another, each at least its own smallest size,
    // legible, and reached with Tab in the order they stand.
    void faixaCabe_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("largura"); // 0: the reader's narrowest
        for (int file = 0; file <= 10; ++file) {
            QTest::newRow(qPrintable(QStringLiteral("skin%1 mínima").arg(file))) << file << 0;
            QTest::newRow(qPrintable(QStringLiteral("skin%1 1024").arg(file))) << file << 1024;
        }
    }
    void faixaCabe()
    {
        QFETCH(int, skin);
        QFETCH(int, largura);
        qApp->setStyleSheet(Skins::Folha(skin));
        auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        QApplication::processEvents();
        const int w = largura == 0 ? m_r->minimumSizeHint().width() : largura;
        m_r->resize(w, largura == 0 ? m_r->minimumSizeHint().height() : 768 - 60);
        QApplication::processEvents();
        ctrlEspaco();
        QApplication::processEvents();
        QVERIFY(fala()->isVisible());
        // The reading did not widen the reader.
        QCOMPARE(m_r->width(), w);
        QVERIFY(m_r->rect().contains(QRect(fala()->mapTo(m_r, QPoint(0, 0)), fala()->size())));
        const QImage image = fala()->grab().toImage();
        QList<QWidget *> controles;
        for (QWidget *c : QList<QWidget *>{fala()->BtFalaAnterior, fala()->BtFalaPausa, fala()->BtFalaParar,
                                           fala()->BtFalaSeguinte, fala()->ChkContinuar, fala()->LabelVelocidade,
                                           fala()->SpinVelocidade, fala()->LabelVoz, fala()->ComboVoz})
            if (c->isVisibleTo(fala()))
                controles << c;
        QVERIFY(controles.contains(fala()->SpinVelocidade));
        QCOMPARE(controles.contains(fala()->ComboVoz), Fala::Sintetizador::Vozes().size() > 1);
        auto lugar = [this](QWidget *c) { return QRect(c->mapTo(fala(), QPoint(0, 0)), c->size()); };
        QStringList faltas;
        for (QWidget *c : std::as_const(controles)) {
            const QString nome = c->objectName().isEmpty() ? c->property("text").toString() : c->objectName();
            if (!fala()->rect().contains(lugar(c)))
                faltas << nome + QStringLiteral(" out of the strip");
            if (c->width() < c->minimumSizeHint().width() || c->height() < c->minimumSizeHint().height())
                faltas << nome + QStringLiteral(" squeezed");
            for (QWidget *d : std::as_const(controles))
                if (d != c && lugar(d).intersects(lugar(c)))
                    faltas << nome + QStringLiteral(" over ") + d->objectName();
            const bool temTexto = !c->property("text").toString().isEmpty() || qobject_cast<QAbstractSpinBox *>(c)
                                  || qobject_cast<QComboBox *>(c);
            if (c->isEnabled() && temTexto) {
                const double ratio = TestSupport::ContrasteDaRegiao(image, lugar(c));
                if (ratio < 4.5)
                    faltas << QStringLiteral("%1 contrast %2").arg(nome).arg(ratio, 0, 'f', 2);
            }
        }
        // The status says where the reading is, whole.
        const QString lendo = QStringLiteral("Lendo Apocalipse 22:21");
        if (fala()->LabelFala->width() < fala()->LabelFala->fontMetrics().horizontalAdvance(lendo))
            faltas << QStringLiteral("LabelFala too narrow: %1").arg(fala()->LabelFala->width());
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
        // Tab goes through the strip's controls as they stand, the pace and voice included.
        QList<QWidget *> ordem;
        fala()->BtFalaPausa->setFocus();
        QWidget *atual = fala()->BtFalaPausa;
        for (int i = 0; i < 12 && atual && fala()->isAncestorOf(atual); ++i) {
            ordem << atual;
            atual = atual->nextInFocusChain();
            while (atual && (!atual->isVisible() || !(atual->focusPolicy() & Qt::TabFocus)))
                atual = atual->nextInFocusChain();
        }
        QVERIFY(ordem.contains(fala()->ChkContinuar));
        QVERIFY(ordem.contains(fala()->SpinVelocidade));
        QVERIFY(ordem.indexOf(fala()->SpinVelocidade) > ordem.indexOf(fala()->ChkContinuar));
        if (fala()->ComboVoz->isVisible())
            QVERIFY(ordem.indexOf(fala()->ComboVoz) > ordem.indexOf(fala()->SpinVelocidade));
        QCOMPARE(fala()->SpinVelocidade->accessibleName(), QStringLiteral("Velocidade"));
        QCOMPARE(fala()->ComboVoz->accessibleName(), QStringLiteral("Voz"));
        fala()->Leitor()->Para();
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
