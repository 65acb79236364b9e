// Sarvinel — where the program's web site is.
#include "online/Site.h"

#include <QUrl>

#include "common/Globais.h"
#include "shell/clsRegistryAccess.h"

namespace Site {

namespace {
// Shared by Define, which writes it, and Base, which puts it before the other sources. As a local
// static it exists from its first use.
QString &daLinhaDeComando()
{
    static QString base;
    return base;
}

QString semBarraFinal(QString base)
{
    // Paths given to Endereco start with "/", so a slash kept here would be doubled. A base of
    // only slashes becomes empty and counts as unset.
    base = base.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

int portaDe(const QUrl &url)
{
    // Fills in the default port, so an https address with ":443" equals one without it.
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}
} // namespace

// Read anew at each call, so a changed setting serves the next request.
QString Base()
{
    if (!daLinhaDeComando().isEmpty())
        return daLinhaDeComando();
    const QString env = semBarraFinal(qEnvironmentVariable("SARVINEL_SITE"));
    if (!env.isEmpty())
        return env;
    const QString setting = semBarraFinal(Registro().ReadString(ChaveAplicacao(), QStringLiteral("Site"), QString()));
    return setting.isEmpty() ? BasePadrao : setting;
}

QString Endereco(const QString &path)
{
    return Base() + path;
}

void DefineDaLinhaDeComando(QStringList &arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--site") && i + 1 < arguments.size()) {
            Define(arguments.at(i + 1));
            arguments.remove(i, 2);
            // The next argument has moved into this place; stepping back keeps it from being
            // skipped.
            --i;
        } else if (a.startsWith(QLatin1String("--site="))) {
            Define(a.mid(7));
            arguments.remove(i);
            --i;
        }
    }
}

void Define(const QString &base)
{
    daLinhaDeComando() = semBarraFinal(base);
}

bool EhDoSite(const QString &address)
{
    const QUrl url(address.trimmed());
    const QUrl base(Base());
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // The path is ignored.
    return url.host().compare(base.host(), Qt::CaseInsensitive) == 0 && portaDe(url) == portaDe(base);
}

bool EnderecoWeb(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Requiring a host turns away texts such as "http:abc".
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace Site
