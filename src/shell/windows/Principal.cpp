// Sarvinel — the program's frame.
#include "shell/windows/Principal.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "common/Globais.h"
#include "shell/Inicio.h"
#include "shell/windows/Apresenta.h"

Principal::Principal(QWidget *parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Radudo Sagrada"));
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    // &H00984E00& is blue-green-red.
    m_mdi->setBackground(QColor(0x00, 0x4E, 0x98));
    setCentralWidget(m_mdi);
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
    if (event->type() == QEvent::WindowActivate && !m_ativado) {
        m_ativado = true;
        Q_EMIT PrimeiraAtivacao();
    }
    return result;
}

void Principal::closeEvent(QCloseEvent *event)
{
    Inicio::GravaTamanhoDeFonte();
    m_mdi->closeAllSubWindows();
    event->accept();
}
