// Sarvinel fuzzing — what the site answers, read as the program reads it: the bytes as text,
// then as the update answer and as the videos list (no network: only the readers). Nothing of
// the answer is lost in the reading, its fields written back read the same, and no address
// the program would open is anything but a web address.
#include <QList>
#include <QString>

#include "Apoio.h"
#include "common/Cp1252.h"
#include "common/Globais.h"
#include "common/TextoUtil.h"
#include "online/Atualizacao.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "online/Videos.h"

namespace {

const QString Separador = QStringLiteral("!*!");

bool SemControles(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

// What may be opened or fetched: http or https, nothing else however it is dressed.
void SoWeb(const QString &address)
{
    if (!Site::EnderecoWeb(address))
        return;
    const QString a = address.trimmed().toLower();
    EXIGE(a.startsWith(QLatin1String("http://")) || a.startsWith(QLatin1String("https://")), address);
}

void ComoAtualizacao(const QString &answer)
{
    const Atualizacao::Oferta o = Atualizacao::Interpreta(answer);
    EXIGE(o.valida == answer.contains(Separador), answer);
    if (!o.valida)
        return;
    const QString text = PegaCampo(answer, Separador, 1);
    bool joins = true; // a field that ends in "!*" would run into the separator written after it
    for (const QString &field : {text, o.versao, o.instalador, o.soma}) {
        EXIGE(!field.contains(Separador), answer);
        joins = joins && !field.endsWith(QLatin1String("!*"));
    }
    if (!joins)
        return;
    const QString written = Separador + text + Separador + o.versao + Separador + o.instalador +
                            Separador + (o.obrigatoria ? QStringLiteral("obrigatorio") : QStringLiteral("opcional")) +
                            Separador + o.soma;
    const Atualizacao::Oferta again = Atualizacao::Interpreta(written);
    EXIGE(again.valida && again.versao == o.versao && again.instalador == o.instalador &&
              again.obrigatoria == o.obrigatoria && again.soma == o.soma,
          answer + u'\n' + written);
    // Versions are ordered: none is later than itself, and of two one at most is the later.
    EXIGE(!Atualizacao::VersaoMaior(o.versao, o.versao), o.versao);
    EXIGE(!(Atualizacao::VersaoMaior(Globais::VersaoPrograma, o.versao) &&
            Atualizacao::VersaoMaior(o.versao, Globais::VersaoPrograma)),
          o.versao);
    SoWeb(o.instalador);
}

void ComoLista(const QString &answer)
{
    const QString list = Videos::Recorta(answer);
    EXIGE(Videos::Valida(list) == answer.contains(QLatin1String("[Lista]")), answer);
    const QList<Videos::Entrada> entries = Videos::Interpreta(list);
    QString written = QStringLiteral("[Lista]");
    for (const Videos::Entrada &e : entries) {
        EXIGE(e.endereco.startsWith(QLatin1String("http")) && !e.endereco.contains(u'=') && !e.endereco.contains(u'\n'),
              e.endereco);
        EXIGE(SemControles(e.titulo) && !e.titulo.contains(u'='), e.titulo);
        SoWeb(e.endereco);
        written += u'\n' + e.endereco + u'=' + e.titulo;
    }
    const QList<Videos::Entrada> again = Videos::Interpreta(written);
    EXIGE(again.size() == entries.size(), written);
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXIGE(again[i].endereco == entries[i].endereco && again[i].titulo == entries[i].titulo, written);
    // The message of a failed list quotes the answer shortly and readably.
    const QString message = Videos::MensagemDeFalha(answer);
    const QString quoted = message.mid(message.indexOf(QLatin1String("foi: \r\n")) + 7);
    EXIGE(quoted.size() <= 300 && SemControles(quoted), quoted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Apoio::Bytes(data, size);
    const QString answer = Transferencia::TextoDaResposta(bytes);
    // Read as UTF-8 when it is (a leading byte-order mark aside), else byte for byte.
    const QByteArray utf8 = answer.toUtf8();
    EXIGE(utf8 == bytes || (bytes.startsWith("\xEF\xBB\xBF") && utf8 == bytes.mid(3)) || Cp1252::encode(answer) == bytes,
          answer);
    ComoAtualizacao(answer);
    ComoLista(answer);
    return 0;
}
