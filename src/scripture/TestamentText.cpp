// Sarvinel — one loaded testament and the lookups every window makes in it.
#include "scripture/TestamentText.h"

#include <QFile>

#include <sys/mman.h>

#include <cstdlib>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "common/CaixaBaixa.h"
#include "common/Cp1252.h"
#include "scripture/BookTable.h"

namespace {

// Letters and digits of the code page, for whole-word matches.
const std::array<bool, 256> &letras()
{
    // Built once on first use and indexed by byte. Each byte is decoded through the code page
    // first, so accented letters count as letters: in "fé" the "f" alone is not a whole word.
    // Digits count too, which keeps 1 from matching inside 10.
    static const std::array<bool, 256> t = [] {
        std::array<bool, 256> r{};
        for (int b = 0; b < 256; ++b)
            r[b] = Cp1252::decodeByte(uchar(b)).isLetterOrNumber();
        return r;
    }();
    return t;
}

// A buffer for a whole testament, aligned and sized for the kernel's large pages: filling it
// then costs a handful of page faults instead of one per 4 KB, which is most of what a first
// scan of all of it would pay. Null when it cannot be had.
std::shared_ptr<void> bufferGrande(size_t size)
{
    constexpr size_t Grande = 2 * 1024 * 1024;
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up to
    // whole 2 MB pages: 3,000,000 bytes take two pages, 4,194,304 bytes.
    const size_t room = (size + Grande - 1) / Grande * Grande;
    void *buffer = std::aligned_alloc(Grande, room);
    if (!buffer)
        return {};
#ifdef MADV_HUGEPAGE
    // Only a hint to the kernel: when it is refused the buffer still works with ordinary pages, so
    // the result is not looked at.
    madvise(buffer, room, MADV_HUGEPAGE);
#endif
    return std::shared_ptr<void>(buffer, std::free);
}

} // namespace

// Tries one read straight into the large buffer and falls back to readAll. Both failure returns go
// through SetBytes with an empty array, so the text, selection and line index of an earlier file
// do not linger.
bool TestamentText::LoadFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        SetBytes(QByteArray());
        return false;
    }
    const qint64 size = f.size();
    if (size > 0 && size < qint64(std::numeric_limits<int>::max())) {
        if (std::shared_ptr<void> owner = bufferGrande(size_t(size))) {
            // A short read counts as a failure: the buffer is let go and the file read again from
            // its beginning.
            if (f.read(static_cast<char *>(owner.get()), size) == size) {
                // fromRawData copies nothing: the array only points into the buffer, which must
                // therefore live as long as m_text does.
                SetBytes(QByteArray::fromRawData(static_cast<const char *>(owner.get()), qsizetype(size)));
                m_buffer = std::move(owner); // after SetBytes, which lets go of an earlier buffer
                return true;
            }
            f.seek(0);
        }
    }
    // An empty file, or one that cannot be read that way: read in one piece.
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        SetBytes(QByteArray());
        return false;
    }
    SetBytes(bytes);
    return true;
}

void TestamentText::SetText(const QString &text)
{
    SetBytes(Cp1252::encode(text));
}

// The loads and SetText end here, because the selection and the line index hold positions in the
// old text and must go with it.
void TestamentText::SetBytes(const QByteArray &cp1252)
{
    m_text = cp1252;
    m_text.squeeze();
    // Released only after m_text has been replaced, since the old array may have pointed into this
    // buffer.
    m_buffer.reset();
    m_sel = {};
    m_linhas.reset();
}

