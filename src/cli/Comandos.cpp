// Sarvinel — the terminal front: the usage, the options every command takes, and which command
// each name runs; the commands themselves live one file per subsystem.
#include "cli/Comandos.h"

#include "cli/Manipuladores.h"
#include "common/PastaPrograma.h"
#include "common/Terminal.h"
#include "online/Site.h"
#include "online/Transferencia.h"

namespace {

// Turns one command line into one handler call and an exit status. ExecutaComando strips the
// options shared by all commands first, setting the text folder, the site and the network wait as
// program-wide state, and then looks the next word up in kComandos. The handler found there gets
// only the remaining arguments and writes to the two streams it is given, so the settings must be
// in place before it runs. The help text and the table are separate lists that have to be kept in
// step by hand.
const char *const kAjuda =
    "Uso: sarvinel-cli [--pasta PASTA] COMANDO [ARGUMENTOS]\n"
    "\n"
    "Comandos:\n"
    "  corpo LIVRO CAP   mostra o texto do capítulo CAP de LIVRO, como o programa o recorta\n"
    "                    (LIVRO: nome do livro, em qualquer caixa, ou abreviatura; ex.: \"I Samuel\", Gn)\n"
    "  pagina LIVRO CAP [--rtf]\n"
    "                    mostra a página do leitor já composta, com os títulos das seções\n"
    "                    (CAP 0: o comentário do livro, ou o capítulo 1 quando não há comentário)\n"
    "  contar TEXTO [--palavra-inteira] [--maiusculas] [--sem-acentos]\n"
    "                    conta as ocorrências no Velho e no Novo Testamento e na Bíblia inteira\n"
    "  selecionar TEXTO [--escopo BI|VT|NT] [--todos] [--maiusculas] [--parcial] [--sem-acentos]\n"
    "                    lista os versículos com o texto (vários textos separados por \"/\": qualquer um,\n"
    "                    ou todos com --todos); palavra inteira, a menos que --parcial\n"
    "  busca TEXTO --testamento VT|NT [--palavra-inteira] [--maiusculas] [--sem-acentos]\n"
    "                    os capítulos que a busca rápida mostra, um por linha, e a mensagem final\n"
    "                    (--sem-acentos: \"coracao\" acha \"coração\", sem diferenciar maiúsculas)\n"
    "  rtf ARQUIVO       mostra o texto simples de um arquivo RTF (anotações, arquivos do editor)\n"
    "  referencia REF    a referência curta normalizada e a sua passagem (ex.: Gn.1:1, Mt.5:3-5, Sl.23)\n"
    "  passagem LISTA    o bloco de uma passagem das listas temáticas (ex.: SALMOS,23,1,X,23,6,V)\n"
    "  versiculo \"LIVRO CAP:VERS\"\n"
    "                    a referência convertida e o texto do versículo (ex.: \"Salmos 125:1\")\n"
    "  tema \"TÍTULO\"     a leitura de um tema (ex.: \"A Criação\")\n"
    "  profecia N        uma das 22 profecias e o seu cumprimento (1 a 22)\n"
    "  auxilio N M       a leitura M da situação N de \"Auxílio quando você está...\" (N de 0 a 19, M de 1)\n"
    "  dia N             a leitura de um dia comemorativo (0 a 9)\n"
    "  promessa [N]      uma promessa da caixa de promessas (1 a 131; sorteada sem N)\n"
    "  conferir          confere todas as referências das leituras temáticas\n"
    "  cacapalavras [--semente N] [--nivel 1|2|3]\n"
    "                    um jogo do caça-palavras: a grade e, por palavra, o texto, a grade e as casas\n"
    "  pergunta N        a pergunta N do teste bíblico, as respostas (a certa primeiro), a referência\n"
    "                    e a passagem\n"
    "  dicionario PALAVRA | --lista\n"
    "                    a palavra que o dicionário seleciona e o seu verbete, ou a lista de palavras\n"
    "  cronologia        os períodos e os nomes do gráfico da cronologia, e a linha dos dados que\n"
    "                    ficou fora dele\n"
    "  audio LIVRO CAP   o arquivo de áudio do capítulo no site e na pasta local (\"(baixado)\" quando lá)\n"
    "  falar LIVRO CAP [--wav ARQUIVO] [--velocidade N] [--voz VOZ]\n"
    "                    lê o capítulo em voz alta neste computador (voz pt-br do espeak-ng), ou o grava\n"
    "                    em ARQUIVO como WAV (16 bits, mono); velocidade em palavras por minuto (padrão 150)\n"
    "  atualizacao       pergunta ao site se há uma versão mais nova do programa\n"
    "  videos            a lista de vídeos recomendados: título e endereço, um por linha\n"
    "  exportar --pdf|--odt|--html ARQUIVO [--livro LIVRO] [--so-anotacoes|--so-destaques]\n"
    "                    todas as anotações e versículos marcados, na ordem da Bíblia, num documento\n"
    "  backup ARQUIVO    guarda numa cópia de segurança (.sarvinel) as anotações, os versículos marcados,\n"
    "                    a escolha da caixa de promessas e os arquivos dos jogos\n"
    "  restaurar ARQUIVO [--simular]\n"
    "                    junta uma cópia de segurança ao que já há: nada daqui é substituído; as anotações\n"
    "                    diferentes da cópia vão para Notas/Cópias (--simular só mostra o resumo)\n"
    "  plano NOME [--dia N | --data AAAA-MM-DD] [--inicio AAAA-MM-DD] | --lista\n"
    "                    a leitura de um dia de um plano de leitura (sem --inicio, o plano começa em\n"
    "                    1º de janeiro do ano da data; sem --dia nem --data, hoje), ou os nomes dos planos\n"
    "  --help            mostra esta ajuda\n"
    "  --version         mostra a versão\n"
    "\n"
    "Opções:\n"
    "  --pasta PASTA     lê os textos de PASTA em vez da pasta do programa\n"
    "  --site ENDERECO   o site do programa (também SARVINEL_SITE; normalmente http://127.0.0.1:8765)\n"
    "  --prazo SEGUNDOS  quanto esperar, no máximo, por cada resposta do site (padrão 30)\n";

// Each command by the name typed for it.
struct Entrada
{
    // Compared as Latin-1 in ExecutaComando, so a name has to stay plain ASCII: an accented letter
    // stored here as two UTF-8 bytes would be read as two characters and would not match what was
    // typed. That is why names such as "referencia" and "pagina" carry no accent.
    const char *nome;
    // The list comes by value, so a handler can take options out of its own copy while the
    // caller's list stays whole. The result becomes the exit status unchanged.
    int (*executa)(QStringList args, QTextStream &out, QTextStream &err);
};

// A new command needs a row here, a handler with this exact signature declared in the Cli
// namespace, and its lines in kAjuda; nothing ties the three together. The search stops at the
// first equal name, so a second row with the same name would be unreachable. The order of the rows
// matters for nothing else.
const Entrada kComandos[] = {
    {"corpo", Cli::corpo},
    {"pagina", Cli::pagina},
    {"rtf", Cli::rtf},
    {"referencia", Cli::referencia},
    {"passagem", Cli::passagem},
    {"versiculo", Cli::versiculo},
    {"contar", Cli::contar},
    {"selecionar", Cli::selecionar},
    {"busca", Cli::busca},
    {"dicionario", Cli::dicionario},
    {"cronologia", Cli::cronologia},
    {"tema", Cli::tema},
    {"profecia", Cli::profecia},
    {"auxilio", Cli::auxilio},
    {"dia", Cli::dia},
    {"promessa", Cli::promessa},
    {"conferir", Cli::conferir},
    {"pergunta", Cli::pergunta},
    {"cacapalavras", Cli::cacapalavras},
    {"audio", Cli::audio},
    {"falar", Cli::falar},
    {"atualizacao", Cli::atualizacao},
    {"videos", Cli::videos},
    {"exportar", Cli::exportar},
    {"backup", Cli::backup},
    {"restaurar", Cli::restaurar},
    {"plano", Cli::plano},
};

} // namespace

