// Sarvinel — the update check's model.
#include "online/Atualizacao.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "common/Cancelamento.h"
#include "common/Globais.h"
#include "common/Ini.h"
#include "common/PastaPrograma.h"
#include "common/TextoUtil.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "shell/Pastas.h"

namespace Atualizacao {

namespace {
// Marks an answer from the update page: Busca takes a text as usable only when it holds this, and
// Interpreta cuts the fields at it.
const QString Separador = QStringLiteral("!*!");

// Each field between dots gives its leading digits, or 0 when it has none: "3.10b" becomes 3, 10,
// 0. At least three numbers come back, so "4" and "4.0.0" compare as equal.
QList<int> numeros(const QString &version)
{
    QList<int> out;
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)"));
    for (const QString &field : version.split(u'.')) {
        const QRegularExpressionMatch m = leading.match(field);
        // Nine digits always fit an int; a longer run would overflow, and toInt would then give 0.
        out << (m.hasMatch() ? m.captured(1).left(9).toInt() : 0);
    }
    while (out.size() < 3)
        out << 0;
    return out;
}
} // namespace

QString EdicaoDoTexto()
{
    const QString edition = LeIni(QStringLiteral("texto"), QStringLiteral("versao"),
                                  PastaPrograma::Arquivo(QStringLiteral("\\version.ini")));
    return edition.isEmpty() ? QStringLiteral("padrao") : edition;
}

QString Pedido()
{
    return Site::Endereco(QStringLiteral("/update.php?tradu=") + EdicaoDoTexto() + QStringLiteral("&prog=")
                          + TrocaTexto(Globais::TituloAplicacao, QStringLiteral(" "), QStringLiteral("%20")));
}

// The first pair that differs decides: for 3.8.3 against 3.10.0 the 3s tie and 10 > 8 gives true.
// Equal versions give false, so the running version is not offered again.
bool VersaoMaior(const QString &current, const QString &candidate)
{
    const QList<int> a = numeros(current);
    const QList<int> b = numeros(candidate);
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const int x = a.value(i), y = b.value(i);
        if (x != y)
            return y > x;
    }
    return false;
}

Oferta Interpreta(const QString &answer)
{
    Oferta o;
    if (!answer.contains(Separador))
        return o;
    // Says only that the separator was found; the other fields may still be empty.
    o.valida = true;
    o.versao = PegaCampo(answer, Separador, 2);
    o.instalador = PegaCampo(answer, Separador, 3);
    o.obrigatoria = PegaCampo(answer, Separador, 4) == QLatin1String("obrigatorio");
    o.soma = PegaCampo(answer, Separador, 5);
    return o;
}

QString Busca(int segundos, DL *dl, const QString &tag, Cancelamento *cancel)
{
    Transferencia::Consulta c;
    c.url = Pedido();
    c.segundos = segundos;
    c.dl = dl;
    c.tag = tag;
    // A page without the separator, such as a server's error page, does not pass as an answer.
    c.usavel = [](const QString &answer) { return answer.contains(Separador); };
    c.cancelamento = cancel;
    return Transferencia::BuscaComAlternativas(c);
}

QString JaEhAMaisRecente()
{
    return QStringLiteral("Você já está utilizando a versão mais recente do ") + Globais::TituloAplicacao;
}

QString ConsultaAtualizacao(DL *dl, Cancelamento *cancel)
{
    const QString answer = Busca(4, dl, QStringLiteral("4"), cancel);
    // Tested before the answer is read, so that a cancelled query is not reported as a failed
    // connection.
    if (cancel && cancel->Cancelado())
        return QString();
    const Oferta o = Interpreta(answer);
    if (!o.valida)
        return SemConexao;
    if (VersaoMaior(Globais::VersaoPrograma, o.versao))
        return QStringLiteral("!*!Link") + answer;
    return JaEhAMaisRecente();
}

QString ArquivoDoInstalador()
{
    QString desktop = PastaEspecial(PastaSistema::AreaDeTrabalho);
    // The file name is appended directly, so either folder has to end in a slash.
    if (desktop.isEmpty())
        desktop = PastaDocumentos();
    return desktop + QStringLiteral("Atualizar_") + QString(Globais::TituloAplicacao).remove(u' ') + QStringLiteral(".deb");
}

bool SomaConfere(const QString &file, const QString &soma)
{
    const QString expected = soma.trimmed().toLower();
    // A SHA-256 is 32 bytes, 64 hex digits; an empty or cut sum is refused before the file is
    // opened.
    if (expected.size() != 64)
        return false;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&in))
        return false;
    return QString::fromLatin1(hash.result().toHex()) == expected;
}

} // namespace Atualizacao
