// Sarvinel — find and span over a text, the one implementation behind every text the
// program searches (the loaded testaments, composed pages, note panes).
#pragma once

#include <QStringView>

#include <cstring>

namespace TextSearch {

// Option bits of Find. IgnoraAcentos compares the texts folded without accents or letter case
// (DiferenciaMaiusculas then has no effect), and a whole word is one with no letter on either
// side, whatever else stands there.
enum Opcao { PalavraInteira = 2, DiferenciaMaiusculas = 4, IgnoraAcentos = 8 };

struct Selecao {
    qsizetype start = 0;
    qsizetype length = 0;
};

inline qsizetype rawSearch(const char *hay, qsizetype n, const char *pat, qsizetype m, qsizetype from)
{
    const void *hit = memmem(hay + from, size_t(n - from), pat, size_t(m));
    return hit ? static_cast<const char *>(hit) - hay : -1;
}

inline qsizetype rawSearch(const QChar *hay, qsizetype n, const QChar *pat, qsizetype m, qsizetype from)
{
    const qsizetype at = QStringView(hay + from, n - from).indexOf(QStringView(pat, m));
    return at < 0 ? -1 : at + from;
}

// First occurrence of the needle at or after \a start, or -1. \a folded and \a foldedNeedle
// are the lower-case forms (same lengths) used when DiferenciaMaiusculas is not set, so
// letter case is ignored but accents never are. With PalavraInteira the match must be
// neither preceded nor followed by a character for which \a isWordChar is true.
template <typename Ch, typename IsWordChar>
qsizetype find(const Ch *text, const Ch *folded, qsizetype n, const Ch *needle, const Ch *foldedNeedle,
               qsizetype m, qsizetype start, int options, IsWordChar isWordChar)
{
    if (m <= 0 || start < 0 || start + m > n)
        return -1;
    const bool matchCase = options & DiferenciaMaiusculas;
    const Ch *hay = matchCase ? text : folded;
    const Ch *pat = matchCase ? needle : foldedNeedle;
    for (qsizetype from = start; from + m <= n;) {
        const qsizetype at = rawSearch(hay, n, pat, m, from);
        if (at < 0)
            return -1;
        if (!(options & PalavraInteira))
            return at;
        const bool before = at > 0 && isWordChar(text[at - 1]);
        const bool after = at + m < n && isWordChar(text[at + m]);
        if (!before && !after)
            return at;
        from = at + 1;
    }
    return -1;
}

// Extends the selection over characters not in \a set: forward moves its end toward the end
// of the text, backward moves its start toward 0; the other end stays.
template <typename Ch>
void span(const Ch *text, qsizetype n, Selecao &sel, const Ch *set, qsizetype setSize, bool forward)
{
    auto inSet = [&](Ch c) {
        for (qsizetype i = 0; i < setSize; ++i) {
            if (set[i] == c)
                return true;
        }
        return false;
    };
    if (forward) {
        qsizetype end = sel.start + sel.length;
        while (end < n && !inSet(text[end]))
            ++end;
        sel.length = end - sel.start;
    } else {
        qsizetype begin = sel.start;
        while (begin > 0 && !inSet(text[begin - 1]))
            --begin;
        sel.length += sel.start - begin;
        sel.start = begin;
    }
}

} // namespace TextSearch
