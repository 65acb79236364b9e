// Sarvinel — the RTF reader: groups, control words and their parameters, characters in
// their code pages, paragraphs. What each control word means is in RtfPalavras.cpp.
#include "shell/RtfLeitor.h"

#include "common/Cp1252.h"

namespace Rtf {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

namespace Interno {

void Leitor::run()
{
    m_defaults.tamanho = 12;
    m_state.fmt = m_defaults;
    const qsizetype n = m_in.size();
    bool fechado = false;
    while (m_pos < n) {
        const char c = m_in[m_pos];
        if (c == '{') {
            ++m_pos;
            flushBytes();
            m_stack.append(m_state);
            continue;
        }
        if (c == '}') {
            ++m_pos;
            flushBytes();
            flushText();
            if (m_state.destino == Destino::Fontes)
                endFontEntry();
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
    m_info.incompleto = !fechado;
}

void Leitor::controlWord()
{
    const qsizetype n = m_in.size();
    ++m_pos; // the backslash
    if (m_pos >= n)
        return;
    const char c = m_in[m_pos];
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
            if (m_pos + 2 <= n) {
                const int hi = hexDigit(m_in[m_pos]), lo = hexDigit(m_in[m_pos + 1]);
                m_pos += 2;
                if (hi >= 0 && lo >= 0)
                    byteChar(uchar(hi * 16 + lo));
            }
            break;
        }
        case '*':
            m_state.destino = Destino::Ignorar;
            m_asterisco = true;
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

// An 8-bit byte of text, in the code page of the current font or of the document. Bytes
// in a row are decoded together: a character of a double-byte code page takes two.
void Leitor::byteChar(uchar b)
{
    if (m_skip > 0) { // it stands in for the preceding \uN
        --m_skip;
        return;
    }
    const int cp = m_state.codePage ? m_state.codePage : m_docCp;
    if (cp == 1252) {
        flushBytes();
        acrescenta(Cp1252::decodeByte(b));
        return;
    }
    if (!m_bytes.isEmpty() && m_bytesCp != cp)
        flushBytes();
    m_bytesCp = cp;
    m_bytes += char(b);
}

void Leitor::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    // One decoder per code page for the whole document, not one per run of bytes.
    if (m_decoderCp != m_bytesCp) {
        m_decoder = QStringDecoder(nomeDoCodePage(m_bytesCp).constData());
        m_decoderCp = m_bytesCp;
    }
    const QString text = m_decoder.isValid() ? m_decoder.decode(m_bytes) : Cp1252::decode(m_bytes);
    m_decoder.resetState(); // a run's unfinished character does not carry into the next
    m_bytes.clear();
    for (const QChar c : text)
        acrescenta(c);
}

void Leitor::textChar(QChar c)
{
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    flushBytes();
    acrescenta(c);
}

void Leitor::acrescenta(QChar c)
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
    m_pending += c;
}

void Leitor::flushText()
{
    if (m_pending.isEmpty())
        return;
    m_out->Append(m_pending, m_pendingFmt);
    m_pending.clear();
}

void Leitor::paragraph()
{
    if (m_state.destino != Destino::Texto)
        return;
    m_skip = 0;
    flushText();
    m_out->Append(QStringLiteral("\r\n"), m_state.fmt);
    finishParagraph(true);
}

// Paragraph formatting in force at the paragraph's end applies to all of it.
void Leitor::finishParagraph(bool ended)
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

void Leitor::endFontEntry()
{
    const QString name = m_fontName.trimmed();
    if (!name.isEmpty())
        m_fonts.insert(m_state.fonteAtual, name);
    m_fontName.clear();
}

} // namespace Interno

bool Le(const QByteArray &rtf, StyledText *out, Leitura *info)
{
    const QByteArray head = rtf.left(64).trimmed();
    if (!head.startsWith("{\\rtf"))
        return false;
    *out = StyledText();
    // The text is never longer than its RTF.
    out->Reserve(rtf.size());
    Interno::Leitor leitor(rtf, out);
    leitor.run();
    if (info)
        *info = leitor.info();
    return true;
}

} // namespace Rtf
