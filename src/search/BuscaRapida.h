// Sarvinel — the quick search: one chapter at a time that holds a word or phrase, per testament.
#pragma once

#include <QSet>
#include <QString>

#include "scripture/BookTable.h"
#include "shell/StyledText.h"

class TestamentText;

namespace BuscaRapida {

inline const QString CurtaDemais = QStringLiteral("informe uma palavra com pelo menos duas letras");
inline const QString FinalDaBusca = QStringLiteral("Final da Busca.");
inline const QString NaoEncontrada =
    QStringLiteral("Ocorrência não encontrada.\r\rVerifique a digitação e acentuação.");
QString LegendaInicial(Testamento t); // "Busca - Novo Testamento" / "Busca - Velho Testamento"
QString LegendaContinua(Testamento t); // "Continua Busca (Novo)" / "Continua Busca (Velho)"

// The options of the window's boxes: whole word 2, match case 4; forgiving accents adds 8 and
// letter case is then ignored whatever the match-case box says.
int Opcoes(bool wholeWord, bool matchCase, bool semAcentos = false);

// The title of a shown block: its text up to the first "]" within 25 characters, "[" as a
// blank and "]" dropped ("MATEUS  5"); empty without a "]" there.
QString TituloDoBloco(const QString &block);

// A shown chapter: the block in a pane, blank lines between verses, the first line bold
// navy, indents 100 twips, and every occurrence of the term bold maroon.
// Where the first marked occurrence of a shown chapter stands (after its heading); -1 when none.
qsizetype PrimeiroDestaque(const StyledText &pane);
StyledText MostraBloco(const QString &block, const QString &term, int options);

// The state of one window: where each testament's next step starts.
class Busca
{
public:
    enum class Resultado { Nada, Curta, Bloco, Final, NaoEncontrada };
    struct Passo {
        Resultado resultado = Resultado::Nada;
        QString bloco;        // the chapter block shown
        QString titulo;
        QString substituto;   // the name the substitution table gave instead of the term
    };

    // One step in a testament's document; \a nomesSA is the substitution table (Old Testament only).
    Passo Proximo(Testamento t, TestamentText &doc, const QString &text, int options, const QString &nomesSA);
    // Typing in the box starts both testaments over.
    void Reinicia() { m_inicio[0] = m_inicio[1] = 0; }
    qsizetype Inicio(Testamento t) const { return m_inicio[t == Testamento::Novo]; }

private:
    qsizetype m_inicio[2] = {0, 0};
};

// The form the substitution table gives for a term ("moises" → "Moisés"), or the term itself.
QString Substituto(const QString &term, const QString &nomesSA);

} // namespace BuscaRapida
