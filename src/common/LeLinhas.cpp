// Sarvinel — reading files whole or line by line.
#include "common/LeLinhas.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opened without waiting, then looked at: what is tested is the very file that was opened,
// so nothing can be put in its place between the look and the read.
int abreComum(const QString &path, bool *naoComum)
{
    if (naoComum)
        *naoComum = false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (naoComum)
            *naoComum = true;
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool LeArquivo(const QString &path, QByteArray *bytes, bool *naoComum)
{
    const int fd = abreComum(path, naoComum);
    if (fd < 0)
        return false;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    *bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool ArquivoLegivel(const QString &path)
{
    const int fd = abreComum(path, nullptr);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool LeLinhas(const QString &path, QList<QByteArray> *lines)
{
    QByteArray all;
    if (!LeArquivo(path, &all))
        return false;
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
