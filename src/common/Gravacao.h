// Sarvinel — the one way user files are written.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Replaces \a path with \a bytes atomically: the bytes go to a temporary file beside it, are
// flushed and synced, and only then take the old file's place. Any failure on the way (full
// disk, file size limit, read-only folder) leaves the old file as it was and returns false
// with the reason in \a error.
//
// QSaveFile alone is not enough: it buffers small writes, and a buffer that fails to reach
// the disk at commit() time still replaced the file with an empty one.
bool GravaArquivo(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The same guarantees for a file written piece by piece (a download): nothing replaces the old
// file until Conclui() has flushed, synced and committed every piece; Cancela(), a failure, or
// destroying the object unconcluded leaves the old file as it was.
class GravacaoEmPartes
{
public:
    explicit GravacaoEmPartes(const QString &path);
    ~GravacaoEmPartes();
    bool Abre(QString *error = nullptr);
    // False once any piece failed; the reason is kept for Conclui().
    bool Escreve(const char *data, qint64 size);
    bool Conclui(QString *error = nullptr);
    void Cancela();

private:
    bool falha(const QString &why, QString *error);

    QSaveFile m_out;
    QString m_erro;
};
