// Sarvinel — the reader's title strip: the page title between the previous and next arrows.
#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

// The title and its arrows stay centred at every width, the title in white on the strip's
// dark colour and sized to the book's name so that long names still fit.
class FaixaTitulo : public QFrame
{
    Q_OBJECT
public:
    explicit FaixaTitulo(QWidget *parent);

    QToolButton *ImgCap[2];
    QLabel *Label2;

    // Shows \a title, the page of the book whose marker name is \a marker.
    void MostraTitulo(const QString &title, const QString &marker);

Q_SIGNALS:
    void Anterior();
    void Seguinte();
};
