// Sarvinel — reading and studying the Bible in Portuguese.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "common/Globais.h"
#include "reader/Migracao.h"
#include "reader/windows/Radudo.h"
#include "search/windows/Busca.h"
#include "search/windows/Conta.h"
#include "search/windows/FrmSelecionar.h"
#include "shell/Pastas.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"

namespace {

// Each subsystem's windows and hooks, by their toolbar codes and names.
void registraFerramentas(Principal &principal)
{
    principal.RegistraJanela(1, [] { return new Radudo; });
    principal.RegistraJanela(2, [] { return new Busca; });
    principal.RegistraJanela(3, [] { return new FrmSelecionar; });
    principal.RegistraJanela(9, [] { return new Conta; });
    principal.RegistraAbridorDeCapitulo(
        [&principal](int ordinal, int chapter) { Radudo::AbreCapitulo(&principal, ordinal, chapter); });
    principal.RegistraAcao(QStringLiteral("preparaNotas"), [&principal] {
        QString error;
        Migracao::PreparaPastaNotas(&error);
        if (!error.isEmpty())
            Mensagens::Informa(&principal, error, QStringLiteral("Error message"), Mensagens::Icone::Aviso);
    });
    principal.RegistraAcao(QStringLiteral("backup"), [&principal] {
        Mensagens::Informa(&principal, Migracao::ConselhoDeBackup());
        const QString documents = PastaDocumentos();
        if (QDir(documents).exists())
            AbreArquivoNoSistema(documents);
    });
}

} // namespace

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
    registraFerramentas(principal);
    principal.Load();
    if (const QScreen *screen = principal.screen())
        principal.setGeometry(screen->availableGeometry());
    principal.showMaximized();
    return app.exec();
}
