// Sarvinel — the program folder and the data files beside the program.
#include "common/PastaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Finds the program's own files and the user's. A folder given to Define takes precedence over the
// executable's folder, and program files are looked up below it one path component at a time,
// ignoring case. User files skip that lookup and use the name as spelt.
QString &definida()
{
    static QString folder;
    return folder;
}
bool &foiDefinida()
{
    // A flag of its own, because Define("/") stores an empty text that still has to count as set.
    static bool set = false;
    return set;
}
} // namespace

namespace PastaPrograma {

QString SemSeparadorFinal(const QString &folder)
{
    QString f = folder;
    while (f.endsWith(u'/') || f.endsWith(u'\\'))
        f.chop(1);
    return f;
}

QString PastaDosDados(const QString &pastaDoExecutavel)
{
    const QString junto = SemSeparadorFinal(pastaDoExecutavel);
    // The build folder (and any copy of it) keeps the data beside the executables.
    if (QFileInfo::exists(junto + QStringLiteral("/version.ini")))
        return junto;
#ifdef SARVINEL_DADOS_INSTALADOS
    // Installed, the data that is the same on every machine lies under share, found from the
    // executable's folder so that any prefix works (and an unpacked package too).
    const QString instalada = QDir::cleanPath(junto + QStringLiteral("/" SARVINEL_DADOS_INSTALADOS));
    if (QFileInfo(instalada).isDir())
        return SemSeparadorFinal(instalada);
#endif
    return junto;
}

QString Caminho()
{
    if (foiDefinida())
        return definida();
    // Looked up once per run (a few stat calls), when the application knows its executable.
    static QString pasta;
    if (pasta.isNull() && QCoreApplication::instance())
        pasta = PastaDosDados(QCoreApplication::applicationDirPath());
    return pasta.isNull() ? SemSeparadorFinal(QCoreApplication::applicationDirPath()) : pasta;
}

void Define(const QString &folder)
{
    definida() = SemSeparadorFinal(folder);
    foiDefinida() = true;
}

QString ResolveSemCaixa(const QString &folder, const QString &relative)
{
    QString path = folder;
    // The empty part before a leading backslash is skipped: "\Dados\config.dat" gives "Dados" and
    // "config.dat".
    const QStringList parts = QString(relative).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        QString next = path + u'/' + part;
        if (!QFileInfo::exists(next)) {
            // An empty path here means the root; QDir would take an empty text as the current
            // directory.
            const QDir dir(path.isEmpty() ? QStringLiteral("/") : path);
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    next = path + u'/' + entry;
                    break;
                }
            }
        }
        path = next;
    }
    return path;
}

QString Arquivo(const QString &name)
{
    return ResolveSemCaixa(Caminho(), name);
}

QString ArquivoDoUsuario(const QString &name, bool cria)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Sarvinel");
    const QString path = folder + u'/' + name;
    if (cria)
        QDir().mkpath(QFileInfo(path).absolutePath()); // names may carry a subfolder ("Dados/config.dat")
    return path;
}

} // namespace PastaPrograma
