// Sarvinel — the word search's ranking: per level, the ten best times and who made them, kept in
// "Ranking.dat" in the user's data folder.
#pragma once

#include <QString>

#include "common/Ini.h"

namespace Ranking {

QString Arquivo();

// The whole ranking as one read of its file found it, read and written through the program's
// one initialization-file routine, so that every section its reader sees ("[Nivel1]",
// " [Nivel1]", "[ nivel1 ]") is the one its writer changes.
class Tabela
{
public:
    // Reads the file once; a missing file is an empty ranking. False, with the reason in
    // \a error, when the file is there but cannot be read: such a ranking is never written
    // over, so that no save can leave it holding only the new entry.
    bool Le(const QString &file = Arquivo(), QString *error = nullptr);
    // The name at a position (1..10) of a level (1..3); empty when none.
    QString Nome(int level, int position) const;
    // Its time "hh:mm:ss"; "99:99:99" when none or when what is stored is not a time.
    QString Tempo(int level, int position) const;
    // The position a time takes (strictly better than the one there), or 0.
    int Posicao(const QString &time, int level) const;
    // Inserts an entry at \a position, moving the ones below down and dropping the tenth; the
    // whole level is written in one atomic replace, so a crash never pairs a name with
    // another's time. The file is read again first only when it changed since Le. False, with
    // the reason in \a error, when it cannot be read or written (nothing changes on disk).
    bool GravaRecord(const QString &name, const QString &time, int level, int position, QString *error = nullptr);

private:
    QString m_arquivo;
    ArquivoIni m_ini;
    bool m_lida = false;
};

// The same, each a read of its own, for a single look-up.
QString LeNomeRecord(int level, int position, const QString &file = Arquivo());
QString LeTempoRecord(int level, int position, const QString &file = Arquivo());
int Posicao(const QString &time, int level, const QString &file = Arquivo());
// A name as it may be stored: trimmed, without control characters or characters outside
// Windows-1252, at most 40 characters; empty when nothing is left.
QString LimpaNome(const QString &name);
bool GravaRecord(const QString &name, const QString &time, int level, int position, const QString &file = Arquivo(),
                 QString *error = nullptr);

} // namespace Ranking
