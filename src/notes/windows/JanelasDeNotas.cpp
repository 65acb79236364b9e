// Sarvinel — the windows of the notes' export, backup and restore.
#include "notes/windows/JanelasDeNotas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "notes/Exportacao.h"
#include "scripture/BookTable.h"
#include "shell/Pastas.h"
#include "shell/windows/Mensagens.h"

namespace JanelasDeNotas {

namespace {

// Leads the user through exporting notes, saving a backup and restoring one: each path asks for a
// file, calls the model and reports the outcome in a message. File questions pass through
// salvarComo and abrir, which use the replaceable function kept here when one is set and the Qt
// dialogs otherwise. Restoring has a fixed order: Prepara works out a plan, FrmRestaurar shows its
// summary, and only after acceptance does Aplica write that same plan. Exporting runs inside
// FrmExportar, which stays open until an export succeeds or the user leaves it.
Escolha &escolha()
{
    // Created on first use and handed out by reference, so what DefineEscolhaDeArquivo assigns is
    // what the dialogs see.
    static Escolha choose;
    return choose;
}

QString salvarComo(QWidget *parent, const QString &caption, const QString &proposed, const QString &filter)
{
    // An empty std::function tests false, which leads to the real dialog.
    if (escolha())
        return escolha()(caption, proposed, filter);
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString abrir(QWidget *parent, const QString &caption, const QString &filter)
{
    if (escolha())
        return escolha()(caption, QString(), filter);
    return QFileDialog::getOpenFileName(parent, caption, PastaDocumentos(), filter);
}

// The pattern repeats CopiaDeSeguranca::Extensao; the two must change together.
const QString kFiltroCopia = QStringLiteral("Cópia de segurança do Sarvinel (*.sarvinel)");

} // namespace

void DefineEscolhaDeArquivo(Escolha choose)
{
    // Setting an empty function brings the real dialogs back.
    escolha() = std::move(choose);
}

void Exportar(QWidget *parent, int ordinal)
{
    auto *dialog = new FrmExportar(ordinal, parent);
    // The dialog is deleted once exec() ends, so the pointer must not be used after that call.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void GuardarCopia(QWidget *parent)
{
    // The folder and the name are joined without a separator, so PastaDocumentos() has to end with
    // one. The year-first date makes backups sort by age when listed by name.
    QString file = salvarComo(parent, QStringLiteral("Guardar cópia de segurança"),
                              PastaDocumentos() + QStringLiteral("Anotações %1").arg(QDate::currentDate().toString(
                                                      QStringLiteral("yyyy-MM-dd"))) +
                                  CopiaDeSeguranca::Extensao,
                              kFiltroCopia);
    if (file.isEmpty())
        return;
    // A typed name without the extension gets it here: "casa" becomes "casa.sarvinel".
    if (!file.endsWith(CopiaDeSeguranca::Extensao))
        file += CopiaDeSeguranca::Extensao;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CopiaDeSeguranca::Guardada g;
    QString error;
    const bool ok = CopiaDeSeguranca::Guarda(file, CopiaDeSeguranca::DoUsuario(), &g, &error);
    // Override cursors stack, so each one set needs one restore. It comes before the result is
    // examined, so that neither message appears under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        Mensagens::Informa(parent, QStringLiteral("Não foi possível guardar a cópia de segurança: ") + error,
                           QString(), Mensagens::Icone::Aviso);
        return;
    }
    Mensagens::Informa(parent, QStringLiteral("Cópia de segurança guardada em \"%1\": %2 anotações, %3 versículos "
                                              "marcados, %4 arquivos dos jogos.")
                                   .arg(QDir::toNativeSeparators(file))
                                   .arg(g.anotacoes)
                                   .arg(g.marcas)
                                   .arg(g.jogos));
}

void RestaurarCopia(QWidget *parent)
{
    const QString file = abrir(parent, QStringLiteral("Restaurar cópia de segurança"), kFiltroCopia);
    if (file.isEmpty())
        return;
    // Taken once, so that the plan is compared with and applied to the same folders.
    const CopiaDeSeguranca::Local local = CopiaDeSeguranca::DoUsuario();
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto plan = CopiaDeSeguranca::Prepara(file, local, &error);
    QApplication::restoreOverrideCursor();
    if (!plan) {
        // Shown without a lead-in, unlike the other failures here, because Prepara's error is
        // already a whole sentence.
        Mensagens::Informa(parent, error, QString(), Mensagens::Icone::Aviso);
        return;
    }
    FrmRestaurar summary(CopiaDeSeguranca::Resumo(*plan), plan->NadaAFazer(), parent);
    // With nothing to do the window is only informative, so the path ends here however it was
    // closed.
    if (summary.exec() != QDialog::Accepted || plan->NadaAFazer())
        return;
    if (!CopiaDeSeguranca::Aplica(*plan, local, &error)) {
        // Says that the restore stopped, not that nothing happened: files written before the
        // failure stay in place.
        Mensagens::Informa(parent, QStringLiteral("A restauração parou: ") + error, QString(), Mensagens::Icone::Aviso);
        return;
    }
    Mensagens::Informa(parent, CopiaDeSeguranca::Concluido(*plan));
}

} // namespace JanelasDeNotas

