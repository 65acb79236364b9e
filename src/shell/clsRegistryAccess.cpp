// Sarvinel — the per-user settings store.
#include "shell/clsRegistryAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "common/Cp1252.h"
#include "common/Globais.h"

namespace {

// Keeps registry-style settings in INI files, one per root key. Analisa splits a path into root
// and subkey, ArquivoDaRaiz maps the root to its file, and read and write reach that file through
// QSettings. The public calls leave the root and subkey they used in m_raiz and m_subchave. Reads
// under HKLM go on to the system-wide files, and string reads and writes there can finally fall
// back to the current user when hkcu is set.
struct NomeRaiz {
    const char16_t *longo;
    const char16_t *curto;
    clsRegistryAccess::Raiz raiz;
};

// Analisa uses the table twice: to shorten a long root name, then to find the root by its short
// name. Short names must stay four characters long, because that is how many it cuts from the
// path.
constexpr NomeRaiz kRaizes[] = {
    {u"HKEY_CURRENT_USER", u"HKCU", clsRegistryAccess::Raiz::CurrentUser},
    {u"HKEY_LOCAL_MACHINE", u"HKLM", clsRegistryAccess::Raiz::LocalMachine},
    {u"HKEY_CLASSES_ROOT", u"HKCR", clsRegistryAccess::Raiz::ClassesRoot},
    {u"HKEY_USERS", u"HKUS", clsRegistryAccess::Raiz::Users},
    {u"HKEY_PERFORMANCE_DATA", u"HKPD", clsRegistryAccess::Raiz::PerformanceData},
    {u"HKEY_DYN_DATA", u"HKDD", clsRegistryAccess::Raiz::DynData},
    {u"HKEY_CURRENT_CONFIG", u"HKCC", clsRegistryAccess::Raiz::CurrentConfig},
};

// A subkey path and a value name as one QSettings key; the unnamed value is "@".
QString chaveDoValor(const QString &subchave, const QString &name)
{
    // QSettings separates groups with a slash, so "Software\App" and "skin" become
    // "Software/App/skin".
    QString group = subchave;
    group.replace(u'\\', u'/');
    const QString value = name.isEmpty() ? QStringLiteral("@") : name;
    return group.isEmpty() ? value : group + u'/' + value;
}

} // namespace

clsRegistryAccess::Caminho clsRegistryAccess::Analisa(const QString &sPath)
{
    QString path = sPath;
    for (const NomeRaiz &r : kRaizes) {
        const QString longo = QString::fromUtf16(r.longo);
        // The long name must be followed by a backslash or the end of the path, so "HKEY_USERSX\A"
        // is not taken for HKEY_USERS.
        if (path.startsWith(longo, Qt::CaseInsensitive) &&
            (path.size() == longo.size() || path[longo.size()] == u'\\')) {
            path = QString::fromUtf16(r.curto) + path.mid(longo.size());
            break;
        }
    }
    Caminho c;
    QString root;
    const qsizetype slash = path.indexOf(u'\\');
    if (slash >= 0) {
        // "HKEY_CURRENT_USER\Software\X" is by now "HKCU\Software\X", which gives root HKCU and
        // subkey "Software\X". Upper case lets "hkcu" match as well.
        root = path.left(4).toUpper();
        c.subchave = path.mid(slash + 1);
    } else {
        root = path.toUpper();
    }
    for (const NomeRaiz &r : kRaizes) {
        if (root == QString::fromUtf16(r.curto))
            c.raiz = r.raiz;
    }
    // Without a known root there is no file: ArquivoDaRaiz returns an empty name, reads find
    // nothing and writes fail.
    if (c.raiz == Raiz::Nenhuma)
        c.subchave.clear();
    return c;
}

QString clsRegistryAccess::ArquivoDaRaiz(Raiz raiz)
{
    const QString name = QStringLiteral("/Tavolen/registro-%1.ini");
    switch (raiz) {
    case Raiz::Nenhuma:
        return QString();
    default:
        break;
    }
    // Indexed by the numeric value of Raiz, so the order must follow that enum, with the empty
    // entry standing for Nenhuma.
    static const char *const suffix[] = {"", "HKCU", "HKLM", "HKCR", "HKUS", "HKPD", "HKDD", "HKCC"};
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           name.arg(QLatin1String(suffix[int(raiz)]));
}

QStringList clsRegistryAccess::ArquivosDoSistema()
{
    // The order of the directories is kept, and read stops at the first file that has the value,
    // so earlier directories win. An unset or empty variable means /etc/xdg.
    QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    if (dirs.isEmpty())
        dirs << QStringLiteral("/etc/xdg");
    QStringList files;
    for (const QString &dir : std::as_const(dirs))
        files << dir + QStringLiteral("/Tavolen/registro-HKLM.ini");
    return files;
}

