// Sarvinel tests — how legible a rendered region is (WCAG contrast ratio).
#pragma once

#include <QHash>
#include <QImage>
#include <QRect>

#include <cmath>

namespace TestSupport {

inline double Luminancia(QRgb c)
{
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast ratio of two colours, 1 to 21.
inline double Contraste(QRgb a, QRgb b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The commonest colour of a region: what is behind whatever is drawn there.
inline QRgb CorDeFundo(const QImage &image, const QRect &region)
{
    QHash<QRgb, int> counts;
    const QRect r = region & image.rect();
    QRgb back = 0;
    int most = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const int n = ++counts[image.pixel(x, y)];
            if (n > most) {
                most = n;
                back = image.pixel(x, y);
            }
        }
    }
    return back;
}

// Contrast between the region's background and the colour in it that differs from it most:
// the text or the glyph drawn there. 1 when nothing stands out.
inline double ContrasteDaRegiao(const QImage &image, const QRect &region)
{
    const double b = Luminancia(CorDeFundo(image, region));
    double best = 1;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const double a = Luminancia(image.pixel(x, y));
            best = qMax(best, (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05));
        }
    }
    return best;
}

} // namespace TestSupport
