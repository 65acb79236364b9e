// Sarvinel tests — the study windows as a user meets them: the dictionary's box and list, words
// and references that open at a click, the passage pop-up, the measures table.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/Ferramentas.h"
#include "common/Aleatorio.h"
#include "common/Cp1252.h"
#include "common/Embaralha.h"
#include "common/PastaPrograma.h"
#include "reader/windows/Radudo.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "study/Dicionario.h"
#include "study/windows/ConsultaSobMouse.h"
#include "study/windows/FrmDic.h"
#include "study/windows/FrmExibe.h"
#include "study/windows/FrmMedidas.h"
#include "support/PontoNoTexto.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"

namespace {

QList<FrmDic *> dicionarios(const Principal &f)
{
    QList<FrmDic *> out;
    for (QMdiSubWindow *sub : f.MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *d = qobject_cast<FrmDic *>(sub->widget()))
            out << d;
    }
    return out;
}

// Moves the pointer onto the character where \a text first occurs after \a from in the pane.
QPoint passaSobre(RichTextPane *pane, const QString &text, qsizetype offset = 1, qsizetype from = 0)
{
    const qsizetype at = pane->Text().indexOf(text, from);
    if (at < 0)
        return {};
    pane->MostraPosicao(at);
    const QPoint p = TestSupport::PontoDoCaractere(pane, at + offset);
    QTest::mouseMove(pane->viewport(), p);
    return p;
}

// A frame with the program's tools, shown and emptied of its start-up windows.
std::unique_ptr<Principal> frameComFerramentas()
{
    auto frame = std::make_unique<Principal>();
    RegistraFerramentas(*frame);
    frame->resize(1200, 800);
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        return nullptr;
    frame->MdiArea()->closeAllSubWindows();
    return frame;
}

} // namespace

class TestJanelasEstudo : public QObject
{
    Q_OBJECT
    Mensagens::Gancho m_msgs;

private Q_SLOTS:
    void initTestCase()
    {
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        Registro().WriteString(ChaveMaquina(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"), true);
        Mensagens::DefineGancho(&m_msgs);
    }
    void cleanupTestCase() { Mensagens::DefineGancho(nullptr); }

    // Typing completes the box from the list in Portuguese order, the completion selected so
    // that typing goes on over it, and the entry shows with the word and its labels styled.
    void typingCompletesAndShowsTheEntry()
    {
        FrmDic w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Text1->clear();
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, QStringLiteral("Acab"));
        QCOMPARE(w.Text1->text(), QStringLiteral("Acabe"));
        QCOMPARE(w.Text1->selectedText(), QStringLiteral("e"));
        QCOMPARE(w.List1->currentItem()->text(), QStringLiteral("Acabe"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Dic - Acabe"));
        QVERIFY(w.RichTextBox1->Text().startsWith(QStringLiteral("Filho de Onri")));
        // Backspace empties the whole box at once.
        QTest::keyClick(w.Text1, Qt::Key_Backspace);
        QCOMPARE(w.Text1->text(), QString());

        w.Text1->setText(QStringLiteral("Abel"));
        const StyledText &entry = w.RichTextBox1->Conteudo();
        QCOMPARE(entry.FormatAt(0).cor, QColor(0, 128, 128)); // "Hebraico:"
        QVERIFY(entry.FormatAt(0).negrito);
        const qsizetype name = entry.Text().indexOf(QStringLiteral("Abel"));
        QCOMPARE(entry.FormatAt(name).cor, QColor(0, 0, 128));
        QVERIFY(!entry.FormatAt(name + 6).negrito);
    }

    // Typed without accents or in other capitals, the box still completes to the entry; the
    // headword is bolded as a whole word only; every picture button says what it does.
    void completionForgivesAccents_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");
        QTest::newRow("exodo") << "exodo" << "Êxodo";
        QTest::newRow("tola") << "tola" << "Tolá";
        QTest::newRow("aca") << "aca" << "Acabe";
        QTest::newRow("ABRAAO") << "ABRAAO" << "Abraão";
        QTest::newRow("getsemani") << "getsemani" << "Getsêmani";
    }
    void completionForgivesAccents()
    {
        QFETCH(QString, typed);
        QFETCH(QString, word);
        FrmDic w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Text1->clear();
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, typed);
        QCOMPARE(w.List1->currentItem()->text(), word);
        QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ") + word);
        for (QToolButton *b : w.findChildren<QToolButton *>())
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
    }
    void headwordBoldedAsAWholeWord()
    {
        FrmDic w;
        w.show();
        w.Text1->setText(QStringLiteral("Sal"));
        QCOMPARE(w.List1->currentItem()->text(), QStringLiteral("Sal"));
        const StyledText &entry = w.RichTextBox1->Conteudo();
        static const QRegularExpression inside(QStringLiteral("\\bsal\\w"), QRegularExpression::CaseInsensitiveOption);
        for (auto m = inside.globalMatch(entry.Text()); m.hasNext();) {
            const qsizetype at = m.next().capturedStart();
            QVERIFY2(!entry.FormatAt(at).negrito, qPrintable(entry.Text().mid(at, 12)));
        }
    }

    // A click in the list puts the word in the box; moving through the list while a key is held
    // in the box does not.
    void listAndBoxFollowEachOther()
    {
        FrmDic w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QListWidgetItem *item = w.List1->item(3);
        QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(item).center());
        QCOMPARE(w.Text1->text(), item->text());
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QApplication::sendEvent(w.Text1, &down);
        w.List1->setCurrentRow(5);
        QCOMPARE(w.Text1->text(), item->text());
        QCOMPARE(w.windowTitle(), QStringLiteral("Dic - ") + w.List1->item(5)->text());
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(w.Text1, &up);
        QVERIFY(w.Sincroniza());
    }

