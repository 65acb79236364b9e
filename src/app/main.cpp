// Sarvinel — reading and studying the Bible in Portuguese.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "common/Globais.h"
#include "shell/windows/Principal.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Globais::TituloAplicacao);
    QApplication::setApplicationVersion(Globais::VersaoPrograma);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    // Qt's own dialogs (print, file) speak Portuguese too.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    Principal principal;
    principal.Load();
    principal.showMaximized();
    return app.exec();
}
