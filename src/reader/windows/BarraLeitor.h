// Sarvinel — the reader's toolbar: its picture buttons and the hidden chapter selector.
#pragma once

#include <QFrame>

class QComboBox;
class QHBoxLayout;
class QToolButton;

// Each button only reports its index: what it does is the reader's, so the toolbar never
// needs to know the page. The selector holds "0".."n" for the book on screen, its index being
// the chapter, and is refilled without announcing the change.
class BarraLeitor : public QFrame
{
    Q_OBJECT
public:
    explicit BarraLeitor(QWidget *parent);

    QToolButton *Icones[13];
    QComboBox *Combo1;

    // Places a button of another panel, made on this toolbar, after the picture buttons.
    void Acrescenta(QWidget *button);
    // The selector for a book of \a chapters chapters, with nothing selected.
    void EncheSeletor(int chapters);
    // The tips that name the page on screen (its title; \a chapter 0 on a comment page).
    void AjustaDicas(const QString &title, int chapter);

Q_SIGNALS:
    void Acionado(int index);

private:
    QHBoxLayout *m_linha;
};
