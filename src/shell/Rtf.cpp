// Sarvinel — RTF writer and reader.
#include "shell/Rtf.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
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
    // These three are RTF syntax and need a backslash to count as text.
    if (u == u'\\' || u == u'{' || u == u'}') {
        out += '\\';
        out += char(u);
    } else if (u == u'\t') {
        // The space ends the control word; without it a following letter would be read as part of
        // the word.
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

// The body is built first because the font and colour tables, which must stand before it in the
// file, are filled while the formats are met. An index handed out is final, since entries are only
// appended.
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
    // The typing format's font is registered first and so gets index 0, the one \deff0 names as
    // the default.
    fontIndex(text.TypingFormat().fonte);
    for (const auto &r : runs) {
        fontIndex(r.formato->fonte);
        colorIndex(r.formato->cor);
    }

    QByteArray body;
    const FormatoTexto *current = nullptr;
    auto setFormat = [&](const FormatoTexto &f) {
        // Formats are compared by value, so neighbouring runs that look the same write no new
        // control words.
        if (current && *current == f)
            return;
        current = &f;
        // \plain clears the character format, so only the attributes that are on have to be
        // written. Sizes are in half points: 12.5 becomes \fs25. The space after \cf keeps a
        // following digit out of the colour number.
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
        // Forgetting the format makes the next setFormat write it in full at the start of each
        // paragraph.
        current = nullptr;
    };

    const qsizetype n = t.size();
    // A text that is not empty must have at least one run here; an empty one is described by its
    // typing format alone.
    startParagraph(n > 0 ? *runs.first().formato : text.TypingFormat());
    if (n == 0)
        setFormat(text.TypingFormat());
    qsizetype next = 0; // the LF of a CR LF may open the next run
    for (int r = 0; r < runs.size(); ++r) {
        const auto &run = runs[r];
        // In "a", CR, LF, "b" the CR at 1 sets next to 3, so the LF at 2 is stepped over, whether
        // it is in this run or opens the following one. Otherwise one line end would give two
        // paragraphs.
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
                // The next paragraph's first character may lie in a later run, whose indents
                // count. The search ends because next is inside the text and the runs cover all of
                // it.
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
    // The lone semicolon is entry 0, the automatic colour, which is why colorIndex adds 1.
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

// Says where characters go: into the styled text, into a font name, into the colour table (where
// only the semicolons matter), or nowhere.
enum class Destino { Texto, Fontes, Cores, Ignorar };

// The part of the reader's state that belongs to a group: saved whole at "{" and restored at "}".
// What must outlive a group, such as the font and colour tables, is kept in Leitor instead.
struct Estado {
    FormatoTexto fmt;
    int uc = 1;
    Destino destino = Destino::Texto;
    // The number of the font table entry being read, under which its name and code page are
    // stored.
    int fonteAtual = 0;
    int codePage = 0; // of the current font's character set; 0: the document's
};

// Windows code page of a font's \fcharset; 0 when it names none we decode.
int codePageDoCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

QByteArray nomeDoCodePage(int cp)
{
    // A name is no promise that Qt can decode it, since that depends on how Qt was built; the
    // users of this name test isValid() on the decoder.
    switch (cp) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    default: return "windows-" + QByteArray::number(cp);
    }
}

// Destinations whose content the styled text cannot hold: skipping them loses something.
bool destinoPerdido(const QByteArray &w)
{
    static const QSet<QByteArray> perdidos = {"pict", "object", "shp", "shpinst", "shppict", "header", "headerl",
                                              "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
                                              "footnote", "annotation", "pntext", "listtext", "pn"};
    return perdidos.contains(w);
}

// Formatting the styled text drops: alignment, strike-through, highlight, sub/superscript,
// spacing, first-line indents, tables, lists, hidden or decorated text. Zero parameters
// switch them off and lose nothing.
bool formatoPerdido(const QByteArray &w, bool hasParam, int p)
{
    static const QSet<QByteArray> sempre = {"qc", "qr", "qj", "qd", "trowd", "cell", "row", "intbl", "nestcell",
                                            "ls", "ilvl", "page", "column"};
    static const QSet<QByteArray> ligados = {"strike", "striked", "highlight", "cb", "chcbpat", "cbpat", "sub",
                                             "super", "up", "dn", "sl", "sb", "sa", "fi", "caps", "scaps", "outl",
                                             "shad", "embo", "impr", "v", "expnd", "expndtw", "charscalex"};
    // These count as a loss whatever their parameter, while \strike0 or \sb0 in the second set do
    // not.
    if (sempre.contains(w))
        return true;
    if (!ligados.contains(w))
        return false;
    // Character scaling is a percentage, so its neutral value is 100 and not 0.
    if (w == "charscalex")
        return hasParam && p != 100;
    return !hasParam || p != 0;
}

// Reads the RTF once from front to back. Bytes wait in m_bytes until they can be decoded,
// characters wait in m_pending until the format may change, and only then do they reach the styled
// text. Each buffer has to be flushed before the state it was filled under changes.
class Leitor
{
public:
    Leitor(const QByteArray &rtf, StyledText *out) : m_in(rtf), m_out(out) {}

    void run()
    {
        m_defaults.tamanho = 12;
        m_state.fmt = m_defaults;
        const qsizetype n = m_in.size();
        bool fechado = false;
        while (m_pos < n) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                // Waiting bytes are decoded while their own state is still in force. Waiting text
                // can stay, as the new group starts with the same format.
                flushBytes();
                m_stack.append(m_state);
                continue;
            }
            if (c == '}') {
                ++m_pos;
                flushBytes();
                // The outer group may have another format or destination, so the text goes out
                // before the state is restored.
                flushText();
                // Stores a last font name that was not ended by a semicolon; after a semicolon the
                // name is empty and nothing happens.
                if (m_state.destino == Destino::Fontes)
                    endFontEntry();
                // The state is not restored here, so the last paragraph gets the indents in force
                // at its end. Whatever follows this brace is not read.
                if (m_stack.size() <= 1) {
                    fechado = true;
                    break; // the document's own group: its state is the final one
                }
                m_state = m_stack.takeLast();
                continue;
            }
            if (c == '\\') {
                controlWord();
                continue;
            }
            ++m_pos;
            // Bare line ends only lay out the RTF source; paragraphs come from \par.
            if (c == '\r' || c == '\n')
                continue;
            if (uchar(c) >= 0x80)
                byteChar(uchar(c));
            else
                textChar(QChar(uchar(c)));
        }
        flushBytes();
        flushText();
        finishParagraph(false);
        // Input that ends before the document's closing brace keeps the text read so far, but is
        // reported as incomplete.
        m_info.incompleto = !fechado;
    }

    const Rtf::Leitura &info() const { return m_info; }