namespace {

// A search that forgives accents: the folded needle in the text compared through the fold; a
// whole word has no letter on either side. Forward from \a start, or backward from it.
qsizetype achaSemAcentos(const QByteArray &hay, const QByteArray &pattern, qsizetype start, int options, bool back)
{
    const char *data = hay.constData();
    const qsizetype n = hay.size();
    const qsizetype m = pattern.size();
    const bool whole = options & TextSearch::PalavraInteira;
    // An empty needle finds nothing. Forward, the loop ends once the needle no longer fits before
    // the end; backward, once the start is passed.
    for (qsizetype from = start; m > 0 && from >= 0 && (back || from + m <= n);) {
        const qsizetype hit = back ? CaixaBaixa::BuscaAntesSemAcentos(data, n, pattern.constData(), m, from)
                                   : CaixaBaixa::BuscaSemAcentos(data, n, pattern.constData(), m, from);
        if (hit < 0)
            return -1;
        const bool before = hit > 0 && CaixaBaixa::EhLetra(uchar(data[hit - 1]));
        const bool after = hit + m < n && CaixaBaixa::EhLetra(uchar(data[hit + m]));
        if (!whole || (!before && !after))
            return hit;
        from = back ? hit - 1 : hit + 1;
    }
    return -1;
}

QByteArray agulhaSemAcentos(const QString &text, bool *ok)
{
    // Folded before it is encoded, so ok speaks of the folded letters and not of those asked for.
    return Cp1252::encode(CaixaBaixa::AgulhaSemAcentos(text), ok);
}

} // namespace

QString TestamentText::Text() const
{
    return Cp1252::decode(m_text);
}

qsizetype TestamentText::Find(const QString &text, qsizetype start, int options)
{
    bool ok = false;
    // Ignoring accents is tested first and wins over DiferenciaMaiusculas when both are set.
    if (options & TextSearch::IgnoraAcentos) {
        const QByteArray pattern = agulhaSemAcentos(text, &ok);
        const qsizetype at = ok ? achaSemAcentos(m_text, pattern, start, options, false) : -1;
        if (at >= 0)
            m_sel = {at, pattern.size()};
        return at;
    }
    const QByteArray needle = Cp1252::encode(text, &ok);
    if (!ok)
        return -1; // a character the testament cannot hold is never found
    const auto &word = letras();
    const auto isWordChar = [&word](char c) { return word[uchar(c)]; };
    qsizetype at = -1;
    if (options & TextSearch::DiferenciaMaiusculas) {
        at = TextSearch::find(m_text.constData(), m_text.constData(), m_text.size(), needle.constData(),
                              needle.constData(), needle.size(), start, options, isWordChar);
    } else {
        // Letter case ignored through the table, on the text as loaded.
        const QByteArray folded = CaixaBaixa::Dobra(needle);
        const char *data = m_text.constData();
        const qsizetype n = m_text.size();
        const qsizetype m = folded.size();
        for (qsizetype from = start; m > 0 && from >= 0 && from + m <= n;) {
            const qsizetype hit = CaixaBaixa::Busca(data, n, folded.constData(), m, from);
            if (hit < 0)
                break;
            const bool before = hit > 0 && isWordChar(data[hit - 1]);
            const bool after = hit + m < n && isWordChar(data[hit + m]);
            if (!(options & TextSearch::PalavraInteira) || (!before && !after)) {
                at = hit;
                break;
            }
            // One byte on, not a whole needle, so that overlapping places are tried: for the whole
            // word "a-a" in "xa-a-a" the hit at 1 is refused for the "x", and the good one at 3
            // would be jumped over.
            from = hit + 1;
        }
    }
    if (at >= 0)
        m_sel = {at, needle.size()};
    return at;
}

