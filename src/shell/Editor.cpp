// Sarvinel — temporary files for the user's text editor.
#include "shell/Editor.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QStandardPaths>

#include <memory>

#include "common/Ini.h"
#include "shell/Pastas.h"

namespace Editor {

namespace {

// A new private folder (QTemporaryDir: an unpredictable name, made atomically, mode 0700)
// inside $TEMP when set, else the user's runtime folder, else where the toolkit puts its own.
std::unique_ptr<QTemporaryDir> novaPasta()
{
    QString parent = qEnvironmentVariable("TEMP");
    if (parent.isEmpty() || !QFileInfo(parent).isDir()) // asked for only when needed: without one the toolkit warns
        parent = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!parent.isEmpty() && QFileInfo(parent).isDir()) {
        auto dir = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/sarvinel-XXXXXX"));
        if (dir->isValid())
            return dir;
    }
    return std::make_unique<QTemporaryDir>();
}

} // namespace

QString PastaTemp()
{
    // One folder of this user and this run, made on first use and removed at exit: a file of
    // a fixed name in a shared folder could belong to another account or be a planted link.
    // Emptied from outside meanwhile (a cleaner of temporary files), it is replaced by a new
    // one: its known name could by then be someone else's.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !QFileInfo(folder->path()).isDir())
        folder = novaPasta();
    return ComSeparador(folder->path());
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
