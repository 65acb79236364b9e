// Sarvinel — the reader's status strip.
#include "reader/windows/FaixaStatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/PastaPrograma.h"
#include "reader/Compilador.h"
#include "reader/windows/Faixa.h"
#include "shell/windows/Mensagens.h"

// Builds the strip with the key help as the one widget in its layout, then creates the three
// maintenance buttons as plain children and ties each to its Compilador call. The buttons work
// when clicked from code, even while hidden.
FaixaStatus::FaixaStatus(QWidget *parent) : QFrame(parent)
{
    // Sets the object name and a style rule that selects by that same name, so renaming the strip
    // afterwards would lose its colour.
    PintaFaixa(this, "Picture4", QStringLiteral("#e1e1e1"));
    auto *statusLayout = new QHBoxLayout(this);
    statusLayout->setContentsMargins(6, 2, 6, 2);
    Label3 = new QLabel(QStringLiteral("Setas acima e abaixo: muda livro          Setas esquerda e direita: muda "
                                       "capítulo       Ctrl+N: Anotações"),
                        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont fonteStatus(QStringLiteral("Verdana"));
    // The fractional size needs setPointSizeF; setPointSize takes whole points.
    fonteStatus.setPointSizeF(8.25);
    Label3->setFont(fonteStatus);
    statusLayout->addWidget(Label3);

    Command1 = new QPushButton(QStringLiteral("Compila Livros.dat"), this);
    Command2 = new QPushButton(QStringLiteral("Compila Titulos.dat"), this);
    Command3 = new QPushButton(QStringLiteral("Define init.txt"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    // Children that were not hidden explicitly would appear together with the strip, even outside
    // the layout.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->hide();
    connect(Command1, &QPushButton::clicked, this, [] {
        Compilador::CompilaLivros(PastaPrograma::Arquivo(QStringLiteral("\\livros.txt")),
                                  PastaPrograma::Arquivo(QStringLiteral("\\livros.dat")));
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        Compilador::CompilaTitulos(PastaPrograma::Arquivo(QStringLiteral("\\titulos.ini")),
                                   PastaPrograma::Arquivo(QStringLiteral("\\titulos.dat")));
        // The message belongs to the strip's parent, not to the strip, and appears once
        // CompilaTitulos has returned.
        Mensagens::Informa(parentWidget(), Compilador::Concluido);
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        Compilador::DefineInit(QStringLiteral("init.txt"));
        Mensagens::Informa(parentWidget(), Compilador::Concluido);
    });
}