qsizetype TestamentText::FindLast(const QString &text, int options)
{
    bool ok = false;
    if (options & TextSearch::IgnoraAcentos) {
        const QByteArray pattern = agulhaSemAcentos(text, &ok);
        const qsizetype at =
            ok && !pattern.isEmpty() ? achaSemAcentos(m_text, pattern, m_text.size() - pattern.size(), options, true) : -1;
        if (at >= 0)
            m_sel = {at, pattern.size()};
        return at;
    }
    const QByteArray needle = Cp1252::encode(text, &ok);
    if (!ok)
        return -1;
    const QByteArray pattern = options & TextSearch::DiferenciaMaiusculas ? needle : CaixaBaixa::Dobra(needle);
    const auto &word = letras();
    const char *data = m_text.constData();
    const qsizetype n = m_text.size();
    const qsizetype m = pattern.size();
    // Starts at the last place where the needle fits; a needle longer than the text makes this
    // negative and the loop does not run.
    for (qsizetype from = n - m; m > 0 && from >= 0;) {
        const qsizetype hit = options & TextSearch::DiferenciaMaiusculas
                                  ? m_text.lastIndexOf(pattern, from)
                                  : CaixaBaixa::BuscaAntes(data, n, pattern.constData(), m, from);
        if (hit < 0)
            return -1;
        const bool before = hit > 0 && word[uchar(data[hit - 1])];
        const bool after = hit + m < n && word[uchar(data[hit + m])];
        if (!(options & TextSearch::PalavraInteira) || (!before && !after)) {
            m_sel = {hit, m};
            return hit;
        }
        // After a refused hit at 0 this becomes -1 and the loop condition stops it; lastIndexOf
        // would take a negative position as counted from the end.
        from = hit - 1;
    }
    return -1;
}

// Works from the selection in force, so a Find or SetSelection has to come first.
void TestamentText::Span(const QString &set, bool forward)
{
    const QByteArray bytes = Cp1252::encode(set);
    TextSearch::span(m_text.constData(), m_text.size(), m_sel, bytes.constData(), bytes.size(), forward);
}

// Clamps instead of failing: in a text of 100 bytes, (90, 50) selects the last 10. A negative
// start moves to 0 without shortening the length.
void TestamentText::SetSelection(qsizetype start, qsizetype length)
{
    const qsizetype n = m_text.size();
    start = qBound<qsizetype>(0, start, n);
    m_sel = {start, qBound<qsizetype>(0, length, n - start)};
}

QString TestamentText::SelText() const
{
    return Mid(m_sel.start, m_sel.length);
}

QString TestamentText::Mid(qsizetype start, qsizetype length) const
{
    if (start < 0 || start >= m_text.size() || length <= 0)
        return QString();
    return Cp1252::decode(m_text.mid(start, length));
}

QString TestamentText::ChapterMarker(int ordinal, int chapter)
{
    // Gives ">SALMOS [23]", for example. The closing bracket is part of the needle, so chapter 2
    // is not found in the marker of chapter 23.
    return u'>' + BookTable::NomeMarcador(ordinal) + QStringLiteral(" [") + QString::number(chapter) + u']';
}

std::optional<TestamentText::Chapter> TestamentText::OpenChapter(int ordinal, int chapter)
{
    if (!BookTable::PorOrdinal(ordinal))
        return std::nullopt;
    const QString marker = ChapterMarker(ordinal, chapter);
    const qsizetype at = Find(marker, 0, 0);
    if (at < 0)
        return std::nullopt;
    // The marker's length in characters serves as a byte count because the code page has one byte
    // per character.
    const qsizetype bodyStart = at + marker.size();
    const qsizetype end = Find(QStringLiteral(">"), bodyStart + 10, TextSearch::DiferenciaMaiusculas);
    // Here the selection is still on the marker found above, so a caller that gets nothing must
    // not read it as a body.
    if (end < 0)
        return std::nullopt;
    // With ">SALMOS [23]" at 1000 and the next ">" at 1500, the body runs from 1012 up to but not
    // including 1499: the last line keeps its CR and loses its LF.
    const Chapter c{at, bodyStart, end - 1};
    SetSelection(c.bodyStart, c.bodyEnd - c.bodyStart);
    return c;
}

QString TestamentText::ChapterBody(int ordinal, int chapter)
{
    // SelText is right only because OpenChapter has just selected the body.
    return OpenChapter(ordinal, chapter) ? SelText() : QString();
}

qsizetype TestamentText::LocateChapter(int ordinal, int chapter)
{
    if (!BookTable::PorOrdinal(ordinal))
        return -1;
    // The whole-word rule stands in for the ">": it keeps "I SAMUEL [1]" from matching inside "II
    // SAMUEL [1]". The position returned is that of the name.
    return Find(BookTable::NomeMarcador(ordinal) + QStringLiteral(" [") + QString::number(chapter) + u']', 0,
                TextSearch::PalavraInteira);
}

