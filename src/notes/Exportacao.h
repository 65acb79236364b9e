// Sarvinel — every note and highlighted verse as one document, in Bible order: a cover line,
// then per page its heading, the highlighted verses with their numbers and the note with its
// own formatting. Written as PDF, ODF text or HTML.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QTextDocument;

namespace Exportacao {

enum class Formato { Pdf, Odt, Html };
// The format named by a file's extension (".pdf", ".odt", ".html"/".htm"), PDF otherwise.
Formato FormatoDoArquivo(const QString &file);
QString Extensao(Formato f);

struct Opcoes {
    int livro = 0; // an ordinal: only this book; 0 for the whole Bible
    bool anotacoes = true;
    bool destaques = true;
};

struct Fontes {
    QString pastaNotas; // documents folder + "Radudo/Notas"
    QString marcaTexto; // the highlights file
    // The chapter's text as the testaments hold it (verse lines "N text"); the loaded Bible
    // when not given.
    std::function<QString(int ordinal, int chapter)> capitulo;
};
Fontes DoUsuario();

inline const QString Ilegivel = QStringLiteral("(anotação ilegível)");

struct Resultado {
    int paginas = 0;    // headings written
    int anotacoes = 0;  // notes written (unreadable ones included)
    int ilegiveis = 0;
    int destaques = 0;  // highlighted verses quoted
    bool cancelado = false;
};

// Called as the work goes on with the pages done and the pages in all; false cancels.
using Progresso = std::function<bool(int done, int total)>;

// Composes the document. Unreadable notes appear as Ilegivel with their file name, and notes
// whose file name names no page come last, under their file names.
Resultado Monta(QTextDocument *doc, const Opcoes &opcoes, const Fontes &fontes, const QDate &date,
                const Progresso &progresso = {});
// Composes and writes \a file through the checked save routine. False with the reason in
// \a error (nothing written then), and false with \a r's cancelado set when cancelled.
bool Exporta(const QString &file, Formato formato, const Opcoes &opcoes, const Fontes &fontes,
             Resultado *r = nullptr, QString *error = nullptr, const Progresso &progresso = {});

} // namespace Exportacao
