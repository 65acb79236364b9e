// Sarvinel — reading and studying the Bible in Portuguese.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "common/Globais.h"
#include "reader/Migracao.h"
#include "reader/windows/Radudo.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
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
    principal.AdicionaFerramenta(QStringLiteral("&Bíblia"), QStringLiteral("Leitura da Bíblia"),
                                 Figuras::Icone(QStringLiteral("accessories-dictionary"), QStringLiteral("B")),
                                 QKeySequence(Qt::Key_F5), [&principal] { Radudo::Novo(&principal); });
    QObject::connect(&principal, &Principal::PrimeiraAtivacao, &principal, [&principal] {
        QString error;
        Migracao::PreparaPastaNotas(&error);
        if (!error.isEmpty())
            Mensagens::Informa(&principal, error, QStringLiteral("Error message"), Mensagens::Icone::Aviso);
        Radudo::Novo(&principal);
        Globais::JanelasIniciadas = true;
    });
    principal.Load();
    if (const QScreen *screen = principal.screen())
        principal.setGeometry(screen->availableGeometry());
    principal.showMaximized();
    return app.exec();
}
