// Sarvinel tests — printing, the editor export and the clipboard.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QPrintDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "common/Ini.h"
#include "shell/Clipboard.h"
#include "shell/Editor.h"
#include "shell/StyledText.h"
#include "shell/windows/FrmAviso.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "shell/Pastas.h"
#include "support/Modais.h"
#include "support/TestSupport.h"

namespace {

// Waits up to 60 seconds for the program to end and returns only its standard output. A program
// that is not installed or cannot start gives an empty string, not an error, so it shows up as a
// failed content check in the caller.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One word as pdftotext reports it; 72 points make an inch, which the margin checks rely on.
struct Palavra {
    double xMin, yMin, xMax, yMax;
    QString text;
};

// Words of each page with their boxes, in points, from pdftotext -bbox.
QVector<QVector<Palavra>> palavras(const QString &pdf, QSizeF *pageSize)
{
    // The final "-" sends the HTML to standard output, where run() picks it up, so no extra file
    // is made.
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVector<QVector<Palavra>> pages;
    const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    // The text is taken as it stands in the HTML: an entity such as &amp; is not turned back into
    // its character, so sample texts should keep to plain words.
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // A page line opens a new vector and the word lines after it fill that vector. pageSize is
    // overwritten at each page, so it ends up with the size of the last one and stays untouched if
    // there was none.
    for (const QString &line : html.split(u'\n')) {
        const auto p = page.match(line);
        if (p.hasMatch()) {
            *pageSize = QSizeF(p.captured(1).toDouble(), p.captured(2).toDouble());
            pages.append(QVector<Palavra>());
        }
        const auto w = word.match(line);
        // A word met before any page has no vector to go into, and last() on an empty list is not
        // allowed.
        if (w.hasMatch() && !pages.isEmpty())
            pages.last().append({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                                 w.captured(4).toDouble(), w.captured(5)});
    }
    return pages;
}

} // namespace

