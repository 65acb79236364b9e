// Sarvinel — what the programs print on a terminal.
#include "common/Terminal.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "common/Globais.h"

namespace Terminal {

// Puts together the version text and sends program output straight to a file descriptor.
// Saida::writeData repeats partial writes until the block is out and keeps the first error number,
// which MotivoDoErro turns into a Portuguese reason. The error outlives later successful writes,
// so one look at Erro() after the last write covers them all.
QString Versao(const QString &programa, const QString &descricao)
{
    return programa + QStringLiteral(" (Sarvinel) versão ") + Globais::VersaoPrograma + u'\n' + descricao +
           QStringLiteral(" Texto bíblico: Bíblia Livre (BLIVRE), CC BY 3.0 BR.\n");
}

Saida::Saida(int descritor)
    : m_descritor(descritor)
{
    // Without a buffer each block reaches writeData at once, so no refused write can surface after
    // Erro() has been read.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 Saida::writeData(const char *data, qint64 len)
{
    qint64 feito = 0;
    while (feito < len) {
        const ssize_t n = ::write(m_descritor, data + feito, size_t(len - feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that accepts 0 bytes sets no errno, so it is recorded as EIO; otherwise
            // Erro() would still claim success.
            if (m_erro == 0)
                m_erro = n < 0 ? errno : EIO;
            return feito > 0 ? feito : -1;
        }
        feito += n;
    }
    return feito;
}

QString MotivoDoErro(int numero)
{
    switch (numero) {
    case ENOSPC:
        return QStringLiteral("não há espaço no dispositivo");
    case EDQUOT:
        return QStringLiteral("a cota de disco acabou");
    case EFBIG:
        return QStringLiteral("o arquivo ficou grande demais");
    case EPIPE:
        return QStringLiteral("quem lia a saída a fechou");
    case EBADF:
        return QStringLiteral("a saída está fechada");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão para escrever");
    case EIO:
        return QStringLiteral("erro de entrada e saída");
    default:
        return QStringLiteral("erro %1 do sistema (%2)").arg(numero).arg(QString::fromLocal8Bit(std::strerror(numero)));
    }
}

} // namespace Terminal
