// Sarvinel — the folders the program writes into.
#include "shell/Pastas.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/PastaPrograma.h"
#include "shell/clsRegistryAccess.h"

namespace {

bool existeDiretorio(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The order of the candidates is the order of preference. The program folder is the last resort
// and is returned without testing that it exists or can be written to.
QString primeiroExistente(const QStringList &candidates, bool mustBeWritable = false)
{
    for (const QString &c : candidates) {
        if (existeDiretorio(c) && (!mustBeWritable || QFileInfo(c).isWritable()))
            return ComSeparador(c);
    }
    return ComSeparador(PastaPrograma::Caminho());
}

} // namespace

QString ComSeparador(const QString &folder)
{
    // The empty text becomes "/", the root folder, so a caller that may hold an empty path has to
    // test it first.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString PastaDoSistema()
{
    // Only the path is built; whoever writes there creates the folder.
    return ComSeparador(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/Tavolen"));
}

QString PastaEspecial(PastaSistema id)
{
    QString path;
    switch (id) {
    case PastaSistema::ArquivosDeProgramas:
        path = QStringLiteral("/opt");
        break;
    case PastaSistema::Documentos:
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case PastaSistema::DocumentosComuns:
        path = QStringLiteral("/srv");
        break;
    case PastaSistema::DadosComuns: {
        const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        // Qt lists the user's own folder first and the system-wide ones after it, so the last is a
        // shared one.
        path = dirs.isEmpty() ? QString() : dirs.last();
        break;
    }
    case PastaSistema::AreaDeTrabalho:
        path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    }
    // An empty path must stay empty: as "/" it would pass for an existing folder in
    // primeiroExistente.
    return path.isEmpty() ? QString() : ComSeparador(path);
}

QString PastaDocumentos()
{
    // An absent "Personal" value reads as the empty text, which existeDiretorio rejects.
    return primeiroExistente({
        PastaEspecial(PastaSistema::Documentos),
        Registro().ReadString(
            QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"),
            QStringLiteral("Personal"), QString()),
        QDir::homePath(),
    });
}

QString PastaAudio()
{
    // The true asks for a writable folder, so a shared folder that this user can only read is
    // passed over for the next one.
    return primeiroExistente({
        QStringLiteral("/var/lib/sarvinel"),
        PastaEspecial(PastaSistema::DadosComuns),
        PastaEspecial(PastaSistema::DocumentosComuns),
        PastaDocumentos(),
    }, true);
}
