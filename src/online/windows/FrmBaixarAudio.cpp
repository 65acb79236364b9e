// Sarvinel — the spoken Bible's download.
#include "online/windows/FrmBaixarAudio.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QStorageInfo>
#include <QTimer>

#include "online/Audio.h"
#include "online/Transferencia.h"
#include "shell/windows/ButtonTv.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/XP_ProgressBar.h"

namespace {

// May be null: the callers in this class test the pointer before touching the strip, so the
// download also runs without a frame.
Principal *frame()
{
    return Principal::Instancia();
}

// A chapter's file takes a few megabytes: a folder with less room than this cannot take the
// next one, whatever else went wrong.
constexpr qint64 kEspacoParaUmCapitulo = 20 * 1024 * 1024;

// What a failed file says: a full disk is the user's to mend, not the site's.
QString mensagemDeFalha()
{
    // The volume is looked at after the failure, not before the download. An invalid or unreadable
    // volume gives no verdict on space, so the general message below is used instead.
    const QStorageInfo disk(Audio::PastaLocal());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < kEspacoParaUmCapitulo)
        return QStringLiteral("Não há espaço livre no disco para os arquivos de áudio (pasta ") +
               QDir::toNativeSeparators(Audio::PastaLocal()) +
               QStringLiteral(").\r\rLibere espaço no disco e baixe de novo: o download continua de onde parou.");
    return Audio::MensagemDeFalha();
}

} // namespace

FrmBaixarAudio::FrmBaixarAudio(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmBaixarAudio"));
    setWindowTitle(QStringLiteral("Sarvinel"));
    setModal(true);
    // Sizes are written as old units over 15: 7350 / 15 by 3600 / 15 is a window of 490 by 240
    // pixels.
    setFixedSize(7350 / 15, 3600 / 15);
    // The window draws its own light background: dark text whatever the skin.
    setStyleSheet(QStringLiteral("#FrmBaixarAudio QLabel { color: #000000; background: transparent; }"));

    Label6 = new QLabel(QStringLiteral("Instalar arquivos de audio"), this);
    Label6->setFont(Figuras::Fonte(QStringLiteral("Arial"), 14.25, true));
    Label6->setGeometry(20, 14, 450, 28);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Figuras::Fonte(QStringLiteral("Arial"), 12));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tall enough (down to y 160) for the long introduction. The progress controls below lie
    // inside this same area, so they stay hidden until baixar() replaces the introduction with one
    // short line.
    Label1->setGeometry(20, 48, 450, 112);
    Label1->setText(QStringLiteral("Você pode ouvir qualquer capítulo estando conectado a internet.\rSe você deseja ouvir a "
                                   "qualquer momento mesmo sem estar conectado, você pode baixar os arquivos de audio para "
                                   "o seu computador.\r\rObs: Não recomendado para conexão com tráfego limitado.")
                        .replace(u'\r', u'\n'));
    Label2 = new QLabel(QStringLiteral("Aguarde..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(20, 108, 450, 20);
    Label2->hide();
    ProgressBar1 = new XP_ProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 132, 5790 / 15, 240 / 15);
    ProgressBar1->SetColor(QColor(0x33, 0x99, 0xFF)); // 16750899, blue-green-red
    ProgressBar1->SetBrushStyle(0);
    ProgressBar1->hide();
    Label3 = new QLabel(QStringLiteral("Obs: Você pode interromper o download e recomeçar depois de onde parou"), this);
    Label3->setWordWrap(true);
    Label3->setGeometry(20, 174, 450, 20);
    Label3->hide();
    LabelTotal = new QLabel(this);
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    LabelTotal->setGeometry(20, 152, 200, 18);
    LabelTotal->hide();
    ProgressBarTotal = new XP_ProgressBar(this);
    ProgressBarTotal->setObjectName(QStringLiteral("ProgressBarTotal"));
    // The width is worked out so that both bars end at the same x: 20 + 386 = 406, and 406 - 224
    // leaves 182 pixels here.
    ProgressBarTotal->setGeometry(224, 155, 20 + 5790 / 15 - 224, 240 / 15 - 4);
    ProgressBarTotal->SetColor(QColor(0x1E, 0x6B, 0xC8));
    ProgressBarTotal->SetBrushStyle(0);
    ProgressBarTotal->hide();
    // Comes after LabelTotal is made, because the answer is written into it.
    perguntaTamanho();
    ButtonTv1 = new ButtonTv(this);
    ButtonTv1->setObjectName(QStringLiteral("ButtonTv1"));
    ButtonTv1->SetCaption(QStringLiteral("Baixar"));
    ButtonTv1->setGeometry(width() - 320, height() - 46, 140, 30);
    ButtonTv5 = new ButtonTv(this);
    ButtonTv5->setObjectName(QStringLiteral("ButtonTv5"));
    ButtonTv5->SetCaption(QStringLiteral("Cancelar"));
    ButtonTv5->setGeometry(width() - 170, height() - 46, 150, 30);
    // Both actions are put off until the click has been delivered: baixar() does not return until
    // the download ends, and either one may close the window that owns the button.
    connect(ButtonTv1, &ButtonTv::Click, this, [this] { QTimer::singleShot(0, this, &FrmBaixarAudio::baixar); });
    connect(ButtonTv5, &ButtonTv::Click, this, [this] { QTimer::singleShot(0, this, &FrmBaixarAudio::botaoCancelar); });
    DL2 = new DL(this);

    // The frame's strip mirrors this window's progress while the download goes on.
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    // Runs between the start() and stop() around Executa() in inicia(), so the strip follows the
    // total bar even while this window is hidden.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (Principal *p = frame())
            p->ProgressBar2->SetValue(ProgressBarTotal->Percent());
    });
}

