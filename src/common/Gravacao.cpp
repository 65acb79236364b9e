// Sarvinel — the one way user files are written.
#include "common/Gravacao.h"

#include <QFile>

#include <sys/stat.h>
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

GravacaoEmPartes::GravacaoEmPartes(const QString &path)
    : m_out(path)
{
}

GravacaoEmPartes::~GravacaoEmPartes()
{
    if (m_out.isOpen())
        m_out.cancelWriting();
}

bool GravacaoEmPartes::falha(const QString &why, QString *error)
{
    if (m_erro.isEmpty())
        m_erro = why;
    if (error)
        *error = m_erro;
    m_out.cancelWriting();
    return false;
}

bool GravacaoEmPartes::Abre(QString *error)
{
    // Only a regular file is replaced: a pipe or a device standing in its place (even through
    // a link) is the user's or the system's, and the temporary file would take its place.
    struct stat st;
    if (::stat(QFile::encodeName(m_out.fileName()).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return falha(QStringLiteral("não é um arquivo comum (há uma pasta, um dispositivo ou um pipe em seu lugar)"), error);
    // Unbuffered: every write reports its own failure instead of leaving it to commit().
    if (!m_out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return falha(motivo(QFileDevice::OpenError), error);
    return true;
}

bool GravacaoEmPartes::Escreve(const char *data, qint64 size)
{
    if (!m_erro.isEmpty() || !m_out.isOpen())
        return false;
    qint64 done = 0;
    while (done < size) {
        const qint64 n = m_out.write(data + done, size - done);
        if (n <= 0)
            return falha(motivo(m_out.error()), nullptr);
        done += n;
    }
    return true;
}

bool GravacaoEmPartes::Conclui(QString *error)
{
    if (!m_erro.isEmpty() || !m_out.isOpen())
        return falha(m_erro.isEmpty() ? motivo(QFileDevice::OpenError) : m_erro, error);
    if (!m_out.flush() || m_out.error() != QFileDevice::NoError)
        return falha(motivo(m_out.error()), error);
    // Filesystems that allocate late report a full disk only here.
    if (::fsync(m_out.handle()) != 0)
        return falha(motivo(QFileDevice::WriteError), error);
    if (!m_out.commit()) {
        m_erro = motivo(m_out.error());
        if (error)
            *error = m_erro;
        return false;
    }
    return true;
}

void GravacaoEmPartes::Cancela()
{
    if (m_out.isOpen())
        m_out.cancelWriting();
}

bool GravaArquivo(const QString &path, const QByteArray &bytes, QString *error)
{
    GravacaoEmPartes out(path);
    if (!out.Abre(error))
        return false;
    out.Escreve(bytes.constData(), bytes.size()); // a failed piece is reported by Conclui
    return out.Conclui(error);
}
