// Sarvinel benchmarks — shared helpers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"), or -1.
inline long RssKiB(const char *field = "VmRSS:")
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, std::strlen(field)) == 0)
            value = std::atol(line + std::strlen(field));
    }
    std::fclose(f);
    return value;
}

// Benchmarks never touch the user's own notes or settings: home and config in a temporary folder.
inline void IsolaHome(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", (home.path() + QStringLiteral("/etc")).toUtf8());
}

