// Sarvinel tests — the frame as a returning user sees it, over the full Bible text of the build.
#pragma once

#include "shell/clsRegistryAccess.h"
#include "support/TextoCompleto.h"

namespace TestSupport {

// The full text loaded (see PreparaTextoCompleto) and the reader's first-use tip already seen,
// so no tip window comes between the test and the frame; false when the build has no text.
inline bool PreparaMoldura()
{
    if (!PreparaTextoCompleto())
        return false;
    Registro().WriteString(ChaveAplicacao(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"));
    Registro().WriteString(ChaveMaquina(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"), true);
    return true;
}

} // namespace TestSupport
