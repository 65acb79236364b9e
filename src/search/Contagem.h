// Sarvinel — counting occurrences of a word or phrase in each testament.
#pragma once

#include <QString>

#include <functional>

class TestamentText;

namespace Contagem {

// Non-overlapping matches, those inside chapter marker lines left out. \a running is told
// the count after every match.
int Conta(TestamentText &doc, const QString &term, int options, const std::function<void(int)> &running = {});

// "N  ocorrência(s)" or "Nenhuma.".
QString Texto(int count);
// "Coincidir Maiúsc./Minúsc.: SIM." + CR + "Palavra inteira: NÃO.", and a third line
// "Ignorar acentos: SIM." when accents are forgiven.
QString Criterios(bool matchCase, bool wholeWord, bool semAcentos = false);

} // namespace Contagem
