// Sarvinel — initialization-format files.
#include "common/Ini.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <sys/stat.h>

#include <tuple>

#include "common/Cp1252.h"
#include "common/Gravacao.h"

namespace {

constexpr qsizetype kMaxValue = 254;

struct Line {
    QString text;
    QString end; // the line end as found: "\r\n", "\r", "\n" or "" (last line)
};

QVector<Line> splitLines(const QString &all)
{
    QVector<Line> lines;
    qsizetype start = 0;
    const qsizetype n = all.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const bool crlf = c == u'\r' && i + 1 < n && all[i + 1] == u'\n';
        lines.append({all.mid(start, i - start), crlf ? QStringLiteral("\r\n") : QString(c)});
        if (crlf)
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append({all.mid(start), QString()});
    return lines;
}

// Only blanks and tabs: a value may legitimately begin or end with a no-break space.
QString trimBlanks(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(b, e - b);
}

bool sectionName(const QString &line, QString *name)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith(u'['))
        return false;
    const qsizetype close = t.indexOf(u']');
    *name = trimBlanks(t.mid(1, close < 0 ? -1 : close - 1));
    return true;
}

bool keyOf(const QString &line, QString *key)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = trimBlanks(line.left(eq));
    return true;
}

bool readLines(const QString &file, QVector<Line> *lines)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *lines = splitLines(Cp1252::decode(f.readAll()));
    return true;
}

// What identifies one version of a file: every replacement of it (ours through a temporary
// file, or another program's) changes the inode or the change time, to the nanosecond.
struct Versao {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = -1;
    qint64 modificadoNs = 0;
    qint64 mudadoNs = 0;

    bool operator==(const Versao &o) const
    {
        return std::tie(dispositivo, inode, tamanho, modificadoNs, mudadoNs) ==
               std::tie(o.dispositivo, o.inode, o.tamanho, o.modificadoNs, o.mudadoNs);
    }
};

// False when \a file is not a regular file.
bool versaoDe(const QString &file, Versao *v)
{
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    constexpr qint64 porSegundo = 1000000000;
    *v = {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * porSegundo + st.st_mtim.tv_nsec,
          st.st_ctim.tv_sec * porSegundo + st.st_ctim.tv_nsec};
    return true;
}

// Pages read one value per verse from the same file: files are parsed once and kept while
// the same version of them is on disk (our own writes drop the entry at once).
struct Parsed {
    Versao versao;
    // Changed in the last moments: a rewrite within the same clock tick would keep every
    // field of its version, so such a file is read again until it has settled.
    bool recente = false;
    // Per lower-case section name, its sections in file order, each key (lower case) → value.
    QHash<QString, QVector<QHash<QString, QString>>> sections;
};

QHash<QString, Parsed> &cache()
{
    static QHash<QString, Parsed> c;
    return c;
}

QMutex &cacheLock()
{
    static QMutex m;
    return m;
}

Parsed parse(const QVector<Line> &lines, qsizetype maxValue)
{
    Parsed p;
    QHash<QString, QString> *current = nullptr;
    for (const Line &line : lines) {
        QString name, key;
        if (sectionName(line.text, &name)) {
            auto &list = p.sections[name.toLower()];
            list.append(QHash<QString, QString>());
            current = &list.last();
        } else if (current && keyOf(line.text, &key)) {
            const QString lower = key.toLower();
            if (!current->contains(lower))
                current->insert(lower, trimBlanks(line.text.mid(line.text.indexOf(u'=') + 1)).left(maxValue));
        }
    }
    return p;
}

QString valorDe(const Parsed &p, const QString &section, const QString &key, const QString &defaultValue)
{
    const auto sections = p.sections.constFind(section.toLower());
    if (sections == p.sections.constEnd())
        return defaultValue;
    const QString lowerKey = key.toLower();
    for (const auto &keys : *sections) {
        const auto value = keys.constFind(lowerKey);
        if (value != keys.constEnd())
            return value->isEmpty() ? defaultValue : *value;
    }
    return defaultValue;
}

} // namespace

QString LeIni(const QString &section, const QString &key, const QString &file, const QString &defaultValue)
{
    if (section.isEmpty() || key.isEmpty())
        return defaultValue;
    Versao versao;
    if (!versaoDe(file, &versao))
        return defaultValue;
    QMutexLocker lock(&cacheLock());
    auto it = cache().find(file);
    if (it == cache().end() || !(it->versao == versao) || it->recente) {
        QVector<Line> lines;
        if (!readLines(file, &lines))
            return defaultValue;
        if (cache().size() > 32)
            cache().clear();
        Parsed p = parse(lines, kMaxValue);
        p.versao = versao;
        const qint64 agoraNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        p.recente = agoraNs - qMax(versao.modificadoNs, versao.mudadoNs) < 2000000000;
        it = cache().insert(file, p);
    }
    return valorDe(*it, section, key, defaultValue);
}

QString LeIniInteiro(const QString &section, const QString &key, const QString &file, bool *lido)
{
    if (lido)
        *lido = true;
    QVector<Line> lines;
    if (!QFile::exists(file))
        return QString();
    if (!readLines(file, &lines)) {
        if (lido)
            *lido = false;
        return QString();
    }
    return valorDe(parse(lines, -1), section, key, QString());
}

bool GravaIni(const QString &section, const QString &key, const QString &value, const QString &file, QString *error)
{
    if (section.isEmpty() || key.isEmpty())
        return false;
    QVector<Line> lines;
    if (QFile::exists(file) && !readLines(file, &lines)) {
        if (error)
            *error = QStringLiteral("não foi possível ler o arquivo");
        return false;
    }

    // New lines take the line end the file already uses.
    QString eol = QStringLiteral("\r\n");
    for (const Line &line : lines) {
        if (!line.end.isEmpty()) {
            eol = line.end;
            break;
        }
    }

    const QString keyLine = key + u'=' + value;
    qsizetype sectionAt = -1, lastInSection = -1;
    bool inSection = false, done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        QString name, k;
        if (sectionName(lines[i].text, &name)) {
            if (inSection)
                break; // only the first section of that name takes new keys
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionAt = lastInSection = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!trimBlanks(lines[i].text).isEmpty())
            lastInSection = i;
        if (keyOf(lines[i].text, &k) && k.compare(key, Qt::CaseInsensitive) == 0) {
            lines[i].text = k + u'=' + value;
            done = true;
        }
    }
    if (!done) {
        if (!lines.isEmpty() && lines.last().end.isEmpty())
            lines.last().end = eol;
        if (sectionAt < 0) {
            lines.append({u'[' + section + u']', eol});
            lines.append({keyLine, eol});
        } else {
            lines.insert(lastInSection + 1, {keyLine, eol});
        }
    }

    QString all;
    for (const Line &line : lines)
        all += line.text + line.end;
    const bool ok = GravaArquivo(file, Cp1252::encode(all), error);
    QMutexLocker lock(&cacheLock());
    cache().remove(file);
    return ok;
}
