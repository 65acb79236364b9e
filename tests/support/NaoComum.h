// Sarvinel tests — something other than a plain file where a file should be: a named pipe, a
// device, a folder; and a call that must come back at once although a pipe is there.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace NaoComum {

enum class Tipo { Pipe, Dispositivo, Pasta };

// Puts a thing of \a tipo at \a path (removing what was there); false when this machine does
// not let the test make it. The device is a fresh "null" node of our own (as root) or a link
// to /dev/null (otherwise): never the system's own node, which a wrong write would replace.
inline bool Cria(Tipo tipo, const QString &path)
{
    QFile::remove(path);
    QDir(path).removeRecursively();
    const QByteArray p = QFile::encodeName(path);
    switch (tipo) {
    case Tipo::Pipe:
        return ::mkfifo(p.constData(), 0600) == 0;
    case Tipo::Dispositivo:
        if (::geteuid() == 0)
            return ::mknod(p.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        return QFile::link(QStringLiteral("/dev/null"), path);
    case Tipo::Pasta:
        return QDir().mkpath(path);
    }
    return false;
}

// What stands at \a path: the same kind of thing as before the call, untouched.
inline bool Continua(Tipo tipo, const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    switch (tipo) {
    case Tipo::Pipe:
        return S_ISFIFO(st.st_mode);
    case Tipo::Dispositivo:
        return S_ISCHR(st.st_mode);
    case Tipo::Pasta:
        return S_ISDIR(st.st_mode);
    }
    return false;
}

// Runs \a call on another thread and waits for it a long while (a guard, not a measure).
// False when it is still waiting then: it was stuck on the pipe at \a path, which is then
// opened for writing and closed, so that the call comes back and the test can fail cleanly.
inline bool SemBloquear(const QString &path, const std::function<void()> &call)
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
        return true;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    done.wait();
    return false;
}

} // namespace NaoComum
