// Sarvinel — the local site's chapter recordings made on first request: the program's own
// reading aloud (espeak-ng), encoded by lame, kept in a store folder and served from it after.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace SiteInterno {

// The MP3 of a chapter, read from the loaded text; empty, with the reason, when the text, the
// voice or lame is missing. Mono at 32 kbps, as the site's other recordings.
std::optional<QByteArray> Mp3DoCapitulo(int ordinal, int capitulo, QString *erro = nullptr);

} // namespace SiteInterno
