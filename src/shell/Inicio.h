// Sarvinel — start-up values read from the settings and the program folder.
#pragma once

#include <QSize>
#include <QString>

namespace Inicio {

// The reader's base font size from the stored "FB" text: its leading number; below 10 gives 12,
// above 37 gives 37.
qint16 TamanhoDaFonte(const QString &fb);
// The text stored for a size on closing: the number followed by "aa".
QString TextoDaFonte(qint16 tamanho);

// Reads "FB" (default "13") into Globais::TamanhoFonte and sets the four other base sizes to 12.
void LeTamanhosDeFonte();
// Writes Globais::TamanhoFonte as "FB".
void GravaTamanhoDeFonte();

// The translation's description: "versaoDesc" of section "texto" of "\version.ini".
QString DescricaoDaVersao();
inline const QString DescricaoPadrao = QStringLiteral("Tradução de Marvane Atualizada (MVA)");

// The translation's short name ("versaoNome" of "\version.ini"), where the program names its
// text; \a fallback when the file does not give one.
QString NomeDaVersao(const QString &fallback);

// Creates the "temp" folder (in the user's data folder) when missing; failures are ignored.
void CriaPastaTemp();

// The density test of the splash window: at 96 dots per inch nothing is rescaled; otherwise
// the factors are the picture's natural size over the window's inner size, unless they match.
struct Escala {
    bool ativa = false;
    float x = 0;
    float y = 0;
};
Escala CalculaEscala(double dpi, QSize naturalPicture, QSize innerWindow);

} // namespace Inicio
