// Sarvinel tests — the chapter read aloud: its words, the synthesis and its verse marks, the
// reading that follows them, the WAV file, and the missing voice or sound output.
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <limits>

#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"
#include "speech/Fala.h"
#include "speech/Leitor.h"
#include "speech/Sintetizador.h"
#include "speech/Wav.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"
#include "SaidaDeTeste.h"

using namespace Fala;

namespace {

constexpr int Judas = 65;

// The whole of a chapter's synthesis: its samples and its marks.
struct Sintese {
    qint64 amostras = 0;
    QVector<Marca> marcas;
    bool ok = false;
    QString erro;
};

Sintese sintetiza(int ordinal, int capitulo)
{
    Sintese s;
    const auto trechos = TrechosDoCapitulo(ordinal, capitulo, FrmBib::instance().DocumentoDoLivro(ordinal));
    if (!trechos)
        return s;
    s.ok = Sintetizador::Sintetiza(
        *trechos, Sintetizador::Opcoes{},
        [&s](Pedaco &&p) {
            s.amostras += p.pcm.size() / 2;
            s.marcas += p.marcas;
            return true;
        },
        &s.erro);
    return s;
}

} // namespace

class TestFala : public QObject
{
    Q_OBJECT
    bool m_texto = false;

private Q_SLOTS:
    void initTestCase()
    {
        m_texto = TestSupport::PreparaTextoCompleto();
    }

    void trechos_data()
    {
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("numbers are not spoken")
            << "\r\n1 No princípio.\r\n2 E a terra.\r\n"
            << QStringList{"0:Gênesis, capítulo 1.", "1:No princípio.", "2:E a terra."};
        QTest::newRow("the divine name is a word")
            << "\r\n1 O SENHOR é o meu pastor; DEUS é SENHORIL.\r\n"
            << QStringList{"0:Gênesis, capítulo 1.", "1:O Senhor é o meu pastor; Deus é SENHORIL."};
        QTest::newRow("a line without a number goes on the verse")
            << "\r\n1 Primeira parte\r\ne a segunda.\r\n12 Outro.\r\n"
            << QStringList{"0:Gênesis, capítulo 1.", "1:Primeira parte e a segunda.", "12:Outro."};
    }
    void trechos()
    {
        QFETCH(QString, corpo);
        QFETCH(QStringList, esperado);
        QStringList obtido;
        for (const Trecho &t : TrechosDoCorpo(QStringLiteral("Gênesis"), 1, corpo))
            obtido << QString::number(t.versiculo) + u':' + t.texto;
        QCOMPARE(obtido, esperado);
    }

    // Judas 1: a plausible length at the default pace, and every verse marked once, in order.
    void judasSintetizado()
    {
        if (!m_texto)
            QSKIP("the build has no Bible text");
        const Sintese s = sintetiza(Judas, 1);
        QVERIFY2(s.ok, qPrintable(s.erro));
        const double minutos = double(s.amostras) / Sintetizador::Taxa() / 60.0;
        QVERIFY2(minutos >= 2.0 && minutos <= 8.0, qPrintable(QString::number(minutos)));
        QCOMPARE(s.marcas.size(), 25);
        qint64 antes = 0;
        for (int i = 0; i < s.marcas.size(); ++i) {
            QCOMPARE(s.marcas.at(i).versiculo, i + 1);
            // Each verse begins after the one before it, and inside the sound.
            QVERIFY(s.marcas.at(i).amostra > antes);
            QVERIFY(s.marcas.at(i).amostra < s.amostras);
            antes = s.marcas.at(i).amostra;
        }
        // The heading comes before verse 1: well over half a second of it.
        QVERIFY(s.marcas.first().amostra > Sintetizador::Taxa() / 2);
    }

