// Sarvinel — the character shift that scrambles the program's ".dat" data files.
#pragma once

#include <QByteArray>

// Works on Windows-1252 codes with the fixed shift EmbaralhaDeslocamento: a code c becomes
// c + K, or c + K − 255 past 255; unscrambling reverses it. Because the wrap is modulo 255,
// codes 0 and 255 both scramble to K and come back as 0: the source texts must therefore never
// hold "ÿ" (255), nor the two codes that scramble to a line end (10 − K and 13 − K, the control
// characters 3 and 6), which would split the line when the file is read back.
inline constexpr int EmbaralhaDeslocamento = 7;

QByteArray Embaralha(const QByteArray &plain);
QByteArray Desembaralha(const QByteArray &scrambled);

// True when \a plain holds only codes that survive a scramble and read-back.
bool PodeEmbaralhar(const QByteArray &plain);

// Writes every line of \a plainFile scrambled, each followed by CR LF, to \a scrambledFile. False,
// naming the line, for a character that would not survive, or when a file cannot be read or
// written; the reason goes to \a error.
bool EmbaralhaArquivo(const QString &plainFile, const QString &scrambledFile, QString *error = nullptr);
