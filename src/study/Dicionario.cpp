// Sarvinel — the mini dictionary's data.
#include "study/Dicionario.h"

#include <QCollator>
#include <QDateTime>
#include <QFileInfo>

#include "common/Cp1252.h"
#include "common/Embaralha.h"
#include "common/Gravacao.h"
#include "common/Ini.h"
#include "common/LeLinhas.h"
#include "common/PastaPrograma.h"
#include "common/TextoUtil.h"

namespace Dicionario {

namespace {

// Looks up words in a dictionary kept in two files of the program folder: nomes2.dat pairs each
// word with a scrambled short text, and nomes.dat holds the long entries under ">" header lines.
// Lista and Verbete read through two in-memory caches that reload when a file's size or time
// changes, while EhPalavra and TextoCurto ask LeIni by key. SearchListBox and PrimeiraQueComeca
// turn typed text into an index in a word list. The functions at the end convert between the plain
// text sources and the scrambled files, reporting failures through an optional error string.
const QString kNomes = QStringLiteral("\\nomes.dat");
const QString kNomes2 = QStringLiteral("\\nomes2.dat");

// A data file read once and kept while it stays the same on disk.
struct Cache {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    // A failed read is remembered too: while the file exists with the same size and time, le
    // answers null without trying again.
    bool ok = false;
    QStringList lines;

