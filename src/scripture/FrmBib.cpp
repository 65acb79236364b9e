// Sarvinel — the two testaments.
#include "scripture/FrmBib.h"

#include "common/PastaPrograma.h"

FrmBib &FrmBib::instance()
{
    static FrmBib bib;
    return bib;
}

void FrmBib::Carrega()
{
    RichVelho.LoadFile(PastaPrograma::Arquivo(QStringLiteral("\\Velho.txt")));
    RichNovo.LoadFile(PastaPrograma::Arquivo(QStringLiteral("\\Novo.txt")));
}
