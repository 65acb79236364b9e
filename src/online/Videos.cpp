// Sarvinel — the recommended videos' list.
#include "online/Videos.h"

#include "common/Cancelamento.h"
#include "common/Globais.h"
#include "common/TextoUtil.h"
#include "online/Site.h"
#include "online/Transferencia.h"

namespace Videos {

namespace {
// Builds the request for the video list, fetches it through the fallback chain and splits it into
// addresses and titles. Recorta cuts what precedes the marker and Valida then requires the marker
// in front, so a raw answer has to pass Recorta before Valida. Obtem keeps only a valid list in
// ListaGuardada, and later calls return that without a fetch.
const QString Marcador = QStringLiteral("[Lista]");
}

QString Pedido()
{
    return Site::Endereco(QStringLiteral("/lista.php?prog=")
                          + TrocaTexto(Globais::TituloAplicacao, QStringLiteral(" "), QStringLiteral("%20"))
                          + QStringLiteral("&versao=") + Globais::VersaoPrograma);
}

QString Recorta(const QString &answer)
{
    const qsizetype at = answer.indexOf(Marcador);
    return at < 0 ? answer : answer.mid(at);
}

bool Valida(const QString &list)
{
    return list.startsWith(Marcador);
}

namespace {

// A title is shown in a list and on one line: a tab, a bell, a lone CR or a direction override
// from the site is dropped, never shown as a box or allowed to reorder the text.
QString semControles(const QString &title)
{
    QString out;
    out.reserve(title.size());
    for (const QChar c : title) {
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            out += c;
    }
    return out;
}

} // namespace

QList<Entrada> Interpreta(const QString &list)
{
    QList<Entrada> out;
    for (QString line : list.split(u'\n')) {
        if (!line.startsWith(QLatin1String("http")))
            continue;
        // A CR before the LF belongs to the line; it is no part of a title shown.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype first = line.indexOf(u'=');
        if (first < 0) {
            out.append({line, QString()});
            continue;
        }
        const qsizetype second = line.indexOf(u'=', first + 1);
        out.append({line.left(first), semControles(second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1))});
    }
    return out;
}

QString &ListaGuardada()
{
    static QString list;
    return list;
}

bool Obtem(DL *dl, QString *list, QString *answer, Cancelamento *cancel)
{
    if (!Valida(ListaGuardada())) {
        Transferencia::Consulta c;
        c.url = Pedido();
        c.segundos = 5;
        c.dl = dl;
        c.tag = QStringLiteral("id");
        // A banner before the marker is no fault of the list, on any path of the chain.
        c.usavel = [](const QString &a) { return Valida(Recorta(a)); };
        c.cancelamento = cancel;
        const QString got = Transferencia::BuscaComAlternativas(c);
        // A cancelled fetch leaves list and answer as the caller had them.
        if (cancel && cancel->Cancelado())
            return false;
        // The caller gets the uncut answer, which MensagemDeFalha can quote; when the kept list is
        // used, answer stays untouched.
        if (answer)
            *answer = got;
        const QString cut = Recorta(got);
        if (!Valida(cut)) {
            ListaGuardada().clear();
            return false;
        }
        ListaGuardada() = cut;
    }
    if (list)
        *list = ListaGuardada();
    return true;
}

QString MensagemDeFalha(const QString &answer)
{
    return QStringLiteral("Não foi possível acessar a lista de Vídeos. Verifique se está conectado a internet.\r\n\r\n"
                          "O retorno obtido foi: \r\n")
           + TrechoLegivel(answer);
}

} // namespace Videos