    // A faster pace is a shorter reading: the setting reaches the synthesis.
    void velocidade()
    {
        if (!m_texto)
            QSKIP("the build has no Bible text");
        const auto trechos = TrechosDoCapitulo(Judas, 1, FrmBib::instance().RichNovo);
        QVERIFY(trechos);
        auto conta = [&](int wpm) {
            qint64 n = 0;
            Sintetizador::Sintetiza(*trechos, {wpm, VozPadrao}, [&n](Pedaco &&p) {
                n += p.pcm.size();
                return true;
            });
            return n;
        };
        QVERIFY(conta(300) < conta(150) * 3 / 4);
    }

    // The pace changed while a chapter is made is heard from the next verse: the verse under
    // way ends as it began, none is lost or said twice, the rest goes at the new pace.
    void velocidadeMudaNoCaminho()
    {
        if (!m_texto)
            QSKIP("the build has no Bible text");
        const auto trechos = TrechosDoCapitulo(Judas, 1, FrmBib::instance().RichNovo);
        QVERIFY(trechos);
        auto faz = [&](OpcoesVivas &opcoes, const std::function<void(const Pedaco &)> &aoReceber) {
            Sintese s;
            s.ok = Sintetizador::Sintetiza(
                *trechos, opcoes,
                [&](Pedaco &&p) {
                    s.marcas += p.marcas;
                    s.amostras += p.pcm.size() / 2;
                    aoReceber(p);
                    return true;
                },
                &s.erro);
            return s;
        };
        OpcoesVivas lenta({150, VozPadrao}), rapida({300, VozPadrao});
        const Sintese a = faz(lenta, [](const Pedaco &) {});
        const Sintese b = faz(rapida, [](const Pedaco &) {});
        // Verse 1 begins inside the library's second call, with verses after it: the change
        // comes in the middle of that call.
        OpcoesVivas muda({150, VozPadrao});
        const Sintese c = faz(muda, [&muda](const Pedaco &p) {
            for (const Marca &m : p.marcas)
                if (m.versiculo == 1)
                    muda.Define({300, VozPadrao});
        });
        QVERIFY2(a.ok && b.ok && c.ok, qPrintable(a.erro + b.erro + c.erro));
        QCOMPARE(c.marcas.size(), 25);
        for (int i = 0; i < c.marcas.size(); ++i) {
            QCOMPARE(c.marcas.at(i).versiculo, i + 1);
            if (i > 0)
                QVERIFY(c.marcas.at(i).amostra > c.marcas.at(i - 1).amostra);
        }
        auto duracao = [](const Sintese &s, int v) { return s.marcas.at(v).amostra - s.marcas.at(v - 1).amostra; };
        // Verse 1 as at the old pace, to where verse 2 began (within the library's milliseconds).
        QVERIFY2(qAbs(c.marcas.at(1).amostra - a.marcas.at(1).amostra) < Sintetizador::Taxa() / 20,
                 qPrintable(QStringLiteral("%1 %2").arg(c.marcas.at(1).amostra).arg(a.marcas.at(1).amostra)));
        // Verse 2 on, the new pace.
        QVERIFY2(duracao(c, 2) < duracao(a, 2) * 3 / 4, qPrintable(QStringLiteral("%1 %2").arg(duracao(c, 2)).arg(duracao(a, 2))));
        QVERIFY(c.amostras < a.amostras * 3 / 4);
        QVERIFY(c.amostras > b.amostras);
    }

