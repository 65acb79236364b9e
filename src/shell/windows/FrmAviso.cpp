// Sarvinel — the notice shown before a pane opens in the user's text editor.
#include "shell/windows/FrmAviso.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Editor.h"

// Builds a modal notice with two texts, a check box to silence it and an OK button. The
// constructor creates and lays out the controls, which the dialog owns, and connects the button to
// ok. That method hands the user's choice to Editor and accepts the dialog. Closing the window or
// pressing Esc rejects it instead, and the check box is then ignored.
FrmAviso::FrmAviso(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmAviso"));
    setWindowTitle(QStringLiteral("Aviso"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("O seu editor de textos será aberto com documento temporário contendo o "
                                       "conteúdo da janela atual."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Se desejar manter o arquivo que será aberto, bastará salva-lo em seu editor "
                                       "de textos, com outro nome, na pasta \"Meus documentos\" por exemplo."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Without wrapping, each text would ask for one very long line and stretch the dialog.
    for (QLabel *l : {Label1, Label2})
        l->setWordWrap(true);
    Check1 = new QCheckBox(QStringLiteral("Não exibir mais este aviso"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Check1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    setFixedWidth(420);
    // From here the layout sets the dialog's size from its own size hint, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &FrmAviso::ok);
}

void FrmAviso::ok()
{
    // Done before accept, so the choice is in place when the caller goes on. An unticked box
    // changes nothing; it does not turn the notice back on.
    if (Check1->isChecked())
        Editor::NaoAvisarMais();
    accept();
}
