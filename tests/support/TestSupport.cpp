// Sarvinel tests — shared helpers.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include "common/Cp1252.h"

namespace TestSupport {

// File, environment and build helpers for the tests: a failed open marks the running test as
// failed but returns only from this function, so the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray cp1252(const QString &text)
{
    return Cp1252::encode(text);
}

void requireIsolatedHome()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Test mode alone is not enough: the run aborts unless the config folder's path contains
    // "testhome".
    if (!config.contains(QLatin1String("testhome")))
        qFatal("tests must run under ctest, with an isolated HOME and XDG folders");
}

QString programDir()
{
    return QStringLiteral(PROGRAM_DIR);
}

bool hasFullText()
{
    // A missing file has size 0, so an absent text counts as not full.
    return QFileInfo(programDir() + QStringLiteral("/Velho.txt")).size() > 1000000 &&
           QFileInfo(programDir() + QStringLiteral("/Novo.txt")).size() > 500000;
}

} // namespace TestSupport
