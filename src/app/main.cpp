// Sarvinel — reading and studying the Bible in Portuguese.
#include <QApplication>

#include "common/Globais.h"
#include "shell/windows/Principal.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Globais::TituloAplicacao);
    QApplication::setApplicationVersion(Globais::VersaoPrograma);

    Principal principal;
    principal.Load();
    principal.showMaximized();
    return app.exec();
}
