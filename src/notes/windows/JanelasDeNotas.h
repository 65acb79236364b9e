// Sarvinel — the windows of the notes' export, backup and restore: they ask, show and tell; the
// work is the model's (notes/Exportacao, notes/CopiaDeSeguranca).
#pragma once

#include <QDialog>

#include <functional>

#include "notes/CopiaDeSeguranca.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace JanelasDeNotas {

// Test hook: answers the file dialogs instead of a person (the caption, the file proposed,
// the filter; the empty text cancels).
using Escolha = std::function<QString(const QString &caption, const QString &proposed, const QString &filter)>;
void DefineEscolhaDeArquivo(Escolha choose);

// "Exportar anotações…": the dialog, with the book of \a ordinal offered for "só este livro".
void Exportar(QWidget *parent, int ordinal = 0);
// "Guardar cópia de segurança…".
void GuardarCopia(QWidget *parent);
// "Restaurar cópia de segurança…": the summary first, then the merge.
void RestaurarCopia(QWidget *parent);

} // namespace JanelasDeNotas

// The export's choices: the format, the book, what goes in.
class FrmExportar : public QDialog
{
    Q_OBJECT
public:
    explicit FrmExportar(int ordinal, QWidget *parent = nullptr);

    QRadioButton *OptPdf;
    QRadioButton *OptOdt;
    QRadioButton *OptHtml;
    QCheckBox *ChkLivro;
    QComboBox *CmbLivro;
    QRadioButton *OptTudo;
    QRadioButton *OptAnotacoes;
    QRadioButton *OptDestaques;
    QPushButton *CmdExportar;
    QPushButton *CmdCancelar;

private:
    void exporta();
};

// The summary of a restore, with "Restaurar" and "Cancelar".
class FrmRestaurar : public QDialog
{
    Q_OBJECT
public:
    FrmRestaurar(const QString &summary, bool nothing, QWidget *parent = nullptr);

    QPlainTextEdit *TxtResumo;
    QPushButton *CmdRestaurar;
    QPushButton *CmdCancelar;
};
