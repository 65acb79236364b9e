// Sarvinel — a chapter as it is read aloud.
#include "speech/Fala.h"

#include <QRegularExpression>

#include "scripture/BookTable.h"
#include "scripture/TestamentText.h"
#include "shell/clsRegistryAccess.h"

namespace Fala {

namespace {

// Nothing is cached here: each getter below asks the registry again, so what a setter wrote is
// seen at the next call.
QString ler(const char *nome, const QString &padrao)
{
    return Registro().ReadString(ChaveAplicacao(), QString::fromLatin1(nome), padrao);
}

void grava(const char *nome, const QString &valor)
{
    Registro().WriteString(ChaveAplicacao(), QString::fromLatin1(nome), valor);
}

} // namespace

QString CapituloAusente(int ordinal, int capitulo)
{
    const Livro *livro = BookTable::PorOrdinal(ordinal);
    return QStringLiteral("Capítulo não encontrado: %1 %2").arg(livro ? livro->nome : QString()).arg(capitulo);
}

// A body "1 Judas, servo\r\n2 Misericórdia" gives three pieces: verse 0 with the heading, then
// verses 1 and 2. The heading goes in first, so the list is never empty; lines before the first
// numbered one are dropped.
QVector<Trecho> TrechosDoCorpo(const QString &livro, int capitulo, const QString &corpo)
{
    // The number needs white space behind it: a line holding just "12" starts no verse and is
    // joined to the one before.
    static const QRegularExpression numero(QStringLiteral("^\\s*([0-9]+)\\s+(.*)$"));
    static const QRegularExpression senhor(QStringLiteral("\\bSENHOR\\b"));
    static const QRegularExpression deus(QStringLiteral("\\bDEUS\\b"));
    QVector<Trecho> trechos{{0, QStringLiteral("%1, capítulo %2.").arg(livro).arg(capitulo)}};
    const QStringList linhas = corpo.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString &linha : linhas) {
        const QRegularExpressionMatch m = numero.match(linha);
        if (!m.hasMatch()) {
            // A line without a number continues the verse before it.
            if (trechos.size() > 1 && !linha.trimmed().isEmpty())
                trechos.last().texto += u' ' + linha.trimmed();
            continue;
        }
        QString texto = m.captured(2).trimmed();
        texto.replace(senhor, QStringLiteral("Senhor"));
        texto.replace(deus, QStringLiteral("Deus"));
        trechos.append({m.captured(1).toInt(), texto});
    }
    return trechos;
}

std::optional<QVector<Trecho>> TrechosDoCapitulo(int ordinal, int capitulo, TestamentText &doc)
{
    const Livro *livro = BookTable::PorOrdinal(ordinal);
    if (!livro)
        return std::nullopt;
    const QString corpo = doc.ChapterBody(ordinal, capitulo);
    if (corpo.isNull())
        return std::nullopt;
    QVector<Trecho> trechos = TrechosDoCorpo(livro->nome, capitulo, corpo);
    // The heading is there even when the body has no verse, so fewer than two pieces means nothing
    // to read.
    if (trechos.size() < 2)
        return std::nullopt;
    return trechos;
}

int Velocidade()
{
    bool ok = false;
    // An unset or non-numeric setting fails toInt and gives 150; a stored 20 is read as 80 and a
    // stored 900 as 450.
    const int v = ler("FalaVelocidade", QString()).toInt(&ok);
    return ok ? qBound(VelocidadeMinima, v, VelocidadeMaxima) : VelocidadePadrao;
}

void DefineVelocidade(int palavrasPorMinuto)
{
    grava("FalaVelocidade", QString::number(qBound(VelocidadeMinima, palavrasPorMinuto, VelocidadeMaxima)));
}

QString Voz()
{
    const QString voz = ler("FalaVoz", QString()).trimmed();
    return voz.isEmpty() ? VozPadrao : voz;
}

// A blank name is stored empty, which Voz() turns into the default voice.
void DefineVoz(const QString &voz)
{
    grava("FalaVoz", voz.trimmed());
}

// Just an exact "1" means on. Off is written as an empty string, which is also the default asked
// for here, so off and unset read alike.
bool LeituraLocal()
{
    return ler("FalaLocal", QString()) == QLatin1String("1");
}

void DefineLeituraLocal(bool local)
{
    grava("FalaLocal", local ? QStringLiteral("1") : QString());
}

bool ContinuaNoProximo()
{
    return ler("FalaContinua", QString()) == QLatin1String("1");
}

void DefineContinuaNoProximo(bool continua)
{
    grava("FalaContinua", continua ? QStringLiteral("1") : QString());
}

} // namespace Fala