// The tests put a StyledText in a RichTextPane, send it through printing, the editor or the
// clipboard, and then examine what came out: PDFs with the pdftotext and pdffonts programs, RTF by
// loading it into a second StyledText. The functions installed with DefineAbridorDeArquivos and
// DefineHaProgramaPara outlive the test that sets them, so each test puts the defaults back.
class TestServicosTexto : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // Must come first, because the tests below delete files from the documents folder.
        TestSupport::requireIsolatedHome();
        // The private folder that editorFilesAndNotice() looks for is expected below this one.
        QDir().mkpath(qEnvironmentVariable("TEMP"));
    }

    // A4 is about 595 by 842 points, so one-inch margins leave some 698 points of height. The 121
    // lines at roughly 14 points each need about 1694, which runs onto a third page and makes the
    // page breaks part of the test.
    void printsEveryPageWithOneInchMargins()
    {
        StyledText t;
        t.SetBaseFontSize(14);
        QString text;
        for (int i = 1; i <= 120; ++i)
            text += QStringLiteral("Linha %1 do documento impresso com margens\r\n").arg(i);
        text += QStringLiteral("Última");
        t.SetText(text);
        // The bold set on this match is what the pdffonts check at the end looks for.
        t.Find(QStringLiteral("Linha 1 "), 0, 4);
        t.SetSelBold(true);
        RichTextPane pane;
        pane.Mostra(t);

        const QString pdf = m_dir.path() + QStringLiteral("/impresso.pdf");
        QPrinter printer(QPrinter::HighResolution);
        // PDF output needs no installed printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(ImprimeDocumento(printer, *pane.document()));

        QSizeF size;
        const auto pages = palavras(pdf, &size);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QStringList all;
        for (const auto &page : pages) {
            // A blank page, for instance one added after the last line, fails here.
            QVERIFY(!page.isEmpty());
            for (const Palavra &w : page) {
                const QString where = QStringLiteral("%1 at %2,%3-%4,%5 on %6x%7")
                                          .arg(w.text).arg(w.xMin).arg(w.yMin).arg(w.xMax).arg(w.yMax)
                                          .arg(size.width()).arg(size.height());
                // One point of slack allows for rounding. On a page 595 points wide, a word may
                // span from 71 to 524.
                QVERIFY2(w.xMin >= 72 - 1 && w.xMax <= size.width() - 72 + 1, qPrintable(where));
                QVERIFY2(w.yMin >= 72 - 1 && w.yMax <= size.height() - 72 + 1, qPrintable(where));
                all << w.text;
            }
        }
        // Every line once, in order, and nothing added (no page numbers).
        QStringList expected;
        // Splitting at white space gives the same units pdftotext reports: 7 words for each of the
        // 120 lines and one for the last, 841 in all. A word lost or repeated at a page break
        // breaks the comparison.
        for (const QString &w : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            expected << w;
        QCOMPARE(all, expected);
        // The name of a bold font in the PDF shows that character formatting survives printing,
        // which the word list cannot tell.
        QVERIFY(run(QStringLiteral("pdffonts"), {pdf}).contains(QLatin1String("Bold")));
    }

    // Without a printer the print dialog still opens, set to save a PDF file named after the
    // window in the documents folder, so a chapter or a note can be kept for later.
    void noPrinterOffersAPdfFile()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this machine has a printer");
        QDir().mkpath(PastaDocumentos());
        // A PDF left from an earlier run would push the first name on to "(2)". entryList() gives
        // bare names, so the folder, which ends in a slash, is put in front.
        for (const QString &name : QDir(PastaDocumentos()).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(PastaDocumentos() + name);
        QWidget window;
        window.setWindowTitle(QStringLiteral("GÊNESIS 1"));
        RichTextPane pane(&window);
        StyledText t;
        t.SetText(QStringLiteral("No princípio criou Deus os céus e a terra."));
        pane.Mostra(t);
        QString file;
        bool pdf = false;
        // Stays alive for the whole test and so answers the later prints too; file then holds the
        // name offered by the latest dialog. Format and name are read before accept(), while the
        // dialog still has them as first offered.
        RespondeModais<QPrintDialog> dialogs([&](QPrintDialog *dialog) {
            pdf = dialog->printer()->outputFormat() == QPrinter::PdfFormat;
            file = dialog->printer()->outputFileName();
            dialog->accept();
        });
        QVERIFY(ImprimirTexto(&pane, &pane));
        QCOMPARE(dialogs.Vistos(), 1);
        QVERIFY(pdf);
        const QString expected = PastaDocumentos() + QStringLiteral("GÊNESIS 1.pdf");
        QCOMPARE(file, expected);
        // Accepting the dialog has to produce a real file, not just a proposed name.
        QVERIFY(QFileInfo(expected).size() > 0);
        QVERIFY(run(QStringLiteral("pdftotext"), {expected, QStringLiteral("-")}).contains(QStringLiteral("No princípio")));
        // Printed again: a new file beside the first, never over it.
        QVERIFY(ImprimirTexto(&pane, &pane));
        QCOMPARE(file, PastaDocumentos() + QStringLiteral("GÊNESIS 1 (2).pdf"));

        // A child window of the frame: named after the child and its page, not the frame.
        QMainWindow frame;
        frame.setWindowTitle(QStringLiteral("Radudo Sagrada"));
        auto *mdi = new QMdiArea(&frame);
        frame.setCentralWidget(mdi);
        auto *tool = new QWidget;
        tool->setWindowTitle(QStringLiteral("Pesos e Medidas"));
        auto *inner = new RichTextPane(tool);
        StyledText page;
        // The first line supplies the second half of the file name: "Pesos e Medidas" and
        // "Dinheiro" give "Pesos e Medidas - Dinheiro.pdf".
        page.SetText(QStringLiteral("Dinheiro\r\n\r\nO denário: um dia de trabalho."));
        inner->Mostra(page);
        // Once inside the MDI area, tool->window() is the frame, so the name has to be found at
        // the child window on the way up. The area also takes ownership of tool, which is why it
        // is made with new.
        mdi->addSubWindow(tool);
        QVERIFY(ImprimirTexto(tool, inner));
        QCOMPARE(file, PastaDocumentos() + QStringLiteral("Pesos e Medidas - Dinheiro.pdf"));
        for (const QString &name : {QStringLiteral("GÊNESIS 1.pdf"), QStringLiteral("GÊNESIS 1 (2).pdf"),
                                    QStringLiteral("Pesos e Medidas - Dinheiro.pdf")})
            QFile::remove(PastaDocumentos() + name);
    }

    // With no text editor on the desktop the user is told, and may keep the text as an RTF
    // document in the documents folder.
    void noEditorOffersToSave()
    {
        // Reports a program for every type except RTF, so the case does not depend on what the
        // desktop has installed.
        DefineHaProgramaPara([](const QString &mime) { return mime != QLatin1String("application/rtf"); });
        QStringList opened;
        // Records the path instead of launching a program; the list staying empty later proves
        // that nothing was opened.
        DefineAbridorDeArquivos([&opened](const QString &path) {
            opened << path;
            return true;
        });
        Mensagens::Gancho hook;
        Mensagens::DefineGancho(&hook);
        // A failed QVERIFY returns from the function at once, so the defaults are restored by a
        // guard. It is declared after hook and therefore runs before hook is destroyed, leaving no
        // pointer to a dead object.
        auto restore = qScopeGuard([] {
            DefineHaProgramaPara({});
            DefineAbridorDeArquivos({});
            Mensagens::DefineGancho(nullptr);
        });
        QWidget window;
        window.setWindowTitle(QStringLiteral("Dic - Abel"));
        RichTextPane pane(&window);
        StyledText t;
        t.SetText(QStringLiteral("Abel\r\nSegundo filho de Adão."));
        pane.Mostra(t);
        const QString file = PastaDocumentos() + QStringLiteral("Dic - Abel.rtf");
        // A leftover copy would make the check after the refusal fail.
        QFile::remove(file);
        // Answers no: the call reports failure and writes nothing.
        hook.resposta = [](const QString &) { return false; };
        QVERIFY(!AbrirNoEditor(&window, &pane));
        QVERIFY(hook.mostradas.last().contains(QStringLiteral("Nenhum editor de texto foi encontrado")));
        QVERIFY(!QFile::exists(file));
        hook.resposta = [](const QString &) { return true; };
        // Saving counts as success although no editor was started.
        QVERIFY(AbrirNoEditor(&window, &pane));
        QVERIFY(opened.isEmpty());
        QVERIFY(QFile::exists(file));
        // The closing message ends with the full path, so the user knows where the document went.
        QVERIFY2(hook.mostradas.last().endsWith(file), qPrintable(hook.mostradas.last()));
        StyledText back;
        QVERIFY(back.LoadFile(file, true));
        QVERIFY(back.Text().startsWith(QStringLiteral("Abel")));
        QFile::remove(file);
    }

    void editorFilesAndNotice()
    {
        // Holds the user's choice to hide the notice; a "1" left from an earlier run would keep
        // the notice from appearing.
        QFile::remove(Editor::ArquivoDoAviso());
        QStringList opened;
        DefineAbridorDeArquivos([&opened](const QString &path) {
            opened << path;
            return true;
        });
        RichTextPane pane;
        StyledText t;
        t.SetText(QStringLiteral("Conteúdo da janela"));
        // Covers the eight letters of "Conteúdo", so the format at position 0 can be checked after
        // the round trip.
        t.SetSelection(0, 8);
        t.SetSelBold(true);
        pane.Mostra(t);

        // The notice is answered as is the first time, ticking its box the second time.
        bool tick = false;
        // tick is captured by reference, so changing it between calls changes how the next notice
        // is answered.
        RespondeModais<FrmAviso> notices([&tick](FrmAviso *aviso) {
            QCOMPARE(aviso->windowTitle(), QStringLiteral("Aviso"));
            QCOMPARE(aviso->Check1->text(), QStringLiteral("Não exibir mais este aviso"));
            aviso->Check1->setChecked(tick);
            QTest::mouseClick(aviso->Command1, Qt::LeftButton);
        });
        QVERIFY(AbrirNoEditor(nullptr, &pane));
        tick = true;
        QVERIFY(AbrirNoEditor(nullptr, &pane));
        QVERIFY(AbrirNoEditor(nullptr, &pane)); // no notice any more
        QCOMPARE(notices.Vistos(), 2);
        DefineAbridorDeArquivos({});

        // In the program's private folder inside TEMP, never under fixed names in TEMP itself.
        const QString temp = Editor::PastaTemp();
        QVERIFY2(temp.startsWith(QDir(qEnvironmentVariable("TEMP")).absolutePath() + QStringLiteral("/sarvinel-")), qPrintable(temp));
        // Three exports give three files, so an earlier one that may still be open in an editor is
        // not written over.
        QCOMPARE(opened, (QStringList{temp + QStringLiteral("temp1.rtf"), temp + QStringLiteral("temp2.rtf"),
                                      temp + QStringLiteral("temp3.rtf")}));
        StyledText back;
        QVERIFY(back.LoadFile(opened.last(), true));
        QCOMPARE(back.Text(), t.Text());
        QVERIFY(back.FormatAt(0).negrito);
        QCOMPARE(LeIni(QStringLiteral("SYSTEM"), QStringLiteral("aviso"), Editor::ArquivoDoAviso()), QStringLiteral("1"));
    }

    void clipboard()
    {
        StyledText t;
        t.SetText(QStringLiteral("Gênesis 1:1"));
        // The seven letters of "Gênesis" are bold and the rest plain.
        t.SetSelection(0, 7);
        t.SetSelBold(true);
        Clipboard::PoeRTF(t);
        // The clipboard owns this object, so it may be used only until the contents change, here
        // at Limpa().
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
        QCOMPARE(data->text(), QStringLiteral("Gênesis 1:1"));
        StyledText back;
        QVERIFY(back.SetTextRTF(data->data(QStringLiteral("text/rtf"))));
        QVERIFY(back.FormatAt(0).negrito);
        Clipboard::Limpa();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        Clipboard::PoeTexto(QStringLiteral("simples"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("simples"));
        // Plain text is put there without an RTF form, so a program that prefers RTF cannot paste
        // formatting from an earlier copy.
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
    }
};

// Creates a full QApplication, which the panes and dialogs need.
QTEST_MAIN(TestServicosTexto)
#include "tst_servicostexto.moc"
