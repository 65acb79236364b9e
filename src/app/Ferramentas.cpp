// Sarvinel — the tools of the frame.
#include "app/Ferramentas.h"

#include <QDir>

#include "reader/Migracao.h"
#include "reader/windows/Radudo.h"
#include "search/windows/Busca.h"
#include "search/windows/Conta.h"
#include "search/windows/FrmSelecionar.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"

void RegistraFerramentas(Principal &principal)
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
        const QString folder = Migracao::PastaDeBackup();
        if (QDir().mkpath(folder))
            AbreArquivoNoSistema(folder);
    });
}
