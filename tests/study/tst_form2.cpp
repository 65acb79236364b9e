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
#include <QToolButton>
#include <QWheelEvent>

#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/Form2.h"
#include "support/Roda.h"
#include "support/TestSupport.h"

namespace {

// A picture file of a given size, in a colour that tells where it lies on a printed page.
void escreveFigura(const QString &path, const QSize &size, const QColor &colour = QColor(200, 30, 30))
{
    // The fill is one flat colour because JPEG is lossy: sizes survive exactly, colours only
    // nearly, so tests check sizes or wide colour ranges. A failed QVERIFY here returns from this
    // helper alone; the test is marked failed but its caller runs on.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "JPG"));
}

// Sends the event straight to the widget and returns once it has been handled, so a test can read
// the new position on the next line without waiting for the window system. The point is in the
// widget's own coordinates.
void mouse(QWidget *w, QEvent::Type type, const QPoint &at, Qt::MouseButton button)
{
    // A release reports no button as still held, while a press or a move reports the given one.
    // Passing Qt::NoButton with a move therefore makes a plain hover, and Qt::LeftButton makes a
    // drag.
    QMouseEvent e(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The tests share one temporary folder and the static Form2::AjusteAutomatico, so what one test
// leaves behind can reach the next. init() rewrites four pictures but not ararate.jpg, the picture
// of "fotos:1": a test that opens that entry must write the file itself first, in the size it
// needs.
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
        // Makes the temporary folder the program folder, so the viewers find the pictures written
        // by these tests. It has to come before the first Form2 is made.
        PastaPrograma::Define(m_dir.path());
    }
    // Runs before each data row, not just each test function, so a picture removed or spoilt by
    // one row is whole again for the next.
    void init()
    {
        Form2::AjusteAutomatico = false;
        // The four sizes differ from one another, so the size of the shown picture is enough to
        // tell which file was loaded.
        escreveFigura(arquivo(QStringLiteral("Jordão.jpg")), QSize(320, 200));
        escreveFigura(arquivo(QStringLiteral("map1.jpg")), QSize(400, 300));
        escreveFigura(arquivo(QStringLiteral("map3.jpg")), QSize(410, 310));
        escreveFigura(arquivo(QStringLiteral("nilo.jpg")), QSize(330, 210));
    }
    // Runs after a failed test too, when the lines that would have turned fitting off again were
    // skipped.
    void cleanup()
    {
        Form2::AjusteAutomatico = false;
        // The printing test's hook holds references to that test's local variables, so it must be
        // dropped here before anything else can print.
        DefinePreparoDeImpressora({});
    }

    // The selector picks the list and the entry shown first: title and picture file.
    void selectorPicksListAndEntry_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("count");
        // Rows count from 0 while the selector's number counts from 1, so "fotos:6" expects row 5;
        // -1 stands for no selection.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        // A default QSize is invalid (-1 × -1), which the test reads as "no picture expected".
        QTest::addColumn<QSize>("picture");
        QTest::newRow("fotos:6") << "fotos:6" << 17 << 5 << "Rio Jordão" << QSize(320, 200);
        QTest::newRow("mapas:1") << "mapas:1" << 10 << 0 << "O Mundo Antigo" << QSize(400, 300);
        QTest::newRow("any other kind is maps") << "atlas:3" << 10 << 2 << "Os Reinos de Israel e Judá" << QSize(410, 310);
        // The list has 17 entries, so 18 is the first number past its end: the list is still
        // filled, but nothing is selected or shown.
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
        // The activation that fills the list comes through the event loop, which this wait keeps
        // running; the checks below depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.List1->count(), count);
        // Asks for the selection rather than the current row, because a QListWidget keeps the two
        // apart and can have a current row with nothing selected.
        QCOMPARE(w.List1->selectedItems().isEmpty() ? -1 : w.List1->row(w.List1->selectedItems().first()), row);
        QCOMPARE(w.Label3->text(), title);
        QCOMPARE(w.Image1->Imagem().isNull(), !picture.isValid());
        QCOMPARE(w.Image1->size(), picture.isValid() ? picture : QSize(0, 0));
        QCOMPARE(w.windowTitle(), QStringLiteral("Fotos"));
    }

