// Sarvinel — reading the files beside the program and the user's own: whole, line by line, and
// never from anything that is not a plain file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The bytes of \a path. Only a regular file is read: a named pipe, a device or a folder standing
// where the file should be is refused at once, never waited on (opening a pipe for reading
// waits for a writer that may never come). False when the file is missing, is not a regular
// file or cannot be read; \a naoComum turns true in the second case.
bool LeArquivo(const QString &path, QByteArray *bytes, bool *naoComum = nullptr);
// True when \a path is a regular file this program may read.
bool ArquivoLegivel(const QString &path);

// The lines of \a path as bytes: split at each LF, each line without its CR, the file's last line
// end not making an empty line (an empty file has none). False when the file cannot be read.
bool LeLinhas(const QString &path, QList<QByteArray> *lines);
// The same for a UTF-8 source of the build.
bool LeLinhasUtf8(const QString &path, QStringList *lines);
