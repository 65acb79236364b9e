// Sarvinel — initialization-format files.
#include "common/Ini.h"

#include <QFile>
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

} // namespace

QString LeIni(const QString &section, const QString &key, const QString &file, const QString &defaultValue)
{
    QVector<Line> lines;
    if (section.isEmpty() || key.isEmpty() || !readLines(file, &lines))
        return defaultValue;
    bool inSection = false;
    for (const Line &line : lines) {
        QString name;
        if (sectionName(line.text, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString k;
        if (inSection && keyOf(line.text, &k) && k.compare(key, Qt::CaseInsensitive) == 0) {
            const QString value = trimBlanks(line.text.mid(line.text.indexOf(u'=') + 1)).left(kMaxValue);
            return value.isEmpty() ? defaultValue : value;
        }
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
    return out.commit();
}
