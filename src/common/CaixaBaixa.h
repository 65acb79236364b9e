// Sarvinel — lower case of Windows-1252 bytes, the search that ignores letter case, and the
// fold that also forgives accents.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// One byte per character, so a folded text has the length of the original and positions found
// in it are positions in the original. The fold is that of QChar::toLower on the decoded
// character, kept as a fixed table so the hot paths need neither Qt nor a second copy.
namespace CaixaBaixa {

const std::array<uchar, 256> &Tabela();

// The lower-case form of \a cp1252, made in one pass.
QByteArray Dobra(const QByteArray &cp1252);

// First position at or after \a from where \a hay, folded, holds \a agulha (already folded), or
// -1. No folded copy of the text is made: the bytes are compared through the table.
qsizetype Busca(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from);
// The same from the end: the last position at or before \a from, or -1.
qsizetype BuscaAntes(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from);

// Accents forgiven as well as letter case: "Ação" and "acao" fold alike. Byte for byte (and
// character for character on a QString), so a hit in the folded copy of a text is the span of
// the accented original; only letters with a mark lose it (ç → c, ã → a, ü → u, ÿ → y...).
const std::array<uchar, 256> &TabelaSemAcentos();
QByteArray DobraSemAcentos(const QByteArray &cp1252);
QChar SemAcento(QChar c);
QString DobraSemAcentos(const QString &text);
// What a user typed, folded for comparing with a folded text: accents as separate marks (a
// dead key pressed alone, a decomposed paste) are dropped, so the result may be shorter.
QString AgulhaSemAcentos(const QString &typed);
// First position at or after \a from where \a hay, folded without accents, holds \a agulha
// (already folded), or -1; no folded copy of the text is made. And the same from the end.
qsizetype BuscaSemAcentos(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from);
qsizetype BuscaAntesSemAcentos(const char *hay, qsizetype n, const char *agulha, qsizetype m, qsizetype from);
// Letters of the code page: a whole word without accents has none on either side.
bool EhLetra(uchar c);

} // namespace CaixaBaixa
