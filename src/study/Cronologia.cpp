// Sarvinel — the chronological chart's data: the columns' names, the years as text, and
// reading, loading and building the data file.
#include "study/Cronologia.h"

#include <QFileInfo>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/LeLinhas.h"

namespace Cronologia {

namespace {

bool LeAno(const QString &field, int *year)
{
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    if (!ok || v == 0)
        return false;
    *year = v;
    return true;
}

// Reads "first;last": both empty (undated) or two years in order.
bool LeAnos(const QString &first, const QString &last, bool *dated, int *from, int *to)
{
    if (first.trimmed().isEmpty() && last.trimmed().isEmpty()) {
        *dated = false;
        *from = *to = 0;
        return true;
    }
    *dated = true;
    return LeAno(first, from) && LeAno(last, to) && Continuo(*from) <= Continuo(*to);
}

// A year field that holds a number outside the chart's range: one typo ("-2166000") would
// stretch the chart for metres, a year at the integer limit would never end its ticks.
bool foraDoIntervalo(const QString &field, qint64 *year)
{
    bool ok = false;
    const qint64 v = field.trimmed().toLongLong(&ok);
    if (!ok || (v >= PrimeiroAno && v <= UltimoAno))
        return false;
    *year = v;
    return true;
}

} // namespace

QString NomeDaFaixa(int faixa)
{
    static const char *const nomes[NumFaixas] = {"povo", "juda", "israel", "profetas", "imperios", "igreja"};
    return faixa >= 0 && faixa < NumFaixas ? QString::fromLatin1(nomes[faixa]) : QString();
}

QString TituloDaFaixa(int faixa)
{
    switch (faixa) {
    case Povo: return QStringLiteral("Povo e acontecimentos");
    case Juda: return QStringLiteral("Juízes e reis de Judá");
    case Israel: return QStringLiteral("Reis de Israel");
    case Profetas: return QStringLiteral("Profetas");
    case Imperios: return QStringLiteral("Impérios");
    case Igreja: return QStringLiteral("Igreja");
    default: return QString();
    }
}

QString TextoDoAno(int year)
{
    return year < 0 ? QStringLiteral("%1 a.C.").arg(-year) : QStringLiteral("%1 d.C.").arg(year);
}

Dados Le(const QString &text, const QString &nome)
{
    Dados dados;
    const QStringList lines = text.split(u'\n');
    int number = 0;
    // The first line left out is named, so that whoever keeps the data can mend it.
    auto refuse = [&dados, &nome, &number](const QString &why) {
        if (dados.linhasIgnoradas++ == 0)
            dados.problema = (nome.isEmpty() ? QStringLiteral("Linha %1: ") : nome + QStringLiteral(", linha %1: "))
                                 .arg(number) +
                             why + u'.';
    };
    bool periodLeftOut = false; // its entries go with it, never into the period before
    for (QString line : lines) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u';');
        const bool isPeriod = f.first() == QLatin1String("P");
        if (isPeriod)
            periodLeftOut = true; // until it is read
        else if (periodLeftOut && !dados.periodos.isEmpty()) {
            refuse(QStringLiteral("o período desta linha ficou fora do gráfico"));
            continue;
        }
        qint64 far = 0;
        if ((f.size() > 1 && foraDoIntervalo(f[1], &far)) || (f.size() > 2 && foraDoIntervalo(f[2], &far))) {
            refuse(QStringLiteral("o ano %1 está fora do intervalo da cronologia (%2 a %3)")
                       .arg(far)
                       .arg(TextoDoAno(PrimeiroAno), TextoDoAno(UltimoAno)));
            continue;
        }
        const QString unread = QStringLiteral("não foi possível ler a linha");
        bool dated = false;
        int from = 0, to = 0;
        if (isPeriod) {
            if (f.size() < 4 || f[3].trimmed().isEmpty() || !LeAnos(f[1], f[2], &dated, &from, &to)) {
                refuse(unread);
                continue;
            }
            periodLeftOut = false;
            Periodo p;
            p.titulo = f[3].trimmed();
            p.datado = dated;
            p.inicio = from;
            p.fim = to;
            dados.periodos.append(p);
            continue;
        }
        int lane = -1;
        for (int i = 0; i < NumFaixas; ++i) {
            if (f.first().trimmed() == NomeDaFaixa(i))
                lane = i;
        }
        // An entry needs its period, and its years must agree with it: undated in the undated
        // period, and otherwise starting inside the period (it may run on past its end).
        if (lane < 0 || f.size() < 4 || f.size() > 5 || f[3].trimmed().isEmpty() || dados.periodos.isEmpty() ||
            !LeAnos(f[1], f[2], &dated, &from, &to)) {
            refuse(unread);
            continue;
        }
        const Periodo &p = dados.periodos.last();
        if (dated != p.datado ||
            (dated && (Continuo(from) < Continuo(p.inicio) || Continuo(from) > Continuo(p.fim)))) {
            refuse(QStringLiteral("os anos não cabem no período \"%1\"").arg(p.titulo));
            continue;
        }
        Entrada e;
        e.faixa = lane;
        e.inicio = from;
        e.fim = to;
        e.texto = f[3].trimmed();
        e.palavra = f.size() > 4 ? f[4].trimmed() : QString();
        dados.periodos.last().entradas.append(e);
    }
    if (dados.linhasIgnoradas == 1)
        dados.problema += QStringLiteral(" A linha ficou fora do gráfico.");
    else if (dados.linhasIgnoradas == 2)
        dados.problema += QStringLiteral(" Ela e mais 1 linha ficaram fora do gráfico.");
    else if (dados.linhasIgnoradas > 2)
        dados.problema += QStringLiteral(" Ela e mais %1 linhas ficaram fora do gráfico.").arg(dados.linhasIgnoradas - 1);
    return dados;
}

Dados CarregaArquivo(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    if (!LeArquivo(path, &bytes)) {
        Dados none;
        none.problema = QStringLiteral("Arquivo da cronologia não encontrado: ") + name;
        return none;
    }
    return Le(Cp1252::decode(bytes), name);
}

bool Compila(const QString &source, const QString &dest, QString *error)
{
    auto falha = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QStringList lines;
    if (!LeLinhasUtf8(source, &lines))
        return falha(QStringLiteral("não foi possível ler ") + source);
    const Dados d = Le(lines.join(u'\n'), source);
    if (d.linhasIgnoradas > 0)
        return falha(d.problema);
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        bool ok = true;
        bytes += Cp1252::encode(lines[i], &ok) + "\r\n";
        if (!ok)
            return falha(QStringLiteral("%1, linha %2: caractere fora do Windows-1252").arg(source).arg(i + 1));
    }
    QString why;
    return GravaArquivo(dest, bytes, &why) || falha(QStringLiteral("não foi possível gravar %1: %2").arg(dest, why));
}

} // namespace Cronologia
