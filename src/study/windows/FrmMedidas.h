// Sarvinel — the table of money, weights and measures, with its references live.
#pragma once

#include <QWidget>

class ConsultaSobMouse;
class QToolButton;
class RichTextPane;

class FrmMedidas : public QWidget
{
    Q_OBJECT
public:
    explicit FrmMedidas(QWidget *parent = nullptr);

    // 2 "Imprimir", 3 "Copiar para memória", 4 "Exportar para o Word".
    QToolButton *Image1[5] = {};
    RichTextPane *RichTextBox1;
    ConsultaSobMouse *Consulta;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool m_centrada = false;
};
