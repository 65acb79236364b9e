// Sarvinel — the word search's new-game dialog.
#include "games/windows/FrmNovoJogo.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "games/CacaPalavras.h"
#include "shell/windows/Clicavel.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Sons.h"

// Lets the player pick one of three difficulty levels and start or abandon a new word search. Each
// choice passes through escolhe, which keeps the stored level, the checked option and the
// explanation in step. The constructor calls it last with the saved level, once the widgets it
// touches exist. Iniciar and Cancelar are the two endings shared by the mouse, shortcut and key
// handlers; only Iniciar saves the level and sets the flag that the caller reads after the dialog
// ends.
QString FrmNovoJogo::Explicacao(int level)
{
    switch (level) {
    case 2:
        return QStringLiteral("Não haverá palavras na diagonal\nHaverá palavras invertidas");
    case 3:
        return QStringLiteral("Haverá palavras na diagonal\nHaverá palavras invertidas");
    default:
        // Level 1 lands here, and so does a number outside 1..3, so the text is never empty.
        return QStringLiteral("Não haverá palavras na diagonal\nNão haverá palavras invertidas");
    }
}

FrmNovoJogo::FrmNovoJogo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmNovoJogo"));
    setWindowTitle(QStringLiteral("Caça-Palavras - Iniciar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(QStringLiteral("Dificuldade: "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *options = new QHBoxLayout;
    // The empty first name lets the index equal the level; Option1[0] stays null.
    const QString names[] = {QString(), QStringLiteral("Fácil"), QStringLiteral("Médio"), QStringLiteral("Dificil")};
    for (int i = 1; i <= 3; ++i) {
        Option1[i] = new QRadioButton(names[i], Frame1);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        options->addWidget(Option1[i]);
        // clicked is not emitted by setChecked, so the call that escolhe makes on the button does
        // not come back here. The level is captured by value because i changes with the loop.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { escolhe(i); });
    }

    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    // Room for the longer text, so the dialog does not change size between options.
    Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(Explicacao(1).section(u'\n', 0, 0)) + 24);
    auto *frame = new QVBoxLayout(Frame1);
    frame->addLayout(options);
    frame->addWidget(Label1);

    auto *buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("Cancelar"), QStringLiteral("Iniciar")};
    // Widgets are laid out in the order they are added, so "Iniciar" comes first on screen
    // although its index is 1.
    for (int i : {1, 0}) {
        Label5[i] = new QLabel(captions[i], this);
        Label5[i]->setObjectName(QStringLiteral("Label5_%1").arg(i));
        Label5[i]->setAlignment(Qt::AlignCenter);
        Label5[i]->setFrameShape(QFrame::Panel);
        Label5[i]->setFrameShadow(QFrame::Raised);
        Label5[i]->setMinimumSize(88, 26);
        Label5[i]->setCursor(Figuras::PonteiroMao());
        Label5[i]->installEventFilter(this);
        buttons->addWidget(Label5[i]);
    }
    // Drawn as panels, they are buttons to the keyboard: Tab, Space, Enter, and Alt+I / Alt+C.
    Clicavel::Torna(Label5[1], captions[1], [this] { Iniciar(); }, false);
    Clicavel::Torna(Label5[0], captions[0], [this] { Cancelar(); }, false);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_I), this), &QShortcut::activated, this, [this] { Iniciar(); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), this), &QShortcut::activated, this, [this] { Cancelar(); });

    // A widget of zero size can still hold the focus while showing nothing.
    m_foco = new QWidget(this);
    m_foco->setObjectName(QStringLiteral("Picture1"));
    m_foco->setFocusPolicy(Qt::StrongFocus);
    m_foco->setFixedSize(0, 0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Must stay after the widgets are built: escolhe writes to Option1, Label1 and m_foco.
    escolhe(DificuldadeSalva());
}

void FrmNovoJogo::escolhe(int level)
{
    // The level indexes Option1 below, so it must be 1..3.
    m_nivel = level;
    // The options share a parent, so checking one unchecks the others.
    Option1[level]->setChecked(true);
    Label1->setText(Explicacao(level));
    m_foco->setFocus();
}

void FrmNovoJogo::Iniciar()
{
    Sons::Toca(QStringLiteral("\\Click.wav"));
    // A level that cannot be remembered still starts this game; only the next one forgets it.
    SalvaDificuldade(m_nivel);
    // Set before accept, so that the flag is already true when the caller gets control back.
    m_iniciou = true;
    accept();
}

void FrmNovoJogo::Cancelar()
{
    Sons::Toca(QStringLiteral("\\Click.wav"));
    reject();
}

void FrmNovoJogo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Iniciar();
        return;
    }
    // Taken here because the base class would reject without the click sound.
    if (e->key() == Qt::Key_Escape) {
        Cancelar();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool FrmNovoJogo::eventFilter(QObject *watched, QEvent *e)
{
    // The type is tested first, since the cast is valid only for a mouse event.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (watched == Label5[1]) {
            Iniciar();
            return true;
        }
        if (watched == Label5[0]) {
            Cancelar();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
