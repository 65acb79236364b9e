// Sarvinel — initialization-format files.
#include "common/Ini.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <sys/stat.h>

#include <tuple>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/LeLinhas.h"

namespace {

constexpr qsizetype kMaxValue = 254;

struct Line {
    QString texto;
    QString fim; // the line end as found: "\r\n", "\r", "\n" or "" (last line)
};

QVector<Line> splitLines(const QString &all)
{
    QVector<Line> lines;
    qsizetype start = 0;
    const qsizetype n = all.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const bool crlf = c == u'\r' && i + 1 < n && all[i + 1] == u'\n';
        lines.append({all.mid(start, i - start), crlf ? QStringLiteral("\r\n") : QString(c)});
        if (crlf)
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append({all.mid(start), QString()});
    return lines;
}

// Only blanks and tabs: a value may legitimately begin or end with a no-break space.
QString trimBlanks(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(b, e - b);
}

// The one rule for a section line, used by every reader and writer alike: " [Nivel1]" and
// "[ Nivel1 ]" both open "Nivel1".
bool sectionName(const QString &line, QString *name)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith(u'['))
        return false;
    const qsizetype close = t.indexOf(u']');
    *name = trimBlanks(t.mid(1, close < 0 ? -1 : close - 1));
    return true;
}

bool keyOf(const QString &line, QString *key)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = trimBlanks(line.left(eq));
    return true;
}

// What identifies one version of a file: every replacement of it (ours through a temporary
// file, or another program's) changes the inode or the change time, to the nanosecond.
struct Versao {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = -1;
    qint64 modificadoNs = 0;
    qint64 mudadoNs = 0;

    bool operator==(const Versao &o) const
    {
        return std::tie(dispositivo, inode, tamanho, modificadoNs, mudadoNs) ==
               std::tie(o.dispositivo, o.inode, o.tamanho, o.modificadoNs, o.mudadoNs);
    }
    QByteArray bytes() const
    {
        return QByteArray::number(quint64(dispositivo)) + ':' + QByteArray::number(quint64(inode)) + ':' +
               QByteArray::number(qint64(tamanho)) + ':' + QByteArray::number(modificadoNs) + ':' +
               QByteArray::number(mudadoNs);
    }
    // Changed in the last moments: a rewrite within the same clock tick would keep every
    // field, so such a file is not taken as known until it has settled.
    bool recente() const
    {
        const qint64 agoraNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        return agoraNs - qMax(modificadoNs, mudadoNs) < 2000000000;
    }
};

enum class Estado { Comum, Ausente, Outro };

Estado versaoDe(const QString &file, Versao *v)
{
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return Estado::Ausente;
    if (!S_ISREG(st.st_mode))
        return Estado::Outro;
    constexpr qint64 porSegundo = 1000000000;
    *v = {};
    v->dispositivo = st.st_dev;
    v->inode = st.st_ino;
    v->tamanho = st.st_size;
    v->modificadoNs = st.st_mtim.tv_sec * porSegundo + st.st_mtim.tv_nsec;
    v->mudadoNs = st.st_ctim.tv_sec * porSegundo + st.st_ctim.tv_nsec;
    return Estado::Comum;
}

using Secoes = QHash<QString, QVector<QHash<QString, QString>>>;

template <typename Lines>
Secoes parse(const Lines &lines)
{
    Secoes p;
    QHash<QString, QString> *current = nullptr;
    for (const auto &line : lines) {
        QString name, key;
        if (sectionName(line.texto, &name)) {
            auto &list = p[name.toLower()];
            list.append(QHash<QString, QString>());
            current = &list.last();
        } else if (current && keyOf(line.texto, &key)) {
            const QString lower = key.toLower();
            if (!current->contains(lower))
                current->insert(lower, trimBlanks(line.texto.mid(line.texto.indexOf(u'=') + 1)));
        }
    }
    return p;
}