// Status 2 from here means the line itself was wrong: no command, an unknown one or a bad wait.
// Once a handler is found, the status is whatever it returns.
int ExecutaComando(const QStringList &argsIn, QTextStream &out, QTextStream &err)
{
    QStringList args = argsIn;
    // The folder is read only as the very first argument and only with a value after it. It is set
    // before anything else so that every later file look-up starts from it. A lone "--pasta" fails
    // the size test, stays in the list and ends below as an unknown command.
    if (args.size() >= 2 && args.first() == QLatin1String("--pasta")) {
        PastaPrograma::Define(args.at(1));
        args = args.mid(2);
    }
    Site::DefineDaLinhaDeComando(args);
    // Unlike the folder, this option is found at any position, even after the command and its
    // arguments: in "audio Gn 1 --prazo 10" it sits at index 3, and removing two items leaves
    // "audio Gn 1". Only the first occurrence is taken out, and a search text containing the word
    // "--prazo" loses it here as well.
    if (const qsizetype at = args.indexOf(QStringLiteral("--prazo")); at >= 0) {
        bool ok = false;
        const int seconds = args.value(at + 1).toInt(&ok);
        // When the option is last, value(at + 1) gives an empty string instead of reading past the
        // end, toInt fails, and the line is refused like "0" or "abc". This happens before the
        // help test, so "--prazo 0 --help" ends with status 2.
        if (!ok || seconds < 1) {
            err << "Prazo inválido: " << args.value(at + 1) << " (use um número de segundos, de 1 em diante)\n";
            return 2;
        }
        Transferencia::DefinePrazo(seconds);
        args.remove(at, 2);
    }
    // Help that was asked for is normal output with status 0. With nothing left to run, the same
    // text is an error message with status 2, so a script reading the output does not take it for
    // a result.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        (args.isEmpty() ? err : out) << kAjuda;
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << Terminal::Versao(QStringLiteral("sarvinel-cli"),
                                QStringLiteral("Ferramenta de terminal para ler e pesquisar a Bíblia em português."));
        return 0;
    }
    // The name comes off the list here, so a handler's args.first() is its own first argument and
    // not the command.
    const QString comando = args.takeFirst();
    // The match is exact, capitals included: "corpo" runs, "Corpo" is unknown.
    for (const Entrada &e : kComandos) {
        if (comando == QLatin1String(e.nome))
            return e.executa(args, out, err);
    }
    err << "Comando desconhecido: " << comando << "\n\n" << kAjuda;
    return 2;
}
