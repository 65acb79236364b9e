// Sarvinel — the progress bar.
#include "shell/windows/XP_ProgressBar.h"

#include <QPainter>

#include <cmath>

namespace {

// Halves go to the even neighbour, so 8.5 gives 8 and 9.5 gives 10. Percentages, colour channels
// and pixel positions all depend on this.
int nearest(double x)
{
    return int(std::nearbyint(x)); // the default rounding mode: ties to even
}

// Drawing on an image with the line rules of the control: lines include their first point
// and exclude their last; rectangles exclude their right and bottom edges.
class Tela
{
public:
    // Keeps a reference, not a copy, so the image must outlive this object.
    explicit Tela(QImage &img) : m_img(img) {}
    void pixel(int x, int y, const QColor &c)
    {
        // Points outside the image are dropped, which lets the frame and the block gaps use fixed
        // offsets even on a control only a few pixels wide.
        if (x >= 0 && y >= 0 && x < m_img.width() && y < m_img.height())
            m_img.setPixel(x, y, c.rgb());
    }
    void linhaH(int x1, int x2, int y, const QColor &c)
    {
        for (int x = x1; x < x2; ++x)
            pixel(x, y, c);
    }
    void linhaV(int x, int y1, int y2, const QColor &c)
    {
        for (int y = y1; y < y2; ++y)
            pixel(x, y, c);
    }
    void retangulo(int left, int top, int right, int bottom, const QColor &c)
    {
        for (int y = top; y < bottom; ++y)
            linhaH(left, right, y, c);
    }
    void gradiente(const QColor &c1, const QColor &c2, int x1, int y1, int x2, int n)
    {
        // Also keeps the divisions below from dividing by zero.
        if (n <= 0) {
            linhaH(x1, x2, y1, c1);
            return;
        }
        const float sr = float(c2.red() - c1.red()) / n, sg = float(c2.green() - c1.green()) / n,
                    sb = float(c2.blue() - c1.blue()) / n;
        // Both ends are included: n steps paint n + 1 lines, c1 on row y1 and c2 on row y1 + n.
        for (int i = 0; i <= n; ++i) {
            const QColor c(qBound(0, nearest(c1.red() + sr * i), 255), qBound(0, nearest(c1.green() + sg * i), 255),
                           qBound(0, nearest(c1.blue() + sb * i), 255));
            linhaH(x1, x2, y1 + i, c);
        }
    }

private:
    QImage &m_img;
};

void moldura(Tela &t, int W, int H)
{
    const QColor c190(190, 190, 190), c239(239, 239, 239), c104(104, 104, 104);
    t.linhaH(2, W - 2, 1, c190);
    t.linhaH(2, W - 2, H - 2, c239);
    t.linhaV(1, 2, H - 2, c190);
    t.linhaV(2, 2, H - 2, c239);
    t.linhaH(2, W - 2, 2, c239);
    t.linhaV(W - 2, 2, H - 2, c239);
    t.linhaH(0, W, 0, c104);
    t.linhaH(0, W, H - 1, c104);
    t.linhaV(0, 0, H, c104);
    t.linhaV(W - 1, 0, H, c104);
    const QColor w(255, 255, 255), a(172, 171, 166), b(127, 126, 125), d(172, 171, 167), e(119, 119, 119);
    const struct {
        int x, y;
        QColor c;
    } pixels[] = {
        {0, 0, w},         {0, 1, a},         {0, 2, b},         {1, 0, d},         {1, 1, e},
        {2, 0, b},         {2, 2, c190},      {0, H - 1, w},     {1, H - 1, a},     {2, H - 1, b},
        {0, H - 3, b},     {0, H - 2, d},     {1, H - 2, e},     {W - 1, 0, w},     {W - 1, 1, c190},
        {W - 1, 2, b},     {W - 2, 2, c190},  {W - 2, 1, c104},  {W - 1, H - 1, w}, {W - 1, H - 2, c190},
        {W - 1, H - 3, b}, {W - 2, H - 2, e}, {W - 2, H - 1, c190}, {W - 3, H - 1, b},
    };
    // Must follow the lines above, since these points replace parts of them to round the corners.
    for (const auto &p : pixels)
        t.pixel(p.x, p.y, p.c);
}

} // namespace

