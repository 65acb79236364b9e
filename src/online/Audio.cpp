// Sarvinel — the spoken Bible's files.
#include "online/Audio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QHash>

#include "common/Cp1252.h"
#include "common/Embaralha.h"
#include "common/Globais.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "common/TextoUtil.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "scripture/BookTable.h"
#include "shell/Pastas.h"
#include "shell/clsRegistryAccess.h"

namespace Audio {

namespace {
// The audio archive names its folders and files in English, by the books' canonical order.
const char *const Caminhos[BookTable::NumLivros] = {
    "genesis/gen", "exodus/exo", "leviticus/lev", "numbers/num", "deuteronomy/deu", "joshua/jos",
    "judges/jud", "ruth/rut", "1samuel/1sam", "2samuel/2sam", "1kings/1kin", "2kings/2kin",
    "1chronicles/1chr", "2chronicles/2chr", "ezra/ezra", "nehemiah/neh", "esther/est", "job/job",
    "psalms/psa", "proverbs/pro", "ecclesiastes/ecl", "song/son", "isaiah/isa", "jeremiah/jer",
    "lamentations/lam", "ezekiel/eze", "daniel/dan", "hosea/hos", "joel/joe", "amos/amo",
    "obadiah/oba", "jonah/jon", "micah/mic", "nahum/nah", "habakkuk/hab", "zephaniah/zep",
    "haggai/hag", "zechariah/zec", "malachi/mal",
    "matthew/mat", "mark/mar", "luke/luk", "john/joh", "acts/act", "romans/rom",
    "1corinthians/1cor", "2corinthians/2cor", "galatians/gal", "ephesians/eph", "philippians/phi",
    "colossians/col", "1thessalonians/1the", "2thessalonians/2the", "1timothy/1tim", "2timothy/2tim",
    "titus/titus", "philemon/phil", "hebrews/heb", "james/jam", "1peter/1pet", "2peter/2pet",
    "1john/1joh", "2john/2joh", "3john/3joh", "jude/jude", "revelation/rev",
};

// Built at the first call and then kept. The keys are display names in lower case, so a lookup has
// to lower its text too, as CaminhoAudio does.
const QHash<QString, QString> &tabela()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        // Ordinals start at 1 and the array at 0: ordinal 1 takes Caminhos[0], "genesis/gen".
        for (int ordinal = 1; ordinal <= BookTable::NumLivros; ++ordinal)
            t.insert(BookTable::PorOrdinal(ordinal)->nome.toLower(), QString::fromLatin1(Caminhos[ordinal - 1]));
        return t;
    }();
    return table;
}

// GuardaPastaStreaming writes under this key and PastaStreamingGuardada reads it; both must use
// the same one.
const QString ChaveInfoLink = QStringLiteral("InfoLinkAu");

QString arquivoDeConfiguracao(bool create)
{
    return PastaPrograma::ArquivoDoUsuario(QStringLiteral("Dados/config.dat"), create);
}

// Begins with "&", so it can only follow a query that already has its first parameter.
QString parametroDeVersao()
{
    return QStringLiteral("&vs=") + Globais::VersaoPrograma;
}
} // namespace

QString CaminhoAudio(const QString &livro, int capitulo)
{
    const QString path = tabela().value(livro.toLower());
    if (path.isEmpty())
        return QString();
    // Pads to two digits, and three stay as they are: 3 gives "_03", 119 gives "_119". The chapter
    // is not checked against the book's length.
    return path + u'_' + (capitulo < 10 ? QStringLiteral("0") : QString()) + QString::number(capitulo);
}

QString NomeDoArquivo(const QString &pathPiece)
{
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and a bare file name comes back
    // whole.
    return pathPiece.mid(pathPiece.lastIndexOf(u'/') + 1);
}

QString PastaLocal()
{
    return PastaAudio() + QStringLiteral("BibliaAudio/");
}

QString ArquivoLocal(const QString &livro, int capitulo)
{
    const QString piece = CaminhoAudio(livro, capitulo);
    // Without this an unknown book would give a path ending in "BibliaAudio/.mp3" instead of the
    // empty text.
    if (piece.isEmpty())
        return QString();
    return PastaLocal() + NomeDoArquivo(piece) + QStringLiteral(".mp3");
}

bool Baixado(const QString &livro, int capitulo)
{
    const QString file = ArquivoLocal(livro, capitulo);
    return !file.isEmpty() && QFile::exists(file);
}

bool DownloadCompleto()
{
    // This works because Executa fetches in the order of the books and stops at the first file
    // that fails.
    return QFile::exists(PastaLocal() + QStringLiteral("rev_22.mp3"));
}

QString EnderecoDaPagina(const QString &pieceMp3)
{
    return Site::Endereco(QStringLiteral("/audio/audio.php?file=") + pieceMp3 + parametroDeVersao());
}

