// Sarvinel — the word search's new game: 20 words from the word file hidden in a 24 × 24 grid, in
// the directions the difficulty allows, the free cells filled with random letters. A seed, the
// level and the word file fix the game on every run and machine.
#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include <cstdint>
#include <random>

namespace CacaPalavras {

inline constexpr int Colunas = 24;
inline constexpr int TotalPalavras = 20;

// Uniform numbers in [0, 1) made from the generator's own bits, so that they are the same with
// every standard library.
class Sorteio
{
public:
    explicit Sorteio(std::uint64_t seed) : m_gen(seed) {}
    double u() { return double(m_gen() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::mt19937_64 m_gen;
};

struct Palavra {
    QString exibicao; // shown in the list
    QString grade;    // hidden in the grid
    int primeira = 0; // cell numbers (column × 24 + row + 1) of the grid text's first and last letter
    int ultima = 0;
};

struct Jogo {
    int dificuldade = 1;
    QList<Palavra> palavras;
    // The 576 letters by cell number − 1: column after column, top to bottom.
    QString letras;
    QChar Letra(int column, int row) const { return letras.at(column * Colunas + row); }
};

struct Resultado {
    bool ok = false;
    Jogo jogo;
    QString mensagem; // why no game started
};

// A selection from one cell to another (cell numbers): when it is a row, a column or a diagonal
// whose letters read a word forwards or backwards, that word (1..20) and the cells of the line.
struct Selecao {
    int palavra = 0;
    QVector<int> casas;
};
Selecao Verifica(const Jogo &jogo, int inicio, int fim);
// The clock's text for a number of seconds, "hh:mm:ss", stopping at "99:59:59".
QString Relogio(qint64 seconds);

// The difficulty last chosen (1..3): the user's own choice first ("Dificult" of "Config" in the
// "palavras.dat" of the user's data folder), then the word file's, else 1.
int DificuldadeSalva();
// Remembers \a level in the user's data folder (the program folder may be read-only). False, with
// the reason in \a error, when it cannot be written.
bool SalvaDificuldade(int level, QString *error = nullptr);

// A grid being filled: the letters placed so far (column × 24 + row; null where empty), the
// draw, and the failed attempts in a row.
struct Grade {
    QVector<QChar> casas = QVector<QChar>(Colunas * Colunas);
    Sorteio *sorteio = nullptr;
    int tentativas = 0;
    QString mensagem; // set when more than 500 attempts failed in a row
    int primeira = 0, ultima = 0; // cells of the text's first and last letter, after a success
};
// One attempt each to place \a palavra (upper case, reversed or not): top to bottom, left to
// right, towards the bottom right, towards the bottom left. A word may cross another in one cell
// with the same letter, never share two cells nor change a letter. On failure nothing is written
// and the attempts grow; on success they start again at 1.
bool Vertical(Grade &g, const QString &palavra);
bool Horizontal(Grade &g, const QString &palavra);
bool DiagonalCima(Grade &g, const QString &palavra);
bool DiagonalBaixo(Grade &g, const QString &palavra);

// "Fácil", "Médio", "Difícil".
QString NomeDoNivel(int dificuldade);
// A new game from the theme "Bíblico" of \a palavrasDat.
Resultado NovoJogo(int dificuldade, const QString &palavrasDat, std::uint64_t semente);

// Draws \a count different numbers from 1..n: sep, then each followed by sep.
QString SorteiaNumeros(int n, int count, const QString &sep, Sorteio &sorteio);
// The index (1..20) of a word that occurs inside another, or 0.
int TestaLista(const QList<Palavra> &palavras);
QString InverteTexto(const QString &text);

// The program's word file, and the build that makes it from its source: refuses a "Quantos" other
// than the number of entries, an empty entry, a grid text not A–Z or over 24 letters, a display
// text over 30, and grid texts equal to another or to another read backwards.
QString ArquivoDePalavras();
bool CompilaPalavras(const QString &source, const QString &dest, QString *error = nullptr);

} // namespace CacaPalavras
