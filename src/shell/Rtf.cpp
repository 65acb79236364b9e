// Sarvinel — RTF writer and reader.
#include "shell/Rtf.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include "common/Cp1252.h"
#include "shell/StyledText.h"

namespace {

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
        current = &f;
        body += "\\plain\\f" + QByteArray::number(fontIndex(f.fonte)) + "\\fs" +
                QByteArray::number(qRound(f.tamanho * 2));
        if (f.negrito)
            body += "\\b";
        if (f.italico)
            body += "\\i";
        if (f.sublinhado)
            body += "\\ul";
        body += "\\cf" + QByteArray::number(colorIndex(f.cor)) + ' ';
    };
    // The indents of a paragraph are those of its first character.
    auto startParagraph = [&](const FormatoTexto &f) {
        body += "\\pard\\li" + QByteArray::number(f.recuoEsquerdo) + "\\ri" + QByteArray::number(f.recuoDireito);
        current = nullptr;
    };

    const qsizetype n = t.size();
    startParagraph(n > 0 ? *runs.first().formato : text.TypingFormat());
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
            next = (c == u'\r' && i + 1 < n && t[i + 1] == u'\n') ? i + 2 : i + 1;
            if (next < n) {
                int rr = r;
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
    out += "}\r\n{\\colortbl ;";
    for (const QColor &c : colors)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
    out += "}\r\n\\viewkind4";
    out += body;
    out += "}\r\n";
    return out;
}

namespace {

enum class Destino { Texto, Fontes, Cores, Ignorar };

struct Estado {
    FormatoTexto fmt;
    int uc = 1;
    Destino destino = Destino::Texto;
    int fonteAtual = 0;
};

class Leitor
{
public:
    Leitor(const QByteArray &rtf, StyledText *out) : m_in(rtf), m_out(out) {}

    void run()
    {
        m_defaults.tamanho = 12;
        m_state.fmt = m_defaults;
        const qsizetype n = m_in.size();
        while (m_pos < n) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                m_stack.append(m_state);
                continue;
            }
            if (c == '}') {
                ++m_pos;
                flushText();
                if (m_state.destino == Destino::Fontes)
                    endFontEntry();
                if (m_stack.size() <= 1)
                    break; // the document's own group: its state is the final one
                m_state = m_stack.takeLast();
                continue;
            }
            if (c == '\\') {
                controlWord();
                continue;
            }
            ++m_pos;
            if (c == '\r' || c == '\n')
                continue;
            textChar(Cp1252::decodeByte(uchar(c)));
        }
        flushText();
        finishParagraph(false);
    }

