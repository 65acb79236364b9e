// Sarvinel — window appearances: "Padrão do Windows", ten skins and a random one, kept as Qt
// style sheets in "skin0.skn" … "skin10.skn" of the program folder.
#pragma once

#include <QString>
#include <QStringList>

namespace Skins {

inline constexpr int Aleatorio = 11;
// "Padrão do Windows", "Aparencia 1" … "Aparencia 10", "Aleatório".
QStringList NomesDoMenu();

// The saved entry: "skin" (default "5"); a text that is not a number reads as 0.
int EntradaSalva();
void SalvaEntrada(int entry);
// The skin file an entry applies: 0..10 itself, 11 a random 1..10 drawn anew each time.
int ArquivoDaEntrada(int entry);
QString CaminhoDoArquivo(int file);
// The style sheet of a skin file; a null text when it cannot be read.
QString Folha(int file);

} // namespace Skins
