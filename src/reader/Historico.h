// Sarvinel — the pages a reader went through, for going back and forward.
#pragma once

#include <QVector>

#include <optional>

// Each page with the paragraph that was at the top of the view when the reader left it, so
// that going back shows it as the user last saw it. Showing the same page again (a new font
// size, a note deleted) is no step; a page visited after going back drops the pages ahead.
class Historico
{
public:
    struct Pagina {
        int linha = 0;  // the book list's line
        int indice = 0; // the chapter selector's item (0: the comment page)
        int topo = 0;   // the paragraph at the top of the view
    };

    // The reader now shows a page; \a topoDaAnterior is where the page it leaves stood.
    void Visita(int linha, int indice, int topoDaAnterior);
    // The page before (after) the one shown, which stood at \a topoAtual; nothing at the ends.
    std::optional<Pagina> Volta(int topoAtual);
    std::optional<Pagina> Avanca(int topoAtual);
    // Starts over with the page shown as the only one.
    void Reinicia(int linha, int indice);

    bool PodeVoltar() const { return m_atual > 0; }
    bool PodeAvancar() const { return m_atual >= 0 && m_atual + 1 < m_paginas.size(); }
    int Tamanho() const { return int(m_paginas.size()); }
    int Posicao() const { return m_atual; }

    // The oldest pages give way beyond this many.
    static constexpr int Limite = 200;

private:
    QVector<Pagina> m_paginas;
    int m_atual = -1;
};
