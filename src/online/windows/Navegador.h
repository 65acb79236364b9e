// Sarvinel — opening web addresses in the user's browser.
#pragma once

#include <QString>

#include <functional>

namespace Navegador {

// Opens \a address with the system's browser; only http and https addresses are opened, as
// they may come from the network. False when refused or when nothing could open it.
bool Abre(const QString &address);
// Test hook: replaces the browser (an empty function restores it).
void DefineAbridor(std::function<bool(const QString &address)> opener);

} // namespace Navegador
