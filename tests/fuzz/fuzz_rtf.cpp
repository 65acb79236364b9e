// Sarvinel fuzzing — the RTF reader takes any bytes, and what it reads our writer writes back
// so that it reads the same again.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "shell/Rtf.h"
#include "shell/StyledText.h"

namespace {

// Paragraph ends in any form count as one.
QString paragrafos(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray rtf = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    StyledText text;
    Rtf::Leitura info;
    if (!Rtf::Le(rtf, &text, &info))
        return 0;
    StyledText back;
    Rtf::Leitura again;
    if (!Rtf::Le(Rtf::Escreve(text), &back, &again) || again.perdeConteudo || again.incompleto ||
        paragrafos(back.Text()) != paragrafos(text.Text()))
        std::abort();
    return 0;
}
