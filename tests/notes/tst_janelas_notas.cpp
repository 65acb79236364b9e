// Sarvinel tests — the Backup menu's export, backup and restore as the user meets them: the
// entries are there, the restore shows its summary before it writes and writes nothing when
// cancelled, and the reader's right-click menu exports with its book offered.
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/Ferramentas.h"
#include "notes/CopiaDeSeguranca.h"
#include "notes/windows/JanelasDeNotas.h"
#include "reader/MarcaTexto.h"
#include "reader/Notas.h"
#include "reader/windows/FrmMenu.h"
#include "shell/Pastas.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "support/Modais.h"
#include "support/TestSupport.h"

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {
// The two notes differ in their text, so comparing a file's bytes with these constants tells which
// version is on disk. In kOutra, \'e3 is the RTF escape for "ã", which the export case expects to
// read back as "Outra versão".
const QByteArray kNota = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Nota de {\\b negrito}\\par}";
const QByteArray kOutra = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Outra vers\\'e3o\\par}";

// Lists relative paths, sorted because QDirIterator promises no order, so two listings of the same
// folder compare equal. Only names are compared: a file rewritten in place would not show.
QStringList arquivos(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}
} // namespace

class TestJanelasNotas : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;
    QString m_arquivo; // what the file dialogs answer

