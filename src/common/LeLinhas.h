// Sarvinel — a text file's lines, as the data builds and the scrambled data files read them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The lines of \a path as bytes: split at each LF, each line without its CR, the file's last line
// end not making an empty line (an empty file has none). False when the file cannot be read.
bool LeLinhas(const QString &path, QList<QByteArray> *lines);
// The same for a UTF-8 source of the build.
bool LeLinhasUtf8(const QString &path, QStringList *lines);
