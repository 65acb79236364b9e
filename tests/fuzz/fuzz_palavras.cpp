// Sarvinel fuzzing — the word search's word file ("palavras.dat"): a new game from any file
// either starts or says why not, and a game started can be won: twenty different words, none
// inside another, each hidden whole where the game says, in a grid of letters; the same seed
// makes the same game.
#include <QString>

#include "Apoio.h"
#include "games/CacaPalavras.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the level; the rest is the file.
    const int level = 1 + data[0] % 3;
    const std::uint64_t seed = size * 2654435761u + data[0];
    const QString file = Apoio::ComoArquivo(QStringLiteral("palavras.dat"), data + 1, size - 1);
    const CacaPalavras::Resultado r = CacaPalavras::NovoJogo(level, file, seed);
    EXIGE(r.ok == r.mensagem.isEmpty(), r.mensagem);
    if (!r.ok)
        return 0;
    const CacaPalavras::Jogo &jogo = r.jogo;
    EXIGE(jogo.dificuldade == level && jogo.palavras.size() == CacaPalavras::TotalPalavras, QString());
    EXIGE(jogo.letras.size() == CacaPalavras::Colunas * CacaPalavras::Colunas && !jogo.letras.contains(QChar()), jogo.letras);
    EXIGE(CacaPalavras::TestaLista(jogo.palavras) == 0, QString());
    for (int i = 0; i < jogo.palavras.size(); ++i) {
        const CacaPalavras::Palavra &p = jogo.palavras[i];
        EXIGE(!p.grade.isEmpty() && p.grade.size() <= CacaPalavras::Colunas && p.exibicao.size() <= 30, p.exibicao);
        for (int k = 0; k < i; ++k)
            EXIGE(jogo.palavras[k].grade != p.grade && jogo.palavras[k].grade != CacaPalavras::InverteTexto(p.grade), p.grade);
        // Marked from its first letter to its last, the word is found, all of it.
        const CacaPalavras::Selecao s = CacaPalavras::Verifica(jogo, p.primeira, p.ultima);
        EXIGE(s.palavra == i + 1 && s.casas.size() == p.grade.size(), p.grade + QStringLiteral(" em %1..%2").arg(p.primeira).arg(p.ultima));
    }
    const CacaPalavras::Resultado again = CacaPalavras::NovoJogo(level, file, seed);
    EXIGE(again.ok && again.jogo.letras == jogo.letras, QString());
    return 0;
}
