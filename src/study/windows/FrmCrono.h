// Sarvinel — the chronological chart of Bible history: one tall picture scrolled vertically,
// its names opening the dictionary.
#pragma once

#include <QPixmap>
#include <QVector>
#include <QWidget>

#include <functional>

#include "study/Cronologia.h"

class QScrollBar;
class QLabel;
class QTimer;

// A transparent area over a name of the chart; a click opens the dictionary at its word.
class PontoDaCronologia : public QWidget
{
    Q_OBJECT
public:
    PontoDaCronologia(const QString &word, QWidget *parent);
    QString Palavra() const { return m_palavra; }

Q_SIGNALS:
    void Clicado(const QString &word);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QString m_palavra;
};

// The chart picture; it paints only what the viewport shows of it.
class FiguraDaCronologia : public QWidget
{
    Q_OBJECT
public:
    explicit FiguraDaCronologia(QWidget *parent) : QWidget(parent) {}
    void Define(const QPixmap &picture);
    const QPixmap &Figura() const { return m_figura; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_figura;
};

class FrmCrono : public QWidget
{
    Q_OBJECT
public:
    // Reads the chart from \a dataFile, by default the program folder's "cronologia.txt".
    explicit FrmCrono(QWidget *parent = nullptr, const QString &dataFile = QString());

    QWidget *PicMain;              // the viewport
    FiguraDaCronologia *Picture1;  // the chart
    QScrollBar *VScroll1;
    QVector<PontoDaCronologia *> Image1; // the hot spots, over the linked names
    QTimer *Timer_Resize;          // lays the chart out again once a resize has settled
    QLabel *Aviso;                 // above the chart when its data is missing or has faults

    const Cronologia::Grafico &Grafico() const { return m_grafico; }

    // What a click on a name does; tests replace it to see the word it passes.
    static std::function<void(QWidget *from, const QString &word)> AbreDicionario;

protected:
    void resizeEvent(QResizeEvent *e) override;

public:
    // Room for a useful part of the chart: arranging never leaves less.
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void desenha(int width);
    void ajustaLargura();
    void disposicao();
    void rola(int value);
    // Scroll units (20 twips) in one line of labels.
    int unidadesPorLinha() const;

    Cronologia::Dados m_dados;
    Cronologia::Grafico m_grafico;
    bool m_carregada = false;
};
