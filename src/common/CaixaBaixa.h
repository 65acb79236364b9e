// Sarvinel — lower case of Windows-1252 bytes, and the search that ignores letter case.
#pragma once

#include <QByteArray>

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

} // namespace CaixaBaixa
