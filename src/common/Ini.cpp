// Sarvinel — initialization-format files.
#include "common/Ini.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QVector>

#include "common/Cp1252.h"

namespace {

constexpr int kMaxValue = 254;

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

// Pages read one value per verse from the same file: files are parsed once and kept while
// their time stamp and size stay the same (our own writes drop the entry at once).
struct Parsed {
    QDateTime modified;
    qint64 size = -1;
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

Parsed parse(const QVector<Line> &lines)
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
                current->insert(lower, trimBlanks(line.text.mid(line.text.indexOf(u'=') + 1)).left(kMaxValue));
        }
    }
    return p;
}

} // namespace

QString LeIni(const QString &section, const QString &key, const QString &file, const QString &defaultValue)
{
    if (section.isEmpty() || key.isEmpty())
        return defaultValue;
    const QFileInfo info(file);
    if (!info.isFile())
        return defaultValue;
    QMutexLocker lock(&cacheLock());
    auto it = cache().find(file);
    if (it == cache().end() || it->modified != info.lastModified() || it->size != info.size()) {
        QVector<Line> lines;
        if (!readLines(file, &lines))
            return defaultValue;
        if (cache().size() > 32)
            cache().clear();
        Parsed p = parse(lines);
        p.modified = info.lastModified();
        p.size = info.size();
        it = cache().insert(file, p);
    }
    const auto sections = it->sections.constFind(section.toLower());
    if (sections == it->sections.constEnd())
        return defaultValue;
    const QString lowerKey = key.toLower();
    for (const auto &keys : *sections) {
        const auto value = keys.constFind(lowerKey);
        if (value != keys.constEnd())
            return value->isEmpty() ? defaultValue : *value;
    }
    return defaultValue;
}

bool GravaIni(const QString &section, const QString &key, const QString &value, const QString &file)
{
    if (section.isEmpty() || key.isEmpty())
        return false;
    QVector<Line> lines;
    if (QFile::exists(file) && !readLines(file, &lines))
        return false;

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
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(Cp1252::encode(all));
    const bool ok = out.commit();
    QMutexLocker lock(&cacheLock());
    cache().remove(file);
    return ok;
}