private:
    void controlWord()
    {
        const qsizetype n = m_in.size();
        ++m_pos; // the backslash
        if (m_pos >= n)
            return;
        const char c = m_in[m_pos];
        if (!isAsciiLetter(c)) {
            ++m_pos;
            switch (c) {
            case '\\': case '{': case '}':
                textChar(QChar(uchar(c)));
                break;
            case '~':
                textChar(QChar(0x00A0));
                break;
            case '_':
                textChar(QChar(u'-'));
                break;
            case '\'': {
                if (m_pos + 2 <= n) {
                    bool ok = false;
                    const int code = m_in.mid(m_pos, 2).toInt(&ok, 16);
                    m_pos += 2;
                    if (ok)
                        fallbackOr(Cp1252::decodeByte(uchar(code)));
                }
                break;
            }
            case '*':
                m_state.destino = Destino::Ignorar;
                break;
            case '\r': case '\n':
                paragraph();
                break;
            default: // \- optional hyphen, \| and the rest carry no text
                break;
            }
            return;
        }
        const qsizetype wordStart = m_pos;
        while (m_pos < n && isAsciiLetter(m_in[m_pos]))
            ++m_pos;
        const QByteArray word = m_in.mid(wordStart, m_pos - wordStart);
        bool hasParam = false;
        int param = 0;
        const qsizetype numStart = m_pos;
        if (m_pos < n && (m_in[m_pos] == '-' || isDigit(m_in[m_pos]))) {
            ++m_pos;
            while (m_pos < n && isDigit(m_in[m_pos]))
                ++m_pos;
            param = m_in.mid(numStart, m_pos - numStart).toInt(&hasParam);
        }
        if (m_pos < n && m_in[m_pos] == ' ')
            ++m_pos; // the delimiter belongs to the control word
        apply(word, hasParam, param);
    }

    void apply(const QByteArray &w, bool hasParam, int p)
    {
        static const QSet<QByteArray> skipped = {
            "info", "stylesheet", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
            "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable", "listoverridetable",
            "rsidtbl", "generator", "xmlnsdecl", "themedata", "colorschememapping", "latentstyles",
            "datastore", "pntext", "pntxta", "pntxtb", "revtbl", "filetbl", "nonshppict", "shp",
            "shpinst", "userprops", "docvar", "template", "mmathPr", "annotation", "atnid", "atnauthor",
            "private", "bkmkstart", "bkmkend", "field_dummy"};
        if (m_state.destino == Destino::Ignorar)
            return;
        if (skipped.contains(w)) {
            flushText();
            m_state.destino = Destino::Ignorar;
            return;
        }
        if (w == "fonttbl") {
            m_state.destino = Destino::Fontes;
            return;
        }
        if (w == "colortbl") {
            m_state.destino = Destino::Cores;
            m_red = m_green = m_blue = -1;
            return;
        }
        if (m_state.destino == Destino::Fontes) {
            if (w == "f" && hasParam) {
                endFontEntry();
                m_state.fonteAtual = p;
            }
            return;
        }
        if (m_state.destino == Destino::Cores) {
            if (w == "red")
                m_red = p;
            else if (w == "green")
                m_green = p;
            else if (w == "blue")
                m_blue = p;
            return;
        }
        FormatoTexto &f = m_state.fmt;
        const bool on = !hasParam || p != 0;
        if (w == "par" || w == "line" || w == "row") {
            paragraph();
        } else if (w == "pard") {
            flushText();
            f.recuoEsquerdo = f.recuoDireito = 0;
        } else if (w == "plain") {
            flushText();
            const int li = f.recuoEsquerdo, ri = f.recuoDireito;
            f = m_defaults;
            f.fonte = font(m_defaultFont);
            f.recuoEsquerdo = li;
            f.recuoDireito = ri;
        } else if (w == "f" && hasParam) {
            f.fonte = font(p);
        } else if (w == "fs" && hasParam) {
            f.tamanho = p / 2.0;
        } else if (w == "b") {
            f.negrito = on;
        } else if (w == "i") {
            f.italico = on;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
            f.sublinhado = on;
        } else if (w == "ulnone") {
            f.sublinhado = false;
        } else if (w == "cf") {
            f.cor = (hasParam && p > 0 && p < m_colors.size() && m_colors[p].isValid())
                                        ? m_colors[p]
                                        : QColor(0, 0, 0);
        } else if (w == "li" && hasParam) {
            f.recuoEsquerdo = p;
        } else if (w == "ri" && hasParam) {
            f.recuoDireito = p;
        } else if (w == "deff" && hasParam) {
            m_defaultFont = p;
        } else if (w == "uc" && hasParam) {
            m_state.uc = qMax(0, p);
        } else if (w == "u" && hasParam) {
            textChar(QChar(char16_t(p < 0 ? p + 65536 : p)));
            m_skip = m_state.uc;
        } else if (w == "tab" || w == "cell") {
            textChar(QChar(u'\t'));
        } else if (w == "emdash") {
            textChar(QChar(0x2014));
        } else if (w == "endash") {
            textChar(QChar(0x2013));
        } else if (w == "bullet") {
            textChar(QChar(0x2022));
        } else if (w == "lquote") {
            textChar(QChar(0x2018));
        } else if (w == "rquote") {
            textChar(QChar(0x2019));
        } else if (w == "ldblquote") {
            textChar(QChar(0x201C));
        } else if (w == "rdblquote") {
            textChar(QChar(0x201D));
        } else if (w == "bin" && hasParam) {
            m_pos += qMax(0, p);
        }
    }

    // A character that stands in for the preceding \uN is dropped.
    void fallbackOr(QChar c)
    {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        textChar(c, false);
    }

    void textChar(QChar c, bool countsAsFallback = true)
    {
        if (countsAsFallback && m_skip > 0) {
            --m_skip;
            return;
        }
        switch (m_state.destino) {
        case Destino::Ignorar:
            return;
        case Destino::Fontes:
            if (c == u';')
                endFontEntry();
            else
                m_fontName += c;
            return;
        case Destino::Cores:
            if (c == u';') {
                m_colors.append(m_red < 0 && m_green < 0 && m_blue < 0
                                    ? QColor()
                                    : QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
                m_red = m_green = m_blue = -1;
            }
            return;
        case Destino::Texto:
            break;
        }
        if (m_pending.isEmpty())
            m_pendingFmt = m_state.fmt;
        else if (m_pendingFmt != m_state.fmt) {
            flushText();
            m_pendingFmt = m_state.fmt;
        }
        m_pending += c;
    }

    void flushText()
    {
        if (m_pending.isEmpty())
            return;
        m_out->Append(m_pending, m_pendingFmt);
        m_pending.clear();
    }

    void paragraph()
    {
        if (m_state.destino != Destino::Texto)
            return;
        m_skip = 0;
        flushText();
        m_out->Append(QStringLiteral("\r\n"), m_state.fmt);
        finishParagraph(true);
    }

    // Paragraph formatting in force at the paragraph's end applies to all of it.
    void finishParagraph(bool ended)
    {
        const qsizetype end = m_out->Length();
        if (end > m_paraStart || (!ended && end == m_paraStart)) {
            m_out->SetSelection(m_paraStart, end - m_paraStart);
            m_out->SetSelIndent(m_state.fmt.recuoEsquerdo, m_state.fmt.recuoDireito);
        }
        m_paraStart = end;
        if (!ended) {
            FormatoTexto typing = m_state.fmt;
            m_out->SetSelection(0, 0);
            if (end == 0)
                m_out->SetTypingFormat(typing);
        }
    }

    void endFontEntry()
    {
        const QString name = m_fontName.trimmed();
        if (!name.isEmpty())
            m_fonts.insert(m_state.fonteAtual, name);
        m_fontName.clear();
    }

    QString font(int index) const { return m_fonts.value(index, m_defaults.fonte); }

    static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    const QByteArray &m_in;
    StyledText *m_out;
    qsizetype m_pos = 0;
    Estado m_state;
    QVector<Estado> m_stack;
    FormatoTexto m_defaults;
    int m_defaultFont = 0;
    QHash<int, QString> m_fonts;
    QString m_fontName;
    QVector<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;
    int m_skip = 0;
    QString m_pending;
    FormatoTexto m_pendingFmt;
    qsizetype m_paraStart = 0;
};

} // namespace

bool Le(const QByteArray &rtf, StyledText *out)
{
    const QByteArray head = rtf.left(64).trimmed();
    if (!head.startsWith("{\\rtf"))
        return false;
    *out = StyledText();
    Leitor(rtf, out).run();
    return true;
}

} // namespace Rtf