QString ConsultaStreaming(const QString &pieceMp3)
{
    return EnderecoDaPagina(pieceMp3) + QStringLiteral("&Acao=pastastreaming");
}

QString ConsultaPastaNova()
{
    // The version is the first parameter here, so parametroDeVersao with its leading "&" does not
    // fit.
    return Site::Endereco(QStringLiteral("/audio/audio.php?vs=") + Globais::VersaoPrograma
                          + QStringLiteral("&Acao=pastanew"));
}

// The refusal is looked for first and anywhere in the answer. The folder is written only when the
// result is Pasta; otherwise the caller's text keeps its value.
Streaming InterpretaStreaming(const QString &answer, QString *folder)
{
    if (answer.contains(QStringLiteral("Não Habilitado")))
        return Streaming::NaoHabilitado;
    if (PegaCampo(answer, QStringLiteral("::"), 1) != QLatin1String("Pasta"))
        return Streaming::Nenhuma;
    const QString address = PegaCampo(answer, QStringLiteral("::"), 2);
    // The player is only ever given a web address.
    if (!Site::EnderecoWeb(address))
        return Streaming::Nenhuma;
    if (folder)
        *folder = address;
    return Streaming::Pasta;
}

QString ConsultaTamanho()
{
    return Site::Endereco(QStringLiteral("/audio/audio.php?vs=") + Globais::VersaoPrograma + QStringLiteral("&Acao=tamanho"));
}

// "Tamanho::47500000" gives 47500000, while "Tamanho::0" and "Tamanho::abc" give -1, so a caller
// needs to test only for a positive size.
qint64 InterpretaTamanho(const QString &answer)
{
    if (PegaCampo(answer, QStringLiteral("::"), 1) != QLatin1String("Tamanho"))
        return -1;
    bool ok = false;
    const qint64 bytes = PegaCampo(answer, QStringLiteral("::"), 2).trimmed().toLongLong(&ok);
    return ok && bytes > 0 ? bytes : -1;
}

QString TextoDoProgresso(int done, int total)
{
    // The locale is fixed, so 1189 reads "1.189" whatever the system's language.
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    return pt.toString(done) + QStringLiteral(" de ") + pt.toString(total) + QStringLiteral(" capítulos");
}

QString TextoDoTamanho(qint64 bytes)
{
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    // The traditional format divides by 1024 but writes KB and MB: 47500000 bytes are 45.3 times
    // 1048576, shown as "45,3 MB".
    return QStringLiteral("Tamanho total: ") + pt.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat)
           + QStringLiteral(" (") + pt.toString(BookTable::TotalDeCapitulos()) + QStringLiteral(" capítulos)");
}

// Here the prefix must open the answer. For Mensagem the folder stays untouched, and the text has
// to be taken from the answer itself.
PastaNova InterpretaPastaNova(const QString &answer, QString *folder)
{
    if (answer.startsWith(QLatin1String("msg:")))
        return PastaNova::Mensagem;
    if (!answer.startsWith(QLatin1String("Pasta::")))
        return PastaNova::Nenhuma;
    const QString address = PegaCampo(answer, QStringLiteral("::"), 2).trimmed();
    if (!Site::EnderecoWeb(address))
        return PastaNova::Nenhuma;
    if (folder)
        *folder = address;
    return PastaNova::Pasta;
}

QString PastaStreamingGuardada()
{
    // The user's own file comes before the one in the program's folder. A value that does not
    // unscramble to a web address is passed over like a missing one, so a damaged entry ends at
    // the site's default folder.
    for (const QString &file : {arquivoDeConfiguracao(false), PastaPrograma::Arquivo(QStringLiteral("\\Dados\\config.dat"))}) {
        const QString stored = LeIni(Globais::TituloAplicacao, ChaveInfoLink, file);
        if (stored.isEmpty())
            continue;
        // Undoes GuardaPastaStreaming in reverse: the stored text back to its bytes, unscrambled,
        // then read as text.
        const QString folder = Cp1252::decode(Desembaralha(Cp1252::encode(stored))).trimmed();
        if (Site::EnderecoWeb(folder))
            return folder;
    }
    return Site::Endereco(QStringLiteral("/audio/mp3/"));
}

void GuardaPastaStreaming(const QString &folder)
{
    bool ok = true;
    const QByteArray plain = Cp1252::encode(folder.trimmed(), &ok);
    // A folder with characters outside the code page, or one that cannot be scrambled, is not
    // stored; the earlier value stays.
    if (!ok || !PodeEmbaralhar(plain))
        return;
    GravaIni(Globais::TituloAplicacao, ChaveInfoLink, Cp1252::decode(Embaralha(plain)), arquivoDeConfiguracao(true));
}

QString EnderecoNaPasta(const QString &folder, const QString &pieceMp3)
{
    // For "genesis/gen_01.mp3" the program's own site gets "gen_01.mp3" and another host the whole
    // piece. The folder must already end in a slash.
    return folder + (Site::EhDoSite(folder) ? NomeDoArquivo(pieceMp3) : pieceMp3);
}

