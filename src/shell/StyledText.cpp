// Sarvinel — a rich text as plain data.
#include "shell/StyledText.h"

#include <QFile>

#include "common/CaixaBaixa.h"
#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "shell/Rtf.h"

// Holds a text with one format index per character, each index pointing into a table of distinct
// formats. Formats enter the table through indexOf, and edits leave old entries in place, so
// indexes already handed out stay valid. Plain and RTF insertions over the selection meet in
// ReplaceSelection, and range formatting in formatRange. The text and the index list must have the
// same length after every edit, and a change of text must call invalidate so that Find rebuilds
// its folded copies.
size_t qHash(const FormatoTexto &f, size_t seed)
{
    // Has to cover no more than operator== compares: formats that are equal must hash alike, or
    // indexOf would store the same format twice.
    return qHashMulti(seed, f.fonte, f.tamanho, f.negrito, f.italico, f.sublinhado, f.cor.rgba(), f.recuoEsquerdo,
                      f.recuoDireito);
}

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

StyledText::StyledText() = default;

// Table and lookup grow together, so a format has one index and comparing indexes is the same as
// comparing formats. An append may move the table and leave pointers into it dangling.
quint32 StyledText::indexOf(const FormatoTexto &f)
{
    const auto it = m_lookup.constFind(f);
    if (it != m_lookup.constEnd())
        return it.value();
    const quint32 index = quint32(m_table.size());
    m_table.append(f);
    m_lookup.insert(f, index);
    return index;
}

void StyledText::SetText(const QString &text)
{
    m_text = text;
    m_fmt = QVector<quint32>(text.size(), indexOf(m_typing));
    m_sel = {};
    invalidate();
}

void StyledText::SetSelection(qsizetype start, qsizetype length)
{
    const qsizetype n = m_text.size();
    // The start is bounded first, so that n - start below cannot be negative. In a text of 10
    // characters, start 8 with length 5 becomes 8 with length 2.
    start = qBound<qsizetype>(0, start, n);
    const TextSearch::Selecao old = m_sel;
    m_sel = {start, qBound<qsizetype>(0, length, n - start)};
    // Setting the same empty selection again keeps a typing format chosen in the meantime. At
    // position 0 there is no character before, so the first one lends its format.
    const bool moved = old.start != m_sel.start || old.length != m_sel.length;
    if (moved && m_sel.length == 0 && n > 0)
        m_typing = m_table[m_fmt[start > 0 ? start - 1 : 0]];
}

void StyledText::SetSelText(const QString &text)
{
    StyledText plain;
    plain.m_typing = m_typing;
    plain.SetText(text);
    ReplaceSelection(plain);
}

qsizetype StyledText::Find(const QString &text, qsizetype start, int options)
{
    if (options & TextSearch::IgnoraAcentos) {
        if (!m_semAcentosValid) {
            m_semAcentos = CaixaBaixa::DobraSemAcentos(m_text);
            m_semAcentosValid = true;
        }
        // Both sides are already folded, so the folded text is passed twice and case matching is
        // forced on. The position found is used directly on m_text, which requires the fold to
        // keep one character for each original one.
        const QString needle = CaixaBaixa::AgulhaSemAcentos(text);
        const qsizetype at =
            TextSearch::find(m_semAcentos.constData(), m_semAcentos.constData(), m_text.size(), needle.constData(),
                             needle.constData(), needle.size(), start, options | TextSearch::DiferenciaMaiusculas,
                             [](QChar c) { return c.isLetter(); });
        if (at >= 0)
            m_sel = {at, needle.size()};
        return at;
    }
    // Lowered one QChar at a time because QString::toLower may change the length (as with "İ"),
    // and positions in the folded copy must be positions in m_text.
    if (!m_foldedValid) {
        m_folded = m_text;
        for (QChar &c : m_folded)
            c = c.toLower();
        m_foldedValid = true;
    }
    QString foldedNeedle = text;
    for (QChar &c : foldedNeedle)
        c = c.toLower();
    const qsizetype at = TextSearch::find(m_text.constData(), m_folded.constData(), m_text.size(), text.constData(),
                                          foldedNeedle.constData(), text.size(), start, options,
                                          [](QChar c) { return c.isLetterOrNumber(); });
    // The selection is set directly, not through SetSelection, so a hit leaves the typing format
    // alone; a miss leaves the selection as well.
    if (at >= 0)
        m_sel = {at, text.size()};
    return at;
}

