// Sarvinel — the terminal front.
#include <QCoreApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

#include "cli/Comandos.h"
#include "common/Terminal.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Terminal::Saida saida(STDOUT_FILENO);
    QTextStream out(&saida);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const int status = ExecutaComando(app.arguments().mid(1), out, err);
    out.flush();
    // A command whose answer did not reach its file (a full disk, /dev/full) has failed, whatever
    // it found: a script reading the file must not take a cut answer for a whole one.
    if (saida.Erro() != 0 || out.status() != QTextStream::Ok) {
        err << "Erro de escrita: " << Terminal::MotivoDoErro(saida.Erro() != 0 ? saida.Erro() : EIO) << '\n';
        return 1;
    }
    return status;
}
