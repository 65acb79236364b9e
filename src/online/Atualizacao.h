// Sarvinel — whether a newer version of the program exists, and its installer.
#pragma once

#include <QString>

class Cancelamento;
class DL;

namespace Atualizacao {

// Set by the automatic check once any answer arrived: it then stays quiet for the rest of the run.
inline bool JaVerificado = false;

// The text edition, value "versao" of section "texto" of "\version.ini"; "padrao" when missing.
QString EdicaoDoTexto();
// base + "/update.php?tradu=" + edition + "&prog=" + title (blanks as "%20").
QString Pedido();

// True when \a candidate is a later version than \a current, comparing the numbers in order
// (3.10.0 and 10.0.0 are both later than 3.8.3).
bool VersaoMaior(const QString &current, const QString &candidate);

// The update answer: "!*!" + free text + "!*!" + version + "!*!" + installer + "!*!" +
// "obrigatorio"|other + "!*!" + the installer's SHA-256.
struct Oferta {
    bool valida = false; // the answer holds "!*!"
    QString versao;
    QString instalador;
    bool obrigatoria = false;
    QString soma;
};
Oferta Interpreta(const QString &answer);

// The request through the fallback chain, with the page request's limit and the caller's
// transfer object.
QString Busca(int segundos, DL *dl, const QString &tag, Cancelamento *cancel = nullptr);

// The manual query: "Não foi possível conectar ao servidor", "Você já está utilizando a versão
// mais recente do Sarvinel", or "!*!Link" followed by the whole answer when a newer version exists.
// Cancelled, it gives the empty text.
QString ConsultaAtualizacao(DL *dl = nullptr, Cancelamento *cancel = nullptr);
inline const QString SemConexao = QStringLiteral("Não foi possível conectar ao servidor");
QString JaEhAMaisRecente();

// Where the downloaded installer goes: the desktop, "Atualizar_" + title without blanks + ".deb".
QString ArquivoDoInstalador();
// True when the file's SHA-256 is \a soma (hex, any letter case); false when \a soma is empty.
bool SomaConfere(const QString &file, const QString &soma);

} // namespace Atualizacao
