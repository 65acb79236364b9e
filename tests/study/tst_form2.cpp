// Sarvinel tests — the maps and photos viewer: its lists, loading, dragging, fitting and printing.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/Form2.h"
#include "support/TestSupport.h"

namespace {

// A picture file of a given size, in a colour that tells where it lies on a printed page.
void escreveFigura(const QString &path, const QSize &size, const QColor &colour = QColor(200, 30, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // QVERIFY returns from this helper only. The calling test is marked as failed but runs on.
    QVERIFY(image.save(path, "JPG"));
}

// Sends a mouse event straight to the widget, and its handlers have run by the time this returns.
// The position is relative to the widget where it stands now, which matters once a drag has moved
// it. On a release no button is reported as still held; otherwise the given button counts as held,
// and NoButton gives a plain movement.
void mouse(QWidget *w, QEvent::Type type, const QPoint &at, Qt::MouseButton button)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Each test opens a viewer on a temporary program folder whose pictures are written here, then
// reads its public widgets. Three settings outlive a viewer and must be put back: the fit mode and
// the printer set-up, which init and cleanup see to, and Globais::JanelasIniciadas, which its own
// test restores. Tests that need ararate.jpg write it themselves in the size they want, since init
// does not.
class TestForm2 : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString arquivo(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        QVERIFY(m_dir.isValid());
        // The folder has to be set before the first viewer is made, as the viewers are given no
        // path.
        PastaPrograma::Define(m_dir.path());
    }
    // Runs before every row, so a picture removed or spoilt by one row is whole again for the
    // next.
    void init()
    {
        Form2::AjusteAutomatico = false;
        // The four sizes all differ, so the size that a viewer shows tells which file it loaded.
        escreveFigura(arquivo(QStringLiteral("Jordão.jpg")), QSize(320, 200));
        escreveFigura(arquivo(QStringLiteral("map1.jpg")), QSize(400, 300));
        escreveFigura(arquivo(QStringLiteral("map3.jpg")), QSize(410, 310));
        escreveFigura(arquivo(QStringLiteral("nilo.jpg")), QSize(330, 210));
    }
    // Runs after every row, even one that failed half-way.
    void cleanup()
    {
        Form2::AjusteAutomatico = false;
        // The set-up given by printFitsThePicture refers to local variables of that test, so it
        // may not stay in place once the test has returned.
        DefinePreparoDeImpressora({});
    }

    // The selector picks the list and the entry shown first: title and picture file.
    void selectorPicksListAndEntry_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("picture");
        // The selector counts from 1 and the list from 0: "fotos:6" is row 5. An invalid QSize
        // stands for no picture in the rows below.
        QTest::newRow("fotos:6") << "fotos:6" << 17 << 5 << "Rio Jordão" << QSize(320, 200);
        QTest::newRow("mapas:1") << "mapas:1" << 10 << 0 << "O Mundo Antigo" << QSize(400, 300);
        QTest::newRow("any other kind is maps") << "atlas:3" << 10 << 2 << "Os Reinos de Israel e Judá" << QSize(410, 310);
        // With 17 photos, number 18 selects nothing. The list is filled all the same, with title
        // and picture left empty.
        QTest::newRow("entry past the list") << "fotos:18" << 17 << -1 << "" << QSize();
        QTest::newRow("no number") << "mapas:x" << 10 << -1 << "" << QSize();
    }
    void selectorPicksListAndEntry()
    {
        QFETCH(QString, selector);
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QSize, picture);
        Form2 w(QStringLiteral("Fotos"), selector);
        QCOMPARE(w.List1->count(), 0); // filled at the first activation, not before
        w.show();
        // Waiting until the window is exposed lets the first activation happen, and with it the
        // filling of the list.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.List1->count(), count);
        // The row is taken from the selection, with -1 when nothing is selected.
        QCOMPARE(w.List1->selectedItems().isEmpty() ? -1 : w.List1->row(w.List1->selectedItems().first()), row);
        QCOMPARE(w.Label3->text(), title);
        QCOMPARE(w.Image1->Imagem().isNull(), !picture.isValid());
        // Without a picture the image widget must shrink to nothing, not keep an earlier or
        // default size.
        QCOMPARE(w.Image1->size(), picture.isValid() ? picture : QSize(0, 0));
        QCOMPARE(w.windowTitle(), QStringLiteral("Fotos"));
    }

    // A later entry whose picture cannot be read shows no picture, never the one before it.
    void unreadableLaterPictureShowsNone_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        // The blank before "cortado" is needed: without it the escape \xE0 would take in the "c"
        // as a further hexadecimal digit.
        QTest::newRow("not a picture") << QByteArray("\xFF\xD8\xFF\xE0 cortado");
        QTest::newRow("missing") << QByteArray();
    }
    void unreadableLaterPictureShowsNone()
    {
        QFETCH(QByteArray, bytes);
        // init has just written a good nilo.jpg, so it must go for the row that wants no file at
        // all.
        QFile::remove(arquivo(QStringLiteral("nilo.jpg")));
        if (!bytes.isEmpty())
            TestSupport::writeFile(arquivo(QStringLiteral("nilo.jpg")), bytes);
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:6"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A good picture has to be showing first; otherwise the checks below would pass without
        // anything having been cleared.
        QVERIFY(!w.Image1->Imagem().isNull());
        // Row 4 is the entry that loads nilo.jpg. Its title changes even though its picture cannot
        // be read.
        w.List1->setCurrentRow(4);
        QCOMPARE(w.Label3->text(), QStringLiteral("Rio Nilo"));
        QVERIFY(w.Image1->Imagem().isNull());
        QVERIFY(w.Image1->size().isEmpty());
    }

    // The picture follows the pointer only when larger than the viewport, with the drag pointer;
    // it never opens a gap at its top or left nor comes more than 405 × 120 twips inside.
    void dragFollowsWithinLimits_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<QPoint>("expected"); // relative to the viewport's far edges when negative
        QTest::addColumn<bool>("dragPointer");
        // Window 900×620: viewport 690×573; the picture starts centred.
        QTest::newRow("small picture stays") << QSize(320, 200) << QPoint(-80, -60) << QPoint(185, 186) << false;
        // The start is (690 - 2000) / 2 = -655 and (573 - 1500) / 2 = -463, as integer division
        // cuts towards zero. The drag of -50 and -40 then gives -705 and -503.
        QTest::newRow("follows the pointer") << QSize(2000, 1500) << QPoint(-50, -40) << QPoint(-705, -503) << true;
        QTest::newRow("no gap at top or left") << QSize(2000, 1500) << QPoint(1000, 1000) << QPoint(0, 0) << true;
        // At 15 twips to the pixel, 120 twips are 8 pixels across and 405 are 27 down. The left
        // edge stops at -1318, which puts the right edge at 682, 8 short of the viewport's 690.
        QTest::newRow("stops inside the far edges") << QSize(2000, 1500) << QPoint(-3000, -3000)
                                                     << QPoint(690 - 2000 - 8, 573 - 1500 - 27) << true;
    }
    void dragFollowsWithinLimits()
    {
        QFETCH(QSize, picture);
        QFETCH(QPoint, drag);
        QFETCH(QPoint, expected);
        QFETCH(bool, dragPointer);
        // The picture must be on disk before the viewer is shown, because the first activation
        // loads it.
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), picture);
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
        w.resize(900, 620);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The expected positions of the rows are worked out for this viewport, so a change in the
        // window's layout shows up here first.
        QCOMPARE(w.Picture1->size(), QSize(690, 573));
        QCOMPARE(w.Image1->pos(), QPoint((690 - picture.width()) / 2, (573 - picture.height()) / 2));
        const QPoint grab(100, 100);
        // A movement with no button held is enough to set the pointer, and only a picture that can
        // be dragged gets the bitmap one.
        mouse(w.Image1, QEvent::MouseMove, grab, Qt::NoButton);
        QCOMPARE(w.Image1->cursor().shape() == Qt::BitmapCursor, dragPointer);
        mouse(w.Image1, QEvent::MouseButtonPress, grab, Qt::LeftButton);
        mouse(w.Image1, QEvent::MouseMove, grab + drag, Qt::LeftButton);
        QCOMPARE(w.Image1->pos(), expected);
        mouse(w.Image1, QEvent::MouseButtonRelease, grab + drag, Qt::LeftButton);
        // The position is kept after the release, so that the plain movement that follows can be
        // shown to change nothing.
        const QPoint after = w.Image1->pos();
        mouse(w.Image1, QEvent::MouseMove, grab, Qt::NoButton); // released: no longer dragging
        QCOMPARE(w.Image1->pos(), after);
    }

    // With "Autodimensionar" on, a new viewer shows its first picture as loaded; from the next
    // layout on a tall picture fills the height, centred across, a wide one the width, centred
    // down. Turned off, the picture takes back its own size, centred.
    void fitModeFitsTheViewport_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("tall");
        QTest::newRow("tall photo") << QSize(300, 900) << true;
        QTest::newRow("wide map") << QSize(1600, 400) << false;
    }
    void fitModeFitsTheViewport()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, tall);
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), picture);
        // Set before the viewer is made, so that it opens with the fit mode already on.
        Form2::AjusteAutomatico = true;
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
        w.resize(900, 620);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Image1->geometry(), QRect(QPoint(0, 0), picture));
        // The new size brings on the layout that does the fitting. The geometry is read straight
        // afterwards, so the fitting may not be put off to a later event.
        w.resize(880, 640);
        const QSize view = w.Picture1->size();
        const QRect fitted = w.Image1->geometry();
        if (tall) {
            // For 300 × 900 the width is a third of the viewport's height. Working in double and
            // rounding once avoids the loss of an integer division.
            const int width = qRound(double(view.height()) * picture.width() / picture.height());
            QCOMPARE(fitted, QRect((view.width() - width) / 2, 0, width, view.height()));
        } else {
            // For 1600 × 400 the height is a quarter of the viewport's width.
            const int height = qRound(double(view.width()) * picture.height() / picture.width());
            QCOMPARE(fitted, QRect(0, (view.height() - height) / 2, view.width(), height));
        }
        QVERIFY(w.MnAuto->isCheckable());
        // trigger turns the check mark over, so it is set first to make sure that the click turns
        // the mode off.
        w.MnAuto->setChecked(true);
        w.MnAuto->trigger(); // unchecks
        QVERIFY(!Form2::AjusteAutomatico);
        // The wide map is larger than the viewport again, so its left edge becomes negative and it
        // hangs over equally on both sides.
        QCOMPARE(w.Image1->geometry(), QRect(QPoint((view.width() - picture.width()) / 2, (view.height() - picture.height()) / 2), picture));
    }

    // Enter closes the viewer as well as Esc, wherever the focus is.
    void enterAndEscClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscClose()
    {
        QFETCH(int, key);
        Form2 w(QStringLiteral("Mapas"), QStringLiteral("mapas:1"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The list has the focus and gets the key first, so this shows that the key closes the
        // viewer from inside a child widget too.
        w.List1->setFocus();
        QTest::keyClick(w.List1, Qt::Key(key));
        QVERIFY(!w.isVisible());
    }

    // Once the start-up layout stands, a viewer wider than the toolbar strip takes its width,
    // centred in the frame; before that it keeps its size.
    void opensNoWiderThanTheToolbarStrip_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("after the start-up layout") << true;
        QTest::newRow("during the start-up") << false;
    }
    void opensNoWiderThanTheToolbarStrip()
    {
        QFETCH(bool, started);
        // The setting is global, and a failed comparison returns at once, so the guard rather than
        // a last line puts it back.
        Globais::JanelasIniciadas = started;
        auto restore = qScopeGuard([] { Globais::JanelasIniciadas = false; });
        QMdiArea area;
        area.resize(1600, 900);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // The area takes over the subwindow and the viewer inside it, and deletes them when it
        // goes.
        QMdiSubWindow *sub = area.addSubWindow(new Form2(QStringLiteral("Mapas"), QStringLiteral("mapas:1")));
        // The width is set before the first showing, which is when the limit applies. The test
        // needs it to be more than Principal::LarguraDaFaixa and less than the area.
        sub->resize(1300, 700);
        sub->show();
        if (started) {
            QCOMPARE(sub->width(), Principal::LarguraDaFaixa);
            // One pixel is allowed, as halving an odd difference can round either way.
            QVERIFY(qAbs(sub->x() - (area.viewport()->width() - sub->width()) / 2) <= 1);
        } else {
            QCOMPARE(sub->width(), 1300);
        }
    }

    // "Imprimir" puts the picture in the middle of the page: reduced with its proportions to fit
    // between the margins when larger, at its own size when smaller.
    void printFitsThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("larger");
        QTest::newRow("larger than the page") << QSize(3000, 1500) << true;
        QTest::newRow("smaller than the page") << QSize(192, 96) << false; // 2 × 1 inches
    }
    void printFitsThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, larger);
        // The printed page is judged from a rendered image, which needs this external program;
        // without it the test is skipped.
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), picture);
        const QString pdf = arquivo(QStringLiteral("figura.pdf"));
        QSizeF paper;
        // Sends the printing to a PDF file with a known paper, so no real printer takes part. It
        // runs during the trigger below and fills paper, which the checks afterwards need in
        // inches.
        DefinePreparoDeImpressora([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            paper = QPageSize(QPageSize::A4).size(QPageSize::Inch);
            return true;
        });
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.MnImprimir->trigger();
        QProcess render;
        // A low resolution is enough to measure a rectangle and keeps the pixel loop short: A4
        // becomes 331 × 468 pixels.
        const int dpi = 40;
        // With -singlefile the output has no page number in its name, so the result is pagina.ppm.
        render.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"), pdf,
                                arquivo(QStringLiteral("pagina"))});
        QVERIFY(render.waitForFinished(30000));
        const QImage page(arquivo(QStringLiteral("pagina.ppm")));
        QVERIFY(!page.isNull());
        QCOMPARE(page.size(), (paper * dpi).toSize());
        // Grows to the smallest rectangle round all red pixels, which is where the picture lies on
        // the page.
        QRect red;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                // The figure is drawn in 200, 30, 30. The limits are looser, because JPEG and the
                // scaling shift the colours a little, mostly at the edges.
                if (qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90)
                    red |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!red.isEmpty());
        // Two pixels at 40 to the inch are a twentieth of an inch, room for rounding in scaling
        // and rendering.
        const int tolerance = 2;
        // QRect::right is the last column inside the rectangle, hence the 1 taken off the page
        // width to get the margin on the right.
        QVERIFY2(qAbs(red.left() - (page.width() - 1 - red.right())) <= tolerance, "not centred across");
        QVERIFY2(qAbs(red.top() - (page.height() - 1 - red.bottom())) <= tolerance, "not centred down");
        // The larger picture fills the width between margins of one inch on each side: (8.27 - 2)
        // × 40 is about 251 pixels, and half that in height, as it is 2 to 1. The smaller one
        // counts 96 pixels to the inch, so 192 × 96 becomes 80 × 40.
        const QSizeF expected = larger ? QSizeF((paper.width() - 2) * dpi, (paper.width() - 2) * dpi / 2)
                                       : QSizeF(picture) * dpi / 96.0;
        QVERIFY2(qAbs(red.width() - expected.width()) <= tolerance && qAbs(red.height() - expected.height()) <= tolerance,
                 qPrintable(QStringLiteral("%1×%2, expected %3×%4").arg(red.width()).arg(red.height()).arg(expected.width()).arg(expected.height())));
    }
};

// The viewer is a widget, so this main has to create a full QApplication.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
