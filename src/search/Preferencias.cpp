// Sarvinel — what the search windows remember between sessions.
#include "search/Preferencias.h"

#include <QString>

#include "shell/clsRegistryAccess.h"

namespace Preferencias {

namespace {
const QString kIgnorarAcentos = QStringLiteral("IgnorarAcentos");
}

bool IgnorarAcentos()
{
    // A missing value reads as "0", and any stored text other than exactly "1" also counts as off.
    return Registro().ReadString(ChaveAplicacao(), kIgnorarAcentos, QStringLiteral("0")) == QLatin1String("1");
}

void DefineIgnorarAcentos(bool on)
{
    // Off is stored as an explicit "0" rather than by removing the value.
    Registro().WriteString(ChaveAplicacao(), kIgnorarAcentos, on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace Preferencias
