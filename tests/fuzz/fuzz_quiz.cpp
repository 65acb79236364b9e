// Sarvinel fuzzing — the quiz's question file ("biblia.tes", records of fixed size): every whole
// record reads, each field within its width and without its padding, the right answer stands
// where the screen order puts it, the passage that answers it is looked up safely, and a draw
// over a damaged asked list still ends with a question of the file, not one just asked.
#include <QStringList>

#include <random>

#include "Apoio.h"
#include "TextoDeTeste.h"
#include "games/Quiz.h"
#include "scripture/Passagem.h"

namespace {

bool Aparado(const QString &field, int width)
{
    return field.size() <= width && field == field.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TextoDeTeste::Carrega();
    const QString file = Apoio::ComoArquivo(QStringLiteral("biblia.tes"), data, size);
    const int count = Quiz::Quantas(file);
    EXIGE(count == int(size / Quiz::TamanhoDoRegistro), QString::number(count));
    EXIGE(!Quiz::Le(file, 0) && !Quiz::Le(file, count + 1), QString());
    for (int n = 1; n <= qMin(count, 8); ++n) {
        const std::optional<Quiz::Pergunta> q = Quiz::Le(file, n);
        EXIGE(q.has_value(), QString::number(n));
        EXIGE(Aparado(q->pergunta, 100) && Aparado(q->certa, 35) && Aparado(q->erradas[0], 35) && Aparado(q->erradas[1], 35) &&
                  Aparado(q->erradas[2], 35) && Aparado(q->referencia, 50),
              q->pergunta);
        for (int p = 1; p <= 4; ++p) {
            const QStringList answers = Quiz::Respostas(*q, p);
            EXIGE(answers.size() == 4 && answers[p - 1] == q->certa, QString::number(p));
            QStringList sorted = answers, all{q->certa, q->erradas[0], q->erradas[1], q->erradas[2]};
            sorted.sort();
            all.sort();
            EXIGE(sorted == all, QString::number(p));
        }
        const Passagem::Bloco b = Passagem::ExtraiPassagem(q->referencia);
        EXIGE(b.texto.isEmpty() == b.titulo.isEmpty(), q->referencia);
    }
    if (count == 0)
        return 0;
    // The first record's question as the asked list, damaged as it may be (a value of an
    // initialization file: one line).
    QString lista = Quiz::Le(file, 1)->pergunta;
    lista.remove(u'\r').remove(u'\n');
    const QString before = lista.right(150);
    std::mt19937 gen{uint32_t(size)};
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const QString listFile = Apoio::ComoArquivo(QStringLiteral("quiz.dat"), nullptr, 0);
    const std::optional<Quiz::Sorteio> s = Quiz::SorteiaPergunta(count, [&] { return u(gen); }, listFile, &lista);
    EXIGE(s && s->registro >= 1 && s->registro <= count && s->posicaoCerta >= 1 && s->posicaoCerta <= 4, before);
    // The question drawn is in the list from now on, as the next draw reads it.
    EXIGE((u',' + lista).endsWith(QStringLiteral(",%1,").arg(s->registro)), before + u'\n' + lista);
    // Not one of the list unless the list held them all.
    bool all = true;
    for (int r = 1; r <= count && all; ++r)
        all = (u',' + before).contains(QStringLiteral(",%1,").arg(r));
    EXIGE(all || !(u',' + before).contains(QStringLiteral(",%1,").arg(s->registro)), before);
    EXIGE(Quiz::LeLista(listFile) == lista, lista);
    return 0;
}
