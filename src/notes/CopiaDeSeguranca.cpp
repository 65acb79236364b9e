// Sarvinel — the backup file and restoring it.
#include "notes/CopiaDeSeguranca.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>

#include "common/Cp1252.h"
#include "common/Globais.h"
#include "common/Gravacao.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "notes/ArquivoZip.h"
#include "reader/MarcaTexto.h"
#include "reader/Notas.h"
#include "shell/clsRegistryAccess.h"

namespace CopiaDeSeguranca {

namespace {

// Packs the user's notes, highlights and game files into one zip led by a manifest, and restores
// such a zip without replacing files already here. Guarda gathers the files and writes the zip.
// Restoring takes two calls in order: Prepara checks the whole archive and works out a plan
// without writing, then Aplica carries that plan out. The plan holds the bytes to write, so the
// backup is not read again in between. The highlights go through the same merge in both steps,
// first only counted and then written under a lock. Resumo and Concluido put the plan's counts
// into words.
const QString kNotas = QStringLiteral("Notas/");
const QString kCopias = QStringLiteral("Cópias");
const QString kMarcas = QStringLiteral("MarcaTexto.ini");
const QString kJogos = QStringLiteral("Jogos/");
constexpr int kFormato = 1;

bool falha(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Lower-case hex text, the form kept in the manifest. Prepara compares it as text, so the two
// sides must use the same form.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Reads a file whole; none when it cannot be read.
std::optional<QByteArray> le(const QString &path)
{
    // An empty file gives an empty array and an unreadable one gives none. Compared with a
    // member's bytes, none never matches, so a file that cannot be read counts as different, even
    // from an empty member.
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Guarda stores this value in the manifest. Prepara reads it again to see whether a choice already
// exists here, which then wins over the backup's.
QString promessasDaqui()
{
    return Registro().ReadString(ChaveRadudo(), QStringLiteral("Promessas"), QString());
}

// The highlights file as sections of keys in file order, read by the rules of the program's
// INI reader: section names compare without regard to case, the first key of a name answers.
struct Secao {
    // Spelled as in the section's first header; later headers differing only in case add their
    // keys to the same entry.
    QString nome;
    QList<QPair<QString, QString>> chaves;
};
QList<Secao> secoesDe(const QByteArray &bytes)
{
    QList<Secao> out;
    QHash<QString, int> porNome;
    QSet<QString> vistas; // section + "\n" + key, lower case
    int atual = -1;
    // "\r\n" comes first in the pattern so that it counts as one line end and not two.
    const QStringList lines = Cp1252::decode(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype end = line.indexOf(u']');
            // A header without its closing bracket takes the rest of the line as its name.
            const QString name = (end < 0 ? line.mid(1) : line.mid(1, end - 1)).trimmed();
            const QString key = name.toLower();
            if (!porNome.contains(key)) {
                porNome.insert(key, int(out.size()));
                out.append(Secao{name, {}});
            }
            atual = porNome.value(key);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Drops keys that come before the first section, lines without "=" and lines that begin
        // with it.
        if (atual < 0 || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // A line break cannot occur inside a line, so joining with it keeps two different section
        // and key pairs from giving the same text.
        const QString id = out[atual].nome.toLower() + u'\n' + key.toLower();
        if (key.isEmpty() || vistas.contains(id))
            continue;
        vistas.insert(id);
        out[atual].chaves.append({key, line.mid(eq + 1).trimmed()});
    }
    return out;
}

// Splits a comma list into distinct verses in their first order, skipping the empty pieces:
// ",3,,5, 3," gives "3" and "5". Verses are compared as text, so "3" and "03" are two.
QStringList versosDe(const QString &value)
{
    QStringList out;
    for (const QString &v : value.split(u',')) {
        const QString t = v.trimmed();
        if (!t.isEmpty() && !out.contains(t))
            out << t;
    }
    return out;
}

// Counts verses after the same removal of repeats that the merge uses, so ",1,2,2," adds 2 to the
// total.
int contaMarcas(const QByteArray &bytes)
{
    int n = 0;
    for (const Secao &s : secoesDe(bytes)) {
        for (const auto &k : s.chaves)
            n += int(versosDe(k.second).size());
    }
    return n;
}

// Merges the backup's highlights into \a file: each chapter's list keeps its order and gains
// the backup's verses it lacks, at its end. Written only when \a grava; the verses added in
// \a novos. Runs under the lock every highlight change takes.
bool mesclaMarcas(const QString &file, const QByteArray &copia, bool grava, int *novos, QString *error)
{
    *novos = 0;
    // Held in an optional that lives until the function returns, so one lock covers reading,
    // merging and writing. A run that only counts takes no lock, so its result holds only for the
    // file as it was then.
    std::optional<QLockFile> lock;
    if (grava) {
        // The folder has to exist before the lock, because the lock file is created beside the
        // highlights file.
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            return falha(error, QStringLiteral("não foi possível criar a pasta de \"%1\"").arg(file));
        lock.emplace(file + QStringLiteral(".lock"));
        if (!lock->tryLock(10000))
            return falha(error, QStringLiteral("o arquivo \"%1\" está sendo usado por outro programa").arg(file));
    }
    if (!QFileInfo::exists(file)) {
        // Nothing here yet: the backup's file as it is.
        *novos = contaMarcas(copia);
        // A counting run ends here with success. A backup without any verse does not create the
        // file.
        return !grava || *novos == 0 || GravaArquivo(file, copia, error);
    }
    ArquivoIni ini;
    if (!ini.Le(file, error))
        return false;
    for (const Secao &s : secoesDe(copia)) {
        QList<QPair<QString, QString>> mudadas;
        for (const auto &[key, value] : s.chaves) {
            const QString aqui = ini.Valor(s.nome, key, QString(), -1);
            const QStringList existentes = versosDe(aqui);
            QStringList faltam;
            for (const QString &v : versosDe(value)) {
                if (!existentes.contains(v))
                    faltam << v;
            }
            if (faltam.isEmpty())
                continue;
            *novos += int(faltam.size());
            // The text already here is kept and brought to end in a comma, and a missing list
            // starts as ",". With ",1,2," here and ",2,5," in the backup, only 5 is lacking and
            // the result is ",1,2,5,".
            const QString base = aqui.isEmpty() ? QStringLiteral(",") : (aqui.endsWith(u',') ? aqui : aqui + u',');
            mudadas.append({key, base + faltam.join(u',') + u','});
        }
        if (!mudadas.isEmpty())
            ini.Define(s.nome, mudadas);
    }
    // The count is filled in either way, while the file is rewritten only when there is something
    // to add.
    return !grava || *novos == 0 || ini.Grava(error);
}

// The member names a backup may hold.
bool membroConhecido(const QString &name)
{
    if (name == kMarcas)
        return true;
    // Only the fixed game names pass, since the rest of the member name becomes part of the path
    // Prepara plans to write.
    if (name.startsWith(kJogos))
        return ArquivosDosJogos().contains(name.mid(kJogos.size()));
    if (!name.startsWith(kNotas) || !name.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return false;
    // Accepts "Notas/a.rtf" and "Notas/Cópias/a.rtf" but not "Notas/outra/a.rtf", the same two
    // levels that Guarda collects.
    const QStringList parts = name.mid(kNotas.size()).split(u'/');
    return parts.size() == 1 || (parts.size() == 2 && parts[0] == kCopias);
}

} // namespace

Local DoUsuario()
{
    // "x" only stands for some file name: absolutePath drops it and leaves the user's folder,
    // where the game files are looked for.
    return {Notas::Pasta(), MarcaTexto::Arquivo(),
            QFileInfo(PastaPrograma::ArquivoDoUsuario(QStringLiteral("x"))).absolutePath()};
}

// Used both for what Guarda saves and for what a restore accepts. Taking a name out would make
// existing backups that hold it be refused as having an unknown member.
QStringList ArquivosDosJogos()
{
    return {QStringLiteral("quiz.dat"), QStringLiteral("Ranking.dat"), QStringLiteral("palavras.dat")};
}

QString Invalida(const QString &why)
{
    return QStringLiteral("Cópia de segurança inválida: ") + why;
}

// The time is written with dashes, 10:30:05 as "10-30-05", because Windows does not allow colons
// in file names. The name depends only on the note and the backup's date, so restoring the same
// backup twice leads to the same name and Prepara can find the earlier copy.
QString NomeDaCopia(const QString &noteName, const QDateTime &date)
{
    const QFileInfo info(noteName);
    return info.completeBaseName() + QStringLiteral(" (cópia de ") +
           date.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(").") + info.suffix();
}

// A note, highlights or game file that exists but cannot be read fails the whole backup instead of
// being left out silently. Missing highlights or game files are simply skipped. The summary is
// filled in only after the zip has been written.
bool Guarda(const QString &file, const Local &local, Guardada *resumo, QString *error)
{
    QList<ArquivoZip::Membro> membros;
    Guardada g;
    auto inclui = [&](const QString &path, const QString &name) {
        const auto bytes = le(path);
        if (!bytes)
            return falha(error, QStringLiteral("não foi possível ler \"%1\"").arg(QDir::toNativeSeparators(path)));
        membros.append({name, *bytes});
        return true;
    };
    const QDir notas(local.pastaNotas);
    const QDir::Filters arquivos = QDir::Files | QDir::Hidden;
    for (const QFileInfo &f : notas.entryInfoList({QStringLiteral("*.rtf")}, arquivos, QDir::Name)) {
        if (!inclui(f.absoluteFilePath(), kNotas + f.fileName()))
            return false;
        ++g.anotacoes;
    }
    // Copies kept by earlier restores are saved too, but they do not count as notes in the
    // summary.
    for (const QFileInfo &f : QDir(notas.filePath(kCopias)).entryInfoList({QStringLiteral("*.rtf")}, arquivos, QDir::Name)) {
        if (!inclui(f.absoluteFilePath(), kNotas + kCopias + u'/' + f.fileName()))
            return false;
    }
    if (QFileInfo::exists(local.marcaTexto)) {
        if (!inclui(local.marcaTexto, kMarcas))
            return false;
        // The last member is the highlights file just added, so the count describes the very bytes
        // being saved.
        g.marcas = contaMarcas(membros.last().dados);
    }
    for (const QString &name : ArquivosDosJogos()) {
        const QString path = local.pastaJogos + u'/' + name;
        if (!QFileInfo::exists(path))
            continue;
        if (!inclui(path, kJogos + name))
            return false;
        ++g.jogos;
    }
    QJsonArray lista;
    // Built before the manifest joins the members, so the manifest does not list itself. Prepara
    // relies on this when it expects one entry fewer than the archive has.
    for (const ArquivoZip::Membro &m : std::as_const(membros))
        lista.append(QJsonObject{{QStringLiteral("nome"), m.nome},
                                 {QStringLiteral("tamanho"), qint64(m.dados.size())},
                                 {QStringLiteral("sha256"), QString::fromLatin1(sha256(m.dados))}});
    const QJsonObject manifesto{
        {QStringLiteral("programa"), QStringLiteral("Sarvinel")},
        {QStringLiteral("formato"), kFormato},
        {QStringLiteral("versao"), Globais::VersaoPrograma},
        {QStringLiteral("data"), QDateTime::currentDateTime().toString(Qt::ISODate)},
        {QStringLiteral("anotacoes"), g.anotacoes},
        {QStringLiteral("marcas"), g.marcas},
        {QStringLiteral("promessas"), promessasDaqui()},
        {QStringLiteral("membros"), lista},
    };
    // Must be the first member: Prepara looks for the manifest there and nowhere else.
    membros.prepend({Manifesto, QJsonDocument(manifesto).toJson()});
    QByteArray zip;
    // The zip is complete in memory before the destination is touched, so a failure while packing
    // leaves an earlier backup at that path alone.
    if (!ArquivoZip::Escreve(membros, &zip, error) || !GravaArquivo(file, zip, error))
        return false;
    if (resumo)
        *resumo = g;
    return true;
}

bool Plano::NadaAFazer() const
{
    // Files kept as they are do not count: a backup whose only difference is a game file already
    // present here has nothing to do.
    return escritas.isEmpty() && !mudaMarcas && promessas.isEmpty();
}

// Changes nothing on disk. Every refusal leaves no plan at all, and a finished plan carries the
// members' bytes, so Aplica works even if the backup file has gone by then.
std::optional<Plano> Prepara(const QString &file, const Local &local, QString *error)
{
    auto recusa = [error](const QString &why) -> std::optional<Plano> {
        falha(error, Invalida(why));
        return std::nullopt;
    };
    QString why;
    const auto membros = ArquivoZip::LeArquivo(file, &why);
    if (!membros)
        return recusa(why);
    if (membros->isEmpty() || membros->first().nome != Manifesto)
        return recusa(QStringLiteral("falta o manifesto (não é uma cópia do Sarvinel)"));
    QJsonParseError parse{};
    const QJsonObject manifesto = QJsonDocument::fromJson(membros->first().dados, &parse).object();
    if (parse.error != QJsonParseError::NoError || manifesto.value(QStringLiteral("programa")).toString() !=
                                                       QLatin1String("Sarvinel"))
        return recusa(QStringLiteral("o manifesto não é de uma cópia do Sarvinel"));
    if (manifesto.value(QStringLiteral("formato")).toInt() != kFormato)
        return recusa(QStringLiteral("a cópia foi feita por uma versão mais nova do programa"));
    Plano plan;
    plan.data = QDateTime::fromString(manifesto.value(QStringLiteral("data")).toString(), Qt::ISODate);
    plan.versao = manifesto.value(QStringLiteral("versao")).toString();
    // The date is more than information: it goes into the names of the copies made for differing
    // notes.
    if (!plan.data.isValid())
        return recusa(QStringLiteral("a data do manifesto é inválida"));

    // Every member is checked against the manifest before anything else is looked at.
    QHash<QString, QJsonObject> declarados;
    for (const QJsonValue &v : manifesto.value(QStringLiteral("membros")).toArray()) {
        const QJsonObject o = v.toObject();
        declarados.insert(o.value(QStringLiteral("nome")).toString(), o);
    }
    // A name listed twice in the manifest collapses into one entry here. As the archive reader
    // refuses repeated members, equal counts and finding each member below prove that the two
    // lists match one to one.
    if (declarados.size() != membros->size() - 1)
        return recusa(QStringLiteral("o manifesto não lista os membros da cópia"));
    for (qsizetype i = 1; i < membros->size(); ++i) {
        const ArquivoZip::Membro &m = membros->at(i);
        if (!membroConhecido(m.nome))
            return recusa(QStringLiteral("membro desconhecido \"%1\"").arg(m.nome));
        const auto it = declarados.constFind(m.nome);
        if (it == declarados.constEnd())
            return recusa(QStringLiteral("\"%1\" não está no manifesto").arg(m.nome));
        // A missing or non-integer size reads as -1, which no member's size can equal.
        if (it->value(QStringLiteral("tamanho")).toInteger(-1) != m.dados.size() ||
            it->value(QStringLiteral("sha256")).toString().toLatin1() != sha256(m.dados))
            return recusa(QStringLiteral("a soma de verificação de \"%1\" não confere").arg(m.nome));
    }

    const QString promessas = manifesto.value(QStringLiteral("promessas")).toString();
    // The backup's choice is taken only when there is none on this computer.
    if (!promessas.isEmpty() && promessasDaqui().isEmpty())
        plan.promessas = promessas;
    QSet<QString> planejadas; // copies planned in this run, so two never share a name
    for (qsizetype i = 1; i < membros->size(); ++i) {
        const ArquivoZip::Membro &m = membros->at(i);
        if (m.nome == kMarcas) {
            plan.marcaTexto = m.dados;
            plan.marcasNaCopia = contaMarcas(m.dados);
            QString e;
            // A counting run, with writing turned off; Aplica repeats the merge for real.
            if (!mesclaMarcas(local.marcaTexto, m.dados, false, &plan.marcasNovas, &e))
                return recusa(e); // not the backup's fault, but nothing can be merged
            plan.mudaMarcas = plan.marcasNovas > 0;
            continue;
        }
        if (m.nome.startsWith(kJogos)) {
            const QString path = local.pastaJogos + u'/' + m.nome.mid(kJogos.size());
            // Game files are not merged. One that is missing gets written, one that differs stays
            // and counts as kept, and an identical one appears in neither count.
            if (!QFileInfo::exists(path)) {
                plan.escritas.append({path, m.dados});
                ++plan.jogosNovos;
            } else if (le(path) != m.dados) {
                ++plan.jogosMantidos;
            }
            continue;
        }
        // Keeps the "Cópias/" part, so that copies from earlier restores return to that folder.
        // They are written like the others but left out of the note counts.
        const QString rel = m.nome.mid(kNotas.size());
        const bool copia = rel.startsWith(kCopias + u'/');
        if (!copia)
            ++plan.anotacoesNaCopia;
        const QString path = local.pastaNotas + u'/' + rel;
        if (!QFileInfo::exists(path)) {
            plan.escritas.append({path, m.dados});
            if (!copia)
                ++plan.novas;
            continue;
        }
        if (le(path) == m.dados) {
            if (!copia)
                ++plan.iguais;
            continue;
        }
        // Different here: this computer's stays, the backup's goes to "Cópias" under the
        // backup's date, unless an earlier restore already put it there.
        const QString base = local.pastaNotas + u'/' + kCopias + u'/';
        // Only the file name is used, so a differing file that already comes from "Cópias" gets
        // its new copy beside it and not in a nested folder.
        const QString nome = NomeDaCopia(QFileInfo(rel).fileName(), plan.data);
        QString destino = base + nome;
        bool jaGuardada = false;
        // Tries the plain name, then " 2", " 3" and so on, until one is free or already holds the
        // same bytes. Each try starts again from the plain name, so the numbers do not pile up as
        // " 2 3".
        for (int n = 2;; ++n) {
            // A planned name is not on disk yet, so it would look free. "Notas/a.rtf" and
            // "Notas/Cópias/a.rtf" can both differ here and ask for the same name; the second then
            // moves on to the next number.
            if (planejadas.contains(destino)) {
            } else if (!QFileInfo::exists(destino)) {
                break;
            } else if (le(destino) == m.dados) {
                jaGuardada = true;
                break;
            }
            const QFileInfo d(nome);
            destino = base + d.completeBaseName() + QStringLiteral(" %1.").arg(n) + d.suffix();
        }
        if (jaGuardada) {
            // The note here still differs, but its copy is already stored and nothing is left to
            // write, so it counts with the equal ones.
            if (!copia)
                ++plan.iguais;
            continue;
        }
        planejadas.insert(destino);
        plan.escritas.append({destino, m.dados});
        if (!copia)
            ++plan.diferentes;
    }
    return plan;
}

QString Resumo(const Plano &p)
{
    QStringList lines;
    lines << QStringLiteral("Cópia de segurança de %1 (Sarvinel %2).")
                 .arg(p.data.toString(QStringLiteral("dd/MM/yyyy HH:mm")), p.versao);
    lines << QString();
    lines << QStringLiteral("Anotações na cópia: %1").arg(p.anotacoesNaCopia);
    lines << QStringLiteral("  novas, que serão acrescentadas: %1").arg(p.novas);
    lines << QStringLiteral("  iguais às deste computador: %1").arg(p.iguais);
    lines << QStringLiteral("  diferentes: %1 (fica a deste computador; a da cópia vai para a pasta \"Notas/Cópias\")")
                 .arg(p.diferentes);
    lines << QStringLiteral("Versículos marcados na cópia: %1, dos quais %2 serão acrescentados")
                 .arg(p.marcasNaCopia)
                 .arg(p.marcasNovas);
    // Game files that are all identical to those here give no line.
    if (p.jogosNovos + p.jogosMantidos > 0)
        lines << QStringLiteral("Arquivos dos jogos: %1 acrescentados, %2 mantidos como estão neste computador")
                     .arg(p.jogosNovos)
                     .arg(p.jogosMantidos);
    if (!p.promessas.isEmpty())
        lines << QStringLiteral("A escolha da caixa de promessas será a da cópia.");
    if (p.NadaAFazer()) {
        lines << QString();
        lines << QStringLiteral("Nada a restaurar: este computador já tem tudo o que a cópia guarda.");
    }
    return lines.join(u'\n');
}

// Stops at the first failure and leaves in place what was already written. Preparing the same
// backup again finds those files equal and plans only the rest.
bool Aplica(const Plano &p, const Local &local, QString *error)
{
    for (const Escrita &w : p.escritas) {
        if (!QDir().mkpath(QFileInfo(w.caminho).absolutePath()))
            return falha(error, QStringLiteral("não foi possível criar a pasta de \"%1\"")
                                    .arg(QDir::toNativeSeparators(w.caminho)));
        // Checked again now: a file that appeared meanwhile is never replaced.
        if (QFileInfo::exists(w.caminho))
            continue;
        if (!GravaArquivo(w.caminho, w.dados, error))
            return false;
    }
    if (p.mudaMarcas) {
        int novos = 0;
        // Merges against the file as it is now, under the lock, so verses marked since Prepara are
        // kept. The number added may then differ from the planned one, and it is not passed on.
        if (!mesclaMarcas(local.marcaTexto, p.marcaTexto, true, &novos, error))
            return false;
    }
    // Comes last, so a failure in the files or highlights leaves the setting unchanged.
    if (!p.promessas.isEmpty())
        Registro().WriteString(ChaveRadudo(), QStringLiteral("Promessas"), p.promessas);
    return true;
}

QString Concluido(const Plano &p)
{
    // The numbers are those Prepara planned, as Aplica hands back no counts of its own. The text
    // is therefore meant for after Aplica has succeeded.
    QString text = QStringLiteral("Cópia de segurança restaurada: %1 anotações acrescentadas, %2 versículos marcados "
                                  "acrescentados.")
                       .arg(p.novas)
                       .arg(p.marcasNovas);
    if (p.diferentes > 0)
        text += QStringLiteral("\n\n%1 anotações eram diferentes das deste computador: ficaram as deste computador, e as "
                               "da cópia estão na pasta \"Notas/Cópias\".")
                    .arg(p.diferentes);
    return text;
}

} // namespace CopiaDeSeguranca
