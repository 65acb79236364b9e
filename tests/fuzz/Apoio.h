// Sarvinel fuzzing — what the harnesses share: the input as text or as a file, and a check that
// stops the run saying what broke.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A promise of the parser that the input broke: the condition, where, and what it was about.
#define EXIGE(condicao, detalhe)                                                                               \
    do {                                                                                                        \
        if (!(condicao)) {                                                                                      \
            std::fprintf(stderr, "Falhou: %s (%s:%d)\n%s\n", #condicao, __FILE__, __LINE__,                     \
                         Apoio::Legivel(detalhe).constData());                                                  \
            std::abort();                                                                                       \
        }                                                                                                       \
    } while (0)

namespace Apoio {

// A text for the report: control characters as \xNN, so a NUL does not end it.
inline QByteArray Legivel(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\n')
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out.toUtf8();
}

inline QByteArray Bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input as the file \a nome of this run's own folder, inside the TMPDIR the test gives each
// harness and removed when the run ends; the empty text when it cannot be written.
inline QString ComoArquivo(const QString &nome, const uint8_t *data, size_t size)
{
    static const QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/entrada-XXXXXX"));
    const QString path = pasta.filePath(nome);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

} // namespace Apoio
