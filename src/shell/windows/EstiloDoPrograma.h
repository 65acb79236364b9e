// Sarvinel — the toolkit's style with the program's few corrections.
#pragma once

#include <QProxyStyle>

// The toolkit draws an inactive child window's title bar in the window colour and its buttons'
// marks in black: under a dark skin the buttons vanish. Here an inactive title bar over a dark
// window colour is drawn light grey with black text and marks.
class EstiloDoPrograma : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // Puts the style on the application once (the frame calls it).
    static void Instala();
};
