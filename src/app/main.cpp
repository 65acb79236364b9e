// Sarvinel — reading and studying the Bible in Portuguese.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <unistd.h>

#include "app/Ferramentas.h"
#include "common/Globais.h"
#include "online/Site.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"

int main(int argc, char *argv[])
{
    // The audio plays through GStreamer, which the package list provides.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // The web engine's sandbox cannot start for the administrator, and without it the engine
    // ends the whole program at the first page; run as root, the page works unsandboxed.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The embedded browser of the audio page shares its drawing contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    Site::DefineDaLinhaDeComando(arguments);
    QApplication::setApplicationName(Globais::TituloAplicacao);
    QApplication::setApplicationVersion(Globais::VersaoPrograma);
    // The desktop matches the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("sarvinel"));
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
