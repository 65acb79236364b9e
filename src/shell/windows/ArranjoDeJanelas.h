// Sarvinel — arranging the frame's child windows: cascade, side by side, stacked, the icons of
// the minimised ones, keeping windows in view and fitting them again when the area shrinks.
// The arithmetic is in Janelas; this applies it to the windows.
#pragma once

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QRect>
#include <QSize>

class QMdiSubWindow;

class ArranjoDeJanelas : public QObject
{
    Q_OBJECT
public:
    explicit ArranjoDeJanelas(QMdiArea *area);

    QMdiArea *Mdi() const { return m_mdi; }
    // The frame's inner area, whether or not scroll bars show at this moment.
    QRect Area() const;

    void Cascata();
    void LadoALado();
    void Horizontal();
    void OrganizaIcones();

    // Never partly off the visible part of the area (or off \a area): shrunk to it when larger,
    // then moved inside it.
    void MantemVisivel(QMdiSubWindow *sub) const;
    void MantemVisivel(QMdiSubWindow *sub, const QRect &area) const;
    // Every window, once a new look has been laid out.
    void MantemTodasVisiveis();
    // Scrolls the frame so that \a sub is in view.
    void MostraNaArea(QMdiSubWindow *sub);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The windows shown and not minimised.
    QList<QMdiSubWindow *> abertas(QMdiArea::WindowOrder order) const;
    void ladoALado(bool sideBySide);
    // After the area shrank (the download strip, a skin): the windows that fitted fit again.
    void reajusta();

    QMdiArea *m_mdi;
    QSize m_area; // the area at its last size
};
