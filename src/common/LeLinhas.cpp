// Sarvinel — a text file's lines.
#include "common/LeLinhas.h"

#include <QFile>

// Reads a whole file as bytes, then cuts it at each LF; the UTF-8 variant builds on the byte
// version and decodes line by line.
bool LeLinhas(const QString &path, QList<QByteArray> *lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray all = f.readAll();
    if (all.endsWith('\n'))
        all.chop(1);
    *lines = all.isEmpty() ? QList<QByteArray>() : all.split('\n');
    for (QByteArray &line : *lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return true;
}

bool LeLinhasUtf8(const QString &path, QStringList *lines)
{
    QList<QByteArray> raw;
    if (!LeLinhas(path, &raw))
        return false;
    // Cleared only after a successful read, so a failure leaves the caller's list as it was.
    lines->clear();
    for (const QByteArray &line : raw)
        *lines << QString::fromUtf8(line);
    return true;
}
