// Sarvinel — the splash window: shown while the two testaments load.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

class Apresenta : public QDialog
{
    Q_OBJECT
public:
    explicit Apresenta(QWidget *parent = nullptr);

    // How long the window stays after the texts are loaded (tests shorten it).
    static int EsperaMs;
    // The background picture, drawn at its natural size (10515 x 3615 twips at 96 dpi).
    static QPixmap Fundo();

    QLabel *Label5 = nullptr; // version
    QLabel *Label7 = nullptr; // translation
    QLabel *Label2 = nullptr; // maker's notice

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void carregaTextos();

    QPixmap m_fundo;
    bool m_ativado = false;
};