bool StreamingDireto()
{
    return Registro().ReadString(ChaveAplicacao(), QStringLiteral("WMPT2"), QString()) == QLatin1String("1");
}

void DefineStreamingDireto(bool direct)
{
    // Off is written as the empty text, which StreamingDireto reads as anything but "1".
    Registro().WriteString(ChaveAplicacao(), QStringLiteral("WMPT2"), direct ? QStringLiteral("1") : QString());
}

QString MensagemDeFalha()
{
    return QStringLiteral("Não foi possivel baixar o arquivo. Tente novamente mais tarde.\r\rSe o problema persistir, acesse ")
           + Site::Base() + QStringLiteral(" para baixar e instalar a cópia mais recente do ") + Globais::TituloAplicacao
           + u'.';
}

} // namespace Audio

BaixadorDeAudio::BaixadorDeAudio(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_pasta(folder)
{
}

void BaixadorDeAudio::Cancela()
{
    // The flag covers a cancel that comes between two files, when no transfer can be stopped;
    // Executa tests it before starting the next one.
    m_cancelado = true;
    // The id has to be the one Executa passes to Download.
    if (m_dl)
        m_dl->CancelDownload(QStringLiteral("id"));
}

// Lists the missing chapters first, then fetches them one at a time and returns at the first
// failure. Events run meanwhile, so Cancela can be called from the window while this is still
// working.
BaixadorDeAudio::Resultado BaixadorDeAudio::Executa()
{
    // Code run by the event loop may delete this object. The guard turns null then, and the method
    // returns without touching its members.
    QPointer<BaixadorDeAudio> self(this);
    m_cancelado = false;
    const QString local = Audio::PastaLocal();
    // One look at the folder: what is there already is counted and skipped.
    struct Falta {
        const ::Livro *livro;
        int capitulo;
        QString pedaco;
        QString arquivo;
    };
    QList<Falta> missing;
    const int total = BookTable::TotalDeCapitulos();
    // The order of the books and chapters carries over to the missing list, which puts
    // "rev_22.mp3" last, as DownloadCompleto needs.
    for (int ordinal = 1; ordinal <= BookTable::NumLivros; ++ordinal) {
        const ::Livro *book = BookTable::PorOrdinal(ordinal);
        for (int chapter = 1; chapter <= book->capitulos; ++chapter) {
            const QString piece = Audio::CaminhoAudio(book->nome, chapter) + QStringLiteral(".mp3");
            const QString file = local + Audio::NomeDoArquivo(piece);
            if (!QFile::exists(file)) {
                missing.append({book, chapter, piece, file});
                continue;
            }
            // Keeps the window alive while many present files are passed over.
            QCoreApplication::processEvents();
            if (!self)
                return Resultado::Interrompido;
        }
    }
    // With 1189 chapters and 1180 missing, the count starts at 9.
    int present = total - int(missing.size());
    Q_EMIT Progresso(present, total);
    for (const Falta &f : std::as_const(missing)) {
        Q_EMIT Inicio(f.livro->nome, f.capitulo);
        // Lets the window show the chapter and take a click on cancel before the transfer begins.
        QCoreApplication::processEvents();
        if (!self)
            return Resultado::Interrompido;

        // A fresh transfer object per file, as each one serves a single transfer.
        delete m_dl;
        m_dl = new DL(this);
        connect(m_dl, &DL::DownLoadProgress, this, [this](qint64 read, qint64 expected) {
            // More than a third, without a division: 5 of 12 bytes gives 15 > 12, while 4 of 12
            // does not pass. An unknown size is left out by the first test. Once set, the mark
            // also holds for the files that follow.
            if (expected > 0 && read * 3 > expected)
                m_terco = true;
        });
        connect(m_dl, &DL::PercentualMudou, this, &BaixadorDeAudio::Percentual);
        // Starting from Cancelado sends a cancel made between two files through the same exit as a
        // stopped transfer.
        qint16 status = DL::Cancelado;
        if (!m_cancelado)
            status = m_dl->Download(Audio::EnderecoNaPasta(m_pasta, f.pedaco), f.arquivo, QStringLiteral("id"));
        // Download may also have let events run, so the guard is tested before any member is used.
        if (!self)
            return Resultado::Interrompido;
        if (status == DL::Concluido) {
            ++m_baixados;
            Q_EMIT Progresso(++present, total);
            continue;
        }
        // Only what the user stopped after some progress ends without a word; a file that
        // fails on its own always says so.
        const bool silent = status == DL::Cancelado && m_terco;
        // A partial file left here would count as present in the next run and be skipped.
        QFile::remove(f.arquivo);
        delete m_dl;
        return silent ? Resultado::Interrompido : Resultado::Falhou;
    }
    delete m_dl;
    // Also reached when nothing was missing at the start.
    return Resultado::Concluido;
}
