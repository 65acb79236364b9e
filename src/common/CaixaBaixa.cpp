// Sarvinel — lower case of Windows-1252 bytes, and the search that ignores letter case.
#include "common/CaixaBaixa.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// QChar::toLower of every Windows-1252 character, re-encoded: A-Z, Š Œ Ž Ÿ and À-Þ except ×
// have a lower case in the code page; every other byte stays (tests/common checks the table
// against QChar byte by byte).
constexpr std::array<uchar, 256> fazTabela()
{
    std::array<uchar, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = uchar(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        t[b] = uchar(b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b) {
        if (b != 0xD7)
            t[b] = uchar(b + 0x20);
    }
    t[0x8A] = 0x9A; // Š
    t[0x8C] = 0x9C; // Œ
    t[0x8E] = 0x9E; // Ž
    t[0x9F] = 0xFF; // Ÿ
    return t;
}

constexpr std::array<uchar, 256> kMinusculas = fazTabela();

// The bytes that fold to each lower-case byte: itself and its capital, at most two in this code
// page (none when the byte is itself a capital).
struct Variantes {
    std::array<uchar, 256> a{};
    std::array<uchar, 256> b{};
    std::array<uchar, 256> quantas{};
};

constexpr Variantes fazVariantes()
{
    Variantes v;
    for (int c = 0; c < 256; ++c) {
        const uchar f = kMinusculas[c];
        if (v.quantas[f] == 0)
            v.a[f] = v.b[f] = uchar(c);
        else
            v.b[f] = uchar(c);
        ++v.quantas[f];
    }
    return v;
}

constexpr Variantes kVariantes = fazVariantes();

// The lower-case bytes of our text, most frequent first: the search probes the needle at its
// rarest bytes, so few places of the text need a full comparison.
constexpr char kFrequentes[] = " eaosridumtnlcp,vhqf\r\nb\xE3.g\xE1\xE9;zj1:\xE7" "2-\xED" "3\xF3" "4";

constexpr std::array<uchar, 256> fazRaridade()
{
    std::array<uchar, 256> r{};
    for (int b = 0; b < 256; ++b)
        r[b] = 255;
    for (int i = 0; kFrequentes[i]; ++i)
        r[uchar(kFrequentes[i])] = uchar(i);
    return r;
}

constexpr std::array<uchar, 256> kRaridade = fazRaridade();

inline bool igual(const uchar *h, const uchar *a, qsizetype m)
{
    for (qsizetype j = 0; j < m; ++j) {
        if (kMinusculas[h[j]] != a[j])
            return false;
    }
    return true;
}

} // namespace

namespace CaixaBaixa {

const std::array<uchar, 256> &Tabela()
{
    return kMinusculas;
}

QByteArray Dobra(const QByteArray &cp1252)
{
    QByteArray out(cp1252.size(), Qt::Uninitialized);
    const uchar *in = reinterpret_cast<const uchar *>(cp1252.constData());
    uchar *dst = reinterpret_cast<uchar *>(out.data());
    for (qsizetype i = 0, n = cp1252.size(); i < n; ++i)
        dst[i] = kMinusculas[in[i]];
    return out;
}

qsizetype Busca(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from)
{
    if (m <= 0 || from < 0 || from + m > n)
        return -1;
    const uchar *h = reinterpret_cast<const uchar *>(hay);
    const uchar *a = reinterpret_cast<const uchar *>(agulha);
    // The two rarest places of the needle (one when it has a single byte).
    qsizetype p1 = 0;
    for (qsizetype j = 0; j < m; ++j) {
        if (kVariantes.quantas[a[j]] == 0)
            return -1; // a capital in a folded needle: nothing folds to it
        if (kRaridade[a[j]] > kRaridade[a[p1]])
            p1 = j;
    }
    qsizetype p2 = p1;
    for (qsizetype j = 0; j < m; ++j) {
        if (j != p1 && (p2 == p1 || kRaridade[a[j]] > kRaridade[a[p2]]))
            p2 = j;
    }
    const qsizetype ultimo = n - m; // last place a match can start
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i a1 = _mm_set1_epi8(char(kVariantes.a[a[p1]]));
    const __m128i b1 = _mm_set1_epi8(char(kVariantes.b[a[p1]]));
    const __m128i a2 = _mm_set1_epi8(char(kVariantes.a[a[p2]]));
    const __m128i b2 = _mm_set1_epi8(char(kVariantes.b[a[p2]]));
    // Sixteen starting places at a time; every load stays inside the text.
    for (; i + 15 <= ultimo; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + p1));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + p2));
        const __m128i mx = _mm_or_si128(_mm_cmpeq_epi8(x, a1), _mm_cmpeq_epi8(x, b1));
        const __m128i my = _mm_or_si128(_mm_cmpeq_epi8(y, a2), _mm_cmpeq_epi8(y, b2));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(mx, my)));
        while (mask) {
            const qsizetype at = i + __builtin_ctz(mask);
            if (igual(h + at, a, m))
                return at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= ultimo; ++i) {
        if (kMinusculas[h[i + p1]] == a[p1] && igual(h + i, a, m))
            return i;
    }
    return -1;
}

qsizetype BuscaAntes(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from)
{
    if (m <= 0 || m > n || from < 0)
        return -1;
    const uchar *h = reinterpret_cast<const uchar *>(hay);
    const uchar *a = reinterpret_cast<const uchar *>(agulha);
    // Byte by byte: it is used where the match lies near the end (a testament's last chapter).
    for (qsizetype i = qMin(from, n - m); i >= 0; --i) {
        if (kMinusculas[h[i]] == a[0] && igual(h + i, a, m))
            return i;
    }
    return -1;
}

} // namespace CaixaBaixa
