// Sarvinel — counting a word or phrase.
#include "search/windows/Conta.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "scripture/FrmBib.h"
#include "search/BuscaRapida.h"
#include "search/Contagem.h"
#include "search/Selecao.h"
#include "search/windows/CaixaAcentos.h"
#include "shell/Inicio.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"

namespace {
// Counts how often a word or phrase occurs in each testament and shows the counts with the
// criteria used. The button and Enter both lead to Contar, which prepares the term, runs one count
// over each testament in turn and writes the final numbers. Counting happens inside that call, so
// the labels are repainted by hand while it runs.
QLabel *rotulo(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

Conta::Conta(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Conta"));
    setWindowTitle(QStringLiteral("Contar Ocorrências"));
    auto *layout = new QVBoxLayout(this);

    auto *input = new QHBoxLayout;
    input->addWidget(rotulo(this, "Label1", QStringLiteral("Texto:")));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    input->addWidget(Text1, 1);
    Command1 = new QPushButton(QStringLiteral("&Iniciar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    input->addWidget(Command1);
    layout->addLayout(input);
    auto *checks = new QHBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Palavra inteira."), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Whole word starts ticked and match case unticked, and the accents box follows its stored
    // preference.
    Check1->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("Coincidir Miusc/Minusc."), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    CheckAcentos = new CaixaAcentos(Check2, this);
    checks->addWidget(Check1);
    checks->addWidget(Check2);
    checks->addWidget(CheckAcentos);
    checks->addStretch();
    layout->addLayout(checks);

    // The results: white on black under every skin (the panel's own sheet outranks the skin's).
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#Picture1 { background-color: #000000; } "
                                        "#Picture1 QLabel { color: #FFFFFF; background: transparent; }"));
    panel->setMinimumWidth(420);
    auto *grid = new QGridLayout(panel);
    Label3 = rotulo(panel, "Label3");
    Label11 = rotulo(panel, "Label11");
    Label5 = rotulo(panel, "Label5");
    Label8 = rotulo(panel, "Label8");
    // This caption is kept as a member because Contar blanks it when there is no total to show.
    Label7 = rotulo(panel, "Label7", QStringLiteral("Bíblia inteira:"));
    Label9 = rotulo(panel, "Label9");
    grid->addWidget(rotulo(panel, "Label2", QStringLiteral("Texto:")), 0, 0);
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(rotulo(panel, "Label10", QStringLiteral("Critérios:")), 1, 0, Qt::AlignTop);
    grid->addWidget(Label11, 1, 1);
    grid->addWidget(rotulo(panel, "Label4", QStringLiteral("Velho Testamento:")), 2, 0);
    grid->addWidget(Label5, 2, 1);
    grid->addWidget(rotulo(panel, "Label6", QStringLiteral("Novo Testamento:")), 3, 0);
    grid->addWidget(Label8, 3, 1);
    grid->addWidget(Label7, 4, 0);
    grid->addWidget(Label9, 4, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(panel, 1);
    layout->addWidget(rotulo(this, "Label12", Inicio::NomeDaVersao(QStringLiteral("Versão corrigida da tradução de Marvane"))));
    // Sized to its content, so every result row shows, "Bíblia inteira" included.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Applies the layout at once, so the window already has its fixed size before it is first
    // shown.
    layout->activate();

    connect(Command1, &QPushButton::clicked, this, &Conta::Contar);
    connect(Text1, &QLineEdit::returnPressed, this, &Conta::Contar);
}

void Conta::Contar()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool semAcentos = CheckAcentos->isChecked();
    const QString term = Selecao::TermoDe(Text1->text(), semAcentos);
    // Shows what was typed, only trimmed; the term that is counted may have lost its accents.
    Label3->setText(Text1->text().trimmed());
    Label11->setText(Contagem::Criterios(Check2->isChecked() && !semAcentos, Check1->isChecked(), semAcentos));
    // Old numbers go before the count starts, and the repaint is needed because no paint event is
    // handled until Contar returns.
    for (QLabel *l : {Label5, Label8, Label9})
        l->clear();
    repaint();

    // These zeros are what the labels report when the term is empty or too short to count.
    int velho = 0, novo = 0;
    // With accents ignored the minimum is one character, otherwise two: "é" is then counted as
    // "e", but gives the message when accents matter.
    if (term.size() >= Selecao::MinimoDeLetras(semAcentos)) {
        const int options = BuscaRapida::Opcoes(Check1->isChecked(), Check2->isChecked(), semAcentos);
        // The running count shows as it grows, repainted a few times a second.
        QElapsedTimer clock;
        clock.start();
        // Builds the progress callback for one label. It holds the clock by reference, so it must
        // not be kept beyond this block.
        auto running = [&clock](QLabel *label) {
            return [label, &clock](int count) {
                // At most one repaint in 40 ms, about 25 a second. The last values may be skipped
                // here, which is why the final counts are written again below.
                if (clock.elapsed() < 40)
                    return;
                clock.restart();
                label->setText(QString::number(count));
                label->repaint();
            };
        };
        velho = Contagem::Conta(FrmBib::instance().RichVelho, term, options, running(Label5));
        novo = Contagem::Conta(FrmBib::instance().RichNovo, term, options, running(Label8));
    } else if (!term.isEmpty()) {
        // The wait cursor is lifted while the message is open and set again after it, so that the
        // restore below still has one to remove.
        QApplication::restoreOverrideCursor();
        Mensagens::Informa(this, BuscaRapida::CurtaDemais);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    Label5->setText(Contagem::Texto(velho));
    Label8->setText(Contagem::Texto(novo));
    // A total is shown only when both testaments have hits: 12 and 30 give 42, while 12 and 0
    // leave the row blank, as it would just repeat the 12.
    if (velho > 0 && novo > 0) {
        // The caption has to be written again, as an earlier count may have cleared it.
        Label7->setText(QStringLiteral("Bíblia inteira:"));
        Label9->setText(Contagem::Texto(velho + novo));
    } else {
        Label7->clear();
        Label9->clear();
    }
}

void Conta::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Conta::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Text1->setFocus();
    return QWidget::event(e);
}
