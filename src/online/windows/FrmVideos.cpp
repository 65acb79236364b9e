// Sarvinel — the recommended Bible videos.
#include "online/windows/FrmVideos.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "online/Transferencia.h"
#include "online/windows/Navegador.h"
#include "shell/windows/Clicavel.h"
#include "shell/windows/Aguarde.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"

// Lists video titles and opens the chosen one in the user's browser. Abre creates the window
// unseen, Carrega fetches and fills the list, and only a window that loaded is given to the frame.
// List1 and m_entradas keep the same order, so a row number is enough to find an address. A mouse
// click and the Enter key both end in escolhe, while the legal notice is opened from eventFilter.
// Loading waits on the network, and the window may be destroyed in that time.
FrmVideos::FrmVideos(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmVideos"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFixedHeight(705 / 15);
    auto *band = new QHBoxLayout(Picture2);
    Label3 = new QLabel(QStringLiteral("Videos bíblicos"), Picture2);
    Label3->setFont(Figuras::Fonte(QStringLiteral("Arial"), 15.75, true));
    Label2 = new QLabel(QStringLiteral("Aviso legal"), Picture2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(Figuras::Fonte(QStringLiteral("Arial"), 9.75, false, true));
    Label2->setCursor(Figuras::PonteiroMao());
    // Brings the label's mouse releases to eventFilter, as QLabel has no clicked signal.
    Label2->installEventFilter(this);
    Clicavel::TornaPorClique(Label2, Label2->text(), false);
    band->addWidget(Label3);
    band->addStretch();
    band->addWidget(Label2, 0, Qt::AlignBottom);

    // List mode only: the panel with the list is the whole window.
    PicLado = new QWidget(this);
    PicLado->setObjectName(QStringLiteral("PicLado"));
    auto *side = new QVBoxLayout(PicLado);
    side->setContentsMargins(12, 4, 6, 0);
    List1 = new QListWidget(PicLado);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(Figuras::Fonte(QStringLiteral("Arial"), 11.25));
    List1->setCursor(Figuras::PonteiroMao());
    List1->setWordWrap(true);
    PicOpc = new QWidget(PicLado);
    PicOpc->setObjectName(QStringLiteral("PicOpc"));
    PicOpc->setFixedHeight(12);
    side->addWidget(List1, 1);
    side->addWidget(PicOpc);
    layout->addWidget(Picture2);
    layout->addWidget(PicLado, 1);

    DL1 = new DL(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { escolhe(List1->row(item)); });
    // Integer division gives 287, so the width is fixed at 305. The height set next is only a
    // starting size of 479 and can still change.
    setFixedWidth((4590 - 275) / 15 + 18);
    resize(width(), 8085 / 15 - 60);
}

// The window has no parent until the frame receives it, so every failure before that must delete
// it here.
FrmVideos *FrmVideos::Abre(Principal *frame)
{
    auto *window = new FrmVideos;
    QPointer<FrmVideos> guard(window);
    const bool ok = window->Carrega();
    // Carrega can return after the window is gone; deleting it again would then be an error, so
    // this case returns first.
    if (!guard)
        return nullptr;
    if (!ok || !frame) {
        delete window;
        return nullptr;
    }
    frame->AbreJanela(window, 17);
    return window;
}

// Fills the window from the site. Giving up the wait returns false silently, while a failed fetch
// returns false after a message.
bool FrmVideos::Carrega()
{
    QPointer<FrmVideos> self(this);
    QString list, answer;
    bool ok, cancelled;
    {
        // The block ends the wait before a message can open, so whether the user cancelled is
        // copied out while the object still exists.
        Aguarde wait(Principal::Instancia());
        ok = Videos::Obtem(DL1, &list, &answer, wait.Sinal());
        cancelled = wait.Cancelado();
    }
    // Tested before any member is used, because the window may have been destroyed during the
    // wait.
    if (!self || cancelled)
        return false; // the user chose to stop waiting: nothing to say
    if (!ok) {
        // The message belongs to the main frame, since this window has not been shown yet.
        Mensagens::Informa(Principal::Instancia(), Videos::MensagemDeFalha(answer));
        return false;
    }
    // The entries and the visible rows are replaced together; if only one changed, a click would
    // open another video's address.
    m_entradas = Videos::Interpreta(list);
    List1->clear();
    for (const Videos::Entrada &e : std::as_const(m_entradas))
        List1->addItem(e.titulo);
    return true;
}

// Rows outside the list are ignored. With three entries, 0 to 2 open a video, and the -1 that Qt
// gives for no row does nothing.
void FrmVideos::escolhe(int row)
{
    if (row >= 0 && row < m_entradas.size())
        Navegador::Abre(m_entradas.at(row).endereco);
}

QString FrmVideos::TextoDoAviso()
{
    return QStringLiteral("É necessário estar conectado à internet para acessar os vídeos.\r\r"
                          "Os vídeos listados estão hospedados nos servidores do Youtube. Tavolen não é responsável pelos "
                          "vídeos ou eventuais anúncios de produtos ou canais exibidos nos vídeos. Os vídeos pertencem aos "
                          "seus autores.\r\rPara mais informações acesse: \r"
                          "https://www.youtube.com/howyoutubeworks/policies/copyright/?hl=pt-BR\r");
}

bool FrmVideos::eventFilter(QObject *watched, QEvent *event)
{
    // The label and the event type are tested before the cast, which is valid only for mouse
    // events.
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Mensagens::Informa(this, TextoDoAviso());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmVideos::keyPressEvent(QKeyEvent *event)
{
    // The list view passes Enter on to its parent when no item is being edited, so it is handled
    // here. Key_Return is the main key and Key_Enter the keypad's. With no current row the event
    // goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && List1->currentRow() >= 0) {
        escolhe(List1->currentRow());
        return;
    }
    QWidget::keyPressEvent(event);
}
