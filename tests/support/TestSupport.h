// Sarvinel tests — shared helpers.
#pragma once

#include <QByteArray>
#include <QString>

namespace TestSupport {

// Writes bytes to a file, creating its folder.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// Text as the program's data files hold it (Windows-1252).
QByteArray cp1252(const QString &text);

// Refuses to run when the settings would land in the real user's home.
void requireIsolatedHome();

// The assembled program folder of the build, and whether it has the full Bible text.
QString programDir();
bool hasFullText();

} // namespace TestSupport
