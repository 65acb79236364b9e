// Sarvinel — the spoken Bible: where each chapter's file is, locally and on the web.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DL;

namespace Audio {

// The chapter's path piece without ".mp3": "revelation/rev_22", "genesis/gen_01"; the empty
// text for a name that is not a book's display name.
QString CaminhoAudio(const QString &livro, int capitulo);
// The part after "/": "rev_22.mp3" for "revelation/rev_22.mp3".
QString NomeDoArquivo(const QString &pathPiece);

// The downloaded files' folder, PastaAudio() + "BibliaAudio/".
QString PastaLocal();
// The local file of a chapter, present or not; empty for an unknown book.
QString ArquivoLocal(const QString &livro, int capitulo);
bool Baixado(const QString &livro, int capitulo);
// The last chapter of the Bible is downloaded last: with it, the whole download is done.
bool DownloadCompleto();

// The audio page of a chapter ("...mp3" piece) and the two folder queries.
QString EnderecoDaPagina(const QString &pieceMp3);
QString ConsultaStreaming(const QString &pieceMp3);
QString ConsultaPastaNova();

// The stream folder query's answer: "Pasta::ADDRESS" or one holding "Não Habilitado".
enum class Streaming { Pasta, NaoHabilitado, Nenhuma };
Streaming InterpretaStreaming(const QString &answer, QString *folder = nullptr);
// The download folder query's answer: "Pasta::ADDRESS" or "msg:...".
enum class PastaNova { Pasta, Mensagem, Nenhuma };
PastaNova InterpretaPastaNova(const QString &answer, QString *folder = nullptr);

// What the whole download weighs, when the site says: "/audio/audio.php?vs=…&Acao=tamanho",
// answered "Tamanho::" + bytes. -1 when the answer is no such line.
QString ConsultaTamanho();
qint64 InterpretaTamanho(const QString &answer);
// "312 de 1.189 capítulos"
QString TextoDoProgresso(int done, int total);
// "Tamanho total: 45,3 MB (1.189 capítulos)"
QString TextoDoTamanho(qint64 bytes);

// The last stream folder the site gave, kept scrambled in the user's "Dados/config.dat"; the
// site's own "/audio/mp3/" when none was kept.
QString PastaStreamingGuardada();
void GuardaPastaStreaming(const QString &folder);

// What the player is given for a chapter in a web folder: on the program's own site the
// folder holds the files by name; elsewhere (an archive) by the whole path piece.
QString EnderecoNaPasta(const QString &folder, const QString &pieceMp3);

// The setting "WMPT2": "1" streams in the player, anything else through the audio page.
bool StreamingDireto();
void DefineStreamingDireto(bool direct);

// The messages of the download of every chapter.
QString MensagemDeFalha();

} // namespace Audio

// The download of every chapter into the local folder, book after book, skipping the files
// already there: an interrupted download resumes where it stopped.
class BaixadorDeAudio : public QObject
{
    Q_OBJECT
public:
    enum class Resultado {
        Concluido,   // every file is present
        Falhou,      // a file failed: the caller shows MensagemDeFalha
        Interrompido // a file failed after a third of some file had arrived: no message
    };
    explicit BaixadorDeAudio(const QString &folder, QObject *parent = nullptr);

    Resultado Executa();
    void Cancela();
    bool TercoRecebido() const { return m_terco; }
    // How many files this run fetched.
    int Baixados() const { return m_baixados; }

Q_SIGNALS:
    void Inicio(const QString &livro, int capitulo);
    void Percentual(int percent);
    // The chapters present so far of all the Bible's: at the start, and after each file.
    void Progresso(int presentes, int total);

private:
    QString m_pasta;
    QPointer<DL> m_dl;
    int m_baixados = 0;
    bool m_terco = false;
    bool m_cancelado = false;
};
