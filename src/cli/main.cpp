// Sarvinel — the terminal front.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "cli/Comandos.h"

// The application object comes first because arguments() needs it; mid(1) drops the program name,
// and the streams flush when destroyed at return.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return ExecutaComando(app.arguments().mid(1), out, err);
}
