// Sarvinel — the user's notes.
#include "reader/Notas.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/TextoUtil.h"
#include "scripture/BookTable.h"
#include "shell/Pastas.h"
#include "shell/Rtf.h"
#include "shell/StyledText.h"

namespace Notas {

// Keeps one note per reader page as an RTF file named after the page title, so the title ties page
// and file together. Carrega returns a signature with the text; a caller can keep it and compare
// it with Assinatura later to notice that the file has changed. Salva writes the note or deletes
// it when blank, and GuardaCopia puts a file aside beforehand where its content must survive. The
// two look-ups step from page to page and ask a callback about the titles, so they do not touch
// the disk themselves.
QString TiraEspaco(const QString &title)
{
    return TrocaTexto(title, QStringLiteral(" "), QStringLiteral("_"));
}

QString Pasta()
{
    return PastaDocumentos() + QStringLiteral("Radudo/Notas");
}

QString NomeNota(const QString &title)
{
    return Pasta() + u'/' + TiraEspaco(title) + QStringLiteral(".rtf");
}

bool Existe(const QString &title)
{
    return QFile::exists(NomeNota(title));
}

namespace {

QByteArray assinaturaDe(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

// Fills texto only after reading and parsing have succeeded; with Ausente or Ilegivel the caller's
// text stays as it was.
Lida Carrega(const QString &file, StyledText *texto)
{
    Lida lida;
    QFile f(file);
    if (!QFileInfo(file).isFile()) {
        // A folder or anything else that stands where the note should be cannot be read.
        lida.estado = QFileInfo::exists(file) ? Lida::Estado::Ilegivel : Lida::Estado::Ausente;
        return lida;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        lida.estado = Lida::Estado::Ilegivel;
        return lida;
    }
    lida.tamanho = f.size();
    // The comparison is strict: a file of exactly 16 MiB is read whole and stays editable, while
    // one byte more gives the first 1 MiB only.
    const bool grande = lida.tamanho > LimiteEditavel;
    const QByteArray bytes = grande ? f.read(TrechoMostrado) : f.readAll();
    if (f.error() != QFileDevice::NoError) {
        lida.estado = Lida::Estado::Ilegivel;
        return lida;
    }
    Rtf::Leitura info;
    StyledText lido;
    if (!Rtf::Le(bytes, &lido, &info)) {
        lida.estado = Lida::Estado::Ilegivel;
        return lida;
    }
    *texto = lido;
    lida.estado = grande ? Lida::Estado::Grande : Lida::Estado::Lida;
    lida.perdeConteudo = grande || info.perdeConteudo || info.incompleto;
    // Must be formed just as in Assinatura, or an unchanged file would look changed: the size in
    // digits above the limit, the SHA-1 otherwise.
    lida.assinatura = grande ? QByteArray::number(lida.tamanho) : assinaturaDe(bytes);
    return lida;
}

QByteArray Assinatura(const QString &file)
{
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
        return QByteArray();
    if (f.size() > LimiteEditavel)
        return QByteArray::number(f.size());
    // Even a file of zero bytes gives a 20-byte hash, so an empty result never stands for an empty
    // file.
    return assinaturaDe(f.readAll());
}

QString PastaCopias()
{
    return Pasta() + QStringLiteral("/Cópias");
}

QString GuardaCopia(const QString &file, bool move, QString *error)
{
    const QString pasta = PastaCopias();
    if (!QDir().mkpath(pasta)) {
        if (error)
            *error = QStringLiteral("não foi possível criar a pasta \"%1\"").arg(pasta);
        return QString();
    }
    const QFileInfo info(file);
    const QString base = pasta + u'/' + info.completeBaseName() + u' ' +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString destino = base + QStringLiteral(".rtf");
    // Copies made within the same second share the base name, so the second one ends in " (2).rtf"
    // and the third in " (3).rtf".
    for (int n = 2; QFileInfo::exists(destino); ++n)
        destino = base + QStringLiteral(" (%1).rtf").arg(n);
    const bool ok = move ? QFile::rename(file, destino) : QFile::copy(file, destino);
    if (!ok) {
        if (error)
            *error = QStringLiteral("não foi possível guardar uma cópia em \"%1\"").arg(pasta);
        return QString();
    }
    return destino;
}

Resultado Salva(const StyledText &note, bool panelVisible, const QString &title, QString *error)
{
    // Stands before the checks below, so a call with a hidden panel still creates the folders.
    if (!QDir(Pasta()).exists()) {
        QDir().mkpath(PastaDocumentos() + QStringLiteral("biblia"));
        QDir().mkpath(Pasta());
    }
    if (!panelVisible || title.isEmpty())
        return Resultado::Nada;
    QString text = note.Text();
    if (text == Placeholder)
        text.clear();
    if (text.trimmed().isEmpty()) {
        // Exclui also succeeds when there was no file, so a blank note on a page without one gives
        // Excluida.
        if (Exclui(title))
            return Resultado::Excluida;
        if (error)
            *error = QStringLiteral("não foi possível excluir o arquivo");
        return Resultado::Falhou;
    }
    return note.SaveFile(NomeNota(title), true, error) ? Resultado::Salva : Resultado::Falhou;
}

bool Exclui(const QString &title)
{
    const QString file = NomeNota(title);
    return !QFile::exists(file) || QFile::remove(file);
}

QString TituloDe(const Pagina &page)
{
    const QStringList lines = BookTable::LinhasDaLista();
    if (page.linha < 0 || page.linha >= lines.size())
        return QString();
    const QString book = lines[page.linha].toUpper();
    return page.capitulo == 0 ? book : book + u' ' + QString::number(page.capitulo);
}

std::optional<Pagina> AnotadaAnterior(Pagina from, const TemNota &temNota)
{
    int b = from.linha, c = from.capitulo;
    for (;;) {
        // Stepping first leaves the starting page out; c runs down to 0, the comment page, before
        // the line changes.
        --c;
        if (c < 0) {
            if (b == 0)
                return std::nullopt;
            --b;
            c = BookTable::NumCapitulos(b + 1);
            if (b == BookTable::PosicaoSeparador - 1)
                b = BookTable::PosicaoSeparador - 2;
        }
        if (temNota(TituloDe({b, c})))
            return Pagina{b, c};
    }
}

std::optional<Pagina> AnotadaSeguinte(Pagina from, const TemNota &temNota)
{
    const int last = BookTable::NumLivros; // line 66
    int b = from.linha, c = from.capitulo;
    for (;;) {
        ++c;
        if (c > BookTable::NumCapitulos(b + 1)) {
            ++b;
            c = 0;
            if (b == BookTable::PosicaoSeparador - 1)
                b = BookTable::PosicaoSeparador;
            if (b > last)
                return std::nullopt;
        }
        if (temNota(TituloDe({b, c})))
            return Pagina{b, c};
    }
}

} // namespace Notas