    // The reading follows the settings it was started with and, told they changed, takes the
    // new pace on the way; a chapter read after the change is shorter from its start.
    void leituraSegueAsConfiguracoes()
    {
        if (!m_texto)
            QSKIP("the build has no Bible text");
        const auto restaura = qScopeGuard([] { DefineVelocidade(VelocidadePadrao); });
        qint64 bytes = 0;
        SaidaDeTeste *saida = nullptr;
        Leitor leitor([&bytes, &saida] {
            auto nova = std::make_unique<SaidaDeTeste>();
            nova->bytes = &bytes;
            saida = nova.get();
            return nova;
        });
        auto le = [&](const std::function<void()> &depoisDeComecar) {
            bytes = 0;
            QSignalSpy fim(&leitor, &Leitor::Terminou);
            if (!leitor.Le(Judas, 1))
                return qint64(-1);
            saida->tocadas = std::numeric_limits<qint64>::max();
            depoisDeComecar();
            if (!fim.wait(20000))
                return qint64(-1);
            return bytes;
        };
        DefineVelocidade(150);
        const qint64 normal = le([] {});
        DefineVelocidade(300);
        const qint64 rapida = le([] {});
        DefineVelocidade(150);
        const qint64 mudou = le([&leitor] {
            DefineVelocidade(300);
            leitor.ConfiguracoesMudaram();
        });
        QVERIFY(normal > 0 && rapida > 0 && mudou > 0);
        QVERIFY2(rapida < normal * 3 / 4, qPrintable(QStringLiteral("%1 %2").arg(rapida).arg(normal)));
        QVERIFY2(mudou < normal * 3 / 4, qPrintable(QStringLiteral("%1 %2").arg(mudou).arg(normal)));
        // Options chosen for this reader stand over the settings.
        leitor.DefineOpcoes({150, VozPadrao});
        const qint64 propria = le([&leitor] {
            DefineVelocidade(450);
            leitor.ConfiguracoesMudaram();
        });
        QVERIFY2(qAbs(propria - normal) < normal / 20, qPrintable(QStringLiteral("%1 %2").arg(propria).arg(normal)));
    }

    void voz()
    {
        QVERIFY(Sintetizador::Vozes().contains(QStringLiteral("pt-br")));
        QCOMPARE(Sintetizador::Vozes().first(), QStringLiteral("pt-br"));
    }

    void vozAusente()
    {
        const QTemporaryDir vazia;
        Sintetizador::DefinePastaDosDados(vazia.path() + QStringLiteral("/espeak-ng-data"));
        const auto restaura = qScopeGuard([] { Sintetizador::DefinePastaDosDados(QString()); });
        QString erro;
        QVERIFY(!Sintetizador::Prepara(&erro));
        QCOMPARE(erro, QStringLiteral("A voz em português não está instalada."));
        erro.clear();
        QVERIFY(!Sintetizador::Sintetiza({{0, QStringLiteral("Gênesis, capítulo 1.")}}, {}, [](Pedaco &&) { return true; }, &erro));
        QCOMPARE(erro, QStringLiteral("A voz em português não está instalada."));
        if (m_texto) {
            Leitor leitor([] { return std::make_unique<SaidaDeTeste>(); });
            erro.clear();
            QVERIFY(!leitor.Le(Judas, 1, 0, &erro));
            QCOMPARE(erro, QStringLiteral("A voz em português não está instalada."));
        }
    }

    // The reading, on an output that plays only as far as the test says: the verse heard follows
    // the sound, every verse in turn, and the end comes after the last.
    void leituraSegueOsVersiculos()
    {
        if (!m_texto)
            QSKIP("the build has no Bible text");
        SaidaDeTeste *saida = nullptr;
        Leitor leitor(FabricaDeTeste(saida));
        QSignalSpy versos(&leitor, &Leitor::VersiculoMudou);
        QSignalSpy fim(&leitor, &Leitor::Terminou);
        QVERIFY(leitor.Le(Judas, 1));
        QVERIFY(saida);
        // The output takes all it is given, so the whole chapter arrives while nothing plays.
        QTRY_COMPARE(leitor.Marcas().size(), 25);
        const QVector<Marca> marcas = leitor.Marcas();
        QCOMPARE(leitor.Versiculo(), 0);
        for (const Marca &m : marcas) {
            // Nothing is heard ahead of the sound: just before the verse, the one before it.
            saida->tocadas = m.amostra - 1;
            leitor.Avanca();
            QCOMPARE(leitor.Versiculo(), m.versiculo - 1);
            saida->tocadas = m.amostra;
            leitor.Avanca();
            QCOMPARE(leitor.Versiculo(), m.versiculo);
        }
        QList<int> ordem;
        for (const auto &a : versos)
            ordem << a.at(0).toInt();
        QList<int> esperada;
        for (int v = 1; v <= 25; ++v)
            esperada << v;
        QCOMPARE(ordem, esperada);
        QCOMPARE(fim.count(), 0);
        // The end only once all the sound was played.
        QTest::qWait(100);
        QCOMPARE(fim.count(), 0);
        saida->tocadas = std::numeric_limits<qint64>::max();
        QTRY_COMPARE(fim.count(), 1);
        QCOMPARE(leitor.EstadoAtual(), Leitor::Estado::Parado);
        QCOMPARE(leitor.Versiculo(), 25);
    }

