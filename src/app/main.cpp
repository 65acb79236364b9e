// Sarvinel — reading and studying the Bible in Portuguese.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "app/Ferramentas.h"
#include "common/Globais.h"
#include "shell/windows/Figuras.h"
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
    Figuras::EscolheTemaDeIcones();

    Principal principal;
    RegistraFerramentas(principal);
    principal.Load();
    if (const QScreen *screen = principal.screen())
        principal.setGeometry(screen->availableGeometry());
    principal.showMaximized();
    return app.exec();
}
