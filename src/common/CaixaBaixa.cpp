// Sarvinel — lower case of Windows-1252 bytes, and the search that ignores letter case.
#include "common/CaixaBaixa.h"

#include "common/Cp1252.h"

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

// The lower-case letters with a mark, each mapped to its bare letter; the capitals reach them
// through the lower-case table first.
constexpr std::array<uchar, 256> fazSemAcentos()
{
    std::array<uchar, 256> t = kMinusculas;
    auto faixa = [&t](int de, int ate, char letra) {
        for (int b = 0; b < 256; ++b) {
            if (kMinusculas[b] >= de && kMinusculas[b] <= ate)
                t[b] = uchar(letra);
        }
    };
    faixa(0xE0, 0xE5, 'a'); // à á â ã ä å
    faixa(0xE7, 0xE7, 'c'); // ç
    faixa(0xE8, 0xEB, 'e'); // è é ê ë
    faixa(0xEC, 0xEF, 'i'); // ì í î ï
    faixa(0xF1, 0xF1, 'n'); // ñ
    faixa(0xF2, 0xF6, 'o'); // ò ó ô õ ö
    faixa(0xF9, 0xFC, 'u'); // ù ú û ü
    faixa(0xFD, 0xFD, 'y'); // ý
    faixa(0xFF, 0xFF, 'y'); // ÿ (and Ÿ)
    faixa(0x9A, 0x9A, 's'); // š
    faixa(0x9E, 0x9E, 'z'); // ž
    return t;
}

constexpr std::array<uchar, 256> kSemAcentos = fazSemAcentos();

// The bytes that fold to each byte without accents, up to four (more only for the vowels, which
// the search below never probes with its vectors).
struct VariantesSemAcentos {
    std::array<std::array<uchar, 4>, 256> bytes{};
    std::array<uchar, 256> quantas{};
};

constexpr VariantesSemAcentos fazVariantesSemAcentos()
{
    VariantesSemAcentos v;
    for (int c = 0; c < 256; ++c) {
        const uchar f = kSemAcentos[c];
        if (v.quantas[f] < 4)
            v.bytes[f][v.quantas[f]] = uchar(c);
        ++v.quantas[f];
    }
    return v;
}

constexpr VariantesSemAcentos kVariantesSemAcentos = fazVariantesSemAcentos();

// Spacing accents, typed alone with a dead key: never part of a word a reader looks for.
bool acentoSolto(QChar c)
{
    switch (c.unicode()) {
    case u'´': case u'`': case u'^': case u'~': case u'¨': case u'¸': case 0x02C6: case 0x02DC:
        return true;
    default:
        return false;
    }
}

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

inline bool igualSemAcentos(const uchar *h, const uchar *a, qsizetype m)
{
    for (qsizetype j = 0; j < m; ++j) {
        if (kSemAcentos[h[j]] != a[j])
            return false;
    }
    return true;
}

#ifdef __SSE2__
// The vector part of the search without accents: sixteen starting places at a time, each probe
// compared with every form of its byte (K of them). Returns where the byte loop goes on, or
// -(match + 2) when a match was found.
template <int K1, int K2>
qsizetype sondaSemAcentos(const uchar *h, const uchar *a, qsizetype m, qsizetype p1, qsizetype p2, qsizetype i,
                          qsizetype ultimo)
{
    const auto &v = kVariantesSemAcentos;
    __m128i f1[K1], f2[K2];
    for (int k = 0; k < K1; ++k)
        f1[k] = _mm_set1_epi8(char(v.bytes[a[p1]][k < v.quantas[a[p1]] ? k : 0]));
    for (int k = 0; k < K2; ++k)
        f2[k] = _mm_set1_epi8(char(v.bytes[a[p2]][k < v.quantas[a[p2]] ? k : 0]));
    auto casa = [](__m128i x, const __m128i *f, int k) {
        __m128i r = _mm_cmpeq_epi8(x, f[0]);
        for (int j = 1; j < k; ++j)
            r = _mm_or_si128(r, _mm_cmpeq_epi8(x, f[j]));
        return r;
    };
    for (; i + 15 <= ultimo; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + p1));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + p2));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(casa(x, f1, K1), casa(y, f2, K2))));
        while (mask) {
            const qsizetype at = i + __builtin_ctz(mask);
            if (igualSemAcentos(h + at, a, m))
                return -(at + 2);
            mask &= mask - 1;
        }
    }
    return i;
}
#endif