private Q_SLOTS:
    void initTestCase()
    {
        // Must come first: init() deletes a folder under the documents folder before every case,
        // which may only happen in a test home.
        TestSupport::requireIsolatedHome();
        QDir().mkpath(PastaDocumentos());
        Mensagens::DefineGancho(&m_msgs);
        // The lambda reads m_arquivo when a dialog would open, so a case sets it before triggering
        // an action and may change it between two actions.
        JanelasDeNotas::DefineEscolhaDeArquivo([this](const QString &, const QString &, const QString &) { return m_arquivo; });
    }
    void init()
    {
        // Clears the notes of the previous case. Files written beside this folder, such as a
        // backup, stay, and so does the value of m_arquivo.
        QDir(PastaDocumentos() + QStringLiteral("Radudo")).removeRecursively();
        m_msgs.mostradas.clear();
    }

    // Backup, then restore over a computer whose note differs: the summary says what will
    // happen before anything is written; "Cancelar" writes nothing, "Restaurar" merges.
    void restoreShowsTheSummaryFirst()
    {
        Principal f;
        RegistraFerramentas(f);
        // The id doubles as the failure message, so a missing or disabled entry is named.
        for (const char *id : {"exportarNotas", "guardarCopia", "restaurarCopia"})
            QVERIFY2(f.Acao(QString::fromLatin1(id)) && f.Acao(QString::fromLatin1(id))->isEnabled(), id);
        QCOMPARE(f.Acao(QStringLiteral("restaurarCopia"))->text(), QStringLiteral("Restaurar cópia de segurança…"));

        writeFile(Notas::NomeNota(QStringLiteral("GÊNESIS 1")), kNota);
        writeFile(Notas::NomeNota(QStringLiteral("ÊXODO 3")), kNota);
        MarcaTexto::GravaMarcaTexto(MarcaTexto::Arquivo(), QStringLiteral("GÊNESIS"), 1, QStringLiteral("3"));
        // Given without an extension: the backup is expected to add CopiaDeSeguranca::Extensao
        // itself.
        m_arquivo = PastaDocumentos() + QStringLiteral("minha cópia");
        f.Acao(QStringLiteral("guardarCopia"))->trigger();
        const QString file = m_arquivo + CopiaDeSeguranca::Extensao;
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(m_msgs.mostradas.size(), 1);
        // Two notes and one highlighted verse (Gênesis 1:3) were written above, hence 2 and 1.
        QVERIFY2(m_msgs.mostradas.last().contains(QStringLiteral("2 anotações, 1 versículos marcados")),
                 qPrintable(m_msgs.mostradas.last()));

        // Another computer: Gênesis 1 differs, Êxodo 3 is missing, no highlights.
        QDir(PastaDocumentos() + QStringLiteral("Radudo")).removeRecursively();
        writeFile(Notas::NomeNota(QStringLiteral("GÊNESIS 1")), kOutra);
        // Taken after the differing note is written, so that any file the cancelled restore added
        // or removed shows up against it.
        const QStringList before = arquivos(PastaDocumentos() + QStringLiteral("Radudo"));
        m_arquivo = file;
        QString seen;
        {
            // The responder has to exist before trigger(), which returns only once the window is
            // answered. The summary is copied out here because the window is gone afterwards.
            RespondeModais<FrmRestaurar> cancel([&seen](FrmRestaurar *w) {
                seen = w->TxtResumo->toPlainText();
                QVERIFY(w->CmdRestaurar->isVisible());
                QTest::mouseClick(w->CmdCancelar, Qt::LeftButton);
            });
            f.Acao(QStringLiteral("restaurarCopia"))->trigger();
            // Without this count, a window that never opened would leave the checks inside the
            // handler unrun.
            QCOMPARE(cancel.Vistos(), 1);
        }
        // The backup holds Gênesis 1 and Êxodo 3. Êxodo 3 is missing here, so 1 is new; Gênesis 1
        // has other text, so 1 differs; the single highlight is absent, so 1 is added.
        QVERIFY2(seen.contains(QStringLiteral("novas, que serão acrescentadas: 1")), qPrintable(seen));
        QVERIFY(seen.contains(QStringLiteral("diferentes: 1")));
        QVERIFY(seen.contains(QStringLiteral("dos quais 1 serão acrescentados")));
        QCOMPARE(arquivos(PastaDocumentos() + QStringLiteral("Radudo")), before);

        {
            RespondeModais<FrmRestaurar> confirm(
                [](FrmRestaurar *w) { QTest::mouseClick(w->CmdRestaurar, Qt::LeftButton); });
            f.Acao(QStringLiteral("restaurarCopia"))->trigger();
            QCOMPARE(confirm.Vistos(), 1);
        }
        // On a conflict the computer's own note stays in place, while the missing one is created
        // from the backup.
        QCOMPARE(readFile(Notas::NomeNota(QStringLiteral("GÊNESIS 1"))), kOutra);
        QCOMPARE(readFile(Notas::NomeNota(QStringLiteral("ÊXODO 3"))), kNota);
        // One file for the one note that differed; Êxodo 3 met no conflict and leaves no copy.
        QCOMPARE(QDir(Notas::PastaCopias()).entryList(QDir::Files).size(), 1);
        QVERIFY(MarcaTexto::TemMarcas(MarcaTexto::Arquivo(), QStringLiteral("GÊNESIS"), 1));
        QVERIFY2(m_msgs.mostradas.last().contains(QStringLiteral("na pasta \"Notas/Cópias\"")),
                 qPrintable(m_msgs.mostradas.last()));

        // A damaged file: the program's message, no summary.
        writeFile(file, "PK\x03\x04 cortado");
        // Drops the earlier messages so that the count of 1 below belongs to the damaged file
        // alone. m_arquivo still names that file.
        m_msgs.mostradas.clear();
        // The empty handler is there just to count: zero windows seen means the file was refused
        // before the summary.
        RespondeModais<FrmRestaurar> none([](FrmRestaurar *) {});
        f.Acao(QStringLiteral("restaurarCopia"))->trigger();
        QCOMPARE(none.Vistos(), 0);
        QCOMPARE(m_msgs.mostradas.size(), 1);
        QVERIFY2(m_msgs.mostradas.first().contains(QStringLiteral("Cópia de segurança inválida: ")),
                 qPrintable(m_msgs.mostradas.first()));
    }

    // The export dialog from the reader's right-click menu offers the reader's book; with
    // "Só este livro" and ODF chosen, the file holds that book only.
    void exportFromTheReadersMenu()
    {
        Principal f;
        RegistraFerramentas(f);
        QVERIFY(FrmMenu::Exportacao());
        writeFile(Notas::NomeNota(QStringLiteral("GÊNESIS 1")), kNota);
        writeFile(Notas::NomeNota(QStringLiteral("ÊXODO 3")), kOutra);
        m_arquivo = PastaDocumentos() + QStringLiteral("exportadas");
        QString offered;
        // The book is shown from the start but its list stays disabled until ChkLivro is ticked,
        // so the name is read before the click and the enabled state checked on both sides of it.
        RespondeModais<FrmExportar> answer([&offered](FrmExportar *w) {
            offered = w->CmbLivro->currentText();
            QVERIFY(!w->CmbLivro->isEnabled());
            w->ChkLivro->click();
            QVERIFY(w->CmbLivro->isEnabled());
            w->OptHtml->click();
            w->OptAnotacoes->click();
            QTest::mouseClick(w->CmdExportar, Qt::LeftButton);
        });
        // Calls the hook as the reader's menu would, with 2 as the book, which the window must
        // offer as "Êxodo".
        FrmMenu::Exportacao()(&f, 2);
        QCOMPARE(answer.Vistos(), 1);
        QCOMPARE(offered, QStringLiteral("Êxodo"));
        const QString html = QString::fromUtf8(readFile(m_arquivo + QStringLiteral(".html")));
        QVERIFY(html.contains(QStringLiteral("ÊXODO 3")));
        QVERIFY(html.contains(QStringLiteral("Outra versão")));
        // A Gênesis note does exist on disk, so its absence here shows that the book filter
        // worked.
        QVERIFY(!html.contains(QStringLiteral("GÊNESIS")));
        // One of the two notes written above was exported.
        QVERIFY2(m_msgs.mostradas.last().contains(QStringLiteral("1 anotações")), qPrintable(m_msgs.mostradas.last()));
    }
};

QTEST_MAIN(TestJanelasNotas)
#include "tst_janelas_notas.moc"