    // Each activation: a start word in an empty box; "milagres" goes to the themes when they
    // exist, and shows as any word while they do not.
    void activationStep()
    {
        Aleatorio::DefineFonte([] { return 0.999; }); // the 50th start word
        {
            FrmDic w;
            w.Ativa();
            QCOMPARE(w.Text1->text(), QStringLiteral("Deus"));
            QCOMPARE(w.List1->currentItem()->text(), QStringLiteral("Deus"));
            w.Text1->setText(QStringLiteral("Xyz"));
            w.Ativa();
            QCOMPARE(w.List1->currentRow(), -1); // no such word: no selection
        }
        Aleatorio::DefineFonte({});
        Principal frame;
        int themes = 0;
        frame.show();
        FrmDic *dic = new FrmDic;
        frame.AbreJanela(dic, 4);
        dic->Text1->setText(QStringLiteral("milagres"));
        dic->Ativa();
        QCOMPARE(dicionarios(frame).size(), 1); // no themes yet: it stays
        frame.RegistraAcao(QStringLiteral("temas:3"), [&themes] { ++themes; });
        dic->Ativa();
        QCOMPARE(themes, 1);
        QTRY_COMPARE(dicionarios(frame).size(), 0);
    }

    // With the program's themes, "parábolas" typed in the dictionary opens the parables of Jesus.
    void parablesOpenTheThemes()
    {
        const auto f = frameComFerramentas();
        QVERIFY(f);
        auto *dic = new FrmDic;
        f->AbreJanela(dic, 4);
        dic->Text1->setText(QStringLiteral("Parábolas"));
        dic->Ativa();
        QTRY_COMPARE(dicionarios(*f).size(), 0);
        QMdiSubWindow *last = f->MdiArea()->subWindowList(QMdiArea::CreationOrder).last();
        QCOMPARE(last->widget()->objectName(), QStringLiteral("Temas"));
        QCOMPARE(last->widget()->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Parábolas de Jesus"));
        QCOMPARE(last->widget()->windowTitle(), QStringLiteral("A parábola do Semeador"));
        f->MdiArea()->closeAllSubWindows();
    }

    // Without the entries file the short text shows; without the list nothing breaks.
    void missingFiles()
    {
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath(QStringLiteral("nomes2.dat")),
                               QByteArray("[palav]=\r\nAbel=") + Embaralha(QByteArray("Filho de Eva.")) + "\r\n");
        PastaPrograma::Define(dir.path());
        auto restore = qScopeGuard([] { PastaPrograma::Define(TestSupport::programDir()); });
        {
            FrmDic w;
            w.Text1->setText(QStringLiteral("Abel"));
            QCOMPARE(w.RichTextBox1->Text(), QStringLiteral("\r\nAbel,\r\n\r\nFilho de Eva."));
        }
        QFile::remove(dir.filePath(QStringLiteral("nomes2.dat")));
        FrmDic w;
        w.show();
        w.Ativa();
        QCOMPARE(w.List1->count(), 0);
        QCOMPARE(w.List1->currentRow(), -1);
    }

