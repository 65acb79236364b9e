// Sarvinel fuzzing — a small text of both testaments in the program's format, for the harnesses
// that look passages up: a few chapters of each, with the traps of the real text (a numeral
// inside a verse, a marker name that ends another, a chapter number equal to a verse number).
#pragma once

#include <QStringList>

#include "scripture/FrmBib.h"

namespace TextoDeTeste {

inline QStringList Capitulo(const QString &marcador, int versos, const QString &texto)
{
    QStringList out{u'>' + marcador};
    for (int v = 1; v <= versos; ++v)
        out << QStringLiteral("%1 %2 %1.").arg(v).arg(texto);
    return out;
}

// Loads it once into the program's two documents.
inline void Carrega()
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    QStringList velho;
    velho << Capitulo(QStringLiteral("GÊNESIS [1]"), 31, QStringLiteral("No princípio"));
    velho << Capitulo(QStringLiteral("GÊNESIS [2]"), 25, QStringLiteral("Assim foram acabados"));
    velho << Capitulo(QStringLiteral("ÊXODO [20]"), 26, QStringLiteral("Não terás outros deuses"));
    velho << Capitulo(QStringLiteral("I SAMUEL [3]"), 21, QStringLiteral("Fala, porque teu servo ouve"));
    velho << Capitulo(QStringLiteral("II SAMUEL [3]"), 39, QStringLiteral("Davi em Hebrom"));
    QStringList salmo = Capitulo(QStringLiteral("SALMOS [23]"), 6, QStringLiteral("O SENHOR é meu pastor"));
    salmo[4] = QStringLiteral("4 Ainda que eu ande por 12 vales, não temerei mal algum."); // a numeral inside a verse
    velho << salmo;
    velho << Capitulo(QStringLiteral("SALMOS [119]"), 176, QStringLiteral("Bem-aventurados os puros"));
    velho << QStringLiteral(">");
    QStringList novo;
    novo << Capitulo(QStringLiteral("MATEUS [5]"), 48, QStringLiteral("Bem-aventurados"));
    novo << Capitulo(QStringLiteral("MATEUS [6]"), 34, QStringLiteral("Guardai-vos"));
    novo << Capitulo(QStringLiteral("MATEUS [14]"), 36, QStringLiteral("Os pães"));
    novo << Capitulo(QStringLiteral("I PEDRO [5]"), 14, QStringLiteral("Lançai sobre ele"));
    novo << Capitulo(QStringLiteral("APOCALIPSE [22]"), 21, QStringLiteral("Vem, Senhor Jesus"));
    novo << QStringLiteral(">");
    FrmBib::instance().RichVelho.SetText(velho.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    FrmBib::instance().RichNovo.SetText(novo.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace TextoDeTeste
