// Sarvinel — initialization-format files ("[section]" lines and "key=value" lines).
#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

// One value of \a file: section and key names compare without regard to letter case, the
// value comes back trimmed of blanks and tabs and cut to 254 characters. A missing file,
// section or key, or an empty value, gives \a defaultValue. A line that begins with "["
// (blanks before it and around the name do not count) opens a section named by the text up
// to "]" (the rest of the line is ignored); where a section name repeats, the first of its
// sections that holds the key answers. Files are Windows-1252; CR LF, lone CR and lone LF all
// end a line. Only a regular file is read: a pipe or a device in its place gives the default.
QString LeIni(const QString &section, const QString &key, const QString &file,
              const QString &defaultValue = QString());

// Every key of \a section of \a file (lower case) with the value LeIni gives it, empty values
// left out: the keys a file actually holds, however many it claims.
QHash<QString, QString> LeSecaoIni(const QString &section, const QString &file);

// The same lookup read afresh from the disk, with the value whole whatever its length: for
// user files that other programs may be writing. The empty text when there is none; \a lido
// turns false when the file exists but cannot be read.
QString LeIniInteiro(const QString &section, const QString &key, const QString &file, bool *lido = nullptr);

// Writes one key: creates the file, the section and the key when missing, replaces an
// existing key's value, and keeps every other line as it was. The file is replaced
// atomically, so a crash or a full disk never leaves it half written. False, with the
// reason in \a error, when it cannot be written, and also when it exists but cannot be read
// (writing it anew would lose what it holds).
bool GravaIni(const QString &section, const QString &key, const QString &value, const QString &file,
              QString *error = nullptr);

// A whole file held in memory for a caller that reads and changes many keys together: read
// once, looked up by the rules of LeIni, changed by those of GravaIni, written back in one
// atomic replace. GravaIni is this, one key at a time.
class ArquivoIni
{
public:
    // A missing file reads as empty. False, with the reason, when it exists but cannot be
    // read, or is not a regular file.
    bool Le(const QString &file, QString *error = nullptr);
    // LeIni's answer; the value whole when \a max is negative.
    QString Valor(const QString &section, const QString &key, const QString &defaultValue = QString(),
                  qsizetype max = 254) const;
    // Sets the keys of \a section in the given order, as GravaIni would one after another.
    void Define(const QString &section, const QList<QPair<QString, QString>> &values);
    // Replaces the file with what it now holds; false, with the reason, when it cannot.
    bool Grava(QString *error = nullptr);
    // True when the file on disk is no longer the one Le read, or may not be (it had just
    // been changed when it was read).
    bool MudouNoDisco() const;

private:
    struct Linha {
        QString texto;
        QString fim; // the line end as found: "\r\n", "\r", "\n" or "" (last line)
    };
    // Per lower-case section name, its sections in file order, each key (lower case) → value.
    using Secoes = QHash<QString, QVector<QHash<QString, QString>>>;
    const Secoes &secoes() const;

    QString m_arquivo;
    QVector<Linha> m_linhas;
    QByteArray m_versao; // what identifies the version read; empty for a missing file
    bool m_recente = false;
    mutable Secoes m_secoes;
    mutable bool m_analisado = false;
};
