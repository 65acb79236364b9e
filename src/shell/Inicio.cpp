// Sarvinel — start-up values read from the settings and the program folder.
#include "shell/Inicio.h"

#include <QDir>

#include "common/Globais.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "shell/clsRegistryAccess.h"

namespace Inicio {

qint16 TamanhoDaFonte(const QString &fb)
{
    const QString t = fb.trimmed();
    qsizetype digits = 0;
    while (digits < t.size() && digits < 4 && t[digits].isDigit() && t[digits].unicode() < 128)
        ++digits;
    const int n = t.left(digits).toInt();
    // The reader works between 9 and 37 points: a larger stored value would make every page unreadable.
    return qint16(n < 10 ? 12 : qMin(n, 37));
}

QString TextoDaFonte(qint16 tamanho)
{
    return QString::number(tamanho) + QStringLiteral("aa");
}

void LeTamanhosDeFonte()
{
    Globais::TamanhoFonte = TamanhoDaFonte(Registro().ReadString(ChaveAplicacao(), QStringLiteral("FB"),
                                                                 QStringLiteral("13")));
    Globais::TamanhoFonteBusca = Globais::TamanhoFonteSelecao = Globais::TamanhoFonteConta =
        Globais::TamanhoFonteRelatorio = 12;
}

void GravaTamanhoDeFonte()
{
    Registro().WriteString(ChaveAplicacao(), QStringLiteral("FB"), TextoDaFonte(Globais::TamanhoFonte));
}

QString DescricaoDaVersao()
{
    return LeIni(QStringLiteral("texto"), QStringLiteral("versaoDesc"),
                 PastaPrograma::Arquivo(QStringLiteral("\\version.ini")), DescricaoPadrao);
}

QString NomeDaVersao(const QString &fallback)
{
    return LeIni(QStringLiteral("texto"), QStringLiteral("versaoNome"),
                 PastaPrograma::Arquivo(QStringLiteral("\\version.ini")), fallback);
}

void CriaPastaTemp()
{
    // An installed program folder is read-only: the scratch folder lives with the user's data.
    PastaPrograma::ArquivoDoUsuario(QStringLiteral("temp/"), true);
}

Escala CalculaEscala(double dpi, QSize naturalPicture, QSize innerWindow)
{
    if (qRound(dpi) == 96 || naturalPicture == innerWindow || innerWindow.isEmpty())
        return {};
    return {true, float(naturalPicture.width()) / innerWindow.width(),
            float(naturalPicture.height()) / innerWindow.height()};
}

} // namespace Inicio
