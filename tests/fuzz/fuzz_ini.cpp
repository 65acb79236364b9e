// Sarvinel fuzzing — the INI reader and writer take any file, and a key written reads back.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "common/Cp1252.h"
#include "common/Ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/sarvinel-fuzz-ini-%1.ini").arg(getpid());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();
    // Section and key names taken from the input itself, so they sometimes match.
    const QString all = Cp1252::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(qMin<size_t>(size, 64))));
    const QString section = all.section(u'\n', 0, 0).remove(u'[').remove(u']').remove(u'\r').trimmed();
    const QString key = QStringLiteral("k");
    LeIni(section, key, path, QStringLiteral("padrão"));
    LeIniInteiro(section, key, path);
    if (!section.isEmpty() && GravaIni(section, key, QStringLiteral(",3,16,1,"), path) &&
        LeIniInteiro(section, key, path) != QLatin1String(",3,16,1,"))
        std::abort();
    return 0;
}
