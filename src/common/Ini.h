// Sarvinel — initialization-format files ("[section]" lines and "key=value" lines).
#pragma once

#include <QString>

// One value of \a file: section and key names compare without regard to letter case, the
// value comes back trimmed of blanks and tabs and cut to 254 characters. A missing file,
// section or key, or an empty value, gives \a defaultValue. A line that begins with "["
// opens a section named by the text up to "]" (the rest of the line is ignored); where a
// section name repeats, the first of its sections that holds the key answers.
// Files are Windows-1252; CR LF, lone CR and lone LF all end a line.
QString LeIni(const QString &section, const QString &key, const QString &file,
              const QString &defaultValue = QString());

// The same lookup read afresh from the disk, with the value whole whatever its length: for
// user files that other programs may be writing. The empty text when there is none; \a lido
// turns false when the file exists but cannot be read.
QString LeIniInteiro(const QString &section, const QString &key, const QString &file, bool *lido = nullptr);

// Writes one key: creates the file, the section and the key when missing, replaces an
// existing key's value, and keeps every other line as it was. The file is replaced
// atomically, so a crash or a full disk never leaves it half written. False, with the
// reason in \a error, when it cannot be written.
bool GravaIni(const QString &section, const QString &key, const QString &value, const QString &file,
              QString *error = nullptr);
