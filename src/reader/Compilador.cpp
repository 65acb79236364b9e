// Sarvinel — building the scrambled data files.
#include "reader/Compilador.h"

#include "common/Embaralha.h"
#include "common/Gravacao.h"
#include "common/LeLinhas.h"
#include "scripture/FrmBib.h"

namespace Compilador {

namespace {

// Turns plain text sources into the program's data files. CompilaLivros leaves the whole job to
// EmbaralhaArquivo, while CompilaTitulos and DefineInit gather their output in memory and write it
// once at the end, so a bad line stops the work before the target is touched. Failures come back
// as false, with the reason in the error string when the caller gave one.
bool leLinhas(const QString &path, QList<QByteArray> *lines, QString *error)
{
    if (LeLinhas(path, lines))
        return true;
    if (error)
        *error = QStringLiteral("não foi possível ler ") + path;
    return false;
}

bool grava(const QString &path, const QByteArray &bytes, QString *error)
{
    if (GravaArquivo(path, bytes))
        return true;
    if (error)
        *error = QStringLiteral("não foi possível gravar ") + path;
    return false;
}

bool embaralhavel(const QByteArray &text, const QString &path, int line, QString *error)
{
    if (PodeEmbaralhar(text))
        return true;
    if (error)
        *error = QStringLiteral("%1:%2: caractere que não pode ser embaralhado (ÿ ou controle)").arg(path).arg(line);
    return false;
}

} // namespace

bool CompilaLivros(const QString &livrosTxt, const QString &livrosDat, QString *error)
{
    return EmbaralhaArquivo(livrosTxt, livrosDat, error);
}

bool CompilaTitulos(const QString &titulosIni, const QString &titulosDat, QString *error)
{
    QList<QByteArray> lines;
    if (!leLinhas(titulosIni, &lines, error))
        return false;
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Only leading spaces go; spaces at the end of a value are kept and scrambled with it.
        while (line.startsWith(' '))
            line.remove(0, 1);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith('[')) {
            out += line + "\r\n";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        const QByteArray key = eq < 0 ? line : line.left(eq);
        QByteArray value;
        if (eq >= 0) {
            // For "a=b=c" the first "=" is at 1 and the next at 3, so the value is 3 - 1 - 1 = 1
            // character, "b". Without a second "=" the length -1 takes the rest of the line. A
            // line with no "=" is all key, with an empty value.
            const qsizetype next = line.indexOf('=', eq + 1);
            value = line.mid(eq + 1, next < 0 ? -1 : next - eq - 1);
        }
        // Lines are counted from 1 in the message, hence i + 1.
        if (!embaralhavel(value, titulosIni, i + 1, error))
            return false;
        out += key + '=' + Embaralha(value) + "\r\n";
    }
    return grava(titulosDat, out, error);
}

bool DefineInit(const QString &initTxt, QString *error)
{
    QByteArray out = "[init]\r\n";
    FrmBib &bib = FrmBib::instance();
    for (int i = 1; i <= BookTable::NumLivros; ++i) {
        const qsizetype at = bib.DocumentoDoLivro(i).Find(TestamentText::ChapterMarker(i, 1), 0,
                                                          TextSearch::PalavraInteira);
        // A marker found at position 5120 in its book's document is written as r = 120.
        out += "case " + QByteArray::number(i) + ": r = " + QByteArray::number(at - 5000) + "\r\n";
    }
    return grava(initTxt, out, error);
}

} // namespace Compilador
