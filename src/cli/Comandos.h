// Sarvinel — the terminal front: the same model as the program, no windows.
#pragma once

#include <QStringList>
#include <QTextStream>

// Runs one command line (without the program name); writes to \a out and \a err and
// returns the exit status.
int ExecutaComando(const QStringList &args, QTextStream &out, QTextStream &err);