    // The pointer returned leads to this cache's own list, so its contents change at the next call
    // that reloads; null means the read failed.
    const QStringList *le(const QString &file, bool scrambled)
    {
        const QFileInfo info(file);
        if (file == path && info.exists() && info.size() == size && info.lastModified() == modified)
            return ok ? &lines : nullptr;
        // The stamp is taken before the read, so a file rewritten meanwhile no longer matches it
        // and is loaded again at the next call.
        path = file;
        size = info.size();
        modified = info.lastModified();
        lines.clear();
        QList<QByteArray> raw;
        ok = LeLinhas(file, &raw);
        for (const QByteArray &line : raw)
            lines << Cp1252::decode(scrambled ? Desembaralha(line) : line);
        return ok ? &lines : nullptr;
    }
};

// One cache per file: a shared one would reload at each switch between the two paths.
Cache &entradas()
{
    static Cache c;
    return c;
}

Cache &lista()
{
    static Cache c;
    return c;
}

const QCollator &colador()
{
    static const QCollator c = [] {
        QCollator k(QLocale(QLocale::Portuguese, QLocale::Brazil));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}

// Returns false so that callers can write "step || falha(...)"; the message is then built only
// when the step fails.
bool falha(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

bool leFonte(const QString &path, QList<QByteArray> *lines, QString *error)
{
    return LeLinhas(path, lines) || falha(error, QStringLiteral("não foi possível ler ") + path);
}

bool grava(const QString &path, const QByteArray &bytes, QString *error)
{
    QString why;
    return GravaArquivo(path, bytes, &why) || falha(error, QStringLiteral("não foi possível gravar %1: %2").arg(path, why));
}

} // namespace

QStringList Lista()
{
    const QStringList *lines = lista().le(PastaPrograma::Arquivo(kNomes2), false);
    QStringList words;
    if (!lines)
        return words;
    for (const QString &line : *lines) {
        // CompilaNomes2 writes "=" after every key, even on a line that had none, so the section
        // header is matched with it.
        if (line == QLatin1String("[palav]=") || line.isEmpty())
            continue;
        words << PegaCampo(line, QStringLiteral("="), 1);
    }
    return words;
}

QString Problema()
{
    QStringList missing;
    for (const QString &name : {kNomes2, kNomes}) {
        if (!ArquivoLegivel(PastaPrograma::Arquivo(name)))
            missing << name.mid(1);
    }
    if (missing.isEmpty())
        return {};
    return (missing.size() == 1 ? QStringLiteral("Arquivo do dicionário não encontrado: ")
                                : QStringLiteral("Arquivos do dicionário não encontrados: ")) +
           missing.join(QStringLiteral(", "));
}

// The value is only tested for being non-empty, so it need not be unscrambled.
bool EhPalavra(const QString &word)
{
    return !word.isEmpty() && !LeIni(QStringLiteral("palav"), word, PastaPrograma::Arquivo(kNomes2)).isEmpty();
}

QString TextoCurto(const QString &word)
{
    const QString value = LeIni(QStringLiteral("palav"), word, PastaPrograma::Arquivo(kNomes2));
    // LeIni hands back text, but the scrambling works on bytes: the value returns to Cp1252, is
    // unscrambled, and is decoded again.
    return Cp1252::decode(Desembaralha(Cp1252::encode(value)));
}

// With the lines ">Abel", "a", ">Acabe", the word "abel" gives "a\r\n". The next ">" line is what
// closes an entry, so the last one in the file needs such a line after it. Of two equal headers
// the first wins.
QString Verbete(const QString &word)
{
    const QStringList *lines = entradas().le(PastaPrograma::Arquivo(kNomes), true);
    if (!lines)
        return {};
    const QString header = u'>' + word;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if (lines->at(i).compare(header, Qt::CaseInsensitive) != 0)
            continue;
        // Empty but not null, so a header with no lines under it can be told from a missing word,
        // which gives a null string.
        QString entry(0, QChar());
        for (qsizetype j = i + 1; j < lines->size(); ++j) {
            if (lines->at(j).startsWith(u'>'))
                return entry;
            entry += lines->at(j) + QStringLiteral("\r\n");
        }
        return {}; // not closed: as if missing
    }
    return {};
}

int Compara(const QString &a, const QString &b)
{
    return colador().compare(a, b);
}

namespace {
// The first word that begins with \a text once accents and case are set aside ("exodo",
// "tola"); -1 when none.
int primeiraSemAcentos(const QStringList &list, const QString &text)
{
    const QString bare = SemAcentos(text);
    for (int i = 0; i < list.size(); ++i) {
        if (SemAcentos(list[i].left(text.size())) == bare)
            return i;
    }
    return -1;
}
} // namespace

// Expects the list in Compara's order. In Abel, Davi, Moisés with Davi selected, "mo" sorts after
// "Da", so the search goes on from index 2 and finds Moisés; "ab" sorts before it, so the search
// restarts at 0 and finds Abel.
int SearchListBox(const QStringList &list, const QString &text, int selected)
{
    if (text.isEmpty())
        return list.isEmpty() ? -1 : 0;
    if (list.isEmpty())
        return -1;
    auto compara = [&text](const QString &word) { return Compara(word.left(text.size()), text); };
    int start = selected >= 0 && selected < list.size() ? selected : 0;
    const int here = compara(list[start]);
    // The selection stays while it still fits the typed text, even if an earlier word fits too.
    if (here == 0)
        return start;
    start = here > 0 ? 0 : start + 1;
    for (int i = start; i < list.size(); ++i) {
        const int c = compara(list[i]);
        if (c == 0)
            return i;
        if (c > 0)
            break;
    }
    // An accented neighbour may stand between ("Acã" before "Acabe" for "aca"): any word that
    // begins with the text as typed, then, typed without its accents ("exodo", "tola"), the
    // first word that begins so once the accents and the case are set aside.
    for (int i = 0; i < list.size(); ++i) {
        if (compara(list[i]) == 0)
            return i;
    }
    return primeiraSemAcentos(list, text);
}

// An empty text matches the first word; an empty list gives -1.
int PrimeiraQueComeca(const QStringList &list, const QString &text)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return primeiraSemAcentos(list, text);
}

// Takes random from 0 up to but not including 1, giving fields 1 to 50: 0.5 gives field 26,
// Salomão. Davi, Jesus and Deus occur twice among those fields and so come up more often.
QString PalavraInicial(double random)
{
    static const QString words = QStringLiteral(
        "Abraão,Moisés,Paulo,Jesus,Deus,Messias,Jerusalém,Israel,Isaías,Isaque,Ismael,Issacar,Jacó,Jeová,João,Jordão,"
        "Josué,Judá,Judas,Manassés,Miguel,Natã,Neemias,Pedro,Rute,Salomão,Samaria,Samuel,Sansão,Sara,Saul,Simão,Abel,"
        "Abimeleque,Abisai,Abner,Absalão,Alexandre,Amazias,Ana,Ananias,André,Anjo,Arão,Arca,Daniel,Davi,Davi,Jesus,"
        "Deus,Jerusalém,Moisés,Abraão,Josué,Judá,Israel");
    return PegaCampo(words, QStringLiteral(","), int(random * 50) + 1);
}

bool CompilaNomes(const QString &nomesTxt, const QString &nomesDat, QString *error)
{
    return EmbaralhaArquivo(nomesTxt, nomesDat, error);
}

bool DecompilaNomes(const QString &nomesDat, const QString &nomesTxt, QString *error)
{
    QList<QByteArray> lines;
    if (!leFonte(nomesDat, &lines, error))
        return false;
    QByteArray out;
    for (const QByteArray &line : lines)
        out += Desembaralha(line) + "\r\n";
    return grava(nomesTxt, out, error);
}

// Keys stay readable, so that Lista and LeIni can find them; only the values are scrambled. A line
// "a=b=c" keeps "b". One bad line stops everything before the output is written.
bool CompilaNomes2(const QString &nomes2Txt, const QString &nomes2Dat, QString *error)
{
    QList<QByteArray> lines;
    if (!leFonte(nomes2Txt, &lines, error))
        return false;
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype eq = line.indexOf('=');
        const QByteArray key = eq < 0 ? line : line.left(eq);
        // Only the first field after "=" is kept, as the value of a key.
        const QByteArray value = eq < 0 ? QByteArray() : line.mid(eq + 1).split('=').first();
        // Counts Cp1252 bytes before scrambling; exactly 254 still passes.
        if (value.size() > 254)
            return falha(error, QStringLiteral("%1:%2: texto curto com mais de 254 caracteres").arg(nomes2Txt).arg(i + 1));
        if (!PodeEmbaralhar(value))
            return falha(error, QStringLiteral("%1:%2: caractere que o embaralhamento não preserva").arg(nomes2Txt).arg(i + 1));
        out += key + '=' + Embaralha(value) + "\r\n";
    }
    return grava(nomes2Dat, out, error);
}

} // namespace Dicionario
