// Sarvinel — moving between the reader's pages: book list lines (0-based, line 39 is the
// separator between the testaments) and chapter selector items (0 = the comment page).
#pragma once

#include <QString>

namespace Navegacao {

inline const QString PrimeiroItem = QStringLiteral("Esté já é o primeiro item");
inline const QString UltimoCapitulo = QStringLiteral("Esté já é o último capítulo");

inline constexpr int UltimaLinha = 66;
inline constexpr int LinhaSeparador = 39;

enum class Passo {
    MesmoLivro,   // the selector moves to `capitulo`
    OutroLivro,   // the list moves to `linha`, then (previous) the selector goes to its last item
    NoInicio,     // "Esté já é o primeiro item"
    NoFim,        // "Esté já é o último capítulo"
};
struct Destino {
    Passo passo;
    int linha;
    int capitulo; // for OutroLivro: the chapter to select afterwards, -1 for the comment page
};

// Previous / next page from list line \a line with the selector at \a index of \a items.
Destino Anterior(int line, int index);
Destino Seguinte(int line, int index, int items);
// Up / down arrow: the neighbouring book, skipping the separator; -1 at the ends.
int LivroAcima(int line);
int LivroAbaixo(int line);

// A random page: a book line 0..65 (the separator gives Mateus, Apocalipse is never drawn)
// and one of its chapters.
struct Aleatoria {
    int linha;
    int capitulo;
};
Aleatoria PaginaAleatoria();

// Columns of the chapter picker: 10, or 20 for books of 61 chapters and more.
int ColunasDoSeletor(int chapters);

// The first line of the book list that begins with the typed text, without regard to letter
// case; -1 when none (or the text is empty).
int LinhaPorPrefixo(const QString &typed);

} // namespace Navegacao
