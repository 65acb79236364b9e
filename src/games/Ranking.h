// Sarvinel — the word search's ranking: per level, the ten best times and who made them, kept in
// "Ranking.dat" in the user's data folder.
#pragma once

#include <QString>

namespace Ranking {

QString Arquivo();
// The name at a position (1..10) of a level (1..3); empty when none.
QString LeNomeRecord(int level, int position, const QString &file = Arquivo());
// Its time "hh:mm:ss"; "99:99:99" when none or when what is stored is not a time.
QString LeTempoRecord(int level, int position, const QString &file = Arquivo());
// The position a time takes (strictly better than the one there), or 0.
int Posicao(const QString &time, int level, const QString &file = Arquivo());
// A name as it may be stored: trimmed, without control characters or characters outside
// Windows-1252, at most 40 characters; empty when nothing is left.
QString LimpaNome(const QString &name);
// Inserts an entry at \a position, moving the ones below down and dropping the tenth; the whole
// level is written in one atomic replace, so a crash never pairs a name with another's time.
// False, with the reason in \a error, when the file cannot be written (nothing changes).
bool GravaRecord(const QString &name, const QString &time, int level, int position, const QString &file = Arquivo(),
                 QString *error = nullptr);

} // namespace Ranking
