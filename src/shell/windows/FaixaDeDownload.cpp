// Sarvinel — the frame's download strip.
#include "shell/windows/FaixaDeDownload.h"

#include <QHBoxLayout>
#include <QLabel>

#include "shell/windows/ButtonTv.h"
#include "shell/windows/FaixaDeFerramentas.h"
#include "shell/windows/XP_ProgressBar.h"

// Builds a row with a status text, a thin progress bar and a stop button, whose click is passed on
// as Parar. It only lays out and forwards: the text, the progress and the stopping itself are left
// to whoever holds the strip.
FaixaDeDownload::FaixaDeDownload(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture2"));
    QHBoxLayout *download = FaixaDeFerramentas::Fileira(this, QColor(0xE0, 0xE0, 0xE0), QMargins(6, 2, 6, 2));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ProgressBar2 = new XP_ProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setFixedSize(195, 9);
    ProgressBar2->SetColor(QColor(0x33, 0x99, 0xFF)); // 16750899, blue-green-red
    ProgressBar2->SetBrushStyle(0);
    ButtonTv2 = new ButtonTv(this);
    ButtonTv2->setObjectName(QStringLiteral("ButtonTv2"));
    ButtonTv2->SetCaption(QStringLiteral("Parar o download"));
    ButtonTv2->setFixedSize(130, 26);
    connect(ButtonTv2, &ButtonTv::Click, this, &FaixaDeDownload::Parar);
    download->addWidget(Label2, 1);
    download->addWidget(ProgressBar2);
    download->addWidget(ButtonTv2);
    // Hidden explicitly, so showing the parent does not bring the strip up with it.
    hide();
}