QString valorDe(const Secoes &p, const QString &section, const QString &key, const QString &defaultValue,
                qsizetype max)
{
    const auto sections = p.constFind(section.toLower());
    if (sections == p.constEnd())
        return defaultValue;
    const QString lowerKey = key.toLower();
    for (const auto &keys : *sections) {
        const auto value = keys.constFind(lowerKey);
        if (value != keys.constEnd())
            return value->isEmpty() ? defaultValue : value->left(max);
    }
    return defaultValue;
}

// Pages read one value per verse from the same file: files are parsed once and kept while
// the same version of them is on disk (our own writes drop the entry at once); a file changed
// in the last moments is read again until it has settled.
struct Parsed {
    Versao versao;
    bool recente = false;
    Secoes sections;
};

QHash<QString, Parsed> &cache()
{
    static QHash<QString, Parsed> c;
    return c;
}

QMutex &cacheLock()
{
    static QMutex m;
    return m;
}

// The parsed file from the cache, read again when it changed; null when it cannot be read.
const Parsed *cached(const QString &file)
{
    Versao versao;
    if (versaoDe(file, &versao) != Estado::Comum)
        return nullptr;
    auto it = cache().find(file);
    if (it == cache().end() || !(it->versao == versao) || it->recente) {
        QByteArray bytes;
        if (!LeArquivo(file, &bytes))
            return nullptr;
        if (cache().size() > 32)
            cache().clear();
        Parsed p;
        p.sections = parse(splitLines(Cp1252::decode(bytes)));
        p.versao = versao;
        p.recente = versao.recente();
        it = cache().insert(file, p);
    }
    return &*it;
}

} // namespace

QString LeIni(const QString &section, const QString &key, const QString &file, const QString &defaultValue)
{
    if (section.isEmpty() || key.isEmpty())
        return defaultValue;
    QMutexLocker lock(&cacheLock());
    const Parsed *p = cached(file);
    return p ? valorDe(p->sections, section, key, defaultValue, kMaxValue) : defaultValue;
}

QHash<QString, QString> LeSecaoIni(const QString &section, const QString &file)
{
    QHash<QString, QString> out;
    QMutexLocker lock(&cacheLock());
    const Parsed *p = cached(file);
    if (!p)
        return out;
    const auto sections = p->sections.constFind(section.toLower());
    if (sections == p->sections.constEnd())
        return out;
    // The first section holding a key answers for it, as in LeIni, even with an empty value.
    QSet<QString> seen;
    for (const auto &keys : *sections) {
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
            if (seen.contains(it.key()))
                continue;
            seen.insert(it.key());
            if (!it->isEmpty())
                out.insert(it.key(), it->left(kMaxValue));
        }
    }
    return out;
}

QString LeIniInteiro(const QString &section, const QString &key, const QString &file, bool *lido)
{
    ArquivoIni whole;
    const bool ok = whole.Le(file);
    if (lido)
        *lido = ok;
    return ok ? whole.Valor(section, key, QString(), -1) : QString();
}

bool GravaIni(const QString &section, const QString &key, const QString &value, const QString &file, QString *error)
{
    if (section.isEmpty() || key.isEmpty())
        return false;
    ArquivoIni whole;
    if (!whole.Le(file, error))
        return false;
    whole.Define(section, {{key, value}});
    return whole.Grava(error);
}

bool ArquivoIni::Le(const QString &file, QString *error)
{
    m_arquivo = file;
    m_linhas.clear();
    m_versao.clear();
    m_recente = false;
    m_secoes.clear();
    m_analisado = false;
    Versao versao;
    switch (versaoDe(file, &versao)) {
    case Estado::Ausente:
        return true;
    case Estado::Outro:
        if (error)
            *error = QStringLiteral("não é um arquivo comum (há uma pasta, um dispositivo ou um pipe em seu lugar)");
        return false;
    case Estado::Comum:
        break;
    }
    QByteArray bytes;
    bool naoComum = false;
    if (!LeArquivo(file, &bytes, &naoComum)) {
        if (error)
            *error = naoComum ? QStringLiteral("não é um arquivo comum (há uma pasta, um dispositivo ou um pipe em seu lugar)")
                              : QStringLiteral("não foi possível ler o arquivo");
        return false;
    }
    for (const Line &l : splitLines(Cp1252::decode(bytes)))
        m_linhas.append({l.texto, l.fim});
    m_versao = versao.bytes();
    m_recente = versao.recente();
    return true;
}

