// Sarvinel — reading in the reader counts.
#include "plans/LeituraNoLeitor.h"

#include "plans/PlanoAtivo.h"

LeituraNoLeitor &LeituraNoLeitor::Instancia()
{
    static auto *instance = new LeituraNoLeitor; // lives as long as the program
    return *instance;
}

void LeituraNoLeitor::PaginaMostrada(QObject *reader, int ordinal, int chapter)
{
    const auto it = m_paginas.constFind(reader);
    if (it != m_paginas.constEnd()) {
        deixa(*it);
    } else {
        connect(reader, &QObject::destroyed, this, [this, reader] {
            const auto left = m_paginas.constFind(reader);
            if (left != m_paginas.constEnd())
                deixa(*left);
            m_paginas.remove(reader);
        });
    }
    m_paginas.insert(reader, {ordinal, chapter, PlanoAtivo::Agora()});
}

void LeituraNoLeitor::deixa(const Pagina &page)
{
    if (page.capitulo < 1 || page.desde.secsTo(PlanoAtivo::Agora()) < SegundosParaContar)
        return;
    // A file that cannot be written keeps the mark in memory: the plan window says why at its
    // next save.
    PlanoAtivo::Instancia().CapituloLido({page.ordinal, page.capitulo}, nullptr);
}
