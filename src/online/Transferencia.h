// Sarvinel — everything the program fetches from its web site: a bare page request for short
// answers, a transfer object with progress and cancel for files, and the chain of the two.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Cancelamento;
class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;

namespace Transferencia {

// Every wait lasts this fraction of its stated length; tests shrink it (1 = real seconds).
void DefineEscalaDeTempo(double escala);
int Milissegundos(double segundos);

// Every request has two limits besides its silence limit, so no site can hold the program or
// fill its memory, however steadily it sends:
// - a short answer (a line of text, a list) is waited for at most Prazo() seconds, whole, and
//   one byte past LimiteDeTexto makes it a failed request;
// - a file may take Prazo() seconds to begin and one more second for every TaxaMinima bytes it
//   announces, and must announce its size: more or fewer bytes than announced is a failure.
inline constexpr qint64 LimiteDeTexto = 64 * 1024;
inline constexpr qint64 TaxaMinima = 4 * 1024; // bytes a second: a slow mobile line, not a trickle
// 30 seconds unless set (the terminal's --prazo); scaled like every other wait.
void DefinePrazo(int segundos);
int Prazo();
// The whole limit of a file of \a bytes, in milliseconds (only its first part is scaled: the
// tests shorten the waits, not the network).
qint64 PrazoDoArquivo(qint64 bytes);

// The one network manager of the program; it never answers from a cache.
QNetworkAccessManager *Rede();

// An answer's bytes as text: UTF-8 when they are valid UTF-8, else Windows-1252.
QString TextoDaResposta(const QByteArray &bytes);

// A bare HTTP/1.0 GET of \a url (http only; the request line carries the whole address and
// the only headers are \a headers), returning the body after the header block. The empty text
// when the address has no host, on any failure, or when \a timeout seconds (or \a prazo, if it
// ends first) pass before the server has answered and closed: the limit covers connecting and
// reading alike. An answer past LimiteDeTexto, or whose body is not the length its
// Content-Length announced, is a failure too. A cancellation ends it at once with the empty text.
QString PegaPagina(const QString &url, int timeout, const QString &headers, Cancelamento *cancel = nullptr,
                   QDeadlineTimer prazo = QDeadlineTimer(QDeadlineTimer::Forever));

// The header line every page request sends.
inline const QString CabecalhoPadrao = QStringLiteral("User-Agent: MSIE 5.0; Mozilla/5.0;\r\n");

// Fetches \a url into "temp.dat" of the temporary folder (kept and overwritten by the next
// call) and returns its bytes as text; the empty text when the transfer fails, stays silent
// for 8 seconds, outlasts Prazo() (or \a prazo) or passes LimiteDeTexto, or at once when cancelled.
QString BaixaParaTemp(const QString &url, Cancelamento *cancel = nullptr,
                      QDeadlineTimer prazo = QDeadlineTimer(QDeadlineTimer::Forever));

} // namespace Transferencia

// One transfer at a time, with progress, cancel and an inactivity limit. The waits keep the
// program responsive by running its events; an instance deleted while it waits (its window was
// closed) ends the wait as cancelled.
class DL : public QObject
{
    Q_OBJECT
public:
    enum Estado : qint16 { Executando = 0, Concluido = 1, Cancelado = 2, Falhou = 3 };

    explicit DL(QObject *parent = nullptr);
    ~DL() override;

    // The whole answer as text; the empty text on an error answer, a failure, \a timeout
    // seconds without news, an answer that outlasts Prazo() (or \a prazo) or passes
    // LimiteDeTexto, or one shorter than it announced.
    QString GetConteudo(const QString &sWWWFile, const QString &sID = QStringLiteral("Id"), int timeout = 8,
                        QDeadlineTimer prazo = QDeadlineTimer(QDeadlineTimer::Forever));
    // Fetches \a sWWWFile into \a sDestination: 1 completed, 2 cancelled, 3 failed or timed
    // out (silent for \a timeout seconds, or past PrazoDoArquivo of its size). The bytes go to a
    // temporary file beside the destination, which takes its place only for a complete
    // successful answer of the size the server announced; otherwise the temporary file is
    // deleted and the destination left as it was. An answer that announces no size is given up
    // as soon as its header says so.
    qint16 Download(const QString &sWWWFile, const QString &sDestination, const QString &sID = QStringLiteral("Id"),
                    int timeout = 8);
    void CancelDownload(const QString &sID = QStringLiteral("Id"));

    qint16 Status() const { return m_status; }
    int Percentual() const { return m_percent; }

    // BaixaParaTemp: a download that needs no announced size, held to a short answer's limits.
    qint16 BaixaSemTamanho(const QString &url, const QString &destination, int timeout,
                           QDeadlineTimer prazo = QDeadlineTimer(QDeadlineTimer::Forever));

    // Ends the running and every later transfer of this instance as cancelled when \a cancel
    // fires (or has fired).
    void OuveCancelamento(Cancelamento *cancel);

Q_SIGNALS:
    void DownLoadProgress(qint64 DownLoadedBytes, qint64 TotalBytes, const QString &sID);
    void DownloadComplete(qint64 Bytes, const QString &sID);
    void PercentualMudou(int percent);

private:
    qint16 transfere(const QString &url, const QString &destination, const QString &tag, int timeout,
                     bool arquivo, QByteArray *memory, QDeadlineTimer prazo);

    QPointer<QNetworkReply> m_reply;
    QEventLoop *m_loop = nullptr;
    std::shared_ptr<bool> m_vivo;
    QPointer<Cancelamento> m_cancelamento;
    qint16 m_status = Concluido;
    int m_percent = 0;
    bool m_desistiu = false;
};

namespace Transferencia {

// The fallback chain every caller uses for a short answer: the page request, then the
// transfer object, then the temporary-file download, moving on while the answer is not usable.
// The whole chain ends within Prazo(): each step gets what is left of it.
struct Consulta {
    QString url;
    int segundos = 5;          // the page request's limit
    QPointer<DL> dl;           // the caller's transfer object; one of our own when null
    QString tag = QStringLiteral("Id");
    int segundosDL = 8;
    std::function<bool(const QString &)> usavel;
    QPointer<Cancelamento> cancelamento; // the user's "Cancelar": the chain ends at once, empty
};
QString BuscaComAlternativas(const Consulta &consulta);

} // namespace Transferencia