const ArquivoIni::Secoes &ArquivoIni::secoes() const
{
    if (!m_analisado) {
        m_secoes = parse(m_linhas);
        m_analisado = true;
    }
    return m_secoes;
}

QString ArquivoIni::Valor(const QString &section, const QString &key, const QString &defaultValue, qsizetype max) const
{
    if (section.isEmpty() || key.isEmpty())
        return defaultValue;
    return valorDe(secoes(), section, key, defaultValue, max);
}

void ArquivoIni::Define(const QString &section, const QList<QPair<QString, QString>> &values)
{
    if (section.isEmpty())
        return;
    m_analisado = false;
    // New lines take the line end the file already uses.
    QString eol = QStringLiteral("\r\n");
    for (const Linha &line : std::as_const(m_linhas)) {
        if (!line.fim.isEmpty()) {
            eol = line.fim;
            break;
        }
    }
    QHash<QString, qsizetype> wanted; // lower-case key → its place in values
    for (qsizetype k = 0; k < values.size(); ++k) {
        if (!values[k].first.isEmpty())
            wanted.insert(values[k].first.toLower(), k);
    }
    QVector<bool> done(values.size(), false);
    // Only the first section of that name takes the keys: its existing keys are replaced in
    // place, the missing ones added after its last line that is not blank.
    qsizetype sectionAt = -1, lastInSection = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < m_linhas.size(); ++i) {
        QString name, k;
        if (sectionName(m_linhas[i].texto, &name)) {
            if (inSection)
                break;
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionAt = lastInSection = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!trimBlanks(m_linhas[i].texto).isEmpty())
            lastInSection = i;
        if (!keyOf(m_linhas[i].texto, &k))
            continue;
        const auto at = wanted.constFind(k.toLower());
        if (at == wanted.constEnd() || done[*at])
            continue;
        m_linhas[i].texto = k + u'=' + values[*at].second;
        done[*at] = true;
    }
    QVector<Linha> added;
    for (qsizetype k = 0; k < values.size(); ++k) {
        if (!done[k] && !values[k].first.isEmpty() && wanted.value(values[k].first.toLower()) == k)
            added.append({values[k].first + u'=' + values[k].second, eol});
    }
    if (added.isEmpty())
        return;
    if (!m_linhas.isEmpty() && m_linhas.last().fim.isEmpty())
        m_linhas.last().fim = eol;
    if (sectionAt < 0) {
        m_linhas.append({u'[' + section + u']', eol});
        m_linhas.append(added);
    } else {
        m_linhas.insert(lastInSection + 1, added.size(), Linha());
        for (qsizetype k = 0; k < added.size(); ++k)
            m_linhas[lastInSection + 1 + k] = added[k];
    }
}

bool ArquivoIni::Grava(QString *error)
{
    QString all;
    for (const Linha &line : std::as_const(m_linhas))
        all += line.texto + line.fim;
    const bool ok = GravaArquivo(m_arquivo, Cp1252::encode(all), error);
    {
        QMutexLocker lock(&cacheLock());
        cache().remove(m_arquivo);
    }
    Versao versao;
    if (ok && versaoDe(m_arquivo, &versao) == Estado::Comum) {
        m_versao = versao.bytes();
        m_recente = false; // what is there is what was just written
    }
    return ok;
}

bool ArquivoIni::MudouNoDisco() const
{
    Versao versao;
    const Estado e = versaoDe(m_arquivo, &versao);
    if (m_versao.isEmpty())
        return e != Estado::Ausente;
    return m_recente || e != Estado::Comum || versao.bytes() != m_versao;
}