FrmExportar::FrmExportar(int ordinal, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmExportar"));
    setWindowTitle(QStringLiteral("Exportar anotações"));
    auto *layout = new QVBoxLayout(this);

    // Radio buttons exclude one another within the same parent, so each group box keeps its own
    // choice: format here, content below.
    auto *formato = new QGroupBox(QStringLiteral("Formato"), this);
    auto *fl = new QVBoxLayout(formato);
    OptPdf = new QRadioButton(QStringLiteral("PDF (para ler e imprimir)"), formato);
    OptOdt = new QRadioButton(QStringLiteral("Texto ODF (abre no LibreOffice)"), formato);
    OptHtml = new QRadioButton(QStringLiteral("Página HTML"), formato);
    OptPdf->setObjectName(QStringLiteral("OptPdf"));
    OptOdt->setObjectName(QStringLiteral("OptOdt"));
    OptHtml->setObjectName(QStringLiteral("OptHtml"));
    OptPdf->setChecked(true);
    fl->addWidget(OptPdf);
    fl->addWidget(OptOdt);
    fl->addWidget(OptHtml);
    layout->addWidget(formato);

    auto *livro = new QHBoxLayout;
    ChkLivro = new QCheckBox(QStringLiteral("Só este livro:"), this);
    ChkLivro->setObjectName(QStringLiteral("ChkLivro"));
    CmbLivro = new QComboBox(this);
    CmbLivro->setObjectName(QStringLiteral("CmbLivro"));
    CmbLivro->setAccessibleName(QStringLiteral("Livro"));
    for (int o = 1; o <= BookTable::NumLivros; ++o)
        CmbLivro->addItem(BookTable::PorOrdinal(o)->nome, o);
    // The ordinal passed in only preselects the book; without one, the first is shown.
    CmbLivro->setCurrentIndex(ordinal > 0 ? ordinal - 1 : 0);
    ChkLivro->setChecked(false);
    // Disabled by hand, because setChecked(false) on an unchecked box changes nothing and emits no
    // toggled signal.
    CmbLivro->setEnabled(false);
    connect(ChkLivro, &QCheckBox::toggled, CmbLivro, &QWidget::setEnabled);
    livro->addWidget(ChkLivro);
    livro->addWidget(CmbLivro, 1);
    layout->addLayout(livro);

    auto *conteudo = new QGroupBox(QStringLiteral("Conteúdo"), this);
    auto *cl = new QVBoxLayout(conteudo);
    OptTudo = new QRadioButton(QStringLiteral("Anotações e destaques"), conteudo);
    OptAnotacoes = new QRadioButton(QStringLiteral("Só anotações"), conteudo);
    OptDestaques = new QRadioButton(QStringLiteral("Só destaques"), conteudo);
    OptTudo->setObjectName(QStringLiteral("OptTudo"));
    OptAnotacoes->setObjectName(QStringLiteral("OptAnotacoes"));
    OptDestaques->setObjectName(QStringLiteral("OptDestaques"));
    OptTudo->setChecked(true);
    cl->addWidget(OptTudo);
    cl->addWidget(OptAnotacoes);
    cl->addWidget(OptDestaques);
    layout->addWidget(conteudo);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CmdExportar = new QPushButton(QStringLiteral("&Exportar…"), this);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdExportar->setObjectName(QStringLiteral("CmdExportar"));
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdExportar->setDefault(true);
    buttons->addWidget(CmdExportar);
    buttons->addWidget(CmdCancelar);
    layout->addLayout(buttons);
    // Not tied to accept(): exporta closes the dialog itself, and only after success, so a
    // cancelled or failed export leaves the choices on screen for another try.
    connect(CmdExportar, &QPushButton::clicked, this, &FrmExportar::exporta);
    connect(CmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmExportar::exporta()
{
    const Exportacao::Formato formato = OptOdt->isChecked()    ? Exportacao::Formato::Odt
                                        : OptHtml->isChecked() ? Exportacao::Formato::Html
                                                               : Exportacao::Formato::Pdf;
    const QString filtro = formato == Exportacao::Formato::Odt    ? QStringLiteral("Texto ODF (*.odt)")
                           : formato == Exportacao::Formato::Html ? QStringLiteral("Página HTML (*.html)")
                                                                  : QStringLiteral("PDF (*.pdf)");
    Exportacao::Opcoes opcoes;
    // 0 stands for the whole Bible; otherwise the item's data gives the ordinal.
    opcoes.livro = ChkLivro->isChecked() ? CmbLivro->currentData().toInt() : 0;
    // Each part is left out only when the other's "Só" button is checked. The buttons are
    // exclusive, so at least one part stays in, and OptTudo keeps both.
    opcoes.anotacoes = !OptDestaques->isChecked();
    opcoes.destaques = !OptAnotacoes->isChecked();
    // Qualified because this class is outside the namespace; the unnamed namespace's functions can
    // still be reached through the enclosing one within this source file.
    QString file = JanelasDeNotas::salvarComo(this, QStringLiteral("Exportar anotações"),
                                              PastaDocumentos() + QStringLiteral("Anotações") +
                                                  Exportacao::Extensao(formato),
                                              filtro);
    if (file.isEmpty())
        return;
    // The suffix test matters for PDF, which FormatoDoArquivo also returns for a bare name:
    // "notas" becomes "notas.pdf". With ODF chosen, "notas.html" becomes "notas.html.odt"; with
    // PDF chosen, "notas.txt" stays as typed, since unknown extensions count as PDF.
    if (Exportacao::FormatoDoArquivo(file) != formato || QFileInfo(file).suffix().isEmpty())
        file += Exportacao::Extensao(formato);

    // Shown only when the work takes longer than a second.
    QProgressDialog progress(QStringLiteral("Exportando as anotações…"), QStringLiteral("Cancelar"), 0, 100, this);
    progress.setObjectName(QStringLiteral("Progresso"));
    // With a modal progress dialog, setValue also processes pending events; this is how a click on
    // "Cancelar" is noticed while the export occupies the thread.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    // The last page is reported before the document is encoded and saved, so reaching the maximum
    // must not close the window.
    progress.setAutoClose(false);
    Exportacao::Resultado r;
    QString error;
    const bool ok = Exportacao::Exporta(file, formato, opcoes, Exportacao::DoUsuario(), &r, &error,
                                        [&progress](int done, int total) {
                                            // The range starts as 0 to 100; the real page count is
                                            // known only once the export calls back, and must be
                                            // set before the value.
                                            progress.setMaximum(total);
                                            progress.setValue(done);
                                            return !progress.wasCanceled();
                                        });
    progress.close();
    // Asks the result, not wasCanceled(): QProgressDialog treats being closed as a cancel, so
    // after close() its own flag says nothing about the export.
    if (r.cancelado)
        return;
    if (!ok) {
        Mensagens::Informa(this, QStringLiteral("Não foi possível exportar as anotações: ") + error, QString(),
                           Mensagens::Icone::Aviso);
        return;
    }
    QString text = QStringLiteral("Anotações exportadas em \"%1\": %2 anotações e %3 versículos marcados.")
                       .arg(QDir::toNativeSeparators(file))
                       .arg(r.anotacoes)
                       .arg(r.destaques);
    // These are also included in the note count above, so the extra paragraph explains part of
    // that number.
    if (r.ilegiveis > 0)
        text += QStringLiteral("\n\n%1 anotações não puderam ser lidas e aparecem como \"%2\".")
                    .arg(r.ilegiveis)
                    .arg(Exportacao::Ilegivel);
    Mensagens::Informa(this, text);
    accept();
}

FrmRestaurar::FrmRestaurar(const QString &summary, bool nothing, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRestaurar"));
    setWindowTitle(QStringLiteral("Restaurar cópia de segurança"));
    auto *layout = new QVBoxLayout(this);
    TxtResumo = new QPlainTextEdit(summary, this);
    TxtResumo->setObjectName(QStringLiteral("TxtResumo"));
    TxtResumo->setAccessibleName(QStringLiteral("Resumo da cópia de segurança"));
    TxtResumo->setReadOnly(true);
    TxtResumo->setMinimumSize(520, 200);
    layout->addWidget(TxtResumo);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CmdRestaurar = new QPushButton(QStringLiteral("&Restaurar"), this);
    // With nothing to restore, this is the only visible button, and it reads "Fechar" because
    // there is nothing to cancel.
    CmdCancelar = new QPushButton(nothing ? QStringLiteral("&Fechar") : QStringLiteral("&Cancelar"), this);
    CmdRestaurar->setObjectName(QStringLiteral("CmdRestaurar"));
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdRestaurar->setVisible(!nothing);
    // Enter leaves without restoring; writing files takes a deliberate choice of the other button.
    CmdCancelar->setDefault(true);
    buttons->addWidget(CmdRestaurar);
    buttons->addWidget(CmdCancelar);
    layout->addLayout(buttons);
    // The buttons only set the dialog's result; RestaurarCopia does the writing after exec()
    // returns.
    connect(CmdRestaurar, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}