void StyledText::Span(const QString &set, bool forward)
{
    TextSearch::span(m_text.constData(), m_text.size(), m_sel, set.constData(), set.size(), forward);
}

FormatoTexto StyledText::FormatAt(qsizetype pos) const
{
    // The position just past the last character counts as outside too, and gives the typing
    // format.
    if (pos < 0 || pos >= m_fmt.size())
        return m_typing;
    return m_table[m_fmt[pos]];
}

FormatoTexto StyledText::SelFormat() const
{
    return m_sel.length > 0 ? FormatAt(m_sel.start) : m_typing;
}

// Does no bounds check: callers pass 0 <= start and end <= text length. The text itself does not
// change, so the folded copies stay good.
void StyledText::formatRange(qsizetype start, qsizetype end, const std::function<void(FormatoTexto &)> &change)
{
    // Runs of one format change together: one table lookup per run, not per character.
    qsizetype i = start;
    while (i < end) {
        const quint32 old = m_fmt[i];
        qsizetype j = i + 1;
        while (j < end && m_fmt[j] == old)
            ++j;
        // Works on a copy, since other characters outside the range may share this table entry and
        // would change with it.
        FormatoTexto f = m_table[old];
        change(f);
        const quint32 now = indexOf(f);
        for (qsizetype k = i; k < j; ++k)
            m_fmt[k] = now;
        i = j;
    }
}

void StyledText::FormataIntervalo(qsizetype start, qsizetype length,
                                  const std::function<void(FormatoTexto &)> &change)
{
    const qsizetype n = m_text.size();
    start = qBound<qsizetype>(0, start, n);
    formatRange(start, start + qBound<qsizetype>(0, length, n - start), change);
}

template <typename Change>
void StyledText::formatSelection(Change change)
{
    if (m_sel.length == 0) {
        change(m_typing);
        return;
    }
    formatRange(m_sel.start, m_sel.start + m_sel.length, change);
}

void StyledText::SetSelBold(bool on)
{
    formatSelection([on](FormatoTexto &f) { f.negrito = on; });
}

void StyledText::SetSelItalic(bool on)
{
    formatSelection([on](FormatoTexto &f) { f.italico = on; });
}

void StyledText::SetSelUnderline(bool on)
{
    formatSelection([on](FormatoTexto &f) { f.sublinhado = on; });
}

void StyledText::SetSelColor(const QColor &color)
{
    formatSelection([color](FormatoTexto &f) { f.cor = color; });
}

void StyledText::SetSelFontSize(double points)
{
    formatSelection([points](FormatoTexto &f) { f.tamanho = points; });
}

void StyledText::SetSelFontName(const QString &name)
{
    formatSelection([name](FormatoTexto &f) { f.fonte = name; });
}

void StyledText::SetFontName(const QString &name)
{
    m_typing.fonte = name;
}

void StyledText::SetBaseFontSize(double points)
{
    m_typing.tamanho = points;
}

void StyledText::SetSelIndent(int left, int right)
{
    // Both indents are written together, so the one-sided setters pass the other side as read from
    // the first selected character.
    auto change = [left, right](FormatoTexto &f) {
        f.recuoEsquerdo = left;
        f.recuoDireito = right;
    };
    // Whole paragraphs: from the start of the first line touched to the line end of the last.
    const qsizetype n = m_text.size();
    // In "ab\r\ncd" with the caret at 1, begin goes to 0 and end to 2; the CR LF then takes end to
    // 4, so "cd" keeps its indents.
    qsizetype begin = m_sel.start;
    while (begin > 0 && !isLineEnd(m_text[begin - 1]))
        --begin;
    qsizetype end = m_sel.start + m_sel.length;
    while (end < n && !isLineEnd(m_text[end]))
        ++end;
    if (end < n) // take the paragraph's own line end with it
        end += (m_text[end] == u'\r' && end + 1 < n && m_text[end + 1] == u'\n') ? 2 : 1;
    formatRange(begin, end, change);
    // At the end of the text there may be no character to carry the indent, so the typing format
    // takes it for what is written next.
    if (m_sel.length == 0 || end >= n)
        change(m_typing);
}

