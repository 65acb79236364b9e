// Sarvinel — moving between the reader's pages.
#include "reader/Navegacao.h"

#include "common/TextoUtil.h"

#include "common/Aleatorio.h"
#include "scripture/BookTable.h"

namespace Navegacao {

Destino Anterior(int line, int index)
{
    if (index >= 1)
        return {Passo::MesmoLivro, line, index - 1};
    if (line > 0) {
        const int target = line == LinhaSeparador + 1 ? line - 2 : line - 1;
        return {Passo::OutroLivro, target, BookTable::NumCapitulos(target + 1)};
    }
    return {Passo::NoInicio, line, index};
}

Destino Seguinte(int line, int index, int items)
{
    if (index < items - 1)
        return {Passo::MesmoLivro, line, index + 1};
    if (line >= UltimaLinha)
        return {Passo::NoFim, line, index};
    const int target = line == LinhaSeparador - 1 ? line + 2 : line + 1;
    return {Passo::OutroLivro, target, -1};
}

int LivroAcima(int line)
{
    if (line <= 0)
        return -1;
    return line - 1 == LinhaSeparador ? line - 2 : line - 1;
}

int LivroAbaixo(int line)
{
    if (line >= UltimaLinha)
        return -1;
    return line + 1 == LinhaSeparador ? line + 2 : line + 1;
}

Aleatoria PaginaAleatoria()
{
    Aleatorio::Semeia();
    int r = int(Aleatorio::Proximo() * 66);
    if (r == LinhaSeparador)
        r = LinhaSeparador + 1;
    const int chapter = int(Aleatorio::Proximo() * BookTable::NumCapitulos(r + 1)) + 1;
    return {r, chapter};
}

int ColunasDoSeletor(int chapters)
{
    return chapters >= 61 ? 20 : 10;
}

int LinhaPorPrefixo(const QString &typed)
{
    if (typed.isEmpty())
        return -1;
    const QStringList lines = BookTable::LinhasDaLista();
    // This pass covers the whole list first, so a match with accents as typed wins over an
    // accentless one on an earlier line.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    // Then as typed without accents: "joao" finds João, "exodo" Êxodo.
    const QString plain = SemAcentos(typed);
    for (int i = 0; i < lines.size(); ++i) {
        if (SemAcentos(lines[i]).startsWith(plain))
            return i;
    }
    return -1;
}

} // namespace Navegacao
