// Sarvinel — the RTF writer: a styled text as RTF, its fonts and colours in tables.
#include "shell/Rtf.h"

#include <QStringList>
#include <QVector>

#include "common/Cp1252.h"
#include "shell/StyledText.h"

namespace {

// Writes a styled text as RTF by building the body first and the header last. The fonts and
// colours of the runs are gathered into two lists whose positions are the numbers the body uses,
// and the lists become the tables once the body is complete. The body is made in one walk over the
// runs, in which startParagraph writes the indents, setFormat the character format and escapeChar
// each character. CR LF, a lone CR and a lone LF all count as one paragraph end.
bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

void escapeChar(QByteArray &out, QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        out += '\\';
        out += char(u);
    } else if (u == u'\t') {
        // The blank ends the control word; without it a following letter would be read as part of
        // its name.
        out += "\\tab ";
    } else if (u >= 0x20 && u < 0x7F) {
        out += char(u);
    } else {
        const int code = Cp1252::encodeChar(c);
        if (code >= 0x80)
            out += "\\'" + QByteArray::number(code, 16).rightJustified(2, '0');
        else
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
}

} // namespace

namespace Rtf {

QByteArray Escreve(const StyledText &text)
{
    const QVector<StyledText::Trecho> runs = text.Trechos();
    const QString t = text.Text();

    QStringList fonts;
    QVector<QColor> colors;
    auto fontIndex = [&fonts](const QString &name) {
        qsizetype i = fonts.indexOf(name);
        if (i < 0) {
            fonts << name;
            i = fonts.size() - 1;
        }
        return int(i);
    };
    auto colorIndex = [&colors](const QColor &c) {
        qsizetype i = colors.indexOf(c);
        if (i < 0) {
            colors << c;
            i = colors.size() - 1;
        }
        return int(i) + 1; // entry 0 is the automatic colour
    };
    // Registered before the runs so that the typing font is number 0, the one \deff0 names.
    fontIndex(text.TypingFormat().fonte);
    for (const auto &r : runs) {
        fontIndex(r.formato->fonte);
        colorIndex(r.formato->cor);
    }

    QByteArray body;
    const FormatoTexto *current = nullptr;
    auto setFormat = [&](const FormatoTexto &f) {
        if (current && *current == f)
            return;
        // \plain switches everything off, so only the attributes that are on need writing. \fs
        // counts half points: 10.5 becomes \fs21.
        current = &f;
        body += "\\plain\\f" + QByteArray::number(fontIndex(f.fonte)) + "\\fs" +
                QByteArray::number(qRound(f.tamanho * 2));
        if (f.negrito)
            body += "\\b";
        if (f.italico)
            body += "\\i";
        if (f.sublinhado)
            body += "\\ul";
        // The blank ends \cf, or a digit at the start of the text would join the colour number.
        body += "\\cf" + QByteArray::number(colorIndex(f.cor)) + ' ';
    };
    // The indents of a paragraph are those of its first character.
    auto startParagraph = [&](const FormatoTexto &f) {
        body += "\\pard\\li" + QByteArray::number(f.recuoEsquerdo) + "\\ri" + QByteArray::number(f.recuoDireito);
        // Forces the next setFormat to write the format in full, even if it equals the one before
        // the paragraph.
        current = nullptr;
    };

    const qsizetype n = t.size();
    startParagraph(n > 0 ? *runs.first().formato : text.TypingFormat());
    // With no characters the loop never calls setFormat, so the typing format is written here.
    if (n == 0)
        setFormat(text.TypingFormat());
    qsizetype next = 0; // the LF of a CR LF may open the next run
    for (int r = 0; r < runs.size(); ++r) {
        const auto &run = runs[r];
        for (qsizetype i = qMax(run.start, next); i < run.start + run.length; i = qMax(i + 1, next)) {
            const QChar c = t[i];
            if (!isLineEnd(c)) {
                setFormat(*run.formato);
                escapeChar(body, c);
                continue;
            }
            setFormat(*run.formato);
            body += "\\par\r\n";
            // In "a\r\nb" the CR at 1 sets next to 3, so the LF is not taken as a second paragraph
            // end, even when it belongs to another run.
            next = (c == u'\r' && i + 1 < n && t[i + 1] == u'\n') ? i + 2 : i + 1;
            if (next < n) {
                int rr = r;
                // The next paragraph may begin in a later run. The search ends because next lies
                // inside the text, which the runs cover.
                while (runs[rr].start + runs[rr].length <= next)
                    ++rr;
                startParagraph(*runs[rr].formato);
            } else {
                startParagraph(*run.formato);
                setFormat(*run.formato); // the empty last paragraph keeps the format
            }
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (int f = 0; f < fonts.size(); ++f) {
        out += "{\\f" + QByteArray::number(f) + "\\fnil\\fcharset0 ";
        for (const QChar c : fonts[f])
            escapeChar(out, c);
        out += ";}";
    }
    // The lone ";" is the empty entry 0, which is why colorIndex adds 1.
    out += "}\r\n{\\colortbl ;";
    for (const QColor &c : colors)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
    out += "}\r\n\\viewkind4";
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace Rtf
