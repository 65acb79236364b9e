// Sarvinel — the audio window's chapter grid: one number per chapter of the book, twenty to a
// row, the current one on a grey frame.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class QLabel;

// Each number is a button to the keyboard and to screen readers as well as to the mouse; a
// choice is reported once the click that made it has been delivered.
class GradeDeCapitulos : public QWidget
{
    Q_OBJECT
public:
    explicit GradeDeCapitulos(QWidget *parent);

    QList<QLabel *> Label1; // Label1[k - 1] is chapter k
    QWidget *Shape1;        // behind the current chapter's number

    // Places the grid so that chapter 1's number stands at \a p of the window.
    void PoeEm(const QPoint &p);
    // Rebuilds the grid for \a n chapters (1 to 150). Returns how wide the window must be for
    // it: each number wants room for two of its width from the window's left edge.
    int Forma(int n);
    // The grey frame behind chapter \a k, in front of the numbers until the chapter has started.
    void Marca(int k);
    // The last number's place, in the window's coordinates.
    QRect Ultimo() const;

Q_SIGNALS:
    void Escolhido(int k);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *rotulo(int k);
};