// The last place at or before \a from where \a hay, folded by \a tabela, holds \a agulha. Byte
// by byte: it is used where the match lies near the end (a testament's last chapter).
qsizetype buscaAntes(const std::array<uchar, 256> &tabela, const char *hay, qsizetype n, const char *agulha, qsizetype m,
                     qsizetype from)
{
    if (m <= 0 || m > n || from < 0)
        return -1;
    const uchar *h = reinterpret_cast<const uchar *>(hay);
    const uchar *a = reinterpret_cast<const uchar *>(agulha);
    for (qsizetype i = qMin(from, n - m); i >= 0; --i) {
        qsizetype j = 0;
        while (j < m && tabela[h[i + j]] == a[j])
            ++j;
        if (j == m)
            return i;
    }
    return -1;
}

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

const std::array<uchar, 256> &TabelaSemAcentos()
{
    return kSemAcentos;
}

QByteArray DobraSemAcentos(const QByteArray &cp1252)
{
    QByteArray out(cp1252.size(), Qt::Uninitialized);
    const uchar *in = reinterpret_cast<const uchar *>(cp1252.constData());
    uchar *dst = reinterpret_cast<uchar *>(out.data());
    for (qsizetype i = 0, n = cp1252.size(); i < n; ++i)
        dst[i] = kSemAcentos[in[i]];
    return out;
}

QChar SemAcento(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u < 0x100))
        return QChar(kSemAcentos[u]); // Latin-1 shares these letters with the code page
    // Beyond Latin-1: the base letter of a canonical decomposition (š, ž, ő, ŷ...).
    if (c.decompositionTag() == QChar::Canonical) {
        const QString d = c.decomposition();
        if (!d.isEmpty() && !QChar::isSurrogate(d[0].unicode()))
            return SemAcento(d[0]);
    }
    return c.toLower();
}

QString DobraSemAcentos(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (!c.isSurrogate())
            c = SemAcento(c);
    }
    return out;
}

QString AgulhaSemAcentos(const QString &typed)
{
    const QString composed = typed.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(composed.size());
    for (const QChar c : composed) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing || acentoSolto(c))
            continue;
        out += c.isSurrogate() ? c : SemAcento(c);
    }
    return out;
}

bool EhLetra(uchar c)
{
    static const std::array<bool, 256> letras = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = Cp1252::decodeByte(uchar(b)).isLetter();
        return t;
    }();
    return letras[c];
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

qsizetype BuscaSemAcentos(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from)
{
    if (m <= 0 || from < 0 || from + m > n)
        return -1;
    const uchar *h = reinterpret_cast<const uchar *>(hay);
    const uchar *a = reinterpret_cast<const uchar *>(agulha);
    // Probe the needle where its byte has the fewest forms in the text (a consonant has two, a
    // vowel a dozen), the rarer first among equals.
    auto melhor = [&](qsizetype x, qsizetype y) {
        const int fx = kVariantesSemAcentos.quantas[a[x]], fy = kVariantesSemAcentos.quantas[a[y]];
        return fx != fy ? fx < fy : kRaridade[a[x]] > kRaridade[a[y]];
    };
    qsizetype p1 = 0;
    for (qsizetype j = 0; j < m; ++j) {
        if (kVariantesSemAcentos.quantas[a[j]] == 0)
            return -1; // nothing in a text folds to this byte (a capital, an accented letter)
        if (melhor(j, p1))
            p1 = j;
    }
    qsizetype p2 = p1;
    for (qsizetype j = 0; j < m; ++j) {
        if (j != p1 && (p2 == p1 || melhor(j, p2)))
            p2 = j;
    }
    const qsizetype ultimo = n - m;
    qsizetype i = from;
#ifdef __SSE2__
    const int q1 = kVariantesSemAcentos.quantas[a[p1]], q2 = kVariantesSemAcentos.quantas[a[p2]];
    if (q1 <= 2 && q2 <= 2)
        i = sondaSemAcentos<2, 2>(h, a, m, p1, p2, i, ultimo);
    else if (q1 <= 4 && q2 <= 4)
        i = sondaSemAcentos<4, 4>(h, a, m, p1, p2, i, ultimo);
    if (i < 0)
        return -(i + 2);
#endif
    for (; i <= ultimo; ++i) {
        if (kSemAcentos[h[i + p1]] == a[p1] && igualSemAcentos(h + i, a, m))
            return i;
    }
    return -1;
}

qsizetype BuscaAntesSemAcentos(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from)
{
    return buscaAntes(kSemAcentos, hay, n, agulha, m, from);
}

qsizetype BuscaAntes(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from)
{
    return buscaAntes(kMinusculas, hay, n, agulha, m, from);
}

} // namespace CaixaBaixa
