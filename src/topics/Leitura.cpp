// Sarvinel — how every topical reading is made.
#include "topics/Leitura.h"

#include <QStringList>

#include "scripture/Passagem.h"

namespace Leitura {

// Composes a formatted reading from plain text, and checks that a structured reference really
// delimits its passage. Compoe appends the whole text first and formats afterwards by position.
// The document's selection is the shared state: each SetSel call acts on the selection made just
// before it, so the order of calls matters, and the last selection puts the caret back at the
// start. Confere works apart from this, on the block that Passagem extracts, and returns its
// complaint as text.
StyledText Compoe(const QString &texto, const QList<Destaque> &destaques, int margem, const FormatoTexto &base)
{
    StyledText doc;
    doc.Append(texto, base);
    for (const Destaque &d : destaques) {
        if (d.texto.isEmpty())
            continue;
        const qsizetype at = doc.Find(d.texto, 0, 0);
        if (at < 0)
            continue;
        doc.SetSelection(at, d.texto.size());
        doc.SetSelFontSize(d.tamanho);
        doc.SetSelBold(d.negrito);
        doc.SetSelUnderline(false);
        doc.SetSelColor(d.cor);
    }
    doc.SetSelection(0, doc.Length());
    doc.SetSelIndent(margem, margem);
    doc.SetSelection(0, 0);
    return doc;
}

QString SemColchetes(QString heading)
{
    heading.remove(u'[');
    heading.remove(u']');
    return heading;
}

QString Confere(const QString &passageRef)
{
    const QStringList f = passageRef.split(u',');
    if (f.size() != 7)
        return QStringLiteral("não tem sete campos");
    const Passagem::Bloco b = Passagem::ExtraiPassagem(passageRef);
    if (b.texto.isEmpty())
        return QStringLiteral("não encontrada no texto");
    QStringList lines = b.texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    // Lines of blanks survive SkipEmptyParts and become empty only through trimming; they must go
    // before lines are picked by index.
    lines.removeAll(QString());
    if (lines.size() < 2)
        return QStringLiteral("passagem vazia");
    if (!lines[1].startsWith(f[2].trimmed() + u' '))
        return QStringLiteral("não começa no versículo ") + f[2];
    if (!lines.last().startsWith(f[5].trimmed() + u' '))
        return QStringLiteral("não termina no versículo ") + f[5];
    return {};
}

} // namespace Leitura
