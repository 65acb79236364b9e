// Sarvinel — the report of a verse selection: the criteria, then every verse under its
// chapter title, formatted or plain.
#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

#include "search/Selecao.h"
#include "shell/StyledText.h"

namespace Relatorio {

struct Dados {
    QString texto;            // the search box, trimmed
    QString escopo;           // the scope's name
    bool maiusculas = false;
    bool palavraInteira = true;
    QString nota;
    bool semAcentos = false;  // the criteria line then says so
};

QString Cabecalho(const Dados &d, int selected);
QString ListaDeVersiculos(const QVector<Selecao::Versiculo> &verses);
// The header followed by the verse list.
QString Texto(const Dados &d, const QVector<Selecao::Versiculo> &verses);
// The same text written to \a out piece by piece, never held whole.
void Escreve(QTextStream &out, const Dados &d, const QVector<Selecao::Versiculo> &verses);

enum class Forma { Formatar, Perguntar, Simples };
// One text: formatted below 2000 verses (2500 when the scan took under 3 seconds), else asked.
// Several texts: formatted up to 400, asked up to 800, plain above.
Forma Decide(int selected, int seconds, bool severalTexts);
QString Pergunta(const QString &box, const QString &note, int selected, bool severalTexts);

// Labels and titles in bold navy, every occurrence of the box text in bold maroon. Forgiving
// accents (TextSearch::IgnoraAcentos), each text of the box is marked where it stands.
StyledText Formatar(const QString &reportText, const QString &boxText, int options);
// The report as plain text in the pane's default colour.
StyledText Simples(const QString &reportText, const QColor &defaultColor);
// The result pane's hint before any search.
QString Dica();

// The chapter of a title ("MATEUS  (cap. 5)" without its two dots); empty when the book is
// not known or the chapter not positive.
struct Capitulo {
    int ordinal;
    int capitulo;
};
std::optional<Capitulo> CapituloDoTitulo(const QString &titleWithoutDots);

} // namespace Relatorio