    // Each missing data file is named above the entry, as long as it is missing; with both
    // files there, no notice shows.
    void missingFilesAreNamed_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("entries");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no entries") << true << false << "Arquivo do dicionário não encontrado: nomes.dat";
        QTest::newRow("no list") << false << true << "Arquivo do dicionário não encontrado: nomes2.dat";
        QTest::newRow("neither") << false << false << "Arquivos do dicionário não encontrados: nomes2.dat, nomes.dat";
        QTest::newRow("both there") << true << true << "";
    }
    void missingFilesAreNamed()
    {
        QFETCH(bool, list);
        QFETCH(bool, entries);
        QFETCH(QString, notice);
        QTemporaryDir dir;
        if (list)
            TestSupport::writeFile(dir.filePath(QStringLiteral("nomes2.dat")),
                                   QByteArray("[palav]=\r\nAbel=") + Embaralha(QByteArray("Filho de Eva.")) + "\r\n");
        if (entries)
            TestSupport::writeFile(dir.filePath(QStringLiteral("nomes.dat")),
                                   Embaralha(QByteArray(">Abel")) + "\r\n" + Embaralha(QByteArray("Pastor.")) + "\r\n" +
                                       Embaralha(QByteArray(">")) + "\r\n");
        PastaPrograma::Define(dir.path());
        auto restore = qScopeGuard([] { PastaPrograma::Define(TestSupport::programDir()); });
        FrmDic w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Ativa();
        QCOMPARE(w.Aviso->isVisible(), !notice.isEmpty());
        QCOMPARE(w.Aviso->text(), notice);
    }

    // A word clicked anywhere reuses the open dictionary showing an entry, or opens one.
    void dictionaryIsReused()
    {
        Principal frame;
        frame.show();
        Consulta::AbreDicionario(nullptr, QStringLiteral("Paulo"));
        QCOMPARE(dicionarios(frame).size(), 1);
        QCOMPARE(dicionarios(frame).first()->windowTitle(), QStringLiteral("Dic - Paulo"));
        Consulta::AbreDicionario(nullptr, QStringLiteral("Pedro"));
        QCOMPARE(dicionarios(frame).size(), 1);
        QCOMPARE(dicionarios(frame).first()->windowTitle(), QStringLiteral("Dic - Pedro"));
        frame.MdiArea()->closeAllSubWindows();
    }

    // In an entry, a reference opens the passage pop-up, centred on the dictionary, and from
    // it the whole chapter opens in a new reader; a dictionary word opens in the same window.
    void referenceInAnEntryOpensThePassage()
    {
        const auto f = frameComFerramentas();
        QVERIFY(f);
        Principal &frame = *f;
        auto *dic = new FrmDic;
        dic->Text1->setText(QStringLiteral("Abel"));
        QMdiSubWindow *sub = frame.AbreJanela(dic, 4);
        QApplication::processEvents();
        const QPoint p = passaSobre(dic->RichTextBox1, QStringLiteral("Gn.4:2-8"), 0);
        QVERIFY(dic->RichTextBox1->MousePointerCustom());
        QCOMPARE(dic->Consulta->ReferenciaSobMouse(), QStringLiteral("Gn.4:2-8"));
        QTest::mouseClick(dic->RichTextBox1->viewport(), Qt::LeftButton, {}, p);
        FrmExibe *popup = FrmExibe::Aberto();
        QVERIFY(popup);
        QCOMPARE(popup->windowTitle(), QStringLiteral("Gn.4:2-8"));
        QVERIFY(popup->RichTextBox1->Text().startsWith(QStringLiteral("Gênesis 4:2-8\r\n\r\n2 ")));
        QVERIFY(popup->RichTextBox1->Text().contains(QStringLiteral("\r\n\r\n8 ")));
        auto *popupSub = qobject_cast<QMdiSubWindow *>(popup->parentWidget());
        QVERIFY(popupSub);
        QVERIFY2((popupSub->geometry().center() - sub->geometry().center()).manhattanLength() < 4,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6 %7x%8 in %9x%10").arg(popupSub->x()).arg(popupSub->y()).arg(popupSub->width()).arg(popupSub->height())
                                .arg(sub->x()).arg(sub->y()).arg(sub->width()).arg(sub->height()).arg(frame.MdiArea()->width()).arg(frame.MdiArea()->height())));
        // Whole: its buttons inside the child window, the passage's lines not squeezed out.
        for (QPushButton *button : {popup->Command1, popup->Command2}) {
            const QRect r(button->mapTo(popupSub, QPoint(0, 0)), button->size());
            QVERIFY2(popupSub->rect().contains(r) && button->height() >= 20,
                     qPrintable(QStringLiteral("%1 in %2").arg(button->height()).arg(popupSub->height())));
        }
        QVERIFY(popup->RichTextBox1->height() >= 60);
        QVERIFY(frame.MdiArea()->rect().contains(popupSub->geometry()));
        // One pop-up: a second reference reuses it (fed straight to the pane's handlers, as the
        // pop-up now lies over the pane).
        const qsizetype second = dic->RichTextBox1->Text().indexOf(QStringLiteral("Hb.11:4"));
        dic->RichTextBox1->MostraPosicao(second);
        dic->Consulta->Passa(dic->RichTextBox1, TestSupport::PontoDoCaractere(dic->RichTextBox1, second + 3));
        dic->Consulta->Clica(dic->RichTextBox1);
        QCOMPARE(FrmExibe::Aberto(), popup);
        QCOMPARE(popup->windowTitle(), QStringLiteral("Hb.11:4"));
        const int before = int(frame.MdiArea()->subWindowList().size());
        QTest::mouseClick(popup->Command2, Qt::LeftButton);
        QTRY_COMPARE(int(frame.MdiArea()->subWindowList().size()), before); // a reader in, the pop-up out
        auto *reader = qobject_cast<Radudo *>(frame.MdiArea()->subWindowList(QMdiArea::CreationOrder).last()->widget());
        QVERIFY(reader);
        QCOMPARE(reader->Label2->text(), QStringLiteral("HEBREUS 11"));
        // At the cited verse, marked as a search hit; the pop-up has served and is gone.
        QVERIFY2(reader->RichTextBox2->SelText().startsWith(QStringLiteral("4 Pela fé, Abel")),
                 qPrintable(reader->RichTextBox2->SelText().left(40)));
        QVERIFY(reader->RichTextBox2->verticalScrollBar()->value() > 0);
        QTRY_VERIFY(!FrmExibe::Aberto());

        // A dictionary word of the entry: shown here, through the box.
        frame.MdiArea()->setActiveSubWindow(sub);
        sub->raise();
        passaSobre(dic->RichTextBox1, QStringLiteral("Caim"), 1);
        QVERIFY(dic->RichTextBox1->MousePointerCustom());
        QTest::mouseClick(dic->RichTextBox1->viewport(), Qt::LeftButton, {},
                          TestSupport::PontoDoCaractere(dic->RichTextBox1, dic->RichTextBox1->Text().indexOf(QStringLiteral("Caim")) + 1));
        QCOMPARE(dic->windowTitle(), QStringLiteral("Dic - Caim"));
        QCOMPARE(dicionarios(frame).size(), 1);
        frame.MdiArea()->closeAllSubWindows();
    }

    // The pointer over a word asks the word list once, however long it stays on the word; the
    // hand shows on every letter and not on the blank after it.
    void hoverAsksOncePerWord()
    {
        FrmDic w;
        w.resize(800, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Text1->setText(QStringLiteral("Abel"));
        RichTextPane *pane = w.RichTextBox1;
        const qsizetype at = pane->Text().indexOf(QStringLiteral("Caim"));
        const int before = w.Consulta->Consultas();
        for (int i = 0; i < 4; ++i) {
            QTest::mouseMove(pane->viewport(), TestSupport::PontoDoCaractere(pane, at + i));
            QVERIFY(pane->MousePointerCustom());
        }
        QCOMPARE(w.Consulta->Consultas(), before + 1);
        QTest::mouseMove(pane->viewport(), TestSupport::PontoDoCaractere(pane, at + 4));
        QVERIFY(!pane->MousePointerCustom());
    }

    // The reader: names and references open at a click, but not in highlight mode; "Jó." ending
    // a verse reads as a reference yet opens the dictionary.
    void readerLooksUp()
    {
        const auto f = frameComFerramentas();
        QVERIFY(f);
        Principal &frame = *f;
        Radudo *reader = Radudo::AbreCapitulo(&frame, 18, 31);
        QVERIFY(reader);
        frame.MdiArea()->activeSubWindow()->resize(900, 650);
        QApplication::processEvents();
        RichTextPane *pane = reader->RichTextBox2;
        const qsizetype end = pane->Text().indexOf(QStringLiteral("de Jó."));
        QVERIFY(end > 0);
        pane->MostraPosicao(end);
        QTest::mouseMove(pane->viewport(), TestSupport::PontoDoCaractere(pane, end + 4));
        QVERIFY(pane->MousePointerCustom());
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, TestSupport::PontoDoCaractere(pane, end + 4));
        QCOMPARE(dicionarios(frame).size(), 1);
        QCOMPARE(dicionarios(frame).first()->windowTitle(), QStringLiteral("Dic - Jó"));

        // Highlight mode: the pane is left alone.
        QTest::mouseMove(pane->viewport(), TestSupport::PontoDoCaractere(pane, end + 2)); // the blank before
        QVERIFY(!reader->Consulta->MaoVisivel());
        reader->AlternaModoMarca();
        QVERIFY(reader->ModoMarcaTexto());
        QTest::mouseMove(pane->viewport(), TestSupport::PontoDoCaractere(pane, end + 4));
        QVERIFY(!reader->Consulta->MaoVisivel());
        QCOMPARE(reader->Consulta->PalavraSobMouse(), QString());
        reader->AlternaModoMarca();
        frame.MdiArea()->closeAllSubWindows();
    }

    // The measures table: references show the hand and open their passage; plain words do not
    // (this pane does not look words up); two references on one line each work.
    void measuresTable()
    {
        Principal frame;
        frame.resize(1200, 800);
        frame.show();
        auto *w = new FrmMedidas;
        frame.AbreJanela(w, 13);
        QApplication::processEvents();
        RichTextPane *pane = w->RichTextBox1;
        QVERIFY(pane->Text().startsWith(QStringLiteral("Tabela de Dinheiro Pesos e Medidas\r\n")));
        QCOMPARE(pane->Conteudo().FormatAt(0).fonte, QStringLiteral("Calibri"));
        passaSobre(pane, QStringLiteral("Efa (Unidade"), 1);
        QVERIFY(!pane->MousePointerCustom());
        const QPoint p = passaSobre(pane, QStringLiteral("Lv.19:36"), 2);
        QVERIFY(pane->MousePointerCustom());
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, p);
        QVERIFY(FrmExibe::Aberto());
        QVERIFY(FrmExibe::Aberto()->RichTextBox1->Text().startsWith(QStringLiteral("Levítico 19:36\r\n\r\n36 ")));
        for (const QString &ref : {QStringLiteral("Ed.7:22"), QStringLiteral("Ez.45:11")}) {
            passaSobre(pane, ref, 3);
            QVERIFY2(pane->MousePointerCustom(), qPrintable(ref));
            QCOMPARE(w->Consulta->ReferenciaSobMouse(), ref);
        }
        // Copying says what was copied.
        m_msgs.mostradas.clear();
        QTest::mouseClick(w->Image1[3], Qt::LeftButton);
        QCOMPARE(m_msgs.mostradas.last().section(u'|', 1), QStringLiteral("O texto foi copiado para memória"));
        pane->SetSelection(0, 6);
        QTest::mouseClick(w->Image1[3], Qt::LeftButton);
        QCOMPARE(m_msgs.mostradas.last().section(u'|', 1), QStringLiteral("O texto selecionado foi copiado para memória"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Tabela"));
        frame.MdiArea()->closeAllSubWindows();
    }
};

QTEST_MAIN(TestJanelasEstudo)
#include "tst_janelas_estudo.moc"
