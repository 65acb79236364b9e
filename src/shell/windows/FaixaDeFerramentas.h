// Sarvinel — the frame's toolbar strip: seventeen tool tiles with raised and pressed faces; the
// tiles a narrow frame has no room for fold into the "»" button's menu.
#pragma once

#include <QWidget>

#include "shell/BarraDeFerramentas.h"

class QHBoxLayout;
class QToolButton;

class FaixaDeFerramentas : public QWidget
{
    Q_OBJECT
public:
    explicit FaixaDeFerramentas(QWidget *parent);

    // The tiles by toolbar number (1..17); 0 is unused.
    QToolButton *Img[BarraDeFerramentas::NumBotoes + 1] = {};
    QToolButton *BotaoMais;

    const BarraDeFerramentas &Faces() const { return m_faces; }
    void PassaSobre(int button);
    void PressionaBotao(int button);
    void SoltaBotao(int button);
    // A tile becomes clickable once its tool is there.
    void Habilita(int button);
    // At start: the hand over the tiles that open a window, and the screen density's size.
    void AjustaBotoes();

    // A strip of the frame's top: \a strip in a plain colour behind a row of its controls.
    static QHBoxLayout *Fileira(QWidget *strip, const QColor &background, const QMargins &margins);

Q_SIGNALS:
    // A tile, or its entry in the "»" menu, was chosen.
    void FerramentaPedida(int button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dobra();

    BarraDeFerramentas m_faces;
};
