// Sarvinel — the help.
#include "shell/windows/Ajuda.h"

#include <QDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/PastaPrograma.h"
#include "shell/windows/ServicosTexto.h"

namespace Ajuda {

namespace {

// Opens the help page in the desktop's HTML program and, when there is none or it cannot be
// started, in one reusable window of the program. Abre chooses the route; abreNaJanela builds the
// window on first use and afterwards only moves it to the wanted place and raises it. The static
// pointer here is the state they share with Janela: the window deletes itself on close, which sets
// the QPointer back to null, so the next call builds a new one.
QPointer<QDialog> &janela()
{
    static QPointer<QDialog> window;
    return window;
}

void abreNaJanela(QWidget *parent, const QString &file, const QString &section)
{
    QDialog *w = janela();
    if (!w) {
        w = new QDialog(parent ? parent->window() : nullptr,
                        Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        w->setObjectName(QStringLiteral("JanelaDeAjuda"));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QStringLiteral("Ajuda do Sarvinel"));
        auto *layout = new QVBoxLayout(w);
        auto *text = new QTextBrowser(w);
        text->setObjectName(QStringLiteral("Texto"));
        // Links inside the help stay here; addresses outside it go to the desktop.
        text->setOpenLinks(false);
        // With setOpenLinks off the browser only reports the click, so this handler has to load
        // the page itself. A relative link is resolved against the current page; a scheme that
        // fits neither branch does nothing.
        QObject::connect(text, &QTextBrowser::anchorClicked, text, [text](const QUrl &url) {
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
                QDesktopServices::openUrl(url);
            else if (url.isRelative() || url.isLocalFile())
                text->setSource(text->source().resolved(url));
        });
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, w);
        buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fechar"));
        QObject::connect(buttons, &QDialogButtonBox::rejected, w, &QDialog::close);
        layout->addWidget(text, 1);
        layout->addWidget(buttons);
        w->resize(720, 560);
        janela() = w;
    }
    // Found by name because the window may come from an earlier call; the name has to match the
    // one set when it was built.
    auto *text = w->findChild<QTextBrowser *>(QStringLiteral("Texto"));
    QUrl url = QUrl::fromLocalFile(file);
    // A page that is already loaded is not set again, so without a section the reader's scroll
    // position is kept.
    if (text->source() != url)
        text->setSource(url);
    if (!section.isEmpty())
        text->scrollToAnchor(section);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

void Abre(QWidget *parent, const QString &section)
{
    const QString file = PastaPrograma::Arquivo(QStringLiteral("\\ajuda.html"));
    if (HaProgramaPara(QStringLiteral("text/html")) && AbreArquivoNoSistema(file))
        return;
    abreNaJanela(parent, file, section);
}

QWidget *Janela()
{
    return janela();
}

} // namespace Ajuda
