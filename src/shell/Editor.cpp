// Sarvinel — temporary files for the user's text editor.
#include "shell/Editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QStandardPaths>

#include <memory>

#include "common/Ini.h"
#include "shell/Pastas.h"

namespace Editor {

QString PastaTemp()
{
    // One folder of this user and this run, made on first use and removed at exit: a file of
    // a fixed name in a shared folder could belong to another account or be a planted link.
    static QTemporaryDir *folder = [] {
        QString parent = qEnvironmentVariable("TEMP");
        if (parent.isEmpty() || !QFileInfo(parent).isDir())
            parent = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (parent.isEmpty() || !QFileInfo(parent).isDir())
            parent = QDir::tempPath();
        auto *dir = new QTemporaryDir(parent + QStringLiteral("/sarvinel-XXXXXX"));
        if (!dir->isValid()) {
            delete dir;
            dir = new QTemporaryDir; // the system's temporary folder, still private
        }
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Removed with the folder's object when the program ends normally.
        static std::unique_ptr<QTemporaryDir> owner(dir);
        return dir;
    }();
    // Emptied from outside meanwhile (a cleaner of temporary files): made again, as private.
    if (!QFileInfo(folder->path()).isDir() && QDir().mkpath(folder->path()))
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
