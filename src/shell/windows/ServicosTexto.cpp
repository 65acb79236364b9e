// Sarvinel — print, open in editor, line under the pointer.
#include "shell/windows/ServicosTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <memory>

#include "shell/Clipboard.h"
#include "shell/Editor.h"
#include "shell/Linhas.h"
#include "shell/Pastas.h"
#include "shell/windows/FrmAviso.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/RichTextPane.h"

namespace {

std::function<bool(const QString &)> &abridor()
{
    static std::function<bool(const QString &)> opener;
    return opener;
}

std::function<bool(QPrinter &)> &preparoDeImpressora()
{
    static std::function<bool(QPrinter &)> prepare;
    return prepare;
}

// The printer the user chose last: the next dialog starts from it.
QPrinter &impressoraAtual()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace

bool ImprimeDocumento(QPrinter &printer, const QTextDocument &document)
{
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch); // clamped to the printable area

    // Lay a copy out on the printer itself, pages as tall as the body between the margins.
    std::unique_ptr<QTextDocument> doc(document.clone());
    doc->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    frame.setMargin(0);
    frame.setPadding(0);
    frame.setBorder(0);
    doc->rootFrame()->setFrameFormat(frame);
    const QRectF body = printer.pageRect(QPrinter::DevicePixel);
    doc->setPageSize(body.size());

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int pages = doc->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        painter.save();
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.translate(0, -view.top());
        // A line that begins exactly on the page's lower edge belongs to the next page only.
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = view.adjusted(0, 0, 0, -1);
        ctx.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(ctx.clip);
        doc->documentLayout()->draw(&painter, ctx);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

// The printer to use, after the print dialog (or the test hook); null when cancelled.
static QPrinter *escolheImpressora(QWidget *parent)
{
    QPrinter &printer = impressoraAtual();
    if (preparoDeImpressora())
        return preparoDeImpressora()(printer) ? &printer : nullptr;
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // No printer: the dialog offers a PDF file in the documents folder, named after the window.
        QString name = parent ? parent->window()->windowTitle() : QString();
        name.remove(u'/').remove(u'\\');
        if (name.trimmed().isEmpty())
            name = QStringLiteral("Sarvinel");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PastaDocumentos() + name.trimmed() + QStringLiteral(".pdf"));
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted ? &printer : nullptr;
}

bool ImprimirTexto(QWidget *parent, RichTextPane *pane)
{
    QPrinter *printer = escolheImpressora(parent);
    return printer && ImprimeDocumento(*printer, *pane->document());
}

bool ImprimirFigura(QWidget *parent, const QImage &picture)
{
    QPrinter *printer = escolheImpressora(parent);
    if (!printer || picture.isNull())
        return false;
    printer->setFullPage(false);
    printer->setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    const QRectF area(QPointF(0, 0), printer->pageRect(QPrinter::DevicePixel).size());
    // The picture's size on screen, in the printer's dots; never enlarged, only reduced to fit.
    QSizeF size = QSizeF(picture.size()) * (printer->resolution() / 96.0);
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    return painter.end() && printer->printerState() != QPrinter::Error;
}

bool ImprimirTexto(QWidget *parent, const StyledText &page)
{
    RichTextPane pane;
    pane.Mostra(page);
    return ImprimirTexto(parent, &pane);
}

bool AbrirNoEditor(QWidget *parent, RichTextPane *pane)
{
    if (Editor::DeveAvisar()) {
        FrmAviso aviso(parent);
        aviso.exec();
    }
    const QString path = Editor::ArquivoTemporario(Editor::ProximoNumero());
    if (!pane->SaveFile(path))
        return false;
    return AbreArquivoNoSistema(path);
}

bool AbreArquivoNoSistema(const QString &path)
{
    if (abridor())
        return abridor()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DefinePreparoDeImpressora(std::function<bool(QPrinter &printer)> prepare)
{
    preparoDeImpressora() = std::move(prepare);
}

void DefineAbridorDeArquivos(std::function<bool(const QString &)> opener)
{
    abridor() = std::move(opener);
}

QString LinhaSobCursor(const RichTextPane *pane, const QPoint &viewportPoint)
{
    return LinhaNaPosicao(pane->Text(), pane->CaractereEm(viewportPoint));
}

void CopiarParaMemoria(QWidget *parent, RichTextPane *pane)
{
    Clipboard::Limpa();
    if (pane->SelLength() == 0) {
        Clipboard::PoeTexto(pane->Text());
        Mensagens::Informa(parent, QStringLiteral("O texto foi copiado para memória"));
    } else {
        Clipboard::PoeTexto(pane->SelText());
        Mensagens::Informa(parent, QStringLiteral("O texto selecionado foi copiado para memória"));
    }
    pane->setFocus();
}
