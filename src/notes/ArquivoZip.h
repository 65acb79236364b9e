// Sarvinel — zip archives of the user's files, written and read with libarchive. Reading
// trusts nothing in the file: a backup may come from anywhere.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace ArquivoZip {

struct Membro {
    QString nome; // relative path with "/" between folders
    QByteArray dados;
};

// What a backup of notes can reasonably hold; anything beyond is refused before it is read.
inline constexpr int MaxMembros = 20000;
inline constexpr qint64 MaxPorMembro = 64LL * 1024 * 1024;
inline constexpr qint64 MaxTotal = 256LL * 1024 * 1024;
// The archive file itself, read whole into memory.
inline constexpr qint64 MaxArquivo = MaxTotal + 16LL * 1024 * 1024;

// A compressed zip of \a membros; false with the reason in \a error.
bool Escreve(const QList<Membro> &membros, QByteArray *zip, QString *error = nullptr);

// Every regular member of a zip, in archive order. Refused, with the reason in \a error: what is
// not a zip or is damaged or cut short; names that are empty, absolute, hold "..", "." or empty
// components, backslashes, drive letters or control characters; repeated names; links, devices
// and anything else that is not a plain file (folder entries are skipped); encrypted members;
// more than MaxMembros members; a member declared or found larger than MaxPorMembro; more than
// MaxTotal in all.
std::optional<QList<Membro>> Le(const QByteArray &zip, QString *error = nullptr);
// The same from a file (no larger than MaxArquivo).
std::optional<QList<Membro>> LeArquivo(const QString &file, QString *error = nullptr);

// True when \a nome is a relative path that stays inside the folder it is unpacked into.
bool NomeSeguro(const QString &nome);

} // namespace ArquivoZip
