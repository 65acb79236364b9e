// Sarvinel tests — the text pane: display fidelity, positions, pointer, user input.
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "shell/StyledText.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"

namespace {

// A QTextCursor reports the format of the character before it, so it is placed one past the
// character asked about.
QTextCharFormat formatoNoDocumento(QTextDocument *doc, qsizetype docPos)
{
    QTextCursor c(doc);
    c.setPosition(int(docPos + 1));
    return c.charFormat();
}

// Find leaves its match selected, and the SetSel calls after it act on that selection. The page
// mixes CR LF, lone CR and lone LF, an empty line, a line with just a no-break space and another
// ending in two.
StyledText paginaVariada()
{
    StyledText t;
    t.SetBaseFontSize(13);
    t.SetText(QStringLiteral("GÊNESIS 1\r\n\r\n1 No princípio\rcriou Deus\n2 os céus\r\n\u00A0\r\nTítulo\u00A0\u00A0\r\nfim"));
    t.Find(QStringLiteral("GÊNESIS 1"), 0, 0);
    t.SetSelBold(true);
    t.SetSelColor(QColor(0, 0, 192));
    t.Find(QStringLiteral("criou"), 0, 0);
    t.SetSelItalic(true);
    t.SetSelUnderline(true);
    t.Find(QStringLiteral("Deus"), 0, 0);
    t.SetSelFontSize(20);
    t.SetSelFontName(QStringLiteral("Times New Roman"));
    t.Find(QStringLiteral("Título"), 0, 0);
    t.SetSelColor(QColor(128, 0, 0));
    t.SetSelection(0, 3);
    t.SetSelIndent(200, 160);
    t.Find(QStringLiteral("os céus"), 0, 0);
    t.SetSelIndent(400, 0);
    return t;
}

// Line ends are skipped in the comparison: CR LF is two characters in the text but a single block
// break in the document.
bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

class TestRichTextPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayKeepsEveryFormat()
    {
        RichTextPane pane;
        const StyledText page = paginaVariada();
        pane.Mostra(page);
        // Seven line ends of three kinds make eight blocks, so a CR LF must not count as two.
        QCOMPARE(pane.document()->blockCount(), 8);
        const QString text = page.Text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (isLineEnd(text[i]))
                continue;
            const FormatoTexto f = page.FormatAt(i);
            const qsizetype d = pane.ParaDocumento(i);
            // Compared character by character because toPlainText() would turn no-break spaces
            // into ordinary ones and hide a loss.
            QCOMPARE(pane.document()->characterAt(int(d)), text[i]);
            const QTextCharFormat q = formatoNoDocumento(pane.document(), d);
            QCOMPARE(q.fontFamilies().toStringList().value(0), f.fonte);
            QCOMPARE(q.fontPointSize(), f.tamanho);
            QCOMPARE(q.fontWeight() >= QFont::Bold, f.negrito);
            QCOMPARE(q.fontItalic(), f.italico);
            QCOMPARE(q.fontUnderline(), f.sublinhado);
            QCOMPARE(q.foreground().color(), f.cor);
            const QTextBlockFormat b = pane.document()->findBlock(int(d)).blockFormat();
            // Indents count 15 units to a pixel: 200 becomes a margin of about 13.33, and rounding
            // after the multiplication brings back exactly 200.
            QCOMPARE(qRound(b.leftMargin() * 15), f.recuoEsquerdo);
            QCOMPARE(qRound(b.rightMargin() * 15), f.recuoDireito);
        }
        // What the pane holds is what it was given.
        QCOMPARE(pane.Conteudo().Text(), text);
    }

    void positionsMapBothWays()
    {
        RichTextPane pane;
        StyledText t;
        t.SetText(QStringLiteral("ab\r\ncd\ref\ngh"));
        pane.Mostra(t);
        QCOMPARE(pane.document()->toPlainText(), QStringLiteral("ab\ncd\nef\ngh"));
        // The text has 12 characters and the document 11. Position 3, between CR and LF, and
        // position 4, the "c", both fall on document position 3; a lone CR or LF shifts nothing.
        const int expected[] = {0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        for (int p = 0; p <= 12; ++p)
            QCOMPARE(int(pane.ParaDocumento(p)), expected[p]);
        // Going from document to text and back must lose nothing, even though the other direction
        // merges two positions.
        for (int d = 0; d <= 11; ++d) {
            const qsizetype p = pane.ParaTexto(d);
            QCOMPARE(int(pane.ParaDocumento(p)), d);
        }
        // Of the two candidates, 3 and 4, the one after the whole CR LF is chosen, so a selection
        // never starts inside the pair.
        QCOMPARE(int(pane.ParaTexto(3)), 4);
        pane.SetSelection(4, 2);
        QCOMPARE(pane.textCursor().selectedText(), QStringLiteral("cd"));
        QCOMPARE(int(pane.SelStart()), 4);
        QCOMPARE(int(pane.SelLength()), 2);
        pane.SetSelection(0, 6);
        // The selected text comes back with its original line end, not the document's block break.
        QCOMPARE(pane.SelText(), QStringLiteral("ab\r\ncd"));
        // A length past the end is cut to the 12 characters there are.
        pane.SetSelection(0, 1000);
        QCOMPARE(int(pane.SelLength()), 12);
    }

    void characterUnderPoint()
    {
        RichTextPane pane;
        pane.resize(500, 400);
        StyledText t;
        t.SetText(QStringLiteral("Primeira linha bem longa\r\ncurta\r\n\r\nfim"));
        pane.Mostra(t);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // The middle between the cursor's place before and after the character. It works just for
        // characters with a neighbour on the same line, since at a line end the second place would
        // be on the next line.
        auto centreOf = [&](qsizetype pos) {
            QTextCursor c(pane.document());
            c.setPosition(int(pane.ParaDocumento(pos)));
            const QRect before = pane.cursorRect(c);
            c.setPosition(int(pane.ParaDocumento(pos)) + 1);
            const QRect after = pane.cursorRect(c);
            return QPoint((before.left() + after.left()) / 2, before.center().y());
        };
        QCOMPARE(int(pane.CaractereEm(centreOf(0))), 0);
        QCOMPARE(int(pane.CaractereEm(centreOf(5))), 5);
        // The first line has 24 characters and its CR LF two more, so "curta" starts at 26. It
        // ends at 31; two line ends later, "fim" starts at 35.
        QCOMPARE(int(pane.CaractereEm(centreOf(26))), 26); // "c" of curta
        QCOMPARE(int(pane.CaractereEm(centreOf(35))), 35); // "f" of fim: every CR LF counts two
        // Beside the short line, on the empty line and below the text: nothing.
        const QPoint besideShort(centreOf(0).x() + 300, centreOf(26).y());
        QCOMPARE(int(pane.CaractereEm(besideShort)), -1);
        QCOMPARE(int(pane.CaractereEm(QPoint(centreOf(0).x(), (centreOf(26).y() + centreOf(35).y()) / 2))), -1);
        QCOMPARE(int(pane.CaractereEm(QPoint(centreOf(0).x(), centreOf(35).y() + 60))), -1);

        // The answer is the line, its start and its end, each followed by "#". The end is the
        // position just after the last character: 0 + 24 here, 26 + 5 for "curta".
        QCOMPARE(LinhaSobCursor(&pane, centreOf(3)), QStringLiteral("Primeira linha bem longa#0#24#"));
        QCOMPARE(LinhaSobCursor(&pane, centreOf(28)), QStringLiteral("curta#26#31#"));
        QCOMPARE(LinhaSobCursor(&pane, centreOf(35)), QStringLiteral("fim#35#38#"));
        QCOMPARE(LinhaSobCursor(&pane, besideShort), QString());
    }

    void lockedPaneRefusesTheUserOnly()
    {
        RichTextPane pane;
        pane.SetLocked(true);
        StyledText t;
        t.SetText(QStringLiteral("fixo"));
        pane.Mostra(t);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.setFocus();
        QTest::keyClicks(&pane, QStringLiteral("xyz"));
        QCOMPARE(pane.Text(), QStringLiteral("fixo"));
        // The lock holds back typing but not the program: Mostra still replaces the content.
        t.SetText(QStringLiteral("novo"));
        pane.Mostra(t);
        QCOMPARE(pane.Text(), QStringLiteral("novo"));
    }

    void typedTextBecomesContent()
    {
        RichTextPane pane;
        pane.SetLocked(false);
        StyledText t;
        // The size is set on an empty text, so there is no character to carry it; what is typed
        // later must still take it.
        t.SetBaseFontSize(15);
        t.SetText(QString());
        pane.Mostra(t);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.setFocus();
        QSignalSpy keys(&pane, &RichTextPane::KeyDown);
        QTest::keyClicks(&pane, QStringLiteral("Linha"));
        QTest::keyClick(&pane, Qt::Key_Return);
        QTest::keyClicks(&pane, QStringLiteral("dois"));
        // The Return key is stored as CR LF, the line end the rest of the program's positions
        // count with.
        QCOMPARE(pane.Text(), QStringLiteral("Linha\r\ndois"));
        // Position 8 is the "o" of "dois": five letters, two for CR LF, then "d" at 7.
        QCOMPARE(pane.Conteudo().FormatAt(8).tamanho, 15.0);
        // Five letters, Return and four letters; index 5 below is therefore the Return.
        QCOMPARE(keys.count(), 10);
        QCOMPARE(keys.at(5).at(0).toInt(), int(Qt::Key_Return));
        QCOMPARE(int(pane.ParaDocumento(7)), 6);
    }

    void pointerAndMouseReachTheOwner()
    {
        RichTextPane pane;
        StyledText t;
        t.SetText(QStringLiteral("texto"));
        pane.Mostra(t);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QPixmap hand(32, 32);
        hand.fill(Qt::red);
        pane.SetMouseIcon(hand, QPoint(8, 0));
        QCOMPARE(pane.viewport()->cursor().shape(), Qt::BitmapCursor);
        QSignalSpy down(&pane, &RichTextPane::MouseDown);
        // Mouse events of a scroll area go to its viewport, so the click is sent there and not to
        // the pane.
        QTest::mouseClick(pane.viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        // Back to the I-beam usual over text, not to the arrow.
        pane.SetMousePointerDefault();
        QCOMPARE(pane.viewport()->cursor().shape(), Qt::IBeamCursor);
    }
};

QTEST_MAIN(TestRichTextPane)
#include "tst_richtextpane.moc"
