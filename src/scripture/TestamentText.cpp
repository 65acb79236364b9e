// Sarvinel — one loaded testament and the lookups every window makes in it.
#include "scripture/TestamentText.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>

#include "common/Cp1252.h"
#include "scripture/BookTable.h"

namespace {

struct Tables {
    std::array<char, 256> lower;
    std::array<bool, 256> word;
};

const Tables &tables()
{
    static const Tables t = [] {
        Tables r;
        for (int b = 0; b < 256; ++b) {
            const QChar c = Cp1252::decodeByte(uchar(b));
            const int low = Cp1252::encodeChar(c.toLower());
            r.lower[b] = char(low < 0 ? b : low);
            r.word[b] = c.isLetterOrNumber();
        }
        return r;
    }();
    return t;
}

QByteArray fold(const QByteArray &bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    const auto &low = tables().lower;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = low[uchar(bytes[i])];
    return out;
}

} // namespace

QByteArray TestamentText::Dobra(const QByteArray &cp1252)
{
    return fold(cp1252);
}

bool TestamentText::LoadFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        SetBytes(QByteArray());
        return false;
    }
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

void TestamentText::SetBytes(const QByteArray &cp1252)
{
    m_text = cp1252;
    m_folded = fold(m_text);
    m_text.squeeze();
    m_sel = {};
    m_linhas.reset();
}

QString TestamentText::Text() const
{
    return Cp1252::decode(m_text);
}

qsizetype TestamentText::Find(const QString &text, qsizetype start, int options)
{
    bool ok = false;
    const QByteArray needle = Cp1252::encode(text, &ok);
    if (!ok)
        return -1; // a character the testament cannot hold is never found
    const QByteArray foldedNeedle = fold(needle);
    const auto &word = tables().word;
    const qsizetype at = TextSearch::find(m_text.constData(), m_folded.constData(), m_text.size(),
                                          needle.constData(), foldedNeedle.constData(), needle.size(), start,
                                          options, [&word](char c) { return word[uchar(c)]; });
    if (at >= 0)
        m_sel = {at, needle.size()};
    return at;
}

void TestamentText::Span(const QString &set, bool forward)
{
    const QByteArray bytes = Cp1252::encode(set);
    TextSearch::span(m_text.constData(), m_text.size(), m_sel, bytes.constData(), bytes.size(), forward);
}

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
    const qsizetype bodyStart = at + marker.size();
    const qsizetype end = Find(QStringLiteral(">"), bodyStart + 10, TextSearch::DiferenciaMaiusculas);
    if (end < 0)
        return std::nullopt;
    const Chapter c{at, bodyStart, end - 1};
    SetSelection(c.bodyStart, c.bodyEnd - c.bodyStart);
    return c;
}

QString TestamentText::ChapterBody(int ordinal, int chapter)
{
    return OpenChapter(ordinal, chapter) ? SelText() : QString();
}

qsizetype TestamentText::LocateChapter(int ordinal, int chapter)
{
    if (!BookTable::PorOrdinal(ordinal))
        return -1;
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
    return lineStart < m_text.size() && m_text[lineStart] == '>';
}

const TestamentText::Linhas &TestamentText::IndiceDeLinhas() const
{
    if (m_linhas)
        return *m_linhas;
    Linhas idx;
    const char *data = m_text.constData();
    const qsizetype n = m_text.size();
    int marker = -1;
    for (qsizetype start = 0; start < n;) {
        const void *lf = std::memchr(data + start, '\n', size_t(n - start));
        const qsizetype next = lf ? static_cast<const char *>(lf) - data + 1 : n;
        qsizetype end = lf ? next - 1 : n;
        if (end > start && data[end - 1] == '\r')
            --end;
        const bool isMarker = data[start] == '>';
        if (isMarker)
            marker = int(idx.inicio.size());
        idx.inicio << start;
        idx.fim << end;
        idx.marcador << isMarker;
        idx.marcadorAtual << marker;
        start = next;
    }
    m_linhas = std::move(idx);
    return *m_linhas;
}

int TestamentText::Linhas::LinhaDe(qsizetype pos) const
{
    return int(std::upper_bound(inicio.cbegin(), inicio.cend(), pos) - inicio.cbegin()) - 1;
}