qsizetype TestamentText::LocateVerse(int verse, qsizetype from)
{
    return Find(QString::number(verse), from, TextSearch::PalavraInteira);
}

bool TestamentText::IsInsideMarkerLine(qsizetype pos) const
{
    if (pos < 0 || pos >= m_text.size())
        return false;
    const qsizetype lf = m_text.lastIndexOf('\n', pos);
    const qsizetype lineStart = lf < 0 ? 0 : lf + 1;
    // When pos is the final LF of the text, lineStart equals the size and there is no byte to
    // read.
    return lineStart < m_text.size() && m_text[lineStart] == '>';
}

// The reference returned holds until the text is next set, which drops the index.
const TestamentText::Linhas &TestamentText::IndiceDeLinhas() const
{
    if (m_linhas)
        return *m_linhas;
    Linhas idx;
    const char *data = m_text.constData();
    const qsizetype n = m_text.size();
    // Room for lines of 48 bytes on average (ours are longer), so the tables are allocated once:
    // pages reserved and never written cost nothing.
    const qsizetype guess = n / 48 + 16;
    // One pass over the bytes, sixteen at a time, for the line ends.
    qsizetype count = 0;
    int marker = -1;
    // next is the position just past the line. For "Ab" with CR LF at 10, start is 10, next 14 and
    // the stored end 12. start must be below n, as its first byte is read.
    const auto addLine = [&](qsizetype start, qsizetype next, bool hasLf) {
        qsizetype end = hasLf ? next - 1 : next;
        if (end > start && data[end - 1] == '\r')
            --end;
        const bool isMarker = data[start] == '>';
        // Set before the line is stored, so a marker line has itself as the marker in force. It is
        // a line index, not a position.
        if (isMarker)
            marker = int(count);
        if (count == idx.inicio.size()) {
            const qsizetype more = count + count / 2 + 16;
            idx.inicio.resize(more);
            idx.fim.resize(more);
            idx.marcador.resize(more);
            idx.marcadorAtual.resize(more);
        }
        idx.inicio[count] = quint32(start);
        idx.fim[count] = quint32(end);
        idx.marcador[count] = isMarker;
        idx.marcadorAtual[count] = marker;
        ++count;
    };
    idx.inicio.resize(guess);
    idx.fim.resize(guess);
    idx.marcador.resize(guess);
    idx.marcadorAtual.resize(guess);
    qsizetype start = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    // Only whole groups of sixteen are loaded, so nothing past the end is read; the loop below
    // takes the rest.
    for (; i + 16 <= n; i += 16) {
        unsigned mask = unsigned(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i)), lf)));
        // Each set bit is an LF, taken lowest first so that lines stay in order: with i at 32,
        // bits 2 and 5 give line ends at 34 and 37.
        while (mask) {
            const qsizetype at = i + qsizetype(__builtin_ctz(mask));
            addLine(start, at + 1, true);
            start = at + 1;
            mask &= mask - 1;
        }
    }
#endif
    // Goes on from the same i and start; without SSE2 it does the whole text.
    for (; i < n; ++i) {
        if (data[i] == '\n') {
            addLine(start, i + 1, true);
            start = i + 1;
        }
    }
    // A last line without LF still counts, while a text ending in LF gets no empty line after it.
    if (start < n)
        addLine(start, n, false);
    idx.inicio.resize(count);
    idx.fim.resize(count);
    idx.marcador.resize(count);
    idx.marcadorAtual.resize(count);
    m_linhas = std::move(idx);
    return *m_linhas;
}

int TestamentText::Linhas::LinhaDe(qsizetype pos) const
{
    // The last line that starts at or before pos: with starts 0, 14 and 40, position 13 gives 0
    // and 14 gives 1. An empty table gives -1.
    return int(std::upper_bound(inicio.cbegin(), inicio.cend(), pos) - inicio.cbegin()) - 1;
}
