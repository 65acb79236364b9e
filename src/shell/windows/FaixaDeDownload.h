// Sarvinel — the frame's download strip under the toolbar: what the audio download is doing,
// its progress, and the button that stops it. Out of sight until a download shows it.
#pragma once

#include <QWidget>

class ButtonTv;
class QLabel;
class XP_ProgressBar;

class FaixaDeDownload : public QWidget
{
    Q_OBJECT
public:
    explicit FaixaDeDownload(QWidget *parent);

    QLabel *Label2;
    XP_ProgressBar *ProgressBar2;
    ButtonTv *ButtonTv2;

Q_SIGNALS:
    // "Parar o download" was clicked.
    void Parar();
};
