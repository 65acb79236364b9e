// Sarvinel — the about box.
#include "online/windows/FrmSobre.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/windows/Clicavel.h"
#include "common/Globais.h"
#include "online/Site.h"
#include "online/windows/FrmUp.h"
#include "online/windows/Navegador.h"
#include "shell/Inicio.h"
#include "shell/windows/Figuras.h"

namespace {
// Shows the program's version and Bible text credit, with two labels styled as links and an OK
// button that accepts the dialog. The constructor makes the dialog the event filter of both
// labels, so a left-button release on either one arrives in eventFilter. One label opens the
// contact page in the browser, the other starts the manual update check. That check waits on the
// network, so it runs from a zero timer and allows for the box being destroyed meanwhile.
QLabel *link(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: #0033cc; background: transparent;"));
    label->setCursor(Figuras::PonteiroMao());
    return label;
}
} // namespace

FrmSobre::FrmSobre(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmSobre"));
    setWindowTitle(QStringLiteral(" Sobre o ") + Globais::TituloAplicacao);
    // The background picture, a quiet blue above white, and dark text over it whatever the skin.
    setStyleSheet(QStringLiteral("#FrmSobre { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D6E4F5, "
                                 "stop:1 #FFFFFF); } #FrmSobre QLabel { color: #000000; background: transparent; }"));

    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Tavolen - ") + Globais::TituloAplicacao + QStringLiteral("  ")
                            + Globais::VersaoPrograma,
                        this);
    Label1->setFont(Figuras::Fonte(QStringLiteral("Tahoma"), 8.25, true));
    Label2 = new QLabel(QStringLiteral("Para  Linux"), this);
    Label3 = new QLabel(QStringLiteral("Texto bíblico: ") + Inicio::DescricaoDaVersao(), this);
    Label3->setWordWrap(true);
    Label7 = link(QStringLiteral("Suporte técnico"), this);
    Label10 = link(QStringLiteral("Atualizar"), this);
    // QLabel has no clicked signal, so eventFilter acts on the mouse releases of these two labels
    // and tells them apart by pointer.
    Label7->installEventFilter(this);
    Label10->installEventFilter(this);
    Clicavel::TornaPorClique(Label7, Label7->text(), false);
    Clicavel::TornaPorClique(Label10, Label10->text(), false);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    auto *links = new QHBoxLayout;
    links->addWidget(Label7);
    links->addSpacing(16);
    links->addWidget(Label10);
    links->addStretch();
    layout->addLayout(links);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    // Only the width is fixed. Label3 wraps inside it, so a longer credit takes more lines instead
    // of a wider box.
    setFixedWidth(360);
}

bool FrmSobre::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first because the cast to QMouseEvent is valid only for mouse events.
    // Returning true below ends the event here, and everything else goes on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == Label7) {
            Navegador::Abre(Site::Endereco(QStringLiteral("/html/faleconosco.html")));
            return true;
        }
        if (watched == Label10) {
            // Run after the click is delivered: the box may be closed while the query waits.
            QTimer::singleShot(0, this, [this] {
                // The update dialogue runs nested event loops, during which this box can be
                // destroyed. The pointer then becomes null, and Command1 must not be touched
                // again. Passing this as the timer's context also drops the call if the box goes
                // before the timer fires.
                QPointer<FrmSobre> self(this);
                Command1->setEnabled(false);
                AtualizacaoUi::DialogoDeAtualizacao(this);
                if (self)
                    Command1->setEnabled(true);
            });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
