// Sarvinel — the one way user files are written.
#include "common/Gravacao.h"

#include <QSaveFile>

#include <unistd.h>

namespace {

// The reason in the user's language; the system's own text is English.
QString motivo(QFileDevice::FileError e)
{
    switch (e) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("não foi possível criar o arquivo: a pasta não existe ou não aceita gravação");
    case QFileDevice::RenameError:
        return QStringLiteral("não foi possível substituir o arquivo antigo");
    default:
        return QStringLiteral("o disco está cheio ou não aceitou a gravação");
    }
}

} // namespace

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
        return falha(motivo(QFileDevice::OpenError));
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return falha(motivo(out.error()));
        done += n;
    }
    if (!out.flush() || out.error() != QFileDevice::NoError)
        return falha(motivo(out.error()));
    // Filesystems that allocate late report a full disk only here.
    if (::fsync(out.handle()) != 0)
        return falha(motivo(QFileDevice::WriteError));
    if (!out.commit()) {
        if (error)
            *error = motivo(out.error());
        return false;
    }
    return true;
}
