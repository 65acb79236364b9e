// Sarvinel — where the program's web site is, and which addresses may be opened.
#pragma once

#include <QString>
#include <QStringList>

namespace Site {

// The local demonstration site, used when nothing else is set.
inline const QString BasePadrao = QStringLiteral("http://127.0.0.1:8765");

// The site's base address without a trailing "/": `--site` (see DefineDaLinhaDeComando), else
// the environment value SARVINEL_SITE, else the value "Site" of the application key, else
// BasePadrao.
QString Base();
// An address on the site: Base() + path ("/update.php?...").
QString Endereco(const QString &path);
// Takes "--site ADDRESS" (or "--site=ADDRESS") out of \a arguments; the address then wins
// over every other source for the rest of the run.
void DefineDaLinhaDeComando(QStringList &arguments);
void Define(const QString &base); // tests; an empty text goes back to the other sources

// True when \a address lies on the program's own site: same host and port as the base.
bool EhDoSite(const QString &address);
// Only http and https addresses that came from the network are fetched or opened: never a
// local file, a script or another program's scheme.
bool EnderecoWeb(const QString &address);

} // namespace Site
