// Sarvinel — opening web addresses in the user's browser.
#include "online/windows/Navegador.h"

#include <QDesktopServices>
#include <QUrl>

#include "online/Site.h"

namespace Navegador {

namespace {
// Opens web addresses in the system's browser, or passes them to a replacement that DefineAbridor
// keeps in a function-local static.
std::function<bool(const QString &)> &abridor()
{
    static std::function<bool(const QString &)> opener;
    return opener;
}
} // namespace

bool Abre(const QString &address)
{
    // Checked before the replacement is tried, so that too receives only accepted addresses,
    // trimmed like the browser's.
    if (!Site::EnderecoWeb(address))
        return false;
    if (abridor())
        return abridor()(address.trimmed());
    return QDesktopServices::openUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}

void DefineAbridor(std::function<bool(const QString &)> opener)
{
    abridor() = std::move(opener);
}

} // namespace Navegador
