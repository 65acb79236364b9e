// Sarvinel — zip archives of the user's files.
#include "notes/ArquivoZip.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace ArquivoZip {

namespace {

// Builds and reads zip archives wholly in memory through libarchive. Writing sends each member
// through a callback that appends to a byte array, which reaches the caller only after the archive
// has closed. Reading walks the entries in archive order and checks name, kind and declared size
// before unpacking the data. A refusal at any point drops what was read so far, so the caller gets
// the full list or none. Both directions report failure through one helper that fills the error
// text when the caller gave a place for it.
bool falha(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// A zip ends with the record closing its directory, its comment reaching the file's last byte.
// A file cut anywhere in the directory would otherwise read as whole: a sequential read of the
// members never looks at it.
bool terminaInteiro(const QByteArray &zip)
{
    // The record's fixed part is 22 bytes, with the comment's length in its last two. That length
    // has 16 bits, so the record can start at most 65535 bytes before the last possible place.
    // Input shorter than 22 bytes makes the start negative and the loop never runs.
    constexpr qsizetype registro = 22;
    const qsizetype ultimo = zip.size() - registro;
    for (qsizetype at = ultimo; at >= 0 && at >= ultimo - 0xFFFF; --at) {
        const char *p = zip.constData() + at;
        // The signature alone is not enough, since the same four bytes may turn up in data or in a
        // comment: the comment length must also lead exactly to the end. In a 100-byte zip with a
        // 10-byte comment the record is at 68, and 68 + 22 + 10 = 100.
        if (p[0] == 'P' && p[1] == 'K' && p[2] == 5 && p[3] == 6 &&
            at + registro + qFromLittleEndian<quint16>(p + 20) == zip.size())
            return true;
    }
    return false;
}

// libarchive frees write handles, read handles and entries with different functions, hence one
// deleter for each. They let every early return release what it holds.
struct Libera {
    void operator()(archive *a) const { archive_write_free(a); }
};
struct LiberaLeitura {
    void operator()(archive *a) const { archive_read_free(a); }
};
struct LiberaEntrada {
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};

// The write callback libarchive calls with each finished block; the client pointer is the byte
// array given to archive_write_open. Returning the full length tells the library that everything
// was taken.
la_ssize_t acrescenta(archive *, void *client, const void *buffer, size_t length)
{
    static_cast<QByteArray *>(client)->append(static_cast<const char *>(buffer), qsizetype(length));
    return la_ssize_t(length);
}

} // namespace

bool NomeSeguro(const QString &nome)
{
    // Backslashes are refused outright because Windows takes them as separators: "a\..\b" holds no
    // "/", so the split below would see it as one harmless part.
    if (nome.isEmpty() || nome.size() > 1024 || nome.startsWith(u'/') || nome.contains(u'\\'))
        return false;
    // "C:" would name a drive on the systems that have them.
    if (nome.size() >= 2 && nome.at(1) == u':')
        return false;
    for (const QChar c : nome) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    // The split keeps empty pieces, so "a//b" and "a/" fail here as well as "a/../b". Only whole
    // parts are compared, so a name like "a..b" passes.
    const QStringList parts = nome.split(u'/');
    for (const QString &p : parts) {
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return false;
    }
    return true;
}

bool Escreve(const QList<Membro> &membros, QByteArray *zip, QString *error)
{
    std::unique_ptr<archive, Libera> a(archive_write_new());
    QByteArray out;
    if (!a || archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
        archive_write_set_format_option(a.get(), "zip", "compression", "deflate") != ARCHIVE_OK ||
        archive_write_set_format_option(a.get(), "zip", "hdrcharset", "UTF-8") != ARCHIVE_OK ||
        // Written as it comes, not padded to tape blocks.
        archive_write_set_bytes_per_block(a.get(), 0) != ARCHIVE_OK ||
        archive_write_open(a.get(), &out, nullptr, acrescenta, nullptr) != ARCHIVE_OK)
        return falha(error, QStringLiteral("não foi possível preparar o arquivo zip"));
    // Taken once, before the loop, so that all members carry the same time.
    const time_t now = time_t(QDateTime::currentSecsSinceEpoch());
    for (const Membro &m : membros) {
        std::unique_ptr<archive_entry, LiberaEntrada> e(archive_entry_new());
        const QByteArray name = m.nome.toUtf8();
        archive_entry_set_pathname_utf8(e.get(), name.constData());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_size(e.get(), la_int64_t(m.dados.size()));
        archive_entry_set_mtime(e.get(), now, 0);
        // Results down to ARCHIVE_WARN are accepted, as the entry was still written. The data must
        // go in whole, a short count being a failure, and an empty member has only its header and
        // finish.
        if (archive_write_header(a.get(), e.get()) < ARCHIVE_WARN ||
            (!m.dados.isEmpty() && archive_write_data(a.get(), m.dados.constData(), size_t(m.dados.size())) !=
                                       la_ssize_t(m.dados.size())) ||
            archive_write_finish_entry(a.get()) < ARCHIVE_WARN)
            return falha(error, QStringLiteral("não foi possível escrever \"%1\" no arquivo zip").arg(m.nome));
    }
    // Closing is what writes the zip's directory into the buffer. The copy to the caller comes
    // after it, so a failed write leaves the caller's array as it was.
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return falha(error, QStringLiteral("não foi possível concluir o arquivo zip"));
    *zip = out;
    return true;
}

// The refusals name the kind of fault in the reader's language; the library's own reasons are
// English and add nothing a reader could act on.
std::optional<QList<Membro>> Le(const QByteArray &zip, QString *error)
{
    auto recusa = [error](const QString &why) -> std::optional<QList<Membro>> {
        falha(error, why);
        return std::nullopt;
    };
    std::unique_ptr<archive, LiberaLeitura> a(archive_read_new());
    // Zip alone: a tar, a compressed stream or anything else is not one of ours.
    if (!a || archive_read_support_format_zip(a.get()) != ARCHIVE_OK ||
        archive_read_set_format_option(a.get(), "zip", "hdrcharset", "UTF-8") < ARCHIVE_WARN ||
        archive_read_open_memory(a.get(), zip.constData(), size_t(zip.size())) != ARCHIVE_OK)
        return recusa(QStringLiteral("não é um arquivo zip"));
    if (!terminaInteiro(zip))
        return recusa(QStringLiteral("o arquivo está danificado ou incompleto (falta o fim do zip)"));
    QList<Membro> membros;
    QSet<QString> nomes;
    qint64 total = 0;
    int vistos = 0;
    for (;;) {
        archive_entry *e = nullptr;
        // The entry belongs to the reading handle and is reused at the next header: it is not
        // freed here, and its name is copied into a QString before use.
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN)
            return recusa(QStringLiteral("o arquivo está danificado ou incompleto"));
        // Counted before folders are skipped, so folder entries use up the limit too.
        if (++vistos > MaxMembros)
            return recusa(QStringLiteral("há mais de %1 membros").arg(MaxMembros));
        // Falls back to the stored bytes when the name cannot be given as UTF-8. With neither, the
        // name stays empty and NomeSeguro refuses it.
        const char *utf8 = archive_entry_pathname_utf8(e);
        const char *raw = utf8 ? utf8 : archive_entry_pathname(e);
        QString nome = raw ? QString::fromUtf8(raw) : QString();
        const auto tipo = archive_entry_filetype(e);
        // Folder entries end in "/", which would leave an empty last part and be refused. Only one
        // slash is dropped, so "a//" still fails.
        if (tipo == AE_IFDIR && nome.endsWith(u'/'))
            nome.chop(1);
        if (!NomeSeguro(nome))
            return recusa(QStringLiteral("o nome \"%1\" sairia da pasta da cópia").arg(nome));
        if (tipo == AE_IFDIR)
            continue;
        if (tipo != AE_IFREG || archive_entry_hardlink(e) || archive_entry_symlink(e))
            return recusa(QStringLiteral("\"%1\" não é um arquivo comum").arg(nome));
        if (archive_entry_is_encrypted(e))
            return recusa(QStringLiteral("\"%1\" está criptografado").arg(nome));
        if (nomes.contains(nome))
            return recusa(QStringLiteral("\"%1\" aparece duas vezes").arg(nome));
        nomes.insert(nome);
        // A size that is not set counts as 0 here and leaves the limits to the reading loop.
        const qint64 declarado = archive_entry_size_is_set(e) ? qint64(archive_entry_size(e)) : 0;
        if (declarado < 0 || declarado > MaxPorMembro)
            return recusa(QStringLiteral("\"%1\" é grande demais").arg(nome));
        // With 250 MiB already read, a member declaring 10 MiB is refused before any of it is
        // unpacked, as 260 is over the 256 allowed.
        if (total + declarado > MaxTotal)
            return recusa(QStringLiteral("o conteúdo é grande demais"));
        // The declared size may lie: what is read counts, piece by piece.
        Membro m{nome, QByteArray()};
        // The check above keeps this reservation within MaxPorMembro, whatever the header
        // declares.
        m.dados.reserve(qsizetype(declarado));
        char buffer[65536];
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0)
                return recusa(QStringLiteral("\"%1\" está danificado").arg(nome));
            // Tested before the append, so the member's buffer never grows past the limit, not
            // even by one piece.
            if (m.dados.size() + n > MaxPorMembro)
                return recusa(QStringLiteral("\"%1\" é grande demais").arg(nome));
            total += n;
            if (total > MaxTotal)
                return recusa(QStringLiteral("o conteúdo é grande demais"));
            m.dados.append(buffer, qsizetype(n));
        }
        membros << m;
    }
    return membros;
}

std::optional<QList<Membro>> LeArquivo(const QString &file, QString *error)
{
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly)) {
        falha(error, QStringLiteral("não foi possível abrir \"%1\"").arg(file));
        return std::nullopt;
    }
    // Checked before reading, since the next step brings the whole file into memory.
    if (f.size() > MaxArquivo) {
        falha(error, QStringLiteral("o arquivo é grande demais"));
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    // readAll gives whatever it got when reading fails, so only the error state tells a short read
    // from a whole file.
    if (f.error() != QFileDevice::NoError) {
        falha(error, QStringLiteral("não foi possível ler \"%1\"").arg(file));
        return std::nullopt;
    }
    return Le(bytes, error);
}

} // namespace ArquivoZip
