// Sarvinel — the pages a reader went through.
#include "reader/Historico.h"

// The visited pages sit in one vector with an index to the page on screen; a move first stores the
// scroll position in the entry being left, then changes the index.
void Historico::Visita(int linha, int indice, int topoDaAnterior)
{
    if (m_atual >= 0) {
        Pagina &shown = m_paginas[m_atual];
        if (shown.linha == linha && shown.indice == indice)
            return;
        shown.topo = topoDaAnterior;
    }
    m_paginas.resize(m_atual + 1);
    m_paginas.append(Pagina{linha, indice, 0});
    // At 201 entries the oldest goes, so the index is taken from the size afterwards: 199, not
    // 200.
    if (m_paginas.size() > Limite)
        m_paginas.removeFirst();
    m_atual = int(m_paginas.size()) - 1;
}

std::optional<Historico::Pagina> Historico::Volta(int topoAtual)
{
    if (!PodeVoltar())
        return std::nullopt;
    m_paginas[m_atual].topo = topoAtual;
    return m_paginas[--m_atual];
}

std::optional<Historico::Pagina> Historico::Avanca(int topoAtual)
{
    if (!PodeAvancar())
        return std::nullopt;
    m_paginas[m_atual].topo = topoAtual;
    return m_paginas[++m_atual];
}

void Historico::Reinicia(int linha, int indice)
{
    m_paginas = {Pagina{linha, indice, 0}};
    m_atual = 0;
}
