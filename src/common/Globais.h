// Sarvinel — the few values every window shares for the whole run.
#pragma once

#include <QPoint>
#include <QString>

#include "common/Versao.h"

namespace Globais {

inline const QString VersaoPrograma = QStringLiteral(SARVINEL_VERSAO);
// The application title; also the name of the program's settings key.
inline const QString TituloAplicacao = QStringLiteral("Sarvinel");

inline qint16 TamanhoFonte = 13;      // the reader's base font size, 9..37 while running
inline qint16 TamanhoFonteBusca = 12; // the four base sizes of the search windows
inline qint16 TamanhoFonteSelecao = 12;
inline qint16 TamanhoFonteConta = 12;
inline qint16 TamanhoFonteRelatorio = 12;

inline bool EscalaAtiva = false;
inline float EscalaX = 0;
inline float EscalaY = 0;

inline bool JanelasIniciadas = false;
inline QPoint PosicaoJanela;

} // namespace Globais
