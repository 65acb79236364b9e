// Sarvinel — print, open in editor, line under the pointer.
#include "shell/windows/ServicosTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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
    // Paper is white whatever the screen's look: the text keeps its own colours there.
    RichTextPane::CoresOriginais(doc.get());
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

QString NomeParaArquivo(QWidget *window, const RichTextPane *pane)
{
    // The child window's own caption, not the frame's: the nearest widget with a caption, at
    // the latest the child window or the top-level one.
    QString name;
    for (QWidget *w = window; w; w = w->parentWidget()) {
        if (!w->windowTitle().isEmpty() || qobject_cast<QMdiSubWindow *>(w) || w->isWindow()) {
            name = w->windowTitle().trimmed();
            break;
        }
    }
    if (pane) {
        // The page's own title, when its first line is one: short, no verse number in front,
        // no sentence's full stop behind, and not the caption again.
        const QString first = pane->Text().section(QRegularExpression(QStringLiteral("[\r\n]+")), 0, 0,
                                                   QString::SectionSkipEmpty).simplified();
        if (!first.isEmpty() && first.size() <= 60 && !first.front().isDigit() && !first.endsWith(u'.')
            && !name.contains(first, Qt::CaseInsensitive))
            name = name.isEmpty() ? first : name + QStringLiteral(" - ") + first;
    }
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1F]"));
    name.replace(forbidden, QStringLiteral(" "));
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("Sarvinel") : name;
}

QString ArquivoLivre(const QString &folder, const QString &name, const QString &suffix)
{
    QString path = folder + name + suffix;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + name + QStringLiteral(" (%1)").arg(n) + suffix;
    return path;
}

// The printer to use, after the print dialog (or the test hook); null when cancelled.
static QPrinter *escolheImpressora(QWidget *parent, const RichTextPane *pane)
{
    QPrinter &printer = impressoraAtual();
    if (QPrinterInfo::availablePrinterNames().isEmpty() || preparoDeImpressora()) {
        // No printer: the dialog offers a PDF file in the documents folder, named after the
        // window and its page, never over an earlier one.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ArquivoLivre(PastaDocumentos(), NomeParaArquivo(parent, pane), QStringLiteral(".pdf")));
    }
    if (preparoDeImpressora())
        return preparoDeImpressora()(printer) ? &printer : nullptr;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted ? &printer : nullptr;
}

bool ImprimirTexto(QWidget *parent, RichTextPane *pane)
{
    QPrinter *printer = escolheImpressora(parent, pane);
    return printer && ImprimeDocumento(*printer, *pane->document());
}

bool ImprimirFigura(QWidget *parent, const QImage &picture)
{
    QPrinter *printer = escolheImpressora(parent, nullptr);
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
    if (!HaProgramaPara(QStringLiteral("application/rtf"))) {
        // Nothing would open the file: say so, and keep the text where the user can find it.
        if (!Mensagens::Pergunta(parent, QStringLiteral("Nenhum editor de texto foi encontrado.\r\rDeseja salvar o texto "
                                                         "como documento RTF na pasta Documentos?")))
            return false;
        QDir().mkpath(PastaDocumentos());
        const QString path = ArquivoLivre(PastaDocumentos(), NomeParaArquivo(parent, pane), QStringLiteral(".rtf"));
        if (!pane->SaveFile(path)) {
            Mensagens::Informa(parent, QStringLiteral("Não foi possível salvar o arquivo ") + path);
            return false;
        }
        Mensagens::Informa(parent, QStringLiteral("O texto foi salvo em:\r") + path);
        return true;
    }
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

namespace {
std::function<bool(const QString &)> &testeDePrograma()
{
    static std::function<bool(const QString &)> test;
    return test;
}
} // namespace

bool HaProgramaPara(const QString &mimeType)
{
    if (testeDePrograma())
        return testeDePrograma()(mimeType);
    if (abridor())
        return true;
    // xdg-open hands a file on without saying whether anything took it: ask first whether a
    // program is set for the type at all.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    QProcess mime;
    mime.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!mime.waitForFinished(3000) || mime.exitStatus() != QProcess::NormalExit || mime.exitCode() != 0)
        return false;
    return !mime.readAllStandardOutput().trimmed().isEmpty();
}

void DefineHaProgramaPara(std::function<bool(const QString &mimeType)> test)
{
    testeDePrograma() = std::move(test);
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
