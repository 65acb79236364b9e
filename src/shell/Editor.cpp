// Sarvinel — temporary files for the user's text editor.
#include "shell/Editor.h"

#include <QDir>
#include <QStandardPaths>

#include "common/Ini.h"
#include "shell/Pastas.h"

namespace Editor {

QString PastaTemp()
{
    const QString temp = qEnvironmentVariable("TEMP");
    return ComSeparador(temp.isEmpty() ? QDir::tempPath() : temp);
}

QString ArquivoTemporario(int n)
{
    return PastaTemp() + QStringLiteral("temp") + QString::number(n) + QStringLiteral(".rtf");
}

int ProximoNumero()
{
    static int n = 0;
    return ++n;
}

QString ArquivoDoAviso()
{
    return PastaDoSistema() + QStringLiteral("richtxt.oca");
}

bool DeveAvisar()
{
    return LeIni(QStringLiteral("system"), QStringLiteral("Aviso"), ArquivoDoAviso()).isEmpty();
}

bool NaoAvisarMais()
{
    QDir().mkpath(PastaDoSistema());
    return GravaIni(QStringLiteral("system"), QStringLiteral("aviso"), QStringLiteral("1"), ArquivoDoAviso());
}

} // namespace Editor
