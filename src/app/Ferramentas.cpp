// Sarvinel — the tools of the frame.
#include "app/Ferramentas.h"
#include "app/Posicoes.h"

#include <QDir>

#include "notes/windows/JanelasDeNotas.h"
#include "reader/Migracao.h"
#include "reader/windows/FrmMenu.h"
#include "reader/windows/LeituraEmVoz.h"
#include "reader/windows/Radudo.h"
#include "search/windows/Busca.h"
#include "search/windows/Conta.h"
#include "search/windows/FrmSelecionar.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"
#include "games/windows/FrmCP.h"
#include "online/Site.h"
#include "plans/LeituraNoLeitor.h"
#include "plans/windows/FrmPlano.h"
#include "online/windows/FrmAudio.h"
#include "online/windows/FrmBaixarAudio.h"
#include "online/windows/FrmSobre.h"
#include "online/windows/FrmUp.h"
#include "online/windows/FrmVideos.h"
#include "online/windows/Navegador.h"
#include "games/windows/Perguntas.h"
#include "study/windows/Form2.h"
#include "study/windows/FrmCrono.h"
#include "study/windows/FrmDic.h"
#include "study/windows/FrmMedidas.h"
#include "topics/windows/FrmAutoAjuda.h"
#include "topics/windows/FrmComemorativos.h"
#include "topics/windows/FrmPromessas.h"
#include "topics/windows/Profecias.h"
#include "topics/windows/Temas.h"

