// Sarvinel — a chapter as it is read aloud: the words to speak, verse by verse, and the
// reading's settings.
#pragma once

#include <QString>
#include <QVector>

#include <optional>

class TestamentText;

namespace Fala {

// One piece of what is spoken: the chapter's heading (verse 0) or one verse, without its number.
struct Trecho {
    int versiculo = 0;
    QString texto;
};

inline const QString VozAusente = QStringLiteral("A voz em português não está instalada.");
inline const QString SemSaida = QStringLiteral("Não há saída de áudio neste computador.");
// "Capítulo não encontrado: Judas 2"
QString CapituloAusente(int ordinal, int capitulo);

// The heading "Judas, capítulo 1." and the verses of a chapter body as the testament holds it
// ("1 Judas, servo...\r\n2 ..."): the numbers are not spoken, and the divine name written in
// capitals is read as a word, not spelt out.
QVector<Trecho> TrechosDoCorpo(const QString &livro, int capitulo, const QString &corpo);
// The same from the loaded text; empty when the chapter is not there.
std::optional<QVector<Trecho>> TrechosDoCapitulo(int ordinal, int capitulo, TestamentText &doc);

// Settings, kept with the program's others.
inline constexpr int VelocidadePadrao = 150; // words per minute, the site's recordings' pace
inline constexpr int VelocidadeMinima = 80;
inline constexpr int VelocidadeMaxima = 450;
inline const QString VozPadrao = QStringLiteral("pt-br");
int Velocidade();
void DefineVelocidade(int palavrasPorMinuto);
QString Voz();
void DefineVoz(const QString &voz);
// "Ler em voz alta neste computador": the reader reads the chapter itself, without the site.
bool LeituraLocal();
void DefineLeituraLocal(bool local);
// "Continuar no próximo capítulo"
bool ContinuaNoProximo();
void DefineContinuaNoProximo(bool continua);

} // namespace Fala
