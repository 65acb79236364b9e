// Sarvinel — window appearances.
#include "shell/Skins.h"

#include <QFile>

#include "common/Aleatorio.h"
#include "common/PastaPrograma.h"
#include "shell/clsRegistryAccess.h"

namespace Skins {

// Turns a menu entry into a style sheet: the entry is read from the settings, ArquivoDaEntrada
// maps it to a file number, and Folha loads that file. An entry is a position in the list built
// here, so its order must match the stored numbers and Aleatorio (11).
QStringList NomesDoMenu()
{
    QStringList names{QStringLiteral("Padrão do Windows")};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("Aparencia %1").arg(i);
    names << QStringLiteral("Aleatório");
    return names;
}

int EntradaSalva()
{
    const QString value = Registro().ReadString(ChaveAplicacao(), QStringLiteral("skin"), QStringLiteral("5"));
    bool ok = false;
    const int entry = value.trimmed().toInt(&ok);
    return ok && entry >= 0 && entry <= Aleatorio ? entry : 0;
}

void SalvaEntrada(int entry)
{
    Registro().WriteString(ChaveAplicacao(), QStringLiteral("skin"), QString::number(entry));
}

int ArquivoDaEntrada(int entry)
{
    if (entry != Aleatorio)
        return entry;
    Aleatorio::Semeia();
    return Aleatorio::DeUmA(10);
}

QString CaminhoDoArquivo(int file)
{
    return PastaPrograma::Arquivo(QStringLiteral("\\skin%1.skn").arg(file));
}

QString Folha(int file)
{
    QFile f(CaminhoDoArquivo(file));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(f.readAll());
    // An empty file gives an empty but non-null text, because null means the file could not be
    // opened.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace Skins
