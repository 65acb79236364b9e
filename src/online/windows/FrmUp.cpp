// Sarvinel — the update's installer.
#include "online/windows/FrmUp.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Globais.h"
#include "common/TextoUtil.h"
#include "online/Atualizacao.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "shell/windows/Aguarde.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"
#include "shell/windows/XP_ProgressBar.h"

namespace {
// Takes an update from the site's answer to a started installer. VerificaAtualizacao and
// DialogoDeAtualizacao ask the site for a newer version and open a modal FrmUp with the
// installer's address and checksum. Being shown starts executa, which downloads the file, checks
// it, asks the user, opens it and then ends the program; a step that fails closes the window and
// leaves the program running. Cancelling goes through reject, which signals the running download
// by way of m_cancelamento.
std::function<void()> &encerramento()
{
    // A function-local static is built on first use and lives as long as the program, so
    // DefineEncerramento and encerraOPrograma share the same object.
    static std::function<void()> end;
    return end;
}

// Uses the handler set by DefineEncerramento when there is one. Otherwise the frame is closed
// before exit, because closing is the step that a window can still refuse. Without a frame the
// program exits directly.
void encerraOPrograma()
{
    if (encerramento()) {
        encerramento()();
        return;
    }
    Principal *frame = Principal::Instancia();
    if (frame && !frame->close())
        return; // a window kept itself open (a note it could not save): the program stays
    // This only makes the event loops return with code 1; the callers up the stack still run to
    // their end.
    QCoreApplication::exit(1);
}

} // namespace

