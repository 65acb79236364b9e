// Sarvinel — the tip that explains the hand pointer.
#include "reader/windows/FrmDica.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "shell/clsRegistryAccess.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Principal.h"

FrmDica::FrmDica(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmDica"));
    setWindowTitle(QStringLiteral(" Dica"));
    setModal(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Texto = new QLabel(QStringLiteral("Nas telas do programa, ao passar o cursor do mouse sobre o texto, caso o cursor "
                                      "fique em forma de mão, significa que a palavra consta no dicionário;   então "
                                      "clique para abrir o dicionário com a definição da palavra. "),
                       this);
    Texto->setObjectName(QStringLiteral("Label1"));
    Texto->setWordWrap(true);

    auto *rotulo = new QLabel(QStringLiteral("Exemplo:"), this);
    rotulo->setObjectName(QStringLiteral("Label2"));
    rotulo->setStyleSheet(QStringLiteral("color: navy;"));

    // The example: a dictionary word with the hand over it.
    auto *caixa = new QFrame(this);
    caixa->setFrameShape(QFrame::StyledPanel);
    auto *linha = new QHBoxLayout(caixa);
    Exemplo = new QLabel(QStringLiteral("guerras de Canaã;"), caixa);
    Exemplo->setObjectName(QStringLiteral("Label3"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    Exemplo->setFont(f);
    auto *mao = new QLabel(caixa);
    mao->setPixmap(Figuras::Mao());
    linha->addWidget(Exemplo);
    linha->addWidget(mao);
    linha->addStretch();

    BotaoOK = new QPushButton(QStringLiteral("&OK"), this);
    BotaoOK->setObjectName(QStringLiteral("Command1"));
    BotaoOK->setDefault(true);
    connect(BotaoOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Texto);
    layout->addWidget(rotulo);
    layout->addWidget(caixa);
    layout->addWidget(BotaoOK, 0, Qt::AlignRight);
    setFixedWidth(380);
}

void FrmDica::Mostra(QWidget *over)
{
    // On the heap: the window it stands over may be closed while the tip waits, and a child on
    // the stack would then be freed twice.
    QPointer<FrmDica> ptr = new FrmDica(over);
    FrmDica &dica = *ptr;
    dica.adjustSize();
    if (over) {
        // Centred on the part of the window that can be seen: inside its frame and its screen.
        const QRect window(over->mapToGlobal(QPoint(0, 0)), over->size());
        QWidget *top = over->window();
        QRect visible = window & QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
        if (const QScreen *screen = top->screen())
            visible &= screen->availableGeometry();
        if (visible.isEmpty())
            visible = QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
        dica.winId(); // the window's frame is known once it exists
        const QMargins frame = dica.windowHandle() ? dica.windowHandle()->frameMargins() : QMargins();
        QRect tip(QPoint(), dica.size().grownBy(frame));
        tip.moveCenter(visible.center());
        if (const QScreen *screen = top->screen()) {
            const QRect area = screen->availableGeometry();
            tip.moveLeft(qBound(area.left(), tip.left(), qMax(area.left(), area.right() + 1 - tip.width())));
            tip.moveTop(qBound(area.top(), tip.top(), qMax(area.top(), area.bottom() + 1 - tip.height())));
        }
        dica.move(tip.topLeft()); // move() places the frame's corner
    }
    dica.exec(); // Esc closes it too: the button is both default and cancel
    delete ptr;
}

void FrmDica::MostraUmaVez(QWidget *over)
{
    // The machine-wide value is rarely writable here, so the user's own settings keep the
    // answer when it is not.
    clsRegistryAccess &reg = Registro();
    if (reg.ReadString(ChaveMaquina(), QStringLiteral("ExibeDica_B"), QString(), true) == QLatin1String("N"))
        return;
    reg.WriteString(ChaveMaquina(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"), true);
    auto *frame = qobject_cast<Principal *>(over->window());
    if (frame && !frame->Iniciada())
        connect(frame, &Principal::PrimeiraAtivacao, over,
                [over] { QTimer::singleShot(0, over, [over] { Mostra(over); }); }, Qt::SingleShotConnection);
    else
        QTimer::singleShot(0, over, [over] { Mostra(over); });
}
