// Sarvinel — the one way user files are written.
#pragma once

#include <QByteArray>
#include <QString>

// Replaces \a path with \a bytes atomically: the bytes go to a temporary file beside it, are
// flushed and synced, and only then take the old file's place. Any failure on the way (full
// disk, file size limit, read-only folder) leaves the old file as it was and returns false
// with the reason in \a error.
//
// QSaveFile alone is not enough: it buffers small writes, and a buffer that fails to reach
// the disk at commit() time still replaced the file with an empty one.
bool GravaArquivo(const QString &path, const QByteArray &bytes, QString *error = nullptr);
