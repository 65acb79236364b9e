// Sarvinel tests — the drawn progress bar and the picture button.
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "shell/windows/ButtonTv.h"
#include "shell/windows/XP_ProgressBar.h"

namespace {

// The colour is built from a QRgb, which leaves it opaque whatever the pixel's alpha, so it
// compares equal to a QColor made from three channels. The point must lie inside the image.
QColor at(const QImage &img, int x, int y)
{
    return QColor(img.pixel(x, y));
}

} // namespace

// Each slot builds its own control, so none depends on what another leaves behind. The bar is
// tested without a window: Desenha returns an image of the size asked for and single pixels are
// compared exactly. The button has to be shown and active, because its focus and key handling are
// tested too.
class TestControles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The column names are the keys QFETCH looks up in valueMapping, so both must change together.
    void valueMapping_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("percent");
        QTest::newRow("identity") << 0 << 100 << 45 << 45;
        QTest::newRow("scaled") << 0 << 200 << 50 << 25;
        // 5 × 100 / 200 is 2.5 and goes down to 2, while 3.5 in the next row goes up to 4.
        // Rounding halves upwards would give 3 and 4, so this is the row that tells the two rules
        // apart.
        QTest::newRow("tie to even down") << 0 << 200 << 5 << 2;   // 2.5
        QTest::newRow("tie to even up") << 0 << 200 << 7 << 4;     // 3.5
        // Percent is not clamped: 150 of 100 is reported as 150.
        QTest::newRow("over the top") << 0 << 100 << 150 << 150;
        QTest::newRow("max of zero keeps the percent") << 0 << 0 << 50 << 0;
    }
    void valueMapping()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, percent);
        XP_ProgressBar bar;
        // The limits go in before the value, so that the value is measured against the row's own
        // range.
        bar.SetMin(min);
        bar.SetMax(max);
        bar.SetValue(value);
        QCOMPARE(bar.Percent(), percent);
    }

    void colourRules()
    {
        // Each channel moves from 150 towards 255 in proportion: 150 + c × 105 / 255.
        QCOMPARE(XP_ProgressBar::Clareia(QColor(0, 100, 255), 150), QColor(150, 191, 255));
        // The number weighs the first colour out of 255: 192 × 180 / 255 = 135.5, rounded to 136.
        QCOMPARE(XP_ProgressBar::Mistura(QColor(0, 192, 0), Qt::black, 180), QColor(0, 136, 0));
    }

    void blocksStyle()
    {
        XP_ProgressBar bar;
        // Lightened from 150 the channels become 150 + 51 × 105 / 255 = 171, 150 + 153 × 105 / 255
        // = 213 and 255, the values expected at row 3.
        const QColor color(0x33, 0x99, 0xFF);
        bar.SetColor(color);
        bar.SetValue(0);
        const QImage empty = bar.Desenha(QSize(200, 20));
        // Even at 0 % the first block shows, up to the fill edge 12.
        QCOMPARE(at(empty, 6, 10), color);
        QCOMPARE(at(empty, 10, 10), QColor(Qt::white)); // the gap after the first block
        QCOMPARE(at(empty, 12, 10), QColor(Qt::white));
        QCOMPARE(at(empty, 100, 10), QColor(Qt::white));
        // The top rows run from the light colour to the bar's colour.
        QCOMPARE(at(empty, 6, 3), QColor(171, 213, 255)); // 0x3399FF lightened from 150
        // By row 9 the gradient has ended in the plain colour, which is why the samples at row 10
        // can compare with it directly.
        QCOMPARE(at(empty, 6, 9), color);

        bar.SetValue(98);
        const QImage full = bar.Desenha(QSize(200, 20));
        QCOMPARE(at(full, 192, 10), color); // the blocks reach the right end
        QCOMPARE(at(full, 194, 10), QColor(Qt::white));
        bar.SetValue(150);
        QCOMPARE(bar.Desenha(QSize(200, 20)), [&] {
            bar.SetValue(100);
            return bar.Desenha(QSize(200, 20));
        }());
    }

    void frameAndCorners()
    {
        XP_ProgressBar bar;
        bar.SetValue(40);
        // The right and bottom corners are written relative to W and H. The four corners are not
        // mirror images of each other, so each pixel has its own expected value.
        const int W = 120, H = 16;
        const QImage img = bar.Desenha(QSize(W, H));
        const struct {
            int x, y, r, g, b;
        } corners[] = {
            {0, 0, 255, 255, 255},         {0, 1, 172, 171, 166},         {0, 2, 127, 126, 125},
            {1, 0, 172, 171, 167},         {1, 1, 119, 119, 119},         {2, 0, 127, 126, 125},
            {2, 2, 190, 190, 190},         {0, H - 1, 255, 255, 255},     {1, H - 1, 172, 171, 166},
            {2, H - 1, 127, 126, 125},     {0, H - 3, 127, 126, 125},     {0, H - 2, 172, 171, 167},
            {1, H - 2, 119, 119, 119},     {W - 1, 0, 255, 255, 255},     {W - 1, 1, 190, 190, 190},
            {W - 1, 2, 127, 126, 125},     {W - 2, 2, 190, 190, 190},     {W - 2, 1, 104, 104, 104},
            {W - 1, H - 1, 255, 255, 255}, {W - 1, H - 2, 190, 190, 190}, {W - 1, H - 3, 127, 126, 125},
            {W - 2, H - 2, 119, 119, 119}, {W - 2, H - 1, 190, 190, 190}, {W - 3, H - 1, 127, 126, 125},
        };
        for (const auto &c : corners)
            QCOMPARE(at(img, c.x, c.y), QColor(c.r, c.g, c.b));
        // The outer rectangle and the inner frame lines.
        QCOMPARE(at(img, 50, 0), QColor(104, 104, 104));
        QCOMPARE(at(img, 50, H - 1), QColor(104, 104, 104));
        // Inside the 104 grey outline, the top and left lines are darker (190) than the bottom and
        // right ones (239). The samples are taken mid-edge, clear of the corner pixels above.
        QCOMPARE(at(img, 50, 1), QColor(190, 190, 190));
        QCOMPARE(at(img, 50, H - 2), QColor(239, 239, 239));
        QCOMPARE(at(img, 1, 8), QColor(190, 190, 190));
        QCOMPARE(at(img, W - 2, 8), QColor(239, 239, 239));
    }

    void smoothStyleWithText()
    {
        XP_ProgressBar bar;
        bar.SetScrolling(9);
        bar.SetShowText(true);
        bar.SetColor(QColor(0, 192, 0)); // 49152
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        font.setBold(true);
        // The bar and the QFontMetrics below share this font, so the text box computed here
        // follows the drawn one even where Qt substitutes another family.
        bar.SetTextFont(font);
        bar.SetValue(50);
        const int W = 200, H = 22;
        const QImage img = bar.Desenha(QSize(W, H));
        const int fill = W / 2;
        // The text "50 %" straddles the fill's edge: white on the fill, black on the trough.
        const QFontMetrics fm(font);
        const int tw = fm.horizontalAdvance(QStringLiteral("50 %"));
        // The text is centred on x = 100, which is also the fill's edge at 50 %, so about half of
        // it falls on each side.
        const int left = qRound(W / 2.0 - tw / 2.0);
        int whiteLeft = 0, darkRight = 0, darkLeft = 0;
        for (int y = 2; y < H - 2; ++y) {
            for (int x = left; x < left + tw; ++x) {
                const QColor c = at(img, x, y);
                // White has to match exactly, but dark allows up to 39 per channel, because
                // smoothed strokes blend with the trough behind them.
                const bool white = c == QColor(Qt::white), dark = c.red() < 40 && c.green() < 40 && c.blue() < 40;
                if (x < fill) {
                    whiteLeft += white;
                    darkLeft += (c == QColor(Qt::black));
                } else {
                    darkRight += dark;
                }
            }
        }
        // Glyph shapes vary with the font, so a few pixels on each side are enough. The count of
        // pure black on the fill must be exactly zero.
        QVERIFY(whiteLeft > 5);
        QVERIFY(darkRight > 5);
        QCOMPARE(darkLeft, 0);
        // Second rows of the gradients (the first is under the frame line): h = nearest(9.5) = 10.
        QCOMPARE(at(img, 150, 3), QColor(249, 249, 249));      // white → silver
        // One step of ten from the light colour (150, 229, 150) to the dark (0, 136, 0), the
        // Mistura result in colourRules: 150 − 15 = 135 and 229 − 9.3 = 219.7, rounded to 220.
        QCOMPARE(at(img, 10, 3), QColor(135, 220, 135));       // light → dark of the colour
        QCOMPARE(at(img, 150, 10), QColor(192, 192, 192));     // the trough's lower half
    }

    void buttonStates()
    {
        ButtonTv button;
        QCOMPARE(button.Caption(), QStringLiteral("Botao1"));
        button.SetCaption(QStringLiteral("Parar o download"));
        QCOMPARE(button.Caption(), QStringLiteral("Parar o download"));
        button.resize(140, 30);
        button.show();
        // Qt holds back the resize event of a hidden widget until it is shown, so the label's
        // geometry can only be checked after this.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // The spy counts over the whole slot, so every expected count below includes the earlier
        // clicks.
        QSignalSpy click(&button, &ButtonTv::Click);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(button.FaceAtual(), ButtonTv::Face::Down);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(button.FaceAtual(), ButtonTv::Face::Up);
        QCOMPARE(click.count(), 1);
        // The label spans the button's full width and is centred in its height by integer
        // division.
        QCOMPARE(button.Label1->y(), (30 - button.Label1->height()) / 2);
        QCOMPARE(button.Label1->width(), 140);

        button.SetEnabled(false);
        QCOMPARE(button.FaceAtual(), ButtonTv::Face::Disabled);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(click.count(), 1);
        button.SetEnabled(true);
        QCOMPARE(button.FaceAtual(), ButtonTv::Face::Up);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(click.count(), 2);

        // To the keyboard and screen readers it is a button named by its caption: it takes the
        // focus, shows it, and Space or Enter click it (never while disabled).
        QVERIFY(button.focusPolicy() & Qt::TabFocus);
        QCOMPARE(button.accessibleName(), QStringLiteral("Parar o download"));
        // Qt owns this interface and ties it to the button; it must not be deleted here.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Parar o download"));
        // A widget has the keyboard focus only while its window is active, so hasFocus below
        // depends on this wait.
        button.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&button));
        auto *frame = button.findChild<QWidget *>(QStringLiteral("MolduraDeFoco"));
        QVERIFY(frame);
        // Focused by a click it shows no frame; reached from the keyboard it does.
        QVERIFY(button.hasFocus() && !frame->isVisible());
        // setFocus does nothing on a widget that already has the focus. Dropping it first makes
        // the Tab reason arrive with a new focus event.
        button.clearFocus();
        button.setFocus(Qt::TabFocusReason);
        QVERIFY(frame->isVisible() && frame->geometry() == button.rect());
        QTest::keyClick(&button, Qt::Key_Space);
        QTest::keyClick(&button, Qt::Key_Return);
        // Space and Return add one click each to the two made by mouse.
        QCOMPARE(click.count(), 4);
        // The accessible press action ends in the same Click signal, emitted before doAction
        // returns.
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(click.count(), 5);
        button.SetEnabled(false);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(click.count(), 5);
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestControles)
#include "tst_controles.moc"
