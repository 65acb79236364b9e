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

// A fold and, for each folded byte, the bytes of the text that fold to it: up to four kept (a
// lower-case letter has two forms, c n s z four without accents, a vowel a dozen, which the
// vector probe never takes).
struct Dobra {
    std::array<uchar, 256> tabela{};
    std::array<std::array<uchar, 4>, 256> formas{};
    std::array<uchar, 256> quantas{}; // how many forms in all; 0 for a byte nothing folds to
};

constexpr Dobra fazDobra(const std::array<uchar, 256> &tabela)
{
    Dobra d;
    d.tabela = tabela;
    for (int c = 0; c < 256; ++c) {
        const uchar f = tabela[c];
        if (d.quantas[f] < 4)
            d.formas[f][d.quantas[f]] = uchar(c);
        ++d.quantas[f];
    }
    return d;
}

constexpr Dobra kCaixaBaixa = fazDobra(kMinusculas);
constexpr Dobra kSemAcentosFormas = fazDobra(kSemAcentos);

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

inline bool igual(const std::array<uchar, 256> &tabela, const uchar *h, const uchar *a, qsizetype m)
{
    for (qsizetype j = 0; j < m; ++j) {
        if (tabela[h[j]] != a[j])
            return false;
    }
    return true;
}

#ifdef __SSE2__
// The vector part of the search: sixteen starting places at a time, each probe compared with
// every form of its byte (K of them, the first repeated where it has fewer). Returns where the
// byte loop goes on, or -(match + 2) when a match was found.
template <int K>
qsizetype sonda(const Dobra &d, const uchar *h, const uchar *a, qsizetype m, qsizetype p1, qsizetype p2, qsizetype i,
                qsizetype ultimo)
{
    __m128i f1[K], f2[K];
    for (int k = 0; k < K; ++k) {
        f1[k] = _mm_set1_epi8(char(d.formas[a[p1]][k < d.quantas[a[p1]] ? k : 0]));
        f2[k] = _mm_set1_epi8(char(d.formas[a[p2]][k < d.quantas[a[p2]] ? k : 0]));
    }
    auto casa = [](__m128i x, const __m128i *f) {
        __m128i r = _mm_cmpeq_epi8(x, f[0]);
        for (int j = 1; j < K; ++j)
            r = _mm_or_si128(r, _mm_cmpeq_epi8(x, f[j]));
        return r;
    };
    // Every load stays inside the text.
    for (; i + 15 <= ultimo; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + p1));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + p2));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(casa(x, f1), casa(y, f2))));
        while (mask) {
            const qsizetype at = i + __builtin_ctz(mask);
            if (igual(d.tabela, h + at, a, m))
                return -(at + 2);
            mask &= mask - 1;
        }
    }
    return i;
}
#endif

// First position at or after \a from where \a hay, folded by \a d, holds \a agulha (already
// folded). The needle is probed at two places: where its byte has few forms (two, else four),
// the rarer in our text first, so few places of the text need a full comparison.
qsizetype busca(const Dobra &d, const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from)
{
    if (m <= 0 || from < 0 || from + m > n)
        return -1;
    const uchar *h = reinterpret_cast<const uchar *>(hay);
    const uchar *a = reinterpret_cast<const uchar *>(agulha);
    auto classe = [&d](uchar b) { return d.quantas[b] <= 2 ? 0 : d.quantas[b] <= 4 ? 1 : 2; };
    auto melhor = [&](qsizetype x, qsizetype y) {
        const int cx = classe(a[x]), cy = classe(a[y]);
        return cx != cy ? cx < cy : kRaridade[a[x]] > kRaridade[a[y]];
    };
    qsizetype p1 = 0;
    for (qsizetype j = 0; j < m; ++j) {
        if (d.quantas[a[j]] == 0)
            return -1; // nothing in a text folds to this byte (a capital in a folded needle)
        if (melhor(j, p1))
            p1 = j;
    }
    qsizetype p2 = p1;
    for (qsizetype j = 0; j < m; ++j) {
        if (j != p1 && (p2 == p1 || melhor(j, p2)))
            p2 = j;
    }
    const qsizetype ultimo = n - m; // last place a match can start
    qsizetype i = from;
#ifdef __SSE2__
    const int c = qMax(classe(a[p1]), classe(a[p2]));
    if (c == 0)
        i = sonda<2>(d, h, a, m, p1, p2, i, ultimo);
    else if (c == 1)
        i = sonda<4>(d, h, a, m, p1, p2, i, ultimo);
    if (i < 0)
        return -(i + 2);
#endif
    for (; i <= ultimo; ++i) {
        if (d.tabela[h[i + p1]] == a[p1] && igual(d.tabela, h + i, a, m))
            return i;
    }
    return -1;
}

// The same from the end: the last place at or before \a from. Byte by byte: it is used where
// the match lies near the end (a testament's last chapter).
qsizetype buscaAntes(const std::array<uchar, 256> &tabela, const char *hay, qsizetype n, const char *agulha, qsizetype m,
                     qsizetype from)
{
    if (m <= 0 || m > n || from < 0)
        return -1;
    const uchar *h = reinterpret_cast<const uchar *>(hay);
    const uchar *a = reinterpret_cast<const uchar *>(agulha);
    for (qsizetype i = qMin(from, n - m); i >= 0; --i) {
        if (igual(tabela, h + i, a, m))
            return i;
    }
    return -1;
}

QByteArray dobra(const std::array<uchar, 256> &tabela, const QByteArray &cp1252)
{
    QByteArray out(cp1252.size(), Qt::Uninitialized);
    const uchar *in = reinterpret_cast<const uchar *>(cp1252.constData());
    uchar *dst = reinterpret_cast<uchar *>(out.data());
    for (qsizetype i = 0, n = cp1252.size(); i < n; ++i)
        dst[i] = tabela[in[i]];
    return out;
}

} // namespace

namespace CaixaBaixa {

const std::array<uchar, 256> &Tabela()
{
    return kMinusculas;
}

QByteArray Dobra(const QByteArray &cp1252)
{
    return dobra(kMinusculas, cp1252);
}

const std::array<uchar, 256> &TabelaSemAcentos()
{
    return kSemAcentos;
}

QByteArray DobraSemAcentos(const QByteArray &cp1252)
{
    return dobra(kSemAcentos, cp1252);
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
    return busca(kCaixaBaixa, hay, n, agulha, m, from);
}

qsizetype BuscaSemAcentos(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from)
{
    return busca(kSemAcentosFormas, hay, n, agulha, m, from);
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