    // A later entry whose picture cannot be read shows no picture, never the one before it.
    void unreadableLaterPictureShowsNone_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        // The space after \xE0 ends the escape. Without it, the "c" of "cortado" is a hexadecimal
        // digit and would be read as part of the number.
        QTest::newRow("not a picture") << QByteArray("\xFF\xD8\xFF\xE0 cortado");
        QTest::newRow("missing") << QByteArray();
    }
    void unreadableLaterPictureShowsNone()
    {
        QFETCH(QByteArray, bytes);
        // init() has just written a good nilo.jpg. It goes in both rows, and only the row with
        // bytes puts a file back.
        QFile::remove(arquivo(QStringLiteral("nilo.jpg")));
        if (!bytes.isEmpty())
            TestSupport::writeFile(arquivo(QStringLiteral("nilo.jpg")), bytes);
        // Starts on an entry with a good picture, so there is an earlier picture that could
        // wrongly stay; the check before the row change confirms it is showing.
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:6"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.Image1->Imagem().isNull());
        // Row 4 is the fifth photo, the one that reads nilo.jpg. Its title must still change
        // although no picture can be shown.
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
        // Starts at ((690 - 2000) / 2, (573 - 1500) / 2) = (-655, -463); moved by (-50, -40), it
        // ends at (-705, -503).
        QTest::newRow("follows the pointer") << QSize(2000, 1500) << QPoint(-50, -40) << QPoint(-705, -503) << true;
        // Unchecked, the drag would put the picture at (345, 537); both coordinates are held at 0
        // instead.
        QTest::newRow("no gap at top or left") << QSize(2000, 1500) << QPoint(1000, 1000) << QPoint(0, 0) << true;
        // At 15 twips to the pixel, 120 twips are 8 pixels and 405 are 27. The lowest position is
        // thus (-1318, -954), leaving a strip of 8 pixels at the right and 27 at the foot.
        QTest::newRow("stops inside the far edges") << QSize(2000, 1500) << QPoint(-3000, -3000)
                                                     << QPoint(690 - 2000 - 8, 573 - 1500 - 27) << true;
    }
    void dragFollowsWithinLimits()
    {
        QFETCH(QSize, picture);
        QFETCH(QPoint, drag);
        QFETCH(QPoint, expected);
        QFETCH(bool, dragPointer);
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), picture);
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
        w.resize(900, 620);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The expected positions are worked out for this viewport. If the window's layout changes,
        // this check fails first and shows that the numbers in the data need redoing.
        QCOMPARE(w.Picture1->size(), QSize(690, 573));
        QCOMPARE(w.Image1->pos(), QPoint((690 - picture.width()) / 2, (573 - picture.height()) / 2));
        const QPoint grab(100, 100);
        // A hover with no button held comes first, because the pointer's shape is checked before
        // any drag begins.
        mouse(w.Image1, QEvent::MouseMove, grab, Qt::NoButton);
        QCOMPARE(w.Image1->cursor().shape() == Qt::BitmapCursor, dragPointer);
        mouse(w.Image1, QEvent::MouseButtonPress, grab, Qt::LeftButton);
        // One single move: the point is relative to the picture, which has not moved since the
        // press, so its distance from the grab point is exactly the drag. Split into steps, each
        // point would have to allow for the picture's own shift.
        mouse(w.Image1, QEvent::MouseMove, grab + drag, Qt::LeftButton);
        QCOMPARE(w.Image1->pos(), expected);
        mouse(w.Image1, QEvent::MouseButtonRelease, grab + drag, Qt::LeftButton);
        const QPoint after = w.Image1->pos();
        mouse(w.Image1, QEvent::MouseMove, grab, Qt::NoButton); // released: no longer dragging
        QCOMPARE(w.Image1->pos(), after);
    }

    // With "Autodimensionar" on, every viewer, a new one too, shows its whole picture as large as
    // the viewport holds it, centred along the other side; a wide map in a large window is never
    // cut at its sides. Turned off, the picture takes back its own size, centred.
    void fitModeFitsTheViewport_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("window");
        // The height decides: 573 / 900 is about 0.64, giving a picture about 191 × 573.
        QTest::newRow("tall photo") << QSize(300, 900) << QSize(900, 620);
        QTest::newRow("wide map") << QSize(1600, 400) << QSize(900, 620);
        // Viewport 1600×900: the width fits first, though the room left is larger across.
        QTest::newRow("wide map, large window") << QSize(1000, 500) << QSize(1810, 947);
        QTest::newRow("small photo grows") << QSize(200, 150) << QSize(900, 620);
    }
    void fitModeFitsTheViewport()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, window);
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), picture);
        // Set before the viewer is made, to show that a new one takes up the mode by itself.
        Form2::AjusteAutomatico = true;
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
        w.resize(window);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.AcAjustar->isChecked());
        // The second size is narrower and taller, so the picture must be fitted again on a resize
        // and not just on opening.
        for (const QSize &size : {window, window + QSize(-20, 20)}) {
            w.resize(size);
            const QSize view = w.Picture1->size();
            const QRect fitted = w.Image1->geometry();
            QVERIFY2(QRect(QPoint(0, 0), view).contains(fitted),
                     qPrintable(QStringLiteral("%1,%2 %3×%4 in %5×%6").arg(fitted.x()).arg(fitted.y()).arg(fitted.width())
                                    .arg(fitted.height()).arg(view.width()).arg(view.height())));
            // It touches two opposite edges and is centred between the other two.
            const bool across = fitted.width() == view.width();
            QVERIFY(across || fitted.height() == view.height());
            if (across)
                QCOMPARE(fitted.y(), (view.height() - fitted.height()) / 2);
            else
                QCOMPARE(fitted.x(), (view.width() - fitted.width()) / 2);
            // Sides are whole pixels, so the proportions can be slightly off. A 1600 × 400 map at
            // 690 wide should be 172.5 high; 172 gives 4.01 and 173 gives 3.99, both within the
            // tolerance of 4.
            QVERIFY(qAbs(double(fitted.width()) / fitted.height() - double(picture.width()) / picture.height()) < 0.02);
        }
        // Read again because the loop left the window at its second size.
        const QSize view = w.Picture1->size();
        QVERIFY(w.MnAuto->isCheckable());
        // Makes sure the action is checked, so that the trigger() that follows can only turn it
        // off.
        w.MnAuto->setChecked(true);
        w.MnAuto->trigger(); // unchecks
        QVERIFY(!Form2::AjusteAutomatico);
        QVERIFY(!w.AcAjustar->isChecked());
        // For a picture larger than the viewport these offsets are negative: it is centred with
        // equal parts hidden on opposite sides.
        QCOMPARE(w.Image1->geometry(), QRect(QPoint((view.width() - picture.width()) / 2, (view.height() - picture.height()) / 2), picture));
        QCOMPARE(w.LabelZoom->text(), QStringLiteral("100 %"));
    }

    // The strip's fit button is "Autodimensionar": for this viewer and every other one open.
    void stripFitsEveryViewer()
    {
        // Twice as wide as high, so that the width is what limits the fit and the picture's width
        // can be compared with the viewport's.
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), QSize(2000, 1000));
        Form2 one(QStringLiteral("Fotos"), QStringLiteral("fotos:1")), other(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
        for (Form2 *w : {&one, &other}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        auto *button = one.findChild<QToolButton *>(QStringLiteral("BotaoAjustar"));
        QVERIFY(button && button->isVisible() && button->isEnabled());
        // The button's geometry is relative to its parent, so it is shifted by the parent's
        // position before being compared with the strip.
        QVERIFY(one.Picture2->rect().contains(button->geometry().translated(button->parentWidget()->pos())));
        QVERIFY(!button->accessibleName().isEmpty() && !button->toolTip().isEmpty());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(Form2::AjusteAutomatico);
        for (Form2 *w : {&one, &other}) {
            QVERIFY(w->AcAjustar->isChecked());
            QCOMPARE(w->Image1->width(), w->Picture1->width());
            // The percentage is measured against the picture's own width of 2000: a viewport 690
            // wide gives 34.5, shown as "35 %".
            QCOMPARE(w->LabelZoom->text(), QStringLiteral("%1 %").arg(qRound(100.0 * w->Picture1->width() / 2000)));
        }
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!Form2::AjusteAutomatico && !other.AcAjustar->isChecked());
    }

    // Ctrl+=, Ctrl++, Ctrl+-, Ctrl+0, Ctrl+wheel and the strip's buttons zoom the picture about
    // the middle (or the pointer) and end fitting.
    void zoomByKeysWheelAndStrip_data()
    {
        QTest::addColumn<QString>("input");
        // A factor on the scale before the input, except for Ctrl+0, where it is the final scale.
        // 1.25 and 0.8 are inverses, so one step in and one step out cancel.
        QTest::addColumn<double>("scale");
        QTest::newRow("Ctrl+=") << "Ctrl+=" << 1.25;
        QTest::newRow("Ctrl++") << "Ctrl++" << 1.25;
        QTest::newRow("Ctrl+-") << "Ctrl+-" << 0.8;
        QTest::newRow("Ctrl+0") << "Ctrl+0" << 1.0;
        QTest::newRow("Ctrl+wheel up") << "wheel+" << 1.25;
        QTest::newRow("Ctrl+wheel down") << "wheel-" << 0.8;
        QTest::newRow("Ampliar button") << "BotaoAmpliar" << 1.25;
        QTest::newRow("Reduzir button") << "BotaoReduzir" << 0.8;
    }
    void zoomByKeysWheelAndStrip()
    {
        QFETCH(QString, input);
        QFETCH(double, scale);
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), QSize(400, 300));
        Form2::AjusteAutomatico = true; // fitted to 690×573 first: about 1.91
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
        w.resize(900, 620);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        // The keys are sent to the list, so the zoom shortcuts must work while the list, not the
        // picture, has the focus.
        w.List1->setFocus();
        const double before = w.Escala();
        // A 400 × 300 picture in 690 × 573 is limited by its width, 690 / 400 = 1.725. Starting
        // well away from 1.0 means Ctrl+0 has something to change.
        QVERIFY(before > 1.5);
        const QPoint middle = w.Image1->geometry().center();
        if (input == QLatin1String("Ctrl+="))
            QTest::keyClick(w.List1, Qt::Key_Equal, Qt::ControlModifier);
        else if (input == QLatin1String("Ctrl++"))
            QTest::keyClick(w.List1, Qt::Key_Plus, Qt::ControlModifier);
        else if (input == QLatin1String("Ctrl+-"))
            QTest::keyClick(w.List1, Qt::Key_Minus, Qt::ControlModifier);
        else if (input == QLatin1String("Ctrl+0"))
            QTest::keyClick(w.List1, Qt::Key_0, Qt::ControlModifier);
        else if (input.startsWith(QLatin1String("wheel"))) {
            // The wheel zooms about the pointer, so it is turned over the picture's centre; that
            // way the check on the middle below holds for this input as well.
            TestSupport::Roda(w.Image1, w.Image1->rect().center(), input.endsWith(u'+') ? 1 : -1, Qt::ControlModifier);
        } else {
            // For the button rows the input is the button's object name.
            auto *button = w.findChild<QToolButton *>(input);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const double expected = input == QLatin1String("Ctrl+0") ? 1.0 : before * scale;
        QVERIFY2(qAbs(w.Escala() - expected) < 0.01, qPrintable(QString::number(w.Escala())));
        QVERIFY(!Form2::AjusteAutomatico && !w.AcAjustar->isChecked());
        QCOMPARE(w.LabelZoom->text(), QStringLiteral("%1 %").arg(qRound(w.Escala() * 100)));
        // Zoomed about the middle of the picture, which was the middle of the viewport.
        QVERIFY(qAbs(w.Image1->geometry().center().x() - middle.x()) <= 1);
        QVERIFY(qAbs(w.Image1->geometry().center().y() - middle.y()) <= 1);
    }

    // The wheel scrolls a picture larger than the viewport (Shift: across), within the drag's
    // limits; a picture the viewport holds does not move.
    void wheelScrollsThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("notches"); // negative: down
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("moved");
        // Window 900×620: viewport 690×573; a 2000×1500 picture starts at (-655, -463).
        const int line = 20 * QApplication::wheelScrollLines();
        QTest::newRow("down") << QSize(2000, 1500) << -1 << false << QPoint(0, -line);
        QTest::newRow("up") << QSize(2000, 1500) << 1 << false << QPoint(0, line);
        QTest::newRow("across with Shift") << QSize(2000, 1500) << -1 << true << QPoint(-line, 0);
        // The 100 notches ask for far more than there is; from -463 the picture can only come down
        // 463 pixels, to 0.
        QTest::newRow("stops at the top") << QSize(2000, 1500) << 100 << false << QPoint(0, 463);
        // The lowest position is 573 - 1500 - 27 = -954; from the start at -463 that is a move of
        // -491.
        QTest::newRow("stops inside the foot") << QSize(2000, 1500) << -100 << false << QPoint(0, 573 - 1500 - 27 + 463);
        QTest::newRow("small picture") << QSize(320, 200) << -1 << false << QPoint(0, 0);
    }
    void wheelScrollsThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(int, notches);
        QFETCH(bool, shift);
        QFETCH(QPoint, moved);
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), picture);
        Form2 w(QStringLiteral("Fotos"), QStringLiteral("fotos:1"));
        w.resize(900, 620);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint before = w.Image1->pos();
        TestSupport::Roda(w.Image1, QPointF(50, 50), notches, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(w.Image1->pos() - before, moved);
        // Without Ctrl the wheel must scroll and leave the scale alone.
        QCOMPARE(w.Escala(), 1.0);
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
        // The list can handle keys itself, so it is the telling place to try Enter from.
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
        Globais::JanelasIniciadas = started;
        // A failed check returns from the test at once; the guard still resets the global flag,
        // which other tests expect to be false.
        auto restore = qScopeGuard([] { Globais::JanelasIniciadas = false; });
        QMdiArea area;
        area.resize(1600, 900);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // The area takes ownership of the sub-window and the viewer in it, so neither is deleted
        // here.
        QMdiSubWindow *sub = area.addSubWindow(new Form2(QStringLiteral("Mapas"), QStringLiteral("mapas:1")));
        // Sized before it is shown, and wider than the strip, so the width checked below is the
        // one settled on opening.
        sub->resize(1300, 700);
        sub->show();
        if (started) {
            QCOMPARE(sub->width(), Principal::LarguraDaFaixa);
            // Measured on the area's viewport, where sub-windows are placed; one pixel is allowed
            // for halving an odd width.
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
        // At 96 pixels to the inch; on a page rendered at 40 dots per inch it should cover 80 × 40
        // pixels.
        QTest::newRow("smaller than the page") << QSize(192, 96) << false; // 2 × 1 inches
    }
    void printFitsThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, larger);
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        escreveFigura(arquivo(QStringLiteral("ararate.jpg")), picture);
        const QString pdf = arquivo(QStringLiteral("figura.pdf"));
        QSizeF paper;
        // The hook sends the print to a PDF file, so no real printer is needed. It also sets the
        // paper size: if printing never called it, that size would stay invalid and the page size
        // check would fail.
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
        // The PDF must be complete when trigger() returns, since the renderer opens it next.
        w.MnImprimir->trigger();
        QProcess render;
        // A low resolution keeps the pixel-by-pixel search short: an A4 page becomes about 331 ×
        // 468 pixels.
        const int dpi = 40;
        // With -singlefile the output takes no page number, which is why it can be read back as
        // pagina.ppm.
        render.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"), pdf,
                                arquivo(QStringLiteral("pagina"))});
        QVERIFY(render.waitForFinished(30000));
        const QImage page(arquivo(QStringLiteral("pagina.ppm")));
        QVERIFY(!page.isNull());
        QCOMPARE(page.size(), (paper * dpi).toSize());
        QRect red;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                // Wide bounds around the (200, 30, 30) fill allow for JPEG loss and blended edges;
                // white paper fails on green and blue. Each match widens the rectangle, which ends
                // up enclosing the whole printed picture.
                if (qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90)
                    red |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!red.isEmpty());
        const int tolerance = 2;
        // right() is the last red column, so this compares the blank columns on the left with
        // those on the right.
        QVERIFY2(qAbs(red.left() - (page.width() - 1 - red.right())) <= tolerance, "not centred across");
        QVERIFY2(qAbs(red.top() - (page.height() - 1 - red.bottom())) <= tolerance, "not centred down");
        // The larger picture fills the width less one inch on each side: (8.27 - 2) × 40 is about
        // 251 pixels, and half that high because it is 2:1. The smaller one keeps its size,
        // converted from 96 to 40 dots per inch.
        const QSizeF expected = larger ? QSizeF((paper.width() - 2) * dpi, (paper.width() - 2) * dpi / 2)
                                       : QSizeF(picture) * dpi / 96.0;
        QVERIFY2(qAbs(red.width() - expected.width()) <= tolerance && qAbs(red.height() - expected.height()) <= tolerance,
                 qPrintable(QStringLiteral("%1×%2, expected %3×%4").arg(red.width()).arg(red.height()).arg(expected.width()).arg(expected.height())));
    }
};

// The class is declared in a .cpp file, so its generated .moc file has to be included after it.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