void RegistraFerramentas(Principal &principal)
{
    RegistraPosicoes();
    principal.RegistraJanela(1, [] { return new Radudo; });
    principal.RegistraJanela(2, [] { return new Busca; });
    principal.RegistraJanela(3, [] { return new FrmSelecionar; });
    principal.RegistraJanela(9, [] { return new Conta; });
    principal.RegistraJanela(4, [] { return new FrmDic; });
    principal.RegistraJanela(5, [] { return new Form2(QStringLiteral("Mapas"), QStringLiteral("mapas:1")); });
    principal.RegistraJanela(6, [] { return new Form2(QStringLiteral("Fotos"), QStringLiteral("fotos:1")); });
    principal.RegistraJanela(13, [] { return new FrmMedidas; });
    principal.RegistraJanela(16, [] { return new FrmCrono; });
    principal.RegistraJanela(12, [] { return new Temas; });
    principal.RegistraJanela(7, [] { return new FrmAutoAjuda; });
    principal.RegistraJanela(8, [] { return new Profecias; });
    principal.RegistraJanela(11, [] { return new FrmComemorativos; });
    // The videos: a new window at each opening, once the list is there.
    principal.RegistraJanela(17, [&principal]() -> QWidget * {
        FrmVideos::Abre(&principal);
        return nullptr;
    });
    // The reader's "Ouvir" and the online entries of the "Ajuda" menu.
    Radudo::DefineOuvinte([](const QString &book, int chapter, int chapters, QWidget *reader) {
        FrmAudio::Ouvir(book, chapter, chapters, reader);
    });
    // Without the site's recording, the reader reads the chapter itself.
    FrmAudio::DefineLeituraLocal([](QWidget *reader, int chapter) {
        auto *radudo = qobject_cast<Radudo *>(reader);
        if (!radudo)
            return false;
        radudo->SelecionaCapitulo(chapter);
        return radudo->Fala()->Le();
    });
    principal.RegistraAcao(QStringLiteral("atualizacao"), [&principal] { AtualizacaoUi::DialogoDeAtualizacao(&principal); });
    principal.RegistraAcao(QStringLiteral("atualizacaoSilenciosa"),
                           [&principal] { AtualizacaoUi::VerificaAtualizacao(false, &principal); });
    principal.RegistraAcao(QStringLiteral("suporte"),
                           [] { Navegador::Abre(Site::Endereco(QStringLiteral("/html/suporte_biblia.html"))); });
    principal.RegistraAcao(QStringLiteral("sobre"), [&principal] {
        auto *about = new FrmSobre(&principal);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->exec();
    });
    principal.RegistraAcao(QStringLiteral("pararDownload"), [&principal] {
        if (auto *download = principal.findChild<FrmBaixarAudio *>())
            download->ParaDownload();
        else
            principal.Picture2->hide();
    });
    // The promise box is modal and one only: it opens itself over the frame.
    principal.RegistraJanela(14, [&principal]() -> QWidget * {
        FrmPromessas::Mostra(&principal);
        return nullptr;
    });
    principal.RegistraAcao(QStringLiteral("promessas"), [&principal] { FrmPromessas::Mostra(&principal); });
    // The reading plan: one window; today's reading at start; the reader's pages count.
    principal.RegistraJanela(FrmPlano::Codigo, [&principal] { return FrmPlano::Abre(&principal); });
    QObject::connect(&principal, &Principal::PrimeiraAtivacao, &principal, [&principal] { FrmPlano::AoIniciar(&principal); });
    Radudo::DefineAoMostrarPagina([](QWidget *reader, int ordinal, int chapter) {
        LeituraNoLeitor::Instancia().PaginaMostrada(reader, ordinal, chapter);
    });
    // The quiz opens itself, modal and one at a time, or says why it cannot.
    principal.RegistraJanela(
        10,
        [&principal]() -> QWidget * {
            Perguntas::Abre(&principal);
            return nullptr;
        },
        true);
    // The word search: modal, one at a time.
    principal.RegistraJanela(
        15,
        [&principal]() -> QWidget * {
            if (FrmCP *open = principal.findChild<FrmCP *>()) {
                open->raise();
                open->activateWindow();
                return nullptr;
            }
            return new FrmCP;
        },
        true);
    // The "Temas" submenu and the first start open a collection at its first topic.
    for (int i = 0; i < 5; ++i)
        principal.RegistraAcao(QStringLiteral("temas:%1").arg(i), [&principal, i] {
            auto *w = new Temas;
            principal.AbreJanela(w, 12);
            w->MostraColecao(i);
        });
    // The "Mapas" and "Fotos" menus open the viewer at their entry.
    for (int i = 1; i <= 10; ++i)
        principal.RegistraAcao(QStringLiteral("mapas:%1").arg(i), [&principal, i] {
            principal.AbreJanela(new Form2(QStringLiteral("Mapas"), QStringLiteral("mapas:%1").arg(i)), 5);
        });
    for (int i = 1; i <= 17; ++i)
        principal.RegistraAcao(QStringLiteral("fotos:%1").arg(i), [&principal, i] {
            principal.AbreJanela(new Form2(QStringLiteral("Fotos"), QStringLiteral("fotos:%1").arg(i)), 6);
        });
    principal.RegistraAbridorDeVersiculo([&principal](int ordinal, int chapter, int verse) {
        Radudo *reader = Radudo::AbreCapitulo(&principal, ordinal, chapter);
        if (verse > 0)
            reader->MarcaVersiculo(verse);
    });
    principal.RegistraAcao(QStringLiteral("preparaNotas"), [&principal] {
        QString error;
        Migracao::PreparaPastaNotas(&error);
        if (!error.isEmpty())
            Mensagens::Informa(&principal, error, QStringLiteral("Error message"), Mensagens::Icone::Aviso);
    });
    // The notes as one document, the backup file and its restore; the reader's menu exports too,
    // with its book offered.
    principal.RegistraAcao(QStringLiteral("exportarNotas"), [&principal] { JanelasDeNotas::Exportar(&principal); });
    principal.RegistraAcao(QStringLiteral("guardarCopia"), [&principal] { JanelasDeNotas::GuardarCopia(&principal); });
    principal.RegistraAcao(QStringLiteral("restaurarCopia"), [&principal] { JanelasDeNotas::RestaurarCopia(&principal); });
    FrmMenu::DefineExportacao([](QWidget *reader, int ordinal) { JanelasDeNotas::Exportar(reader, ordinal); });
    principal.RegistraAcao(QStringLiteral("backup"), [&principal] {
        Mensagens::Informa(&principal, Migracao::ConselhoDeBackup());
        const QString folder = Migracao::PastaDeBackup();
        if (QDir().mkpath(folder))
            AbreArquivoNoSistema(folder);
    });
}