// Builds the window without starting anything; the download waits for showEvent. The window flags
// ask for a title but no close button, which leaves Cancelar and Esc as the user's ways out.
FrmUp::FrmUp(const QString &installer, const QString &sum, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_instalador(installer)
    , m_soma(sum)
{
    setObjectName(QStringLiteral("FrmUp"));
    setWindowTitle(QStringLiteral(" Tavolen Update"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Tavolen - Update do ") + Globais::TituloAplicacao, this);
    Label1->setFont(Figuras::Fonte(QStringLiteral("Tahoma"), 8.25, true));
    Label2 = new QLabel(QStringLiteral("Fazendo o download da versão mais recente..."), this);
    Label2->setFont(Figuras::Fonte(QStringLiteral("Tahoma"), 8.25));
    ProgressBarXP1 = new XP_ProgressBar(this);
    ProgressBarXP1->setObjectName(QStringLiteral("ProgressBarXP1"));
    ProgressBarXP1->setFixedSize(4275 / 15, 195 / 15);
    ProgressBarXP1->SetColor(QColor(0x31, 0x6A, 0xC5)); // 12937777, blue-green-red
    // A download the user cannot stop would keep this modal window up as long as the site
    // dripped its bytes.
    Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    // Buttons in a QDialog are auto-default, so without this the Enter key could cancel the
    // download.
    Cancelar->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cancelar);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(ProgressBarXP1);
    layout->addLayout(buttons);
    DL1 = new DL(this);
    // DL1 watches the same object that reject() sets, which is how a click stops a transfer while
    // executa is still waiting inside Download.
    DL1->OuveCancelamento(&m_cancelamento);
    connect(DL1, &DL::PercentualMudou, ProgressBarXP1, &XP_ProgressBar::SetValue);
    connect(Cancelar, &QPushButton::clicked, this, &FrmUp::reject);
    // Gives a width of 307 and a height of at least 93, or the layout's own hint when that is
    // taller, so the button is not cut off.
    setFixedSize(4605 / 15, qMax(1035 / 15 + 24, sizeHint().height()));
}

// Serves the button and Esc, and also close(), since QDialog turns the closing of a visible dialog
// into reject().
void FrmUp::reject()
{
    // The running download ends at once (its wait returns "cancelled") and so does the window.
    m_cancelamento.Cancela();
    QDialog::reject();
}

// An empty function restores the default ending, because encerraOPrograma tests the handler before
// calling it.
void FrmUp::DefineEncerramento(std::function<void()> end)
{
    encerramento() = std::move(end);
}

void FrmUp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can receive several show events, for instance when it is hidden and shown again;
    // the download must start only on the first.
    if (m_iniciado)
        return;
    m_iniciado = true;
    // The zero timer lets the show event finish before executa begins its long wait.
    QTimer::singleShot(0, this, &FrmUp::executa);
}

void FrmUp::executa()
{
    // The window deletes itself on close and may go while Download waits, so no member may be used
    // after that call until self has been tested.
    QPointer<FrmUp> self(this);
    // Handles pending events, so that the window can be painted before the transfer begins.
    QCoreApplication::processEvents();
    const QString file = Atualizacao::ArquivoDoInstalador();
    // An installer left by an earlier attempt is removed first, so that the existence test after
    // the download does not find the old one.
    QFile::remove(file);
    const qint16 status = DL1->Download(m_instalador, file, QStringLiteral("Id"), 30);
    if (!self)
        return;
    if (status == DL::Cancelado) {
        close(); // the user's own choice: nothing to say, nothing downloaded is kept
        return;
    }
    if (status != DL::Concluido) {
        Mensagens::Informa(this, QStringLiteral("Não foi possivel fazer o download da atualização"));
        close();
        return;
    }
    if (!QFile::exists(file)) {
        Mensagens::Informa(this, QStringLiteral("Não foi possivel localizar o arquivo de instalação\r\rTente novamente mais "
                                                "tarde ou faça o download no site ")
                                     + Site::Base());
        close();
        return;
    }
    // Nothing downloaded runs unless it is exactly the file the site vouched for.
    if (!Atualizacao::SomaConfere(file, m_soma)) {
        Mensagens::Informa(this, QStringLiteral("A atualização baixada não confere com a soma de verificação (SHA-256) e "
                                                "não será executada.\r\rO arquivo foi mantido em: ")
                                     + file,
                           QString(), Mensagens::Icone::Aviso);
        close();
        return;
    }
    if (!Mensagens::Pergunta(this, QStringLiteral("O ") + Globais::TituloAplicacao
                                       + QStringLiteral(" será fechado para que a atualização seja feita\r\rInstalar agora?"))) {
        close();
        return;
    }
    AbreArquivoNoSistema(file);
    close();
    // A free function that uses no member, so it can run after close() has scheduled this window's
    // deletion.
    encerraOPrograma();
}

namespace AtualizacaoUi {

namespace {
// Finds the frame's transfer object of that name, or creates it on first use. The frame owns it,
// so it is reused by later checks and outlives the window that asked. Returns null when there is
// no frame.
DL *transferenciaDoFrame(const char *name)
{
    Principal *frame = Principal::Instancia();
    if (!frame)
        return nullptr;
    if (auto *dl = frame->findChild<DL *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return dl;
    auto *dl = new DL(frame);
    dl->setObjectName(QLatin1String(name));
    return dl;
}

// True while an automatic check runs, including the time its questions and update window are open;
// a second call in that time returns false at once.
bool g_verificando = false;

// On the heap: the window that asked may be closed while the download runs.
void abre(FrmUp *up)
{
    // The window is deleted once closed, so the pointer must not be used after exec() returns.
    up->setAttribute(Qt::WA_DeleteOnClose);
    up->exec();
}
} // namespace

bool VerificaAtualizacao(bool ask, QWidget *parent)
{
    if (Atualizacao::JaVerificado || g_verificando)
        return false;
    g_verificando = true;
    // Clears the flag on every return below. It is created after the test above, so a refused
    // second call cannot clear the flag of the check still running.
    auto done = qScopeGuard([] { g_verificando = false; });
    QPointer<QWidget> owner(parent);
    const QString answer = Atualizacao::Busca(5, transferenciaDoFrame("DLUpdate"), QStringLiteral("1"));
    // An empty answer leaves the check open for a later call. Any other answer settles it for this
    // run, even one that holds no valid offer.
    if (!answer.isEmpty())
        Atualizacao::JaVerificado = true;
    const Atualizacao::Oferta offer = Atualizacao::Interpreta(answer);
    if (!offer.valida || !Atualizacao::VersaoMaior(Globais::VersaoPrograma, offer.versao))
        return false;
    // A mandatory offer skips this block and opens the window without a question. An optional one
    // is dropped when ask is false, and as JaVerificado is already set, this function will not
    // raise it again in this run.
    if (!offer.obrigatoria) {
        if (!ask)
            return false;
        if (!Mensagens::Pergunta(owner, QStringLiteral("Você está utilizando a versão ") + Globais::VersaoPrograma
                                            + QStringLiteral("\r\n\r\nDeseja atualizar para a versão ") + offer.versao
                                            + QStringLiteral(" agora?")))
            return false;
    }
    abre(new FrmUp(offer.instalador, offer.soma, owner ? owner.data() : Principal::Instancia()));
    return true;
}

// Does not look at JaVerificado, so each request by the user queries the site again.
void DialogoDeAtualizacao(QWidget *parent)
{
    QPointer<QWidget> owner(parent);
    QString result;
    {
        // The inner block destroys the wait object before any message box opens. The owner is held
        // by a QPointer because it may be closed during the wait.
        Aguarde wait(parent);
        result = Atualizacao::ConsultaAtualizacao(transferenciaDoFrame("DLuP"), wait.Sinal());
        if (wait.Cancelado())
            return; // the user stopped waiting
    }
    const QString separator = QStringLiteral("!*!");
    // The result is either a text to show as it stands or an offer marked by "Link" in field 1. In
    // an offer, field 3 is the version, field 4 the installer's address and field 6 its checksum.
    if (PegaCampo(result, separator, 1) != QLatin1String("Link")) {
        Mensagens::Informa(owner, result);
        return;
    }
    if (!Mensagens::Pergunta(owner, QStringLiteral("Você está utilizando a versão ") + Globais::VersaoPrograma
                                        + QStringLiteral("\r\n\r\nDeseja atualizar para a versão ")
                                        + PegaCampo(result, separator, 3) + QStringLiteral(" agora?")))
        return;
    abre(new FrmUp(PegaCampo(result, separator, 4), PegaCampo(result, separator, 6),
                   owner ? owner.data() : Principal::Instancia()));
}

} // namespace AtualizacaoUi
