// Sarvinel — downloads the spoken Bible, chapter by chapter, for listening without a connection.
#pragma once

#include <QDialog>
#include <QPointer>

#include "online/Audio.h"

class ButtonTv;
class DL;
class QLabel;
class QTimer;
class XP_ProgressBar;

class FrmBaixarAudio : public QDialog
{
    Q_OBJECT
public:
    explicit FrmBaixarAudio(QWidget *parent = nullptr);
    ~FrmBaixarAudio() override;

    QLabel *Label6;
    QLabel *Label1;
    QLabel *Label2;
    XP_ProgressBar *ProgressBar1;
    QLabel *Label3;
    QLabel *LabelTotal;              // "312 de 1.189 capítulos", or the whole size before "Baixar"
    XP_ProgressBar *ProgressBarTotal; // the whole Bible's
    ButtonTv *ButtonTv1;
    ButtonTv *ButtonTv5;
    DL *DL2;
    QTimer *Timer1;
    BaixadorDeAudio *Baixador() const { return m_baixador; }

    // The download strip's "Parar o download": stops the running file and closes this window.
    void ParaDownload();

Q_SIGNALS:
    // The download goes on in the background with the frame's strip showing it (true), or the
    // strip is gone again (false), finished or stopped.
    void EmSegundoPlano(bool running);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void baixar();
    void inicia();
    void botaoCancelar();
    void escondeFaixa();
    void perguntaTamanho();

    QPointer<BaixadorDeAudio> m_baixador;
    bool m_baixando = false;
};
