// Sarvinel tests — windows over the full Bible text of the build.
#pragma once

#include <QDir>
#include <QStandardPaths>

#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"
#include "support/TestSupport.h"

namespace TestSupport {

// An isolated home with its documents folder, the build's program folder and both texts
// loaded; false when the build has no Bible text (the caller skips).
inline bool PreparaTextoCompleto()
{
    requireIsolatedHome();
    if (!hasFullText())
        return false;
    PastaPrograma::Define(programDir());
    FrmBib::instance().Carrega();
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return true;
}

} // namespace TestSupport
