// Sarvinel — where the windows were when the program was left.
#include "shell/PosicaoDasJanelas.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/Gravacao.h"
#include "common/Ini.h"
#include "shell/Janelas.h"
#include "shell/clsRegistryAccess.h"

namespace PosicaoDasJanelas {

namespace {

// Turns the remembered window places into INI text and reads them back, all or nothing. Grava
// hands the text built by Texto to GravaArquivo, and Le returns a Moldura only after the frame
// section and each window section pass their checks, so a caller never gets a half-filled one.
// Texto applies none of these limits itself: a Moldura outside them is written but refused when
// read. Encaixa takes no part in this path and works on plain rectangles, fitting a saved place to
// the area at hand.
constexpr int kVersao = 1;
constexpr int kMaximoDeJanelas = 11; // as many as "FormsInit" reopens
// Bounds the absolute value of all four numbers of a rectangle, so x + width stays at 200000 or
// less, far from int overflow.
constexpr int kLadoMaximo = 100000;

// Writes position and size, not two corners, in the order leRetangulo expects: a 300 by 200 window
// at (10, 20) gives "10,20,300,200".
QString retangulo(const QRect &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Needs exactly four whole numbers, blanks around them allowed. An empty text splits into one part
// and is refused like any other wrong count.
std::optional<QRect> leRetangulo(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || qAbs(n[i]) > kLadoMaximo)
            return std::nullopt;
    }
    // Only the size must be positive. "-8,-8,1296,1000" passes, since a window may start left of
    // or above the origin, while "10,20,0,5" does not.
    if (n[2] <= 0 || n[3] <= 0)
        return std::nullopt;
    return QRect(n[0], n[1], n[2], n[3]);
}

// These words are the ones Le compares with, so a change here must be made there too.
QString estado(Estado e)
{
    switch (e) {
    case Estado::Maximizada:
        return QStringLiteral("maximizada");
    case Estado::Minimizada:
        return QStringLiteral("minimizada");
    case Estado::Normal:
        break;
    }
    return QStringLiteral("normal");
}

// Values are written percent-encoded: a search text keeps its blanks, "=" and accents whole.
QString codifica(const QString &value)
{
    // Percent-encoding leaves only ASCII, so fromLatin1 loses nothing: "a b=ç" becomes
    // "a%20b%3D%C3%A7". Line breaks are encoded too, which keeps each value on one line.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString decodifica(const QString &value)
{
    return QUrl::fromPercentEncoding(value.toLatin1());
}

bool falha(const QString &reason, QString *why)
{
    // The caller may pass null when it does not want the reason.
    if (why)
        *why = reason;
    return false;
}

} // namespace

QString Arquivo()
{
    return QFileInfo(clsRegistryAccess::ArquivoDaRaiz(clsRegistryAccess::Raiz::CurrentUser)).absolutePath() +
           QStringLiteral("/posicao-das-janelas.ini");
}

QByteArray Texto(const Moldura &m)
{
    QString out;
    auto linha = [&out](const QString &key, const QString &value) { out += key + u'=' + value + QStringLiteral("\r\n"); };
    out += QStringLiteral("[moldura]\r\n");
    linha(QStringLiteral("versao"), QString::number(kVersao));
    linha(QStringLiteral("geometria"), retangulo(m.geometria));
    linha(QStringLiteral("maximizada"), m.maximizada ? QStringLiteral("1") : QStringLiteral("0"));
    linha(QStringLiteral("ativa"), QString::number(m.ativa));
    linha(QStringLiteral("janelas"), QString::number(m.janelas.size()));
    // Sections count from 1 but "ativa" counts from 0: ativa=0 means the window in [janela1].
    for (int i = 0; i < m.janelas.size(); ++i) {
        const Janela &j = m.janelas[i];
        out += QStringLiteral("[janela%1]\r\n").arg(i + 1);
        linha(QStringLiteral("codigo"), QString::number(j.codigo));
        linha(QStringLiteral("geometria"), retangulo(j.geometria));
        linha(QStringLiteral("estado"), estado(j.estado));
        // A QHash has no fixed order; sorting makes equal contents give equal bytes.
        QStringList keys = j.valores.keys();
        keys.sort();
        // The "v_" prefix keeps these names apart from "codigo", "geometria" and "estado". Only
        // the value is encoded, so the name itself must be plain ASCII without "=" or line breaks.
        for (const QString &key : std::as_const(keys))
            linha(QStringLiteral("v_") + key.toLower(), codifica(j.valores.value(key)));
    }
    return out.toLatin1(); // all ASCII
}

std::optional<Moldura> Le(const QString &file, QString *why)
{
    ArquivoIni ini;
    QString error;
    if (!QFileInfo::exists(file)) {
        falha(QStringLiteral("não há posição guardada"), why);
        return std::nullopt;
    }
    if (!ini.Le(file, &error)) {
        falha(error, why);
        return std::nullopt;
    }
    // toInt leaves 0 in *n when the text is not a number, so the returned flag has to be checked
    // before the value is used.
    auto numero = [&ini](const QString &section, const QString &key, int *n) {
        bool ok = false;
        *n = ini.Valor(section, key).toInt(&ok);
        return ok;
    };
    const QString frame = QStringLiteral("moldura");
    int version = 0, count = 0, active = 0, maximised = 0;
    if (!numero(frame, QStringLiteral("versao"), &version) || version != kVersao) {
        falha(QStringLiteral("versão desconhecida"), why);
        return std::nullopt;
    }
    const std::optional<QRect> frameRect = leRetangulo(ini.Valor(frame, QStringLiteral("geometria")));
    // "janelas" must be read before "ativa" is tested against it. With three windows "ativa" may
    // be -1 to 2; with none, only -1 passes.
    if (!frameRect || !numero(frame, QStringLiteral("janelas"), &count) || count < 0 || count > kMaximoDeJanelas ||
        !numero(frame, QStringLiteral("ativa"), &active) || active < -1 || active >= count ||
        !numero(frame, QStringLiteral("maximizada"), &maximised)) {
        falha(QStringLiteral("moldura incompleta"), why);
        return std::nullopt;
    }
    Moldura m;
    m.geometria = *frameRect;
    m.maximizada = maximised != 0;
    m.ativa = active;
    for (int i = 1; i <= count; ++i) {
        const QString section = QStringLiteral("janela%1").arg(i);
        Janela j;
        const std::optional<QRect> rect = leRetangulo(ini.Valor(section, QStringLiteral("geometria")));
        const QString state = ini.Valor(section, QStringLiteral("estado"));
        // One bad window refuses the whole file, even if those before it were read well.
        if (!numero(section, QStringLiteral("codigo"), &j.codigo) || j.codigo < 1 || j.codigo > 17 || !rect) {
            falha(QStringLiteral("janela %1 incompleta").arg(i), why);
            return std::nullopt;
        }
        j.geometria = *rect;
        if (state == QLatin1String("maximizada"))
            j.estado = Estado::Maximizada;
        else if (state == QLatin1String("minimizada"))
            j.estado = Estado::Minimizada;
        else if (state != QLatin1String("normal")) {
            falha(QStringLiteral("janela %1 incompleta").arg(i), why);
            return std::nullopt;
        }
        // The hash serves only to find which "v_" names exist, as they are not known beforehand;
        // the values themselves come from the file already loaded in ini. mid(2) takes the prefix
        // off again.
        const QHash<QString, QString> keys = LeSecaoIni(section, file);
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            if (it.key().startsWith(QLatin1String("v_")))
                j.valores.insert(it.key().mid(2), decodifica(ini.Valor(section, it.key(), QString(), -1)));
        }
        m.janelas.append(j);
    }
    return m;
}

bool Grava(const QString &file, const Moldura &m, QString *error)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    return GravaArquivo(file, Texto(m), error);
}

QRect Encaixa(const QRect &saved, const QRect &area)
{
    // The size is cut before the move, because a rectangle larger than the area could not lie
    // wholly inside it: 1200 by 600 in an area of 1024 by 768 becomes 1024 by 600.
    QRect r(saved.topLeft(), saved.size().boundedTo(area.size()));
    return Janelas::DentroDaArea(r, area);
}

} // namespace PosicaoDasJanelas