XP_ProgressBar::XP_ProgressBar(QWidget *parent) : QWidget(parent), m_color(palette().color(QPalette::Highlight))
{
    // Qt then skips erasing the background, so each paint has to cover the whole widget; Desenha
    // does, by filling its image first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void XP_ProgressBar::SetValue(qint32 v)
{
    if (m_max == 0)
        return; // leaves the previous percent
    // With Min 0 and Max 200, a value of 25 gives 12.5 and is kept as 12. Changing Min or Max
    // later does not recompute it.
    m_percent = nearest(double(v) * 100.0 / m_max + m_min);
    update();
}

double XP_ProgressBar::Value() const
{
    // Worked back from the rounded percent, so the value set may not return exactly: 25 of 200 is
    // kept as 12 % and comes back as 24.
    const double v = m_percent / 100.0 * m_max;
    return m_min > 0 ? v / m_min : v;
}

void XP_ProgressBar::SetColor(const QColor &c)
{
    m_color = c;
    update();
}

void XP_ProgressBar::SetScrolling(int style)
{
    m_scrolling = style;
    update();
}

void XP_ProgressBar::SetShowText(bool on)
{
    m_showText = on;
    update();
}

void XP_ProgressBar::SetTextFont(const QFont &f)
{
    m_font = f;
    update();
}

QColor XP_ProgressBar::Clareia(const QColor &c, int k)
{
    // Maps 0 to k and leaves 255 at 255. With k = 150, a channel of 100 becomes 150 + 100 × 105 /
    // 255 = 191, the division dropping its fraction.
    auto channel = [k](int v) { return qMin(255, k + v * (255 - k) / 255); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

QColor XP_ProgressBar::Mistura(const QColor &c1, const QColor &c2, int k)
{
    // k is the weight of the first colour: 255 gives c1 and 0 gives c2. Against black with k =
    // 180, a channel of 200 becomes 141.
    auto channel = [k](int a, int b) { return qBound(0, nearest((255 - k) * b / 255.0 + k * a / 255.0), 255); };
    return QColor(channel(c1.red(), c2.red()), channel(c1.green(), c2.green()), channel(c1.blue(), c2.blue()));
}

QImage XP_ProgressBar::Desenha(const QSize &size) const
{
    const int W = size.width(), H = size.height();
    QImage img(size, QImage::Format_RGB32);
    img.fill(m_scrolling == 6 ? Qt::black : Qt::white);
    // An image without area is null, and there is nothing to draw on it.
    if (W <= 0 || H <= 0)
        return img;
    Tela t(img);
    // Only the bar is capped; the text further down shows m_percent as it is.
    const int percent = qMin(m_percent, 100);
    const QColor light = Clareia(m_color, 150);

    if (m_scrolling == 9) {
        const int h = nearest((H - 3) / 2.0);
        const int f = nearest(percent / 100.0 * (W - 4));
        const QColor silver(192, 192, 192);
        t.gradiente(Qt::white, silver, 2, 2, W - 3, h);
        // Starts on row h, over the last rows of the gradient above. For H = 23, h is 10: the
        // first covers rows 2 to 12, this one 10 to 20.
        t.gradiente(silver, silver, 2, h, W - 3, h);
        t.gradiente(light, Mistura(m_color, Qt::black, 180), 2, 2, f, h);
        t.gradiente(Mistura(m_color, Qt::black, 190), m_color, 2, h, f, h);
    } else {
        double fraction = percent / 98.0 * (W - 3) + 3;
        if (percent < 0)
            fraction = 3;
        int f = nearest(fraction);
        // Snaps the end down to 3 plus a multiple of 8, the pitch of the blocks. For W = 101 at 50
        // %, 53 becomes 51.
        f -= (f - 3) % 8;
        f = qMax(f, 3);
        if (f <= 14)
            f = 12; // a short first block always shows
        // Near the right edge the fill stops 4 pixels sooner, to stay inside the frame.
        const int R = W < f + 4 ? f - 4 : f;
        t.gradiente(light, m_color, 4, 3, R, 6);
        // The order matters: this covers the last two rows of the upper gradient, and the lower
        // gradient then covers the last two rows of this.
        t.retangulo(4, 8, R, H - 8, m_color);
        t.gradiente(m_color, light, 4, H - 10, R, 6);
        // Cuts the solid fill into blocks: columns 10 and 11, 18 and 19 and so on turn white,
        // leaving six coloured columns between gaps.
        for (int b = 9; b <= f; b += 8)
            t.retangulo(b + 1, 0, b + 3, H, Qt::white);
    }
    // Comes after the fill because the white gaps run the full height and would cut through the
    // frame.
    moldura(t, W, H);

    if (m_showText) {
        QPainter p(&img);
        p.setFont(m_font);
        const QString text = QString::number(m_percent) + QStringLiteral(" %");
        const QFontMetrics fm(m_font);
        const int tw = fm.horizontalAdvance(text), th = fm.height();
        const int left = nearest(W / 2.0 - tw / 2.0), top = nearest(H / 2.0 - th / 2.0);
        const QRect box(left, top, tw, th);
        if (m_scrolling == 9) {
            const double fill = percent / 100.0 * W;
            // Black text is needed only while the fill has not passed the end of the text.
            if (fill <= left + tw) {
                p.setPen(Qt::black);
                p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
            }
            // The same text again in white, limited to the filled part, so a digit crossed by the
            // fill's edge shows both colours.
            p.setClipRect(QRectF(0, 0, fill, H));
            p.setPen(Qt::white);
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        } else {
            p.setPen(m_scrolling == 6 ? QColor(192, 192, 192) : QColor(Qt::black));
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        }
    }
    return img;
}

void XP_ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, Desenha(size()));
}
