// Sarvinel — the reader's right-click menu.
#include "reader/windows/FrmMenu.h"

#include <QAction>
#include <QMenu>

namespace {
// Held in a function-local static, so a single choice function serves every menu in the program.
// It is returned by reference for DefineEscolha to replace, and is empty until then.
std::function<QString(const FrmMenu &)> &escolha()
{
    static std::function<QString(const FrmMenu &)> choose;
    return choose;
}
// Shared in the same way: one export function for all readers, empty until DefineExportacao sets
// it.
std::function<void(QWidget *, int)> &exportacao()
{
    static std::function<void(QWidget *, int)> exportar;
    return exportar;
}
} // namespace

// Each item carries a fixed data string, which is what Mostra returns. Labels can therefore change
// without touching the callers, but the data strings cannot.
FrmMenu::FrmMenu(QObject *parent) : QObject(parent), MenuContexto(new QMenu)
{
    MenuContexto->setObjectName(QStringLiteral("MenuContexto"));
    mnMarcar = MenuContexto->addAction(QStringLiteral("Marcar texto"));
    mnSepara4 = MenuContexto->addSeparator();
    mnCopiarCap = MenuContexto->addAction(QStringLiteral("Copiar capítulo inteiro"));
    mnCopiarSelecionado = MenuContexto->addAction(QStringLiteral("Copiar texto selecionado"));
    mnCopiarVerso = MenuContexto->addAction(QStringLiteral("Copiar versículo"));
    mnCopiarComReferencia = MenuContexto->addAction(QStringLiteral("Copiar com referência"));
    mnCopiarComReferencia->setObjectName(QStringLiteral("mnCopiarComReferencia"));
    mnCopiarComReferencia->setData(QStringLiteral("Copiar Com Referencia"));
    mnSepara5 = MenuContexto->addSeparator();
    mnExportar = MenuContexto->addAction(QStringLiteral("Exportar anotações…"));
    // Mostra returns this string as well when the export item is chosen.
    mnExportar->setData(QStringLiteral("Exportar Anotacoes"));
    mnMarcar->setData(QStringLiteral("MarcaTexto"));
    mnCopiarCap->setData(QStringLiteral("Copiar Capitulo"));
    mnCopiarSelecionado->setData(QStringLiteral("Copiar Selecionado"));
    mnCopiarVerso->setData(QStringLiteral("Copiar Versiculo"));
}

FrmMenu::~FrmMenu()
{
    // The menu was created without a parent, so nothing else deletes it with this object.
    delete MenuContexto;
}

QString FrmMenu::Mostra(const QPoint &globalPos)
{
    // With a choice function set, the menu is never opened and nothing waits for the user.
    if (escolha())
        return escolha()(*this);
    // Blocks until the menu closes; exec gives null when it is dismissed, which becomes an empty
    // string.
    QAction *chosen = MenuContexto->exec(globalPos);
    return chosen ? chosen->data().toString() : QString();
}

void FrmMenu::DefineEscolha(std::function<QString(const FrmMenu &)> choose)
{
    // An empty function brings the real menu back.
    escolha() = std::move(choose);
}

void FrmMenu::DefineExportacao(std::function<void(QWidget *, int)> exportar)
{
    exportacao() = std::move(exportar);
}

const std::function<void(QWidget *, int)> &FrmMenu::Exportacao()
{
    return exportacao();
}

// Returned by reference so that callers can set it; the value is shared by all menus and starts as
// false.
bool &FrmMenu::TextoCompleto()
{
    static bool sticky = false;
    return sticky;
}