    // Pause holds the verse; the next verse starts the sound again at it; a fault on the way
    // stops the reading with the verse reached kept.
    void pausaSaltoEFalha()
    {
        if (!m_texto)
            QSKIP("the build has no Bible text");
        SaidaDeTeste *saida = nullptr;
        Leitor leitor(FabricaDeTeste(saida));
        QVERIFY(leitor.Le(Judas, 1, 3));
        QCOMPARE(leitor.Versiculo(), 3);
        leitor.AlternaPausa();
        QCOMPARE(leitor.EstadoAtual(), Leitor::Estado::Pausado);
        QVERIFY(saida->pausada);
        leitor.AlternaPausa();
        QCOMPARE(leitor.EstadoAtual(), Leitor::Estado::Lendo);
        QVERIFY(leitor.VersiculoSeguinte());
        QCOMPARE(leitor.Versiculo(), 4);
        QVERIFY(leitor.VersiculoAnterior());
        QVERIFY(leitor.VersiculoAnterior());
        QCOMPARE(leitor.Versiculo(), 2);
        // Verse 2 starts the sound: it is the first mark, at the sound's very start.
        QTRY_VERIFY(saida->recebido.size() > 0);
        leitor.Avanca();
        QCOMPARE(leitor.Versiculo(), 2);
        QSignalSpy falhou(&leitor, &Leitor::Falhou);
        saida->erro = QStringLiteral("a saída sumiu");
        leitor.Avanca();
        QCOMPARE(falhou.count(), 1);
        QCOMPARE(falhou.first().first().toString(), QStringLiteral("a saída sumiu"));
        QCOMPARE(leitor.EstadoAtual(), Leitor::Estado::Parado);
        QCOMPARE(leitor.Versiculo(), 2);
        QVERIFY(!leitor.VersiculoSeguinte()); // nothing to move in once stopped
    }

    void semSaidaNemTexto()
    {
        if (!m_texto)
            QSKIP("the build has no Bible text");
        int aberturas = 0;
        Leitor leitor([&aberturas] {
            auto nova = std::make_unique<SaidaDeTeste>();
            nova->semDispositivo = true;
            ++aberturas;
            return nova;
        });
        QString erro;
        QVERIFY(!leitor.Le(Judas, 1, 0, &erro));
        QCOMPARE(erro, QStringLiteral("Não há saída de áudio neste computador."));
        QCOMPARE(leitor.EstadoAtual(), Leitor::Estado::Parado);
        QVERIFY(!leitor.Le(Judas, 2, 0, &erro));
        QCOMPARE(erro, QStringLiteral("Capítulo não encontrado: Judas 2"));
        QCOMPARE(aberturas, 1); // a missing chapter never reaches the output
    }

    void cabecalhoWav()
    {
        const QByteArray h = CabecalhoWav(22050, 1000);
        QCOMPARE(h.size(), 44);
        QCOMPARE(h.left(4), QByteArray("RIFF"));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 4), quint32(36 + 2000));
        QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 20), quint16(1));    // PCM
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 22), quint16(1));    // mono
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 24), quint32(22050));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 28), quint32(44100)); // bytes a second
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 34), quint16(16));
        QCOMPARE(h.mid(36, 4), QByteArray("data"));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 40), quint32(2000));
    }
};

QTEST_GUILESS_MAIN(TestFala)
#include "tst_fala.moc"
