// Sarvinel — the wait box.
#include "shell/windows/Aguarde.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
int g_atraso = 1000;
QPointer<QDialog> g_caixa;
} // namespace

Aguarde::Aguarde(QWidget *parent, const QString &text)
    : m_parent(parent)
    , m_texto(text)
    , m_timer(new QTimer)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_timer->setSingleShot(true);
    QObject::connect(m_timer, &QTimer::timeout, [this] { mostra(); });
    m_timer->start(g_atraso);
}

Aguarde::~Aguarde()
{
    delete m_timer;
    delete m_caixa;
    QApplication::restoreOverrideCursor();
}

void Aguarde::DefineAtraso(int ms)
{
    g_atraso = qMax(0, ms);
}

QDialog *Aguarde::Caixa()
{
    return g_caixa;
}

void Aguarde::mostra()
{
    if (m_cancelamento.Cancelado())
        return;
    // Modal while it shows: nothing else starts a second wait behind it.
    auto *box = new QDialog(m_parent ? m_parent->window() : nullptr,
                            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box->setObjectName(QStringLiteral("Aguarde"));
    box->setWindowTitle(QApplication::applicationName());
    box->setWindowModality(Qt::ApplicationModal);
    auto *layout = new QHBoxLayout(box);
    auto *label = new QLabel(m_texto, box);
    label->setObjectName(QStringLiteral("Texto"));
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), box);
    cancel->setObjectName(QStringLiteral("Cancelar"));
    cancel->setDefault(true);
    layout->addWidget(label, 1);
    layout->addSpacing(12);
    layout->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, box, [this] { m_cancelamento.Cancela(); });
    // Esc or the window's close button cancel as well.
    QObject::connect(box, &QDialog::rejected, box, [this] { m_cancelamento.Cancela(); });
    box->adjustSize();
    if (m_parent) {
        const QWidget *over = m_parent->window();
        box->move(over->mapToGlobal(over->rect().center()) - box->rect().center());
    }
    m_caixa = box;
    g_caixa = box;
    // The box itself takes clicks: an arrow over it, the wait shown by the pointer elsewhere.
    box->setCursor(Qt::ArrowCursor);
    QApplication::changeOverrideCursor(Qt::BusyCursor);
    box->show();
    cancel->setFocus();
}