private:
    void controlWord()
    {
        const qsizetype n = m_in.size();
        ++m_pos; // the backslash
        if (m_pos >= n)
            return;
        const char c = m_in[m_pos];
        // Bytes written as \'82\'a0 in Shift_JIS are one character, so a further \' must not cut
        // the row; any other control word or symbol does.
        if (c != '\'')
            flushBytes();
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
                // Both digits are consumed even when they are not hexadecimal, and then give no
                // character.
                if (m_pos + 2 <= n) {
                    const int hi = hexDigit(m_in[m_pos]), lo = hexDigit(m_in[m_pos + 1]);
                    m_pos += 2;
                    if (hi >= 0 && lo >= 0)
                        byteChar(uchar(hi * 16 + lo));
                }
                break;
            }
            case '*':
                // The group is dropped from here on, even for a destination this reader knows. The
                // flag lets apply look at the word that follows, only to note whether content is
                // lost.
                m_state.destino = Destino::Ignorar;
                m_asterisco = true;
                break;
            // A backslash before a line end means the same as \par.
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
            // A lone "-" or a number too big for an int leaves hasParam false and param 0.
            param = m_in.mid(numStart, m_pos - numStart).toInt(&hasParam);
        }
        // Only one space is taken; a second one is text.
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
        if (m_asterisco) {
            // The word after \\* names an optional destination.
            m_asterisco = false;
            if (destinoPerdido(w))
                m_info.perdeConteudo = true;
        }
        // The test comes after the m_asterisco step, which must still see the name of the group
        // being dropped.
        if (m_state.destino == Destino::Ignorar)
            return;
        if (skipped.contains(w)) {
            // Text read before this word belongs to the old destination. Nested groups inherit
            // Ignorar, and the closing brace ends it.
            flushText();
            if (m_state.destino == Destino::Texto && destinoPerdido(w))
                m_info.perdeConteudo = true;
            m_state.destino = Destino::Ignorar;
            return;
        }
        if (w == "ansicpg" && hasParam) {
            // A code page that Qt can't decode is not adopted, so the one set before stays.
            if (QStringDecoder(nomeDoCodePage(p).constData()).isValid())
                m_docCp = p;
            return;
        }
        if (w == "mac" || w == "pc" || w == "pca") {
            m_docCp = w == "mac" ? 10000 : w == "pc" ? 437 : 850;
            return;
        }
        if (w == "fonttbl") {
            m_state.destino = Destino::Fontes;
            return;
        }
        if (w == "colortbl") {
            m_state.destino = Destino::Cores;
            // -1 means that no value was given, which tells the empty automatic entry from black.
            m_red = m_green = m_blue = -1;
            return;
        }
        if (m_state.destino == Destino::Fontes) {
            if (w == "f" && hasParam) {
                // In a table without a group for each font, \f also ends the entry before it. The
                // name must be stored before fonteAtual changes, or it would go under the new
                // number.
                endFontEntry();
                m_state.fonteAtual = p;
                m_state.codePage = 0;
            } else if (w == "fcharset" && hasParam) {
                m_state.codePage = codePageDoCharset(p);
                // An unknown character set stores nothing; looking the font up later then gives 0
                // and the document's code page is used.
                if (m_state.codePage)
                    m_fontCp.insert(m_state.fonteAtual, m_state.codePage);
            } else if (w == "cpg" && hasParam && QStringDecoder(nomeDoCodePage(p).constData()).isValid()) {
                m_state.codePage = p;
                m_fontCp.insert(m_state.fonteAtual, p);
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
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || p != 0;
        // A run ends at every control word, so plain characters never compare formats.
        flushText();
        if (formatoPerdido(w, hasParam, p))
            m_info.perdeConteudo = true;
        // Table rows become lines and \cell becomes a tab, so a table survives as tabbed text.
        if (w == "par" || w == "line" || w == "row") {
            paragraph();
        } else if (w == "pard") {
            flushText();
            f.recuoEsquerdo = f.recuoDireito = 0;
        } else if (w == "plain") {
            flushText();
            // \plain resets character formatting only; the indents belong to the paragraph and are
            // carried over.
            const int li = f.recuoEsquerdo, ri = f.recuoDireito;
            f = m_defaults;
            f.fonte = font(m_defaultFont);
            m_state.codePage = m_fontCp.value(m_defaultFont);
            f.recuoEsquerdo = li;
            f.recuoDireito = ri;
        } else if (w == "f" && hasParam) {
            f.fonte = font(p);
            // The code page changes together with the font, since it decides how the bytes that
            // follow are decoded.
            m_state.codePage = m_fontCp.value(p);
        } else if (w == "fs" && hasParam) {
            // The parameter is in half points: 25 gives 12.5.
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
            // Entry 0, a number past the table and an entry without values all give black.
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
            // Values above 32767 are written as negative numbers: -1279 plus 65536 is 64257,
            // U+FB01. The count is set after textChar, which would otherwise skip the character
            // itself.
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
            // Raw data may hold braces and backslashes, so it is jumped over unread. A length past
            // the end simply ends the loop in run.
            m_pos += qMax(0, p);
        }
    }

    // An 8-bit byte of text, in the code page of the current font or of the document. Bytes
    // in a row are decoded together: a character of a double-byte code page takes two.
    void byteChar(uchar b)
    {
        if (m_skip > 0) { // it stands in for the preceding \uN
            --m_skip;
            return;
        }
        const int cp = m_state.codePage ? m_state.codePage : m_docCp;
        // In this code page each byte is a whole character, so it needs no waiting.
        if (cp == 1252) {
            flushBytes();
            acrescenta(Cp1252::decodeByte(b));
            return;
        }
        // Bytes of two code pages can't share one decoding.
        if (!m_bytes.isEmpty() && m_bytesCp != cp)
            flushBytes();
        m_bytesCp = cp;
        m_bytes += char(b);
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        // One decoder per code page for the whole document, not one per run of bytes.
        if (m_decoderCp != m_bytesCp) {
            m_decoder = QStringDecoder(nomeDoCodePage(m_bytesCp).constData());
            m_decoderCp = m_bytesCp;
        }
        // Without a decoder for the code page the bytes are read as Windows-1252, so they still
        // give text.
        const QString text = m_decoder.isValid() ? m_decoder.decode(m_bytes) : Cp1252::decode(m_bytes);
        m_decoder.resetState(); // a run's unfinished character does not carry into the next
        m_bytes.clear();
        for (const QChar c : text)
            acrescenta(c);
    }

    void textChar(QChar c)
    {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        // Bytes read earlier must come out before this character, or the text would change order.
        flushBytes();
        acrescenta(c);
    }

    void acrescenta(QChar c)
    {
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
                // With no component given the colour is invalid, which \cf turns into black.
                // Otherwise missing ones become 0 and large ones 255: \red300 alone gives 255, 0,
                // 0.
                m_colors.append(m_red < 0 && m_green < 0 && m_blue < 0
                                    ? QColor()
                                    : QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
                m_red = m_green = m_blue = -1;
            }
            return;
        case Destino::Texto:
            break;
        }
        // The first character fixes the format for the whole piece. This holds because apply
        // flushes before it changes a format.
        if (m_pending.isEmpty())
            m_pendingFmt = m_state.fmt;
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
        // The line end is added before finishParagraph measures, so it gets the paragraph's
        // indents too.
        m_out->Append(QStringLiteral("\r\n"), m_state.fmt);
        finishParagraph(true);
    }

    // Paragraph formatting in force at the paragraph's end applies to all of it.
    void finishParagraph(bool ended)
    {
        const qsizetype end = m_out->Length();
        // The second case is the empty last paragraph, which has no characters but still has
        // indents to set.
        if (end > m_paraStart || (!ended && end == m_paraStart)) {
            m_out->SetSelection(m_paraStart, end - m_paraStart);
            m_out->SetSelIndent(m_state.fmt.recuoEsquerdo, m_state.fmt.recuoDireito);
        }
        m_paraStart = end;
        if (!ended) {
            FormatoTexto typing = m_state.fmt;
            m_out->SetSelection(0, 0);
            // An empty document has no character to carry the format, so it is kept as the typing
            // format.
            if (end == 0)
                m_out->SetTypingFormat(typing);
        }
    }

    void endFontEntry()
    {
        const QString name = m_fontName.trimmed();
        // An empty name is not stored, so a repeated call can't overwrite the name already kept
        // for this number.
        if (!name.isEmpty())
            m_fonts.insert(m_state.fonteAtual, name);
        m_fontName.clear();
    }

    QString font(int index) const { return m_fonts.value(index, m_defaults.fonte); }

    static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Held by reference: the caller's array must live as long as the reader.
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
    int m_docCp = 1252;
    QHash<int, int> m_fontCp;
    QByteArray m_bytes;
    int m_bytesCp = 1252;
    QStringDecoder m_decoder;
    // 0 matches no code page in use, so the first flush always makes a decoder.
    int m_decoderCp = 0;
    bool m_asterisco = false;
    Rtf::Leitura m_info;
    QString m_pending;
    FormatoTexto m_pendingFmt;
    // Where the current paragraph starts in the output; finishParagraph moves it on.
    qsizetype m_paraStart = 0;
};

} // namespace

bool Le(const QByteArray &rtf, StyledText *out, Leitura *info)
{
    const QByteArray head = rtf.left(64).trimmed();
    // On refusal neither the text nor info is touched. Blanks before the brace are accepted as
    // long as the opening fits in the first 64 bytes.
    if (!head.startsWith("{\\rtf"))
        return false;
    *out = StyledText();
    // The text is never longer than its RTF.
    out->Reserve(rtf.size());
    Leitor leitor(rtf, out);
    leitor.run();
    if (info)
        *info = leitor.info();
    // True means that the input was taken as RTF, not that all of it was there; a cut-off document
    // is told apart only by info.
    return true;
}

} // namespace Rtf
