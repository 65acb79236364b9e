// Sarvinel — the terminal front.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>

#include <unistd.h>

#include "cli/Comandos.h"
#include "common/Terminal.h"

int main(int argc, char *argv[])
{
    // Exporting lays pages out with fonts, which need the graphical side of Qt; it never shows
    // a window, so no display is needed either.
    bool paginas = false;
    for (int i = 1; i < argc; ++i)
        paginas = paginas || std::string_view(argv[i]) == "exportar";
    if (paginas && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Everything the tool says is in its own words on its two streams; Qt's notes about the
    // session it runs in (no runtime folder outside a desktop session, fonts) are English
    // noise to a reader and would break scripts reading the error stream. Only Qt's fatal
    // messages are let through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    std::unique_ptr<QCoreApplication> app(paginas ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));
    Terminal::Saida saida(STDOUT_FILENO);
    QTextStream out(&saida);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const int status = ExecutaComando(app->arguments().mid(1), out, err);
    out.flush();
    // A command whose answer did not reach its file (a full disk, /dev/full) has failed, whatever
    // it found: a script reading the file must not take a cut answer for a whole one.
    if (saida.Erro() != 0 || out.status() != QTextStream::Ok) {
        err << "Erro de escrita: " << Terminal::MotivoDoErro(saida.Erro() != 0 ? saida.Erro() : EIO) << '\n';
        return 1;
    }
    return status;
}
