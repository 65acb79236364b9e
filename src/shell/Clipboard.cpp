// Sarvinel — the system clipboard.
#include "shell/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "shell/StyledText.h"

namespace Clipboard {

void Limpa()
{
    QGuiApplication::clipboard()->clear();
}

void PoeTexto(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// The caller owns the returned object; PoeRTF hands it to setMimeData, which takes ownership. The
// RTF goes under two MIME names, and plain text serves programs that read neither.
QMimeData *DadosRTF(const StyledText &text)
{
    auto *data = new QMimeData;
    const QByteArray rtf = text.TextRTF();
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    data->setText(text.Text());
    return data;
}

void PoeRTF(const StyledText &text)
{
    QGuiApplication::clipboard()->setMimeData(DadosRTF(text));
}

} // namespace Clipboard
