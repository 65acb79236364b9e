// Sarvinel — the one way user files are written.
#include "common/Gravacao.h"

#include <QSaveFile>

#include <unistd.h>

bool GravaArquivo(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile out(path);
    auto falha = [&out, error](const QString &why) {
        if (error)
            *error = why;
        out.cancelWriting();
        return false;
    };
    // Unbuffered: every write reports its own failure instead of leaving it to commit().
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return falha(out.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return falha(out.errorString());
        done += n;
    }
    if (!out.flush() || out.error() != QFileDevice::NoError)
        return falha(out.errorString());
    // Filesystems that allocate late report a full disk only here.
    if (::fsync(out.handle()) != 0)
        return falha(QStringLiteral("o disco não aceitou os dados"));
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}
