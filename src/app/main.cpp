// Sarvinel — reading and studying the Bible in Portuguese.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "app/Ferramentas.h"
#include "common/Globais.h"
#include "common/Terminal.h"
#include "online/Site.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"

namespace {

const char *const kAjuda =
    "Uso: sarvinel [--site ENDEREÇO]\n"
    "Abre o Sarvinel, programa para ler e estudar a Bíblia em português.\n"
    "\n"
    "Opções:\n"
    "  --site ENDEREÇO   o site do programa, de onde vêm o áudio (\"Ouvir\"), os vídeos, a\n"
    "                    atualização e as páginas de suporte (também SARVINEL_SITE; normalmente\n"
    "                    http://127.0.0.1:8765, o site local que o pacote instala)\n"
    "  --version         mostra a versão e sai\n"
    "  --help            mostra esta ajuda e sai\n"
    "\n"
    "Para ler e pesquisar o texto no terminal, sem janelas: sarvinel-cli --help.\n";

// "--help" and "--version" answer on the terminal and end the program: they are read before
// the application exists, so they need no display (and never abort for the lack of one).
// -1 when neither was asked for.
int respondeNoTerminal(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        QString texto;
        if (std::strcmp(argv[i], "--version") == 0)
            texto = Terminal::Versao(QStringLiteral("sarvinel"),
                                     QStringLiteral("Programa para ler e estudar a Bíblia em português."));
        else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            texto = QString::fromUtf8(kAjuda);
        else
            continue;
        Terminal::Saida saida(STDOUT_FILENO);
        if (saida.write(texto.toUtf8()) < 0 || saida.Erro() != 0) {
            std::fprintf(stderr, "Erro de escrita: %s\n", Terminal::MotivoDoErro(saida.Erro()).toUtf8().constData());
            return 1;
        }
        return 0;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int status = respondeNoTerminal(argc, argv); status >= 0)
        return status;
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