void StyledText::SetSelLeftIndent(int twips)
{
    SetSelIndent(twips, SelFormat().recuoDireito);
}

void StyledText::SetSelRightIndent(int twips)
{
    SetSelIndent(SelFormat().recuoEsquerdo, twips);
}

StyledText StyledText::Mid(qsizetype start, qsizetype length) const
{
    StyledText out;
    const qsizetype n = m_text.size();
    start = qBound<qsizetype>(0, start, n);
    length = qBound<qsizetype>(0, length, n - start);
    // An empty range has no first character and hands on the typing format of the source.
    out.m_typing = length > 0 ? m_table[m_fmt[start]] : m_typing;
    out.m_text = m_text.mid(start, length);
    out.m_fmt.reserve(length);
    // The copy has a table of its own, holding just the formats it uses, so each index must be
    // translated.
    for (qsizetype i = start; i < start + length; ++i)
        out.m_fmt.append(out.indexOf(m_table[m_fmt[i]]));
    return out;
}

void StyledText::ReplaceSelection(const StyledText &content)
{
    // The indexes of content refer to its own table; they are translated into this one before text
    // and formats are spliced at the same place.
    QVector<quint32> inserted;
    inserted.reserve(content.Length());
    for (const quint32 i : content.m_fmt)
        inserted.append(indexOf(content.m_table[i]));
    m_text.replace(m_sel.start, m_sel.length, content.m_text);
    m_fmt.remove(m_sel.start, m_sel.length);
    m_fmt.insert(m_sel.start, inserted.size(), 0);
    std::copy(inserted.cbegin(), inserted.cend(), m_fmt.begin() + m_sel.start);
    // Set directly so that the typing format survives the insertion.
    m_sel = {m_sel.start + content.Length(), 0};
    invalidate();
}

void StyledText::Append(const QString &text, const FormatoTexto &format)
{
    // Selection and typing format stay as they are, even when the caret stood at the end.
    const quint32 index = indexOf(format);
    m_text += text;
    m_fmt.resize(m_fmt.size() + text.size(), index);
    invalidate();
}

void StyledText::Reserve(qsizetype length)
{
    m_text.reserve(length);
    m_fmt.reserve(length);
}

QByteArray StyledText::SelRTF() const
{
    return Rtf::Escreve(Mid(m_sel.start, m_sel.length));
}

bool StyledText::SetSelRTF(const QByteArray &rtf)
{
    // Read into a separate object, so that a failed read leaves text and selection untouched.
    StyledText content;
    if (!Rtf::Le(rtf, &content))
        return false;
    ReplaceSelection(content);
    return true;
}

QByteArray StyledText::TextRTF() const
{
    return Rtf::Escreve(*this);
}

bool StyledText::SetTextRTF(const QByteArray &rtf)
{
    // On success the whole object is replaced, including selection, typing format and format
    // table.
    StyledText content;
    if (!Rtf::Le(rtf, &content))
        return false;
    *this = content;
    return true;
}

bool StyledText::LoadFile(const QString &path, bool rtf)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Read and checked in full before the content is touched, since a read can fail after a
    // successful open.
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    if (rtf)
        return SetTextRTF(bytes);
    SetText(Cp1252::decode(bytes));
    return true;
}

bool StyledText::SaveFile(const QString &path, bool rtf, QString *error) const
{
    return GravaArquivo(path, rtf ? TextRTF() : Cp1252::encode(m_text), error);
}

QVector<StyledText::Trecho> StyledText::Trechos() const
{
    QVector<Trecho> runs;
    qsizetype i = 0;
    const qsizetype n = m_text.size();
    while (i < n) {
        qsizetype j = i + 1;
        while (j < n && m_fmt[j] == m_fmt[i])
            ++j;
        // The pointer leads into this object's table: use the runs before the text is next edited,
        // formatted or destroyed.
        runs.append({i, j - i, &m_table[m_fmt[i]]});
        i = j;
    }
    return runs;
}

bool StyledText::operator==(const StyledText &o) const
{
    if (m_text != o.m_text)
        return false;
    // Formats are compared by value, because two equal texts may have numbered them differently.
    // Selection and typing format do not count.
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (m_table[m_fmt[i]] != o.m_table[o.m_fmt[i]])
            return false;
    }
    return true;
}
