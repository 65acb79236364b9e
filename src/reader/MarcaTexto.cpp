// Sarvinel — highlighted verses.
#include "reader/MarcaTexto.h"

#include "common/Ini.h"
#include "common/TextoUtil.h"
#include "shell/Pastas.h"
#include "shell/StyledText.h"

namespace MarcaTexto {

QString Arquivo()
{
    return PastaDocumentos() + QStringLiteral("Radudo/MarcaTexto.ini");
}

QString Valor(const QString &file, const QString &book, int chapter)
{
    return LeIni(book.trimmed(), QString::number(chapter), file);
}

bool TemMarcas(const QString &file, const QString &book, int chapter)
{
    const QString value = Valor(file, book, chapter);
    for (const QChar c : value) {
        if (c.isDigit())
            return true;
    }
    return false;
}

Resultado GravaMarcaTexto(const QString &file, const QString &book, int chapter, const QString &verse)
{
    const QString value = Valor(file, book, chapter);
    const QString key = QString::number(chapter);
    if (!value.isEmpty()) {
        if (value.contains(u',' + verse + u','))
            return Resultado::JaMarcado;
        return GravaIni(book.trimmed(), key, value + verse + u',', file) ? Resultado::Acrescentado : Resultado::Falhou;
    }
    return GravaIni(book.trimmed(), key, u',' + verse + u',', file) ? Resultado::PrimeiroDoCapitulo
                                                                     : Resultado::Falhou;
}

bool RetiraMarcaTexto(const QString &file, const QString &book, int chapter, const QString &verse)
{
    QString value = Valor(file, book, chapter);
    if (value.isEmpty())
        return false;
    // Repeated until none is left: adjacent occurrences share their commas.
    const QString item = u',' + verse + u',';
    while (value.contains(item))
        value = TrocaTexto(value, item, QStringLiteral(","));
    return GravaIni(book.trimmed(), QString::number(chapter), value, file);
}

void Aplica(StyledText &page, const QString &file, const QString &book, int chapter)
{
    const QStringList verses = Valor(file, book, chapter).split(u',');
    for (const QString &v : verses) {
        if (v.isEmpty())
            continue;
        const qsizetype at = page.Find(u'\n' + v, 0, 0);
        if (at < 0)
            continue;
        qsizetype end = page.Find(QStringLiteral("\n"), at + 2, 0);
        if (end < 0)
            end = page.Length();
        page.SetSelection(at, end - at);
        page.SetSelColor(Cor);
        page.SetSelItalic(true);
    }
}

} // namespace MarcaTexto