FrmBaixarAudio::~FrmBaixarAudio()
{
    // The window can go while inicia() is still inside Executa(). Cancelling lets that call end,
    // and inicia() then finds its QPointer null and leaves without touching the members.
    if (m_baixador)
        m_baixador->Cancela();
}

void FrmBaixarAudio::paintEvent(QPaintEvent *)
{
    // The background picture: a soft band of the program's blue with a thin frame.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0xDD, 0xE9, 0xF7));
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(0x6A, 0x8C, 0xB8));
    // One pixel less to the right and below, since a one-pixel outline is drawn just past the
    // rectangle's width and height and would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FrmBaixarAudio::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QWidget *owner = parentWidget()) {
        const QRect r(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        // Both centres are needed: the owner's is in screen coordinates, while rect().center() is
        // the offset from this window's corner to its own middle.
        move(r.center() - rect().center());
    }
    raise();
}

void FrmBaixarAudio::keyPressEvent(QKeyEvent *event)
{
    // Esc does what the right-hand button says, never abandons a running download unseen.
    if (event->key() == Qt::Key_Escape) {
        botaoCancelar();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Serves one button with two meanings, told apart by m_baixando. The flag is not set back here,
// because the endings of inicia() close the window.
void FrmBaixarAudio::baixar()
{
    if (m_baixando) {
        // "Interromper"
        if (m_baixador)
            m_baixador->Cancela();
        return;
    }
    m_baixando = true;
    Label1->setText(QStringLiteral("Baixando os arquivos de audio"));
    ProgressBar1->show();
    Label2->show();
    LabelTotal->setText(QString());
    LabelTotal->show();
    ProgressBarTotal->show();
    ButtonTv1->SetCaption(QStringLiteral("Interromper"));
    Label3->show();
    ButtonTv5->SetCaption(QStringLiteral("Continuar minimizado"));
    // Lets the new layout be painted before inicia() starts its query.
    QCoreApplication::processEvents();
    inicia();
}

void FrmBaixarAudio::inicia()
{
    // The query, the messages and Executa() can each last long enough for the window to be
    // destroyed meanwhile, so self is tested after them before any member is used.
    QPointer<FrmBaixarAudio> self(this);
    Transferencia::Consulta c;
    c.url = Audio::ConsultaPastaNova();
    c.segundos = 3;
    c.dl = DL2;
    c.tag = QStringLiteral("ID2");
    c.segundosDL = 3;
    // An answer counts when it has one of the two known beginnings; an error page starting with
    // "<html>" does not.
    c.usavel = [](const QString &a) { return a.startsWith(QLatin1String("Pasta::")) || a.startsWith(QLatin1String("msg:")); };
    const QString answer = Transferencia::BuscaComAlternativas(c);
    if (!self)
        return;
    QString folder;
    // A message from the site closes the window quietly, no folder is reported to the user, and a
    // folder lets the download go on.
    switch (Audio::InterpretaPastaNova(answer, &folder)) {
    case Audio::PastaNova::Mensagem:
        close();
        return;
    case Audio::PastaNova::Nenhuma:
        Mensagens::Informa(this, QStringLiteral("Não foi possível executar o download"));
        if (self)
            close();
        return;
    case Audio::PastaNova::Pasta:
        break;
    }
    QDir().mkpath(Audio::PastaLocal());
    // The folder itself is tested rather than mkpath's result, so what matters is that it exists
    // now, whoever made it.
    if (!QDir(Audio::PastaLocal()).exists()) {
        Mensagens::Informa(this, QStringLiteral("Não foi possível criar a pasta"));
        if (self)
            close();
        return;
    }

    m_baixador = new BaixadorDeAudio(folder, this);
    // The connections must stand before Executa(), which emits these signals while it runs and
    // returns when the download is over.
    connect(m_baixador, &BaixadorDeAudio::Percentual, ProgressBar1, &XP_ProgressBar::SetValue);
    connect(m_baixador, &BaixadorDeAudio::Progresso, this, [this](int present, int total) {
        LabelTotal->setText(Audio::TextoDoProgresso(present, total));
        // Whole percent, rounded down: 250 of 1000 files give 25. The product is taken in 64 bits
        // so it cannot overflow, and a total of zero gives 0 instead of a division by zero.
        ProgressBarTotal->SetValue(total > 0 ? int(qint64(present) * 100 / total) : 0);
        if (Principal *p = frame())
            p->Label2->setToolTip(LabelTotal->text());
    });
    connect(m_baixador, &BaixadorDeAudio::Inicio, this, [this](const QString &book, int chapter) {
        const QString text = book + QStringLiteral("  Cap. ") + QString::number(chapter);
        Label2->setText(text);
        ProgressBar1->SetValue(0);
        QCoreApplication::processEvents();
        if (Principal *p = frame())
            p->Label2->setText(QStringLiteral("Baixando ") + text + QStringLiteral(" — ") + LabelTotal->text());
    });
    Timer1->start();
    const BaixadorDeAudio::Resultado result = m_baixador->Executa();
    if (!self)
        return;
    Timer1->stop();
    // Before the messages, so the strip no longer announces a download that has ended.
    escondeFaixa();
    switch (result) {
    case BaixadorDeAudio::Resultado::Concluido:
        Mensagens::Informa(this, QStringLiteral("Todos os arquivos de audio foram baixados com sucesso"));
        break;
    case BaixadorDeAudio::Resultado::Falhou:
        Mensagens::Informa(this, mensagemDeFalha());
        break;
    // The user asked for this ending, so nothing is said.
    case BaixadorDeAudio::Resultado::Interrompido:
        break;
    }
    if (self)
        close();
}

void FrmBaixarAudio::perguntaTamanho()
{
    // Asked in the background: the window never waits for it, and a site that does not say
    // leaves the size unsaid.
    QNetworkRequest request{QUrl(Audio::ConsultaTamanho())};
    request.setTransferTimeout(3000);
    QNetworkReply *reply = Transferencia::Rede()->get(request);
    // With the window as context, the answer is dropped once the window is gone.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // Reads at most 4096 bytes, however long the answer; an error becomes -1, which the test
        // below treats as no size.
        const qint64 bytes = reply->error() == QNetworkReply::NoError ? Audio::InterpretaTamanho(
                                 Transferencia::TextoDaResposta(reply->read(4096)))
                                                                       : -1;
        // Once the download has begun LabelTotal shows its progress, and a late answer must not
        // overwrite it.
        if (bytes > 0 && !m_baixando) {
            LabelTotal->setText(Audio::TextoDoTamanho(bytes));
            LabelTotal->adjustSize();
            LabelTotal->show();
        }
    });
    // The reply belongs to the network manager, not to this window, so it has to be ended here.
    // Using it as the context drops this connection if the reply is deleted first.
    connect(this, &QObject::destroyed, reply, [reply] {
        reply->abort();
        reply->deleteLater();
    });
}

void FrmBaixarAudio::escondeFaixa()
{
    if (Principal *p = frame())
        p->Picture2->hide();
    // Lets FrmAudio offer the download again, unless the files are complete.
    Q_EMIT EmSegundoPlano(false);
}

// Before a download the button closes the window; during one it moves the progress to the frame's
// strip.
void FrmBaixarAudio::botaoCancelar()
{
    if (!m_baixando) {
        close();
        return;
    }
    // "Continuar minimizado": the frame's strip shows the progress and the window steps aside.
    if (Principal *p = frame()) {
        // Filled in now, since the next text comes with the next chapter's Inicio.
        p->Label2->setText(QStringLiteral("Baixando ") + Label2->text() + QStringLiteral(" — ") + LabelTotal->text());
        p->Picture2->show();
    }
    Q_EMIT EmSegundoPlano(true);
    // Hidden, not closed: inicia() is still running in this object, and its labels and bars keep
    // feeding the strip.
    hide();
}

void FrmBaixarAudio::ParaDownload()
{
    // After this, inicia() still runs its own ending when Executa() returns, so escondeFaixa() may
    // run twice; hiding the strip again changes nothing.
    if (m_baixador)
        m_baixador->Cancela();
    escondeFaixa();
    close();
}
