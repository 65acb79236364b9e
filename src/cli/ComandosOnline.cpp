// Sarvinel — the terminal's online commands: a chapter's audio file, the update check and the
// recommended videos.
#include "cli/Manipuladores.h"

#include "cli/Comum.h"
#include "common/TextoUtil.h"
#include "online/Atualizacao.h"
#include "online/Audio.h"
#include "online/Videos.h"
#include "scripture/BookTable.h"

namespace Cli {

// Small front ends to the online module: where a chapter's audio is, whether there is a newer
// program, and the list of videos. The audio command only works out and prints names and looks for
// the local file. The other two print an answer obtained by the module, and keep a failed
// connection, with status 1, apart from an answer that merely brings no news.
int audio(QStringList args, QTextStream &out, QTextStream &err)
{
    int ordinal = 0, capitulo = 0;
    // The file names need the book table only, not the texts.
    if (const auto status = LivroValido(args, "Uso: sarvinel-cli audio LIVRO CAP", err, &ordinal, &capitulo))
        return *status;
    const Livro *book = BookTable::PorOrdinal(ordinal);
    // The book has been checked but the chapter has not, so its range is tested against the book
    // table: in a book of 50 chapters 1 and 50 pass, 0 and 51 do not.
    if (capitulo < 1 || capitulo > book->capitulos) {
        err << "Capítulo não encontrado: " << book->nome << ' ' << capitulo << '\n';
        return 1;
    }
    out << Audio::CaminhoAudio(book->nome, capitulo) << ".mp3\n";
    out << Audio::ArquivoLocal(book->nome, capitulo) << (Audio::Baixado(book->nome, capitulo) ? " (baixado)" : "") << '\n';
    return 0;
}

// The answer has two shapes: a plain message for the user, or a record of fields separated by
// "!*!" whose field 1 is "Link". Typed arguments are ignored.
int atualizacao(QStringList, QTextStream &out, QTextStream &err)
{
    const QString result = Atualizacao::ConsultaAtualizacao();
    const QString separator = QStringLiteral("!*!");
    if (result == Atualizacao::SemConexao) {
        err << result << '\n';
        return 1;
    }
    // Without this test a plain message would be cut up as if it were a record. It is printed
    // whole instead, and counts as success.
    if (PegaCampo(result, separator, 1) != QLatin1String("Link")) {
        out << result << '\n';
        return 0;
    }
    out << "Versão disponível: " << PegaCampo(result, separator, 3) << '\n';
    out << "Instalador: " << PegaCampo(result, separator, 4) << '\n';
    // Only the exact word "obrigatorio" in field 5 gives "sim"; an empty or different field gives
    // "não".
    out << "Obrigatória: " << (PegaCampo(result, separator, 5) == QLatin1String("obrigatorio") ? "sim" : "não") << '\n';
    return 0;
}

int videos(QStringList, QTextStream &out, QTextStream &err)
{
    QString list, answer;
    if (!Videos::Obtem(nullptr, &list, &answer)) {
        // The failure message may run over several lines; cutting at the first carriage return
        // keeps its first line for the terminal.
        err << Videos::MensagemDeFalha(answer).section(u'\r', 0, 0) << '\n';
        return 1;
    }
    for (const Videos::Entrada &e : Videos::Interpreta(list))
        out << e.titulo << '\t' << e.endereco << '\n';
    return 0;
}

} // namespace Cli
