// Sarvinel — the quiz's questions.
#include "games/Quiz.h"

#include <QFile>
#include <QStringList>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/Ini.h"
#include "common/LeLinhas.h"
#include "common/PastaPrograma.h"

namespace Quiz {

namespace {

// The widths add up to 100 + 4 × 35 + 50 = 290, which is TamanhoDoRegistro. Le cuts records by
// this table and Compila pads them by it, so a change here needs the constant changed too and the
// question file built again.
constexpr int kLarguras[6] = {100, 35, 35, 35, 35, 50};

// The result is false whatever happens, so a caller can report and leave in one return; a null \a
// error only drops the message.
bool falha(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QString Arquivo()
{
    return PastaPrograma::Arquivo(QStringLiteral("\\biblia.tes"));
}

int Quantas(const QString &path)
{
    QFile f(path);
    // The integer division leaves out an unfinished record at the end: 600 bytes count as 2.
    return f.exists() ? int(f.size() / TamanhoDoRegistro) : 0;
}

std::optional<Pergunta> Le(const QString &path, int n)
{
    QFile f(path);
    // Records follow each other with no header, so record 3 starts at byte 2 × 290 = 580. The
    // number is checked before the file is opened.
    if (n < 1 || n > Quantas(path) || !f.open(QIODevice::ReadOnly) || !f.seek(qint64(n - 1) * TamanhoDoRegistro))
        return std::nullopt;
    const QByteArray record = f.read(TamanhoDoRegistro);
    if (record.size() < TamanhoDoRegistro)
        return std::nullopt;
    QString fields[6];
    int at = 0;
    for (int i = 0; i < 6; ++i) {
        // The cut is made on bytes before decoding, which works because Windows-1252 has one byte
        // per character.
        fields[i] = Cp1252::decode(record.mid(at, kLarguras[i])).trimmed();
        at += kLarguras[i];
    }
    return Pergunta{fields[0], fields[1], {fields[2], fields[3], fields[4]}, fields[5]};
}

QString ArquivoDaLista()
{
    return PastaPrograma::ArquivoDoUsuario(QStringLiteral("quiz.dat"));
}

QString LeLista(const QString &file)
{
    return LeIniInteiro(QStringLiteral("QUIZ"), QStringLiteral("MV"), file);
}

std::optional<Sorteio> SorteiaPergunta(int count, const std::function<double()> &u, const QString &file, QString *lista)
{
    if (count < 1)
        return std::nullopt;
    // A null list means none was loaded yet and the file is read; an empty one that is not null is
    // taken as it stands.
    QString list = lista && !lista->isNull() ? *lista : LeLista(file);
    if (list.size() > 150)
        list = list.right(150);
    // Every question asked lately: start the list again rather than draw for ever.
    int asked = 0;
    // The comma put in front lets every number be looked for between two commas: in ",12,7," the
    // search for ",2," finds nothing while ",12," is found.
    for (int r = 1; r <= count; ++r)
        asked += (u',' + list).contains(QStringLiteral(",%1,").arg(r)) ? 1 : 0;
    if (asked == count)
        list.clear();
    int r = 0;
    do {
        // As u stays below 1, the result stays within 1..count: with 200 questions, 0 gives 1 and
        // 0.999 gives 200.
        r = int(u() * count) + 1;
    } while ((u',' + list).contains(QStringLiteral(",%1,").arg(r)));
    // A list cut short of its last comma must not swallow the new number into its last one.
    if (!list.isEmpty() && !list.endsWith(u','))
        list += u',';
    list += QString::number(r) + u',';
    // The caller's copy is set before the save, so it holds the new number even when the write
    // fails.
    if (lista)
        *lista = list;
    if (file == ArquivoDaLista())
        PastaPrograma::ArquivoDoUsuario(QString(), true);
    QString error;
    // An empty erro means that the list was saved, so a failure that brings no reason gets a
    // general one.
    if (!GravaIni(QStringLiteral("QUIZ"), QStringLiteral("MV"), list, file, &error) && error.isEmpty())
        error = QStringLiteral("não foi possível gravar o arquivo");
    return Sorteio{r, int(4 * u()) + 1, error};
}

QStringList Respostas(const Pergunta &q, int p)
{
    const QString &a1 = q.certa, &a2 = q.erradas[0], &a3 = q.erradas[1], &a4 = q.erradas[2];
    // Position 1 falls to the default, as would any number outside 2..4.
    switch (p) {
    case 2:
        return {a4, a1, a2, a3};
    case 3:
        return {a3, a2, a1, a4};
    case 4:
        return {a3, a4, a2, a1};
    default:
        return {a1, a2, a3, a4};
    }
}

double Pontuacao(int hits, int answered)
{
    // Both operands are whole numbers, so the fraction is cut, not rounded: 2 hits in 3 give 200 /
    // 3 = 66, then 6.6.
    return answered > 0 ? (100 * hits / answered) / 10.0 : 0;
}

bool Compila(const QString &source, const QString &dest, QString *error)
{
    QStringList lines;
    if (!LeLinhasUtf8(source, &lines))
        return falha(error, QStringLiteral("não foi possível ler ") + source);
    // All the records are gathered in memory first; a refused line returns before \a dest is
    // touched.
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1:%2: ").arg(source).arg(i + 1);
        const QStringList fields = lines[i].split(u'|');
        if (fields.size() != 6)
            return falha(error, where + QStringLiteral("a linha precisa de seis campos separados por \"|\""));
        for (int k = 0; k < 6; ++k) {
            bool ok = true;
            const QByteArray bytes = Cp1252::encode(fields[k], &ok);
            if (fields[k].trimmed().isEmpty())
                return falha(error, where + QStringLiteral("campo %1 vazio").arg(k + 1));
            if (!ok)
                return falha(error, where + QStringLiteral("caractere fora do Windows-1252 no campo %1").arg(k + 1));
            if (bytes.size() > kLarguras[k])
                return falha(error, where + QStringLiteral("campo %1 com mais de %2 caracteres").arg(k + 1).arg(kLarguras[k]));
            // The length check above keeps the padding count from going negative: a 30-byte answer
            // gets 5 blanks.
            out += bytes + QByteArray(kLarguras[k] - bytes.size(), ' ');
        }
        // Field 6 must have exactly six commas, none followed by a blank.
        if (fields[5].split(u',').size() != 7 || fields[5].contains(QStringLiteral(", ")))
            return falha(error, where + QStringLiteral("referência malformada: ") + fields[5]);
    }
    if (out.isEmpty())
        return falha(error, source + QStringLiteral(": nenhuma pergunta"));
    QString why;
    // falha runs only when the save fails; otherwise the whole expression is true.
    return GravaArquivo(dest, out, &why) || falha(error, QStringLiteral("não foi possível gravar %1: %2").arg(dest, why));
}

} // namespace Quiz
