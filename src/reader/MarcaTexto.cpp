// Sarvinel — highlighted verses.
#include "reader/MarcaTexto.h"


#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <functional>

#include "common/Ini.h"
#include "common/TextoUtil.h"
#include "shell/Pastas.h"
#include "shell/StyledText.h"

namespace MarcaTexto {

// Keeps the highlighted verses of each chapter in an ini file and paints them on the page. A list
// is looked up by trimmed book name and chapter number. GravaMarcaTexto and RetiraMarcaTexto only
// work out the new list in a lambda, while altera does the locking, reading and writing around it.
// Valor and TemMarcas read without taking that lock, and Aplica turns the list into selections on
// the page.
QString Arquivo()
{
    return PastaDocumentos() + QStringLiteral("Radudo/MarcaTexto.ini");
}

QString Valor(const QString &file, const QString &book, int chapter)
{
    return LeIniInteiro(book.trimmed(), QString::number(chapter), file);
}

bool TemMarcas(const QString &file, const QString &book, int chapter)
{
    // The picker asks once per chapter: the cached reader answers, and its cut at 254
    // characters cannot hide a digit that a longer list holds.
    const QString value = LeIni(book.trimmed(), QString::number(chapter), file);
    for (const QChar c : value) {
        // A digit is looked for, not just any text, because a list whose verses were all removed
        // stays behind as ",".
        if (c.isDigit())
            return true;
    }
    return false;
}

namespace {

// Reads the chapter's list, lets \a change give the new one (or none: nothing to write) and
// writes it, all under the file's lock.
Resultado altera(const QString &file, const QString &book, int chapter, QString *error,
                 const std::function<Resultado(const QString &value, QString *novo)> &change)
{
    auto falha = [error](const QString &why) {
        if (error)
            *error = why;
        return Resultado::Falhou;
    };
    // The folder must exist before the lock file can be created in it.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return falha(QStringLiteral("não foi possível criar a pasta"));
    QLockFile lock(file + QStringLiteral(".lock"));
    // Waits up to ten seconds for another holder. The lock is released when the object goes out of
    // scope, on every return.
    if (!lock.tryLock(10000))
        return falha(QStringLiteral("o arquivo está sendo usado por outro programa"));
    bool lido = true;
    const QString value = LeIniInteiro(book.trimmed(), QString::number(chapter), file, &lido);
    // Without this test a failed read would pass for an empty list, and the write would replace
    // the chapter's marks with a single verse.
    if (!lido)
        return falha(QStringLiteral("não foi possível ler o arquivo"));
    QString novo;
    const Resultado r = change(value, &novo);
    // These two results leave novo empty; writing it would wipe the list.
    if (r == Resultado::Nada || r == Resultado::JaMarcado)
        return r;
    if (!GravaIni(book.trimmed(), QString::number(chapter), novo, file, error))
        return Resultado::Falhou;
    return r;
}

} // namespace

Resultado GravaMarcaTexto(const QString &file, const QString &book, int chapter, const QString &verse,
                          QString *error)
{
    return altera(file, book, chapter, error, [&verse](const QString &value, QString *novo) {
        if (value.isEmpty()) {
            *novo = u',' + verse + u',';
            return Resultado::PrimeiroDoCapitulo;
        }
        // The commas on both sides make the match exact: ",1," is not found in ",11,16,". Adding 3
        // to an empty list gives ",3,", and adding 16 then gives ",3,16,".
        if (value.contains(u',' + verse + u','))
            return Resultado::JaMarcado;
        *novo = value + verse + u',';
        return Resultado::Acrescentado;
    });
}

Resultado RetiraMarcaTexto(const QString &file, const QString &book, int chapter, const QString &verse,
                           QString *error)
{
    return altera(file, book, chapter, error, [&verse](const QString &value, QString *novo) {
        if (value.isEmpty())
            return Resultado::Nada;
        // Repeated until none is left: adjacent occurrences share their commas.
        const QString item = u',' + verse + u',';
        *novo = value;
        // In ",3,3," the two items share the middle comma, so one pass can leave ",3,"; the next
        // reduces it to ",".
        while (novo->contains(item))
            *novo = TrocaTexto(*novo, item, QStringLiteral(","));
        return Resultado::Retirado;
    });
}

void Aplica(StyledText &page, const QString &file, const QString &book, int chapter)
{
    const QStringList verses = Valor(file, book, chapter).split(u',');
    for (const QString &v : verses) {
        // Splitting ",3,16," gives an empty piece at each end.
        if (v.isEmpty())
            continue;
        const qsizetype at = page.Find(u'\n' + v, 0, 0);
        if (at < 0)
            continue;
        // The match begins at the line break before the number, so the search resumes at + 2, past
        // that break and the first digit. The last line has no break after it and runs to the end
        // of the page.
        qsizetype end = page.Find(QStringLiteral("\n"), at + 2, 0);
        if (end < 0)
            end = page.Length();
        page.SetSelection(at, end - at);
        page.SetSelColor(Cor);
        page.SetSelItalic(true);
    }
}

} // namespace MarcaTexto