bool clsRegistryAccess::read(Raiz raiz, const QString &subchave, const QString &name, QString *value)
{
    // The user's own file comes first, so a value stored there hides the system-wide one.
    if (readFile(ArquivoDaRaiz(raiz), subchave, name, value))
        return true;
    // Machine-wide values an administrator laid down, under what this user stored.
    if (raiz == Raiz::LocalMachine) {
        for (const QString &file : ArquivosDoSistema())
            if (readFile(file, subchave, name, value))
                return true;
    }
    return false;
}

bool clsRegistryAccess::readFile(const QString &file, const QString &subchave, const QString &name, QString *value)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    QSettings store(file, QSettings::IniFormat);
    const QVariant v = store.value(chaveDoValor(subchave, name));
    if (!v.isValid() || store.status() != QSettings::NoError)
        return false;
    const QString text = v.toString();
    // The value is read through a fixed buffer that also holds its terminating zero.
    if (Cp1252::encode(text).size() + 1 > TamanhoMaximo)
        return false;
    *value = text;
    return true;
}

bool clsRegistryAccess::write(Raiz raiz, const QString &subchave, const QString &name, const QString &value)
{
    const QString file = ArquivoDaRaiz(raiz);
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    // The folder may not exist before the first write, so it is created before QSettings opens the
    // file.
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSettings store(file, QSettings::IniFormat);
    if (!store.isWritable())
        return false;
    store.setValue(chaveDoValor(subchave, name), value);
    // setValue only changes the copy in memory; sync writes it out, so that status can report a
    // failed write.
    store.sync();
    return store.status() == QSettings::NoError;
}

QString clsRegistryAccess::ReadString(const QString &sPath, const QString &sName, const QString &sDefault,
                                      bool hkcu, bool AllAcess)
{
    Q_UNUSED(AllAcess) // the INI store has no separate read and full access
    const Caminho c = Analisa(sPath);
    m_raiz = c.raiz;
    m_subchave = c.subchave;
    QString value;
    if (read(c.raiz, c.subchave, sName, &value))
        return value;
    if (hkcu && c.raiz == Raiz::LocalMachine) {
        // m_raiz stays at CurrentUser even when this read also fails and the default is returned.
        m_raiz = Raiz::CurrentUser;
        if (read(Raiz::CurrentUser, c.subchave, sName, &value))
            return value;
    }
    return sDefault;
}

long clsRegistryAccess::WriteString(const QString &sPath, const QString &sName, const QString &sValue, bool hkcu)
{
    const Caminho c = Analisa(sPath);
    m_raiz = c.raiz;
    m_subchave = c.subchave;
    if (write(c.raiz, c.subchave, sName, sValue))
        return 1;
    // Where the HKLM file cannot be written, the value goes to the same subkey under the current
    // user, where ReadString looks when hkcu is set.
    if (hkcu && c.raiz == Raiz::LocalMachine) {
        m_raiz = Raiz::CurrentUser;
        return write(Raiz::CurrentUser, c.subchave, sName, sValue) ? 1 : 0;
    }
    return 0;
}

qint32 clsRegistryAccess::ReadDWORD(const QString &sPath, const QString &sName, qint32 lDefault)
{
    const Caminho c = Analisa(sPath);
    m_raiz = c.raiz;
    m_subchave = c.subchave;
    QString value;
    if (!read(c.raiz, c.subchave, sName, &value))
        return lDefault;
    bool ok = false;
    const qint64 n = value.trimmed().toLongLong(&ok);
    // Signed and unsigned spellings are both accepted, from -2147483648 to 4294967295. The upper
    // half wraps to negative: 4294967295 returns -1.
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
        return lDefault;
    return qint32(quint32(n));
}

clsRegistryAccess &Registro()
{
    // One object, created on the first call, serves all callers, so m_raiz and m_subchave reflect
    // whichever call came last.
    static clsRegistryAccess registro;
    return registro;
}

QString ChaveAplicacao()
{
    return QStringLiteral("HKCU\\Software\\Tavolen\\") + Globais::TituloAplicacao;
}

QString ChaveRadudo()
{
    return QStringLiteral("HKCU\\Software\\Tavolen\\Radudo");
}

QString ChaveMaquina()
{
    return QStringLiteral("HKLM\\Software\\Tavolen\\") + Globais::TituloAplicacao;
}
