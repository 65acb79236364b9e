// Sarvinel — the program's frame.
#include "shell/windows/Principal.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include "common/Globais.h"
#include "shell/Inicio.h"
#include "shell/windows/Apresenta.h"

namespace {
QPointer<Principal> &instancia()
{
    static QPointer<Principal> frame;
    return frame;
}
} // namespace

Principal *Principal::Instancia()
{
    return instancia();
}

Principal::Principal(QWidget *parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    instancia() = this;
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Radudo Sagrada"));
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    // &H00984E00& is blue-green-red.
    m_mdi->setBackground(QColor(0x00, 0x4E, 0x98));
    setCentralWidget(m_mdi);

    m_barra = addToolBar(QStringLiteral("Ferramentas"));
    m_barra->setObjectName(QStringLiteral("ToolBar"));
    m_barra->setMovable(false);
    m_barra->setIconSize(QSize(36, 36));
    m_menuPrincipal = menuBar()->addMenu(QStringLiteral("&Principal"));
    m_menuPrincipal->setObjectName(QStringLiteral("MnPrincipal"));
}

QMdiSubWindow *Principal::AbreJanela(QWidget *window)
{
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(window->size());
    sub->show();
    AjustaLargura(sub);
    return sub;
}

void Principal::AjustaLargura(QMdiSubWindow *sub) const
{
    if (!Globais::JanelasIniciadas || sub->width() <= LarguraDaFaixa)
        return;
    sub->resize(LarguraDaFaixa, sub->height());
    sub->move((m_mdi->viewport()->width() - sub->width()) / 2, sub->y());
}

QAction *Principal::AdicionaFerramenta(const QString &menuCaption, const QString &tooltip, const QIcon &icon,
                                       const QKeySequence &shortcut, std::function<void()> open)
{
    auto *action = new QAction(icon, menuCaption, this);
    action->setToolTip(tooltip);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [open] { open(); });
    m_menuPrincipal->addAction(action);
    m_barra->addAction(action);
    return action;
}

void Principal::Load()
{
    Inicio::CriaPastaTemp();
    {
        Apresenta splash(this);
        splash.exec();
    }
    Inicio::LeTamanhosDeFonte();
}

bool Principal::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        primeiraAtivacao();
    return result;
}

void Principal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Without a window manager the frame may never be activated: being shown is enough.
    QTimer::singleShot(0, this, &Principal::primeiraAtivacao);
}

void Principal::primeiraAtivacao()
{
    if (m_ativado)
        return;
    m_ativado = true;
    Q_EMIT PrimeiraAtivacao();
}

void Principal::closeEvent(QCloseEvent *event)
{
    Inicio::GravaTamanhoDeFonte();
    m_mdi->closeAllSubWindows();
    event->accept();
}
