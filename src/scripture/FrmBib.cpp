// Sarvinel — the two testaments.
#include "scripture/FrmBib.h"

#include <QFileInfo>
#include <QStringList>

#include "common/PastaPrograma.h"

FrmBib &FrmBib::instance()
{
    static FrmBib bib;
    return bib;
}

namespace {

// A testament is whole when it opens with its first book's first chapter and holds its last
// book's last chapter: an empty or cut file fails one of the two.
QString verifica(TestamentText &doc, bool lido, const QString &nome, int primeiro, int ultimo)
{
    const QString path = PastaPrograma::Arquivo(u'\\' + nome);
    const QString pasta = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(path))
        return QStringLiteral("O arquivo \"%1\" não foi encontrado na pasta \"%2\".").arg(nome, pasta);
    if (!lido)
        return QStringLiteral("O arquivo \"%1\" da pasta \"%2\" não pôde ser lido.").arg(nome, pasta);
    const int capitulos = BookTable::PorOrdinal(ultimo)->capitulos;
    // The last chapter is sought from the end, so a whole file is checked without reading it all.
    if (doc.Find(TestamentText::ChapterMarker(primeiro, 1), 0, 0) < 0 ||
        doc.FindLast(TestamentText::ChapterMarker(ultimo, capitulos), 0) < 0)
        return QStringLiteral("O arquivo \"%1\" da pasta \"%2\" está vazio ou incompleto.").arg(nome, pasta);
    return QString();
}

} // namespace

void FrmBib::Carrega()
{
    const bool velho = RichVelho.LoadFile(PastaPrograma::Arquivo(QStringLiteral("\\Velho.txt")));
    const bool novo = RichNovo.LoadFile(PastaPrograma::Arquivo(QStringLiteral("\\Novo.txt")));
    QStringList problemas;
    for (const QString &p : {verifica(RichVelho, velho, QStringLiteral("Velho.txt"), 1, BookTable::NumLivrosVelho),
                             verifica(RichNovo, novo, QStringLiteral("Novo.txt"), BookTable::NumLivrosVelho + 1,
                                      BookTable::NumLivros)}) {
        if (!p.isEmpty())
            problemas << p;
    }
    m_problema = problemas.join(QStringLiteral("\r\n"));
}
