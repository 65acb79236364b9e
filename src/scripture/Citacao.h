// Sarvinel — verses copied with their reference: "João 3:16-17", a line end, the verses.
#pragma once

#include <QString>
#include <QVector>

namespace Citacao {

struct Versiculo {
    int capitulo = 0;
    int numero = 0;
    QString texto; // the verse's line as shown, its number first
};

// "João 3:16" for one verse, "João 3:16-17" within a chapter, "João 3:36-4:2" across one;
// empty without verses.
QString Referencia(const QString &livro, const QVector<Versiculo> &versiculos);
// The reference, CR LF, and the verses one to a line (CR LF between them); empty without verses.
QString Texto(const QString &livro, const QVector<Versiculo> &versiculos);
// The verses of chapter \a capitulo whose lines the range \a start, \a length of \a pagina
// touches (a range of no length: the line it stands on). A verse's line begins with its number
// and a blank; headings, titles and empty lines are left out.
QVector<Versiculo> DoTrecho(const QString &pagina, qsizetype start, qsizetype length, int capitulo);

} // namespace Citacao
