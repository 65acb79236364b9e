// Sarvinel — what the RTF reader makes of each control word: formatting, characters, the
// font and colour tables, code pages, and what is skipped or lost.
#include "shell/RtfLeitor.h"

#include <QSet>

namespace Rtf::Interno {

namespace {

// Windows code page of a font's \fcharset; 0 when it names none we decode.
int codePageDoCharset(int charset)
{
    // With 0, byteChar falls back to the document's code page. \fcharset204 gives 1251, which
    // nomeDoCodePage turns into "windows-1251".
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

// Destinations whose content the styled text cannot hold: skipping them loses something.
bool destinoPerdido(const QByteArray &w)
{
    // "shppict", "listtext" and "pn" are not in apply's skip list, so they are reported only when
    // they follow \*.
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
    if (sempre.contains(w))
        return true;
    // A bare word counts as switched on: \strike loses something, \strike0 does not.
    if (!ligados.contains(w))
        return false;
    // Here the neutral value is 100 rather than 0.
    if (w == "charscalex")
        return hasParam && p != 100;
    return !hasParam || p != 0;
}

} // namespace

QByteArray nomeDoCodePage(int cp)
{
    switch (cp) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    default: return "windows-" + QByteArray::number(cp);
    }
}

// Called by controlWord with m_pos already past the word and its delimiter. The order of the tests
// matters: skipped destinations come first, then document-wide words, then the two tables, and
// only what is left acts on the text. Changes to m_state end with the group, when run restores the
// saved state; m_docCp, m_fonts, m_fontCp and m_colors last for the whole document.
void Leitor::apply(const QByteArray &w, bool hasParam, int p)
{
    static const QSet<QByteArray> skipped = {
        "info", "stylesheet", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable", "listoverridetable",
        "rsidtbl", "generator", "xmlnsdecl", "themedata", "colorschememapping", "latentstyles",
        "datastore", "pntext", "pntxta", "pntxtb", "revtbl", "filetbl", "nonshppict", "shp",
        "shpinst", "userprops", "docvar", "template", "mmathPr", "annotation", "atnid", "atnauthor",
        "private", "bkmkstart", "bkmkend", "field_dummy"};
    // controlWord has already set the destination to Ignorar at the \*, so this word can only
    // decide whether a loss is reported; the test below then returns.
    if (m_asterisco) {
        // The word after \\* names an optional destination.
        m_asterisco = false;
        if (destinoPerdido(w))
            m_info.perdeConteudo = true;
    }
    if (m_state.destino == Destino::Ignorar)
        return;
    if (skipped.contains(w)) {
        flushText();
        // Tested before the destination changes, since only content dropped from the text itself
        // counts here.
        if (m_state.destino == Destino::Texto && destinoPerdido(w))
            m_info.perdeConteudo = true;
        m_state.destino = Destino::Ignorar;
        return;
    }
    if (w == "ansicpg" && hasParam) {
        // A code page without a decoder leaves the earlier choice in force.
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
        // -1 means "not given". When ";" arrives with all three still -1, acrescenta stores an
        // invalid colour, which is how the empty entry 0 keeps its place.
        m_red = m_green = m_blue = -1;
        return;
    }
    if (m_state.destino == Destino::Fontes) {
        if (w == "f" && hasParam) {
            // The pending name is stored under fonteAtual, so this must happen before the number
            // changes; it also closes an entry that had no ";".
            endFontEntry();
            m_state.fonteAtual = p;
            m_state.codePage = 0;
        } else if (w == "fcharset" && hasParam) {
            // The character set serves twice: the rest of the font's name is decoded with it, and
            // m_fontCp keeps it for when \fN selects the font in the text.
            m_state.codePage = codePageDoCharset(p);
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
    // A table row ends as a paragraph and \cell becomes a tab below, so the words of a table
    // survive although its structure is reported as lost.
    if (w == "par" || w == "line" || w == "row") {
        paragraph();
    } else if (w == "pard") {
        flushText();
        f.recuoEsquerdo = f.recuoDireito = 0;
    } else if (w == "plain") {
        flushText();
        // \plain resets character formatting only. The indents belong to the paragraph, yet share
        // the same struct, so they are carried over the reset.
        const int li = f.recuoEsquerdo, ri = f.recuoDireito;
        f = m_defaults;
        f.fonte = font(m_defaultFont);
        // A font without an entry gives 0, the document's code page.
        m_state.codePage = m_fontCp.value(m_defaultFont);
        f.recuoEsquerdo = li;
        f.recuoDireito = ri;
    } else if (w == "f" && hasParam) {
        f.fonte = font(p);
        m_state.codePage = m_fontCp.value(p);
    } else if (w == "fs" && hasParam) {
        // The parameter is in half points: \fs21 is 10.5.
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
        // Number 0, a number past the table and an invalid entry all give black.
        f.cor = (hasParam && p > 0 && p < m_colors.size() && m_colors[p].isValid())
                                    ? m_colors[p]
                                    : QColor(0, 0, 0);
    } else if (w == "li" && hasParam) {
        f.recuoEsquerdo = p;
    } else if (w == "ri" && hasParam) {
        f.recuoDireito = p;
    } else if (w == "deff" && hasParam) {
        // Only the number is kept. The name is looked up at \plain, so the font table may come
        // after this word.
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
        // Raw bytes may contain braces and backslashes, so they are jumped over unread. A count
        // past the end stops run's loop, and the document is then reported as incomplete.
        m_pos += qMax(0, p);
    }
}

} // namespace Rtf::Interno
