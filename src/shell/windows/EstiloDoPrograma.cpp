// Sarvinel — the program's style.
#include "shell/windows/EstiloDoPrograma.h"

#include <QApplication>
#include <QStyleOptionTitleBar>

#include <cmath>

namespace {

// Redraws inactive title bars in light colours when their window colour is dark, and passes other
// drawing on unchanged. This function gives the relative luminance as WCAG defines it, from 0 for
// black to 1 for white, and drawComplexControl compares it with a threshold. Instala puts the
// style on the application.
double luminancia(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

void EstiloDoPrograma::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                          const QWidget *widget) const
{
    if (control == CC_TitleBar && !(option->state & State_Active)) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionTitleBar *>(option)) {
            // A grey of 0x40 has a luminance of about 0.05 and is replaced; 0x80, at about 0.22,
            // is left alone.
            if (luminancia(bar->palette.color(QPalette::Inactive, QPalette::Window)) < 0.18) {
                // The option is const and belongs to the caller, so a copy is changed. Both colour
                // groups are set, so it does not matter which one the base style reads.
                QStyleOptionTitleBar light(*bar);
                for (QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Active}) {
                    light.palette.setColor(group, QPalette::Window, QColor(0xC8, 0xC8, 0xC8));
                    light.palette.setColor(group, QPalette::Text, QColor(0x10, 0x10, 0x10));
                    light.palette.setColor(group, QPalette::WindowText, QColor(0x10, 0x10, 0x10));
                }
                QProxyStyle::drawComplexControl(control, &light, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void EstiloDoPrograma::Instala()
{
    // Walks down the chain of proxy styles and returns if this class is already in it; the first
    // style that is not a proxy ends the search.
    for (QStyle *s = QApplication::style(); s; s = qobject_cast<QProxyStyle *>(s) ? static_cast<QProxyStyle *>(s)->baseStyle() : nullptr) {
        if (qobject_cast<EstiloDoPrograma *>(s))
            return;
        if (!qobject_cast<QProxyStyle *>(s))
            break;
    }
    QApplication::setStyle(new EstiloDoPrograma);
}
