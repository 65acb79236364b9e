// Sarvinel — the terminal front.
#include "cli/Comandos.h"

#include "common/Ini.h"
#include "common/Terminal.h"
#include "common/TextoUtil.h"
#include "online/Atualizacao.h"
#include "online/Audio.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "online/Videos.h"
#include "common/PastaPrograma.h"
#include "reader/Pagina.h"
#include "search/BuscaRapida.h"
#include "search/Contagem.h"
#include "search/Relatorio.h"
#include "search/Selecao.h"
#include "scripture/BookTable.h"
#include "scripture/FrmBib.h"
#include "scripture/Passagem.h"
#include "study/Cronologia.h"
#include "study/Dicionario.h"
#include "games/CacaPalavras.h"
#include "games/Quiz.h"
#include "topics/AutoAjuda.h"
#include "topics/Comemorativos.h"
#include "topics/Leitura.h"
#include "topics/Profecias.h"
#include "topics/Promessas.h"
#include "topics/Temas.h"
#include "shell/StyledText.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace {

const char *const kAjuda =
    "Uso: sarvinel-cli [--pasta PASTA] COMANDO [ARGUMENTOS]\n"
    "\n"
    "Comandos:\n"
    "  corpo LIVRO CAP   mostra o texto do capítulo CAP de LIVRO, como o programa o recorta\n"
    "                    (LIVRO: nome do livro, em qualquer caixa, ou abreviatura; ex.: \"I Samuel\", Gn)\n"
    "  pagina LIVRO CAP [--rtf]\n"
    "                    mostra a página do leitor já composta, com os títulos das seções\n"
    "                    (CAP 0: o comentário do livro, ou o capítulo 1 quando não há comentário)\n"
    "  contar TEXTO [--palavra-inteira] [--maiusculas]\n"
    "                    conta as ocorrências no Velho e no Novo Testamento e na Bíblia inteira\n"
    "  selecionar TEXTO [--escopo BI|VT|NT] [--todos] [--maiusculas] [--parcial]\n"
    "                    lista os versículos com o texto (vários textos separados por \"/\": qualquer um,\n"
    "                    ou todos com --todos); palavra inteira, a menos que --parcial\n"
    "  busca TEXTO --testamento VT|NT [--palavra-inteira] [--maiusculas]\n"
    "                    os capítulos que a busca rápida mostra, um por linha, e a mensagem final\n"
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
    "  atualizacao       pergunta ao site se há uma versão mais nova do programa\n"
    "  videos            a lista de vídeos recomendados: título e endereço, um por linha\n"
    "  --help            mostra esta ajuda\n"
    "  --version         mostra a versão\n"
    "\n"
    "Opções:\n"
    "  --pasta PASTA     lê os textos de PASTA em vez da pasta do programa\n"
    "  --site ENDERECO   o site do programa (também SARVINEL_SITE; normalmente http://127.0.0.1:8765)\n"
    "  --prazo SEGUNDOS  quanto esperar, no máximo, por cada resposta do site (padrão 30)\n";

// Line ends as the terminal expects them.
QString paraTerminal(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// "LIVRO... CAP": the book may come as several words ("I", "Samuel").
bool livroECapitulo(const QStringList &args, int *ordinal, int *capitulo, QString *nome)
{
    if (args.size() < 2)
        return false;
    bool ok = false;
    *capitulo = args.last().toInt(&ok);
    *nome = args.mid(0, args.size() - 1).join(u' ');
    *ordinal = BookTable::LivroPorNome(*nome);
    if (*ordinal == 0)
        *ordinal = BookTable::LivroSemAcentos(*nome);
    return ok;
}

// Loads the two texts; the exit status, after saying what is wrong, when one is missing or cut.
std::optional<int> carregaTextos(QTextStream &err)
{
    FrmBib &bib = FrmBib::instance();
    bib.Carrega();
    if (bib.Problema().isEmpty())
        return std::nullopt;
    err << paraTerminal(bib.Problema()) << '\n';
    return 1;
}

// Book and chapter of a command; the exit status when they are wrong.
std::optional<int> livroValido(const QStringList &args, const char *usage, QTextStream &err, int *ordinal,
                               int *capitulo)
{
    QString nome;
    if (!livroECapitulo(args, ordinal, capitulo, &nome)) {
        err << usage << '\n';
        return 2;
    }
    if (*ordinal == 0) {
        err << "Livro não encontrado: " << nome << '\n';
        return 1;
    }
    return std::nullopt;
}

// The same, with the texts loaded.
std::optional<int> livroDoComando(const QStringList &args, const char *usage, QTextStream &err, int *ordinal,
                                  int *capitulo)
{
    if (const auto status = livroValido(args, usage, err, ordinal, capitulo))
        return status;
    return carregaTextos(err);
}

int corpo(const QStringList &args, QTextStream &out, QTextStream &err)
{
    int ordinal = 0, capitulo = 0;
    if (const auto status = livroDoComando(args, "Uso: sarvinel-cli corpo LIVRO CAP", err, &ordinal, &capitulo))
        return *status;
    FrmBib &bib = FrmBib::instance();
    const QString body = bib.DocumentoDoLivro(ordinal).ChapterBody(ordinal, capitulo);
    if (body.isNull()) {
        err << "Capítulo não encontrado: " << BookTable::PorOrdinal(ordinal)->nome << ' ' << capitulo << '\n';
        return 1;
    }
    out << paraTerminal(body);
    return 0;
}

int pagina(QStringList args, QTextStream &out, QTextStream &err)
{
    const bool asRtf = args.removeAll(QStringLiteral("--rtf")) > 0;
    int ordinal = 0, capitulo = 0;
    if (const auto status =
            livroDoComando(args, "Uso: sarvinel-cli pagina LIVRO CAP [--rtf]", err, &ordinal, &capitulo))
        return *status;
    FrmBib &bib = FrmBib::instance();
    const Pagina::Composta page = Pagina::Compor(ordinal, capitulo, bib.DocumentoDoLivro(ordinal),
                                                 Pagina::FontesDoPrograma(), 13);
    if (page.titulo.isEmpty()) {
        err << "Capítulo não encontrado: " << BookTable::PorOrdinal(ordinal)->nome << ' ' << capitulo << '\n';
        return 1;
    }
    if (asRtf) {
        out.flush();
        out.device()->write(page.texto.TextRTF());
    } else {
        out << paraTerminal(page.texto.Text());
    }
    return 0;
}

// Options are removed from \a args; true when present.
bool opcao(QStringList &args, const char *name)
{
    return args.removeAll(QLatin1String(name)) > 0;
}

QString valor(QStringList &args, const char *name)
{
    const qsizetype at = args.indexOf(QLatin1String(name));
    if (at < 0 || at + 1 >= args.size())
        return QString();
    const QString v = args.at(at + 1);
    args.remove(at, 2);
    return v;
}

int contar(QStringList args, QTextStream &out, QTextStream &err)
{
    const bool whole = opcao(args, "--palavra-inteira");
    const bool matchCase = opcao(args, "--maiusculas");
    const QString term = args.join(u' ').trimmed();
    if (term.isEmpty()) {
        err << "Uso: sarvinel-cli contar TEXTO [--palavra-inteira] [--maiusculas]\n";
        return 2;
    }
    if (term.size() < 2) {
        err << BuscaRapida::CurtaDemais << '\n';
        return 1;
    }
    if (const auto status = carregaTextos(err))
        return *status;
    FrmBib &bib = FrmBib::instance();
    const int options = BuscaRapida::Opcoes(whole, matchCase);
    const int velho = Contagem::Conta(bib.RichVelho, term, options);
    const int novo = Contagem::Conta(bib.RichNovo, term, options);
    out << "Velho Testamento: " << velho << '\n' << "Novo Testamento: " << novo << '\n'
        << "Bíblia inteira: " << velho + novo << '\n';
    return 0;
}

int selecionar(QStringList args, QTextStream &out, QTextStream &err)
{
    Selecao::Criterios c;
    const QString scope = valor(args, "--escopo").toUpper();
    c.todos = opcao(args, "--todos");
    c.maiusculas = opcao(args, "--maiusculas");
    c.palavraInteira = !opcao(args, "--parcial");
    if (scope == QLatin1String("VT"))
        c.escopo = Selecao::Escopo::Velho;
    else if (scope == QLatin1String("NT"))
        c.escopo = Selecao::Escopo::Novo;
    else if (!scope.isEmpty() && scope != QLatin1String("BI")) {
        err << "Escopo desconhecido: " << scope << " (use BI, VT ou NT)\n";
        return 2;
    }
    const QString box = args.join(u' ');
    if (box.trimmed().isEmpty()) {
        err << "Uso: sarvinel-cli selecionar TEXTO [--escopo BI|VT|NT] [--todos] [--maiusculas] [--parcial]\n";
        return 2;
    }
    if (const auto status = carregaTextos(err))
        return *status;
    FrmBib &bib = FrmBib::instance();
    const Selecao::Resultado r = Selecao::Pesquisa(box, c, bib.RichVelho, bib.RichNovo,
                                                   PastaPrograma::Arquivo(QStringLiteral("\\nomesSA.txt")));
    if (r.invalido) {
        err << paraTerminal(Selecao::TextosInvalidos) << '\n';
        return 1;
    }
    if (!r.encontrado) {
        err << Selecao::NaoEncontrada(c.escopo) << '\n';
        return 1;
    }
    const QString shown = r.substituto.isEmpty() ? box.trimmed() : r.substituto;
    const Relatorio::Dados d{shown, Selecao::NomeDoEscopo(c.escopo), c.maiusculas, c.palavraInteira, r.nota};
    Relatorio::Escreve(out, d, r.versiculos);
    return 0;
}

int busca(QStringList args, QTextStream &out, QTextStream &err)
{
    const QString which = valor(args, "--testamento").toUpper();
    const bool whole = opcao(args, "--palavra-inteira");
    const bool matchCase = opcao(args, "--maiusculas");
    QString term = args.join(u' ');
    if (which != QLatin1String("VT") && which != QLatin1String("NT")) {
        err << "Uso: sarvinel-cli busca TEXTO --testamento VT|NT [--palavra-inteira] [--maiusculas]\n";
        return 2;
    }
    const Testamento t = which == QLatin1String("VT") ? Testamento::Velho : Testamento::Novo;
    if (const auto status = carregaTextos(err))
        return *status;
    FrmBib &bib = FrmBib::instance();
    BuscaRapida::Busca search;
    const QString table = PastaPrograma::Arquivo(QStringLiteral("\\nomesSA.txt"));
    for (;;) {
        const auto step = search.Proximo(t, bib.Documento(t), term, BuscaRapida::Opcoes(whole, matchCase), table);
        if (!step.substituto.isEmpty())
            term = step.substituto;
        using R = BuscaRapida::Busca::Resultado;
        switch (step.resultado) {
        case R::Bloco:
            out << step.titulo << '\n';
            continue;
        case R::Final:
            out << BuscaRapida::FinalDaBusca << '\n';
            return 0;
        case R::NaoEncontrada:
            out << paraTerminal(BuscaRapida::NaoEncontrada) << '\n';
            return 1;
        case R::Curta:
            err << BuscaRapida::CurtaDemais << '\n';
            return 1;
        case R::Nada:
            err << "Uso: sarvinel-cli busca TEXTO --testamento VT|NT [--palavra-inteira] [--maiusculas]\n";
            return 2;
        }
    }
}

constexpr qint64 kMaiorRtf = 64 * 1024 * 1024;

int rtf(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "Uso: sarvinel-cli rtf ARQUIVO\n";
        return 2;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Não foi possível ler o arquivo: " << args.first() << '\n';
        return 1;
    }
    // Read with a cap, not by the size the file claims: devices and pipes claim none.
    const QByteArray bytes = file.read(kMaiorRtf + 1);
    if (bytes.size() > kMaiorRtf) {
        err << "O arquivo é grande demais (mais de " << kMaiorRtf / (1024 * 1024) << " MB): " << args.first() << '\n';
        return 1;
    }
    StyledText text;
    if (!text.SetTextRTF(bytes)) {
        err << "O arquivo não está no formato RTF: " << args.first() << '\n';
        return 1;
    }
    QString plain = paraTerminal(text.Text());
    if (!plain.isEmpty() && !plain.endsWith(u'\n'))
        plain += u'\n';
    out << plain;
    return 0;
}

int semPassagem(const QString &ref, QTextStream &err)
{
    err << "Referência não encontrada: " << ref << '\n';
    return 1;
}

QString comFimDeLinha(QString text)
{
    text = paraTerminal(text);
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

// A book typed as people type it ("joao", "ex", "genesis"), in the form the text's look-ups
// know: the display name, the abbreviation or the marker name; the text itself when no book
// answers to it.
QString nomeDoLivro(const QString &typed)
{
    const int ordinal = BookTable::LivroSemAcentos(typed);
    return ordinal ? BookTable::PorOrdinal(ordinal)->nome : typed;
}

QString abreviaturaDoLivro(const QString &typed)
{
    if (BookTable::LivroPorAbreviatura(typed))
        return typed;
    const int ordinal = BookTable::LivroSemAcentos(typed);
    return ordinal ? BookTable::PorOrdinal(ordinal)->abreviatura : typed;
}

QString marcadorDoLivro(const QString &typed)
{
    if (typed.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0 || BookTable::LivroPorMarcador(typed))
        return typed;
    const int ordinal = BookTable::LivroSemAcentos(typed);
    return ordinal ? BookTable::PorOrdinal(ordinal)->marcador : typed;
}

int referencia(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        err << "Uso: sarvinel-cli referencia REF\n";
        return 2;
    }
    if (const auto status = carregaTextos(err))
        return *status;
    QString ref = args.join(u' ');
    // "ex.20:3" as "Êx.20:3".
    static const QRegularExpression book(QStringLiteral("^\\s*([1-3]?\\p{L}+)\\."), QRegularExpression::UseUnicodePropertiesOption);
    if (const QRegularExpressionMatch m = book.match(ref); m.hasMatch())
        ref.replace(m.capturedStart(1), m.capturedLength(1), abreviaturaDoLivro(m.captured(1)));
    const QString passage = Passagem::TextoDaReferencia(ref);
    if (passage.isEmpty())
        return semPassagem(args.join(u' '), err);
    out << ref << '\n' << comFimDeLinha(passage);
    return 0;
}

int passagem(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "Uso: sarvinel-cli passagem LIVRO,CAP,VERS,LIVRO|X,CAP,VERS,V|N\n";
        return 2;
    }
    if (const auto status = carregaTextos(err))
        return *status;
    // "genesis,1,1,x,1,2,v" as "GÊNESIS,1,1,X,1,2,V".
    QStringList fields = args.first().split(u',');
    if (fields.size() >= 4) {
        fields[0] = marcadorDoLivro(fields[0]);
        fields[3] = marcadorDoLivro(fields[3]);
    }
    const Passagem::Bloco b = Passagem::ExtraiPassagem(fields.join(u','));
    if (b.texto.isEmpty())
        return semPassagem(args.first(), err);
    out << comFimDeLinha(b.texto);
    return 0;
}

int versiculo(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        err << "Uso: sarvinel-cli versiculo \"LIVRO CAP:VERS\"\n";
        return 2;
    }
    if (const auto status = carregaTextos(err))
        return *status;
    const QString ref = args.join(u' ');
    // "joao 3:16" as "João 3:16": the book is all before the last blank.
    QString typed = ref.simplified();
    const qsizetype blank = typed.lastIndexOf(u' ');
    if (blank > 0)
        typed = nomeDoLivro(typed.left(blank)) + typed.mid(blank);
    const QString converted = Passagem::ConverteReferencia(typed);
    const QString text = converted.isEmpty() ? QString() : Passagem::TextoDoVersiculo(converted);
    if (text.trimmed().isEmpty())
        return semPassagem(ref, err);
    out << converted << '\n' << comFimDeLinha(text);
    return 0;
}

int dicionario(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty() || args.join(u' ').trimmed().isEmpty()) {
        err << "Uso: sarvinel-cli dicionario PALAVRA | --lista\n";
        return 2;
    }
    // A missing file is named first; without the list there is no word to look up at all.
    const QString problem = Dicionario::Problema();
    if (!problem.isEmpty())
        err << problem << '\n';
    const QStringList list = Dicionario::Lista();
    if (list.isEmpty() && !problem.isEmpty())
        return 1;
    if (args.first() == QLatin1String("--lista")) {
        for (const QString &word : list)
            out << word << '\n';
        return list.isEmpty() ? 1 : 0;
    }
    // The word the dictionary window would select for what was typed.
    const QString typed = args.join(u' ');
    const int row = Dicionario::SearchListBox(list, typed, -1);
    if (row < 0) {
        err << "Palavra não encontrada no dicionário: " << typed << '\n';
        return 1;
    }
    const QString word = list[row];
    QString entry = Dicionario::Verbete(word);
    if (entry.isNull())
        entry = word + QStringLiteral(",\r\n\r\n") + Dicionario::TextoCurto(word);
    out << word << '\n' << comFimDeLinha(entry);
    return problem.isEmpty() ? 0 : 1;
}

int cronologia(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (!args.isEmpty()) {
        err << "Uso: sarvinel-cli cronologia\n";
        return 2;
    }
    const Cronologia::Dados d = Cronologia::CarregaArquivo(PastaPrograma::Arquivo(QStringLiteral("\\cronologia.txt")));
    for (const Cronologia::Periodo &p : d.periodos) {
        const QString years = !p.datado ? QStringLiteral("sem datas")
                              : p.inicio == p.fim
                                  ? Cronologia::TextoDoAno(p.inicio)
                                  : Cronologia::TextoDoAno(p.inicio) + QStringLiteral(" – ") + Cronologia::TextoDoAno(p.fim);
        out << p.titulo << " (" << years << ")\n";
        for (const Cronologia::Entrada &e : p.entradas) {
            out << "  " << Cronologia::TituloDaFaixa(e.faixa) << ": ";
            if (p.datado)
                out << Cronologia::TextoDoAno(e.inicio)
                    << (e.fim != e.inicio ? QStringLiteral(" – ") + Cronologia::TextoDoAno(e.fim) : QString()) << ": ";
            out << e.texto << (e.palavra.isEmpty() ? QString() : QStringLiteral(" → ") + e.palavra) << '\n';
        }
    }
    if (d.problema.isEmpty())
        return 0;
    err << d.problema << '\n';
    return 1;
}

int tema(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        err << "Uso: sarvinel-cli tema \"TÍTULO\"\n";
        return 2;
    }
    QString title = args.join(u' ');
    if (!Topicos::TodosOsTitulos().contains(title)) {
        // "Torre de Babel" finds "Torre de Babél": accents and capitals set aside.
        const QString bare = SemAcentos(title.simplified());
        for (const QString &t : Topicos::TodosOsTitulos()) {
            if (SemAcentos(t.simplified()) == bare) {
                title = t;
                break;
            }
        }
    }
    if (!Topicos::TodosOsTitulos().contains(title)) {
        err << "Tema não encontrado: " << title << '\n';
        return 1;
    }
    if (const QString missing = Topicos::Problema(Topicos::Arquivo()); !missing.isEmpty()) {
        err << missing << '\n';
        return 1;
    }
    if (const auto status = carregaTextos(err))
        return *status;
    out << comFimDeLinha(Topicos::Leitura(title, Topicos::Arquivo()).Text());
    return 0;
}

// A whole number argument within [low, high]; false when it is not one.
bool numeroEntre(const QString &text, int low, int high, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= low && *value <= high;
}

int leituraFixa(const QStringList &args, int needed, const char *usage, QTextStream &out, QTextStream &err,
                const std::function<QString(const QStringList &)> &compose, const QString &missing)
{
    if (args.size() < needed) {
        err << usage << '\n';
        return 2;
    }
    if (const auto status = carregaTextos(err))
        return *status;
    const QString text = compose(args);
    if (text.isEmpty()) {
        err << missing << args.mid(0, needed).join(u' ') << '\n';
        return 1;
    }
    out << comFimDeLinha(text);
    return 0;
}

int profecia(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return leituraFixa(args, 1, "Uso: sarvinel-cli profecia N", out, err, [](const QStringList &a) {
        int n = 0;
        return numeroEntre(a[0], 1, Profecia::NumLinhas, &n) ? Profecia::TextoDeExportacao(n) : QString();
    }, QStringLiteral("Profecia inexistente: "));
}

int auxilio(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return leituraFixa(args, 2, "Uso: sarvinel-cli auxilio N M", out, err, [](const QStringList &a) {
        int n = 0, m = 0;
        if (!numeroEntre(a[0], 0, int(AutoAjuda::Nomes().size()) - 1, &n) ||
            !numeroEntre(a[1], 1, int(AutoAjuda::Rotulos(n).size()), &m))
            return QString();
        return AutoAjuda::TextoDaLeitura(n, m);
    }, QStringLiteral("Leitura inexistente: "));
}

int dia(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return leituraFixa(args, 1, "Uso: sarvinel-cli dia N", out, err, [](const QStringList &a) {
        int n = 0;
        return numeroEntre(a[0], 0, int(Comemorativos::Dias().size()) - 1, &n) ? Comemorativos::TextoDaLeitura(n) : QString();
    }, QStringLiteral("Dia inexistente: "));
}

int promessa(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const QStringList given = args.isEmpty() ? QStringList{QString::number(Promessas::Sorteia())} : args;
    return leituraFixa(given, 1, "Uso: sarvinel-cli promessa [N]", out, err, [](const QStringList &a) {
        int n = 0;
        if (!numeroEntre(a[0], 1, Promessas::NumPromessas, &n))
            return QString();
        return Promessas::Rotulo(n) + u'\n' + Promessas::Verso(n);
    }, QStringLiteral("Promessa inexistente: "));
}

int cacapalavras(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const char *usage = "Uso: sarvinel-cli cacapalavras [--semente N] [--nivel 1|2|3]";
    quint64 seed = quint64(QDateTime::currentMSecsSinceEpoch());
    const QString file = CacaPalavras::ArquivoDePalavras();
    int level = CacaPalavras::DificuldadeSalva();
    for (int i = 0; i < args.size(); i += 2) {
        bool ok = i + 1 < args.size();
        if (ok && args[i] == QLatin1String("--semente"))
            seed = args[i + 1].toULongLong(&ok);
        else if (ok && args[i] == QLatin1String("--nivel"))
            ok = (level = args[i + 1].toInt(&ok)) >= 1 && level <= 3 && ok;
        else
            ok = false;
        if (!ok) {
            err << usage << '\n';
            return 2;
        }
    }
    level = qBound(1, level, 3);
    const CacaPalavras::Resultado r = CacaPalavras::NovoJogo(level, file, seed);
    if (!r.ok) {
        err << r.mensagem << '\n';
        return 1;
    }
    out << "Semente: " << seed << '\n' << "Dificuldade: " << CacaPalavras::NomeDoNivel(level) << '\n';
    for (int row = 0; row < CacaPalavras::Colunas; ++row) {
        QStringList letters;
        for (int c = 0; c < CacaPalavras::Colunas; ++c)
            letters << QString(r.jogo.Letra(c, row));
        out << letters.join(u' ') << '\n';
    }
    out << '\n';
    for (const CacaPalavras::Palavra &p : r.jogo.palavras)
        out << p.exibicao << '\t' << p.grade << '\t' << p.primeira << '-' << p.ultima << '\n';
    return 0;
}

int pergunta(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return leituraFixa(args, 1, "Uso: sarvinel-cli pergunta N", out, err, [](const QStringList &a) {
        int n = 0;
        if (!numeroEntre(a[0], 1, Quiz::Quantas(Quiz::Arquivo()), &n))
            return QString();
        const auto q = Quiz::Le(Quiz::Arquivo(), n);
        if (!q)
            return QString();
        return QStringList{q->pergunta, q->certa, q->erradas[0], q->erradas[1], q->erradas[2], q->referencia, QString(),
                           Passagem::ExtraiPassagem(q->referencia).texto}
            .join(u'\n');
    }, QStringLiteral("Pergunta inexistente: "));
}

int conferir(const QStringList &, QTextStream &out, QTextStream &err)
{
    if (const auto status = carregaTextos(err))
        return *status;
    int total = 0, failed = 0;
    auto falhou = [&](const QString &origin, const QString &ref, const QString &why) {
        ++failed;
        out << origin << " | " << ref << " | " << why << '\n';
    };
    for (const QString &title : Topicos::TodosOsTitulos()) {
        const QStringList refs = Topicos::Referencias(title, Topicos::Arquivo());
        if (refs.first().isEmpty()) {
            ++total;
            falhou(QStringLiteral("Temas: ") + title, QString(), QStringLiteral("sem referência"));
        }
        for (int n = 0; n < refs.size(); ++n) {
            if (refs[n].isEmpty())
                continue;
            ++total;
            const QString why = Leitura::Confere(refs[n]);
            if (!why.isEmpty())
                falhou(QStringLiteral("Temas: %1, %2").arg(title).arg(n + 1), refs[n], why);
        }
    }
    // The fixed tables of the other readings.
    QList<Referencia> fixed = Profecia::Referencias();
    fixed << AutoAjuda::Referencias() << Comemorativos::Referencias() << Promessas::Referencias();
    for (const Referencia &r : fixed) {
        ++total;
        QString why;
        if (r.tipo == Referencia::Tipo::Passagem) {
            why = Leitura::Confere(r.texto);
        } else if (r.tipo == Referencia::Tipo::Curta) {
            QString copy = r.texto;
            if (Passagem::TextoDaReferencia(copy).isEmpty())
                why = QStringLiteral("não encontrada no texto");
        } else {
            const QString converted = Passagem::ConverteReferencia(r.texto);
            if (converted.isEmpty() || Passagem::TextoDoVersiculo(converted).trimmed().isEmpty())
                why = QStringLiteral("versículo não encontrado");
        }
        if (!why.isEmpty())
            falhou(r.origem, r.texto, why);
    }
    out << "Referências conferidas: " << total << "; com falha: " << failed << '\n';
    return failed > 0 ? 1 : 0;
}

int audio(const QStringList &args, QTextStream &out, QTextStream &err)
{
    int ordinal = 0, capitulo = 0;
    // The file names need the book table only, not the texts.
    if (const auto status = livroValido(args, "Uso: sarvinel-cli audio LIVRO CAP", err, &ordinal, &capitulo))
        return *status;
    const Livro *book = BookTable::PorOrdinal(ordinal);
    if (capitulo < 1 || capitulo > book->capitulos) {
        err << "Capítulo não encontrado: " << book->nome << ' ' << capitulo << '\n';
        return 1;
    }
    out << Audio::CaminhoAudio(book->nome, capitulo) << ".mp3\n";
    out << Audio::ArquivoLocal(book->nome, capitulo) << (Audio::Baixado(book->nome, capitulo) ? " (baixado)" : "") << '\n';
    return 0;
}

int atualizacao(const QStringList &, QTextStream &out, QTextStream &err)
{
    const QString result = Atualizacao::ConsultaAtualizacao();
    const QString separator = QStringLiteral("!*!");
    if (result == Atualizacao::SemConexao) {
        err << result << '\n';
        return 1;
    }
    if (PegaCampo(result, separator, 1) != QLatin1String("Link")) {
        out << result << '\n';
        return 0;
    }
    out << "Versão disponível: " << PegaCampo(result, separator, 3) << '\n';
    out << "Instalador: " << PegaCampo(result, separator, 4) << '\n';
    out << "Obrigatória: " << (PegaCampo(result, separator, 5) == QLatin1String("obrigatorio") ? "sim" : "não") << '\n';
    return 0;
}

int videos(const QStringList &, QTextStream &out, QTextStream &err)
{
    QString list, answer;
    if (!Videos::Obtem(nullptr, &list, &answer)) {
        err << Videos::MensagemDeFalha(answer).section(u'\r', 0, 0) << '\n';
        return 1;
    }
    for (const Videos::Entrada &e : Videos::Interpreta(list))
        out << e.titulo << '\t' << e.endereco << '\n';
    return 0;
}

} // namespace

int ExecutaComando(const QStringList &argsIn, QTextStream &out, QTextStream &err)
{
    QStringList args = argsIn;
    if (args.size() >= 2 && args.first() == QLatin1String("--pasta")) {
        PastaPrograma::Define(args.at(1));
        args = args.mid(2);
    }
    Site::DefineDaLinhaDeComando(args);
    if (const qsizetype at = args.indexOf(QStringLiteral("--prazo")); at >= 0) {
        bool ok = false;
        const int seconds = args.value(at + 1).toInt(&ok);
        if (!ok || seconds < 1) {
            err << "Prazo inválido: " << args.value(at + 1) << " (use um número de segundos, de 1 em diante)\n";
            return 2;
        }
        Transferencia::DefinePrazo(seconds);
        args.remove(at, 2);
    }
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        (args.isEmpty() ? err : out) << kAjuda;
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << Terminal::Versao(QStringLiteral("sarvinel-cli"),
                                QStringLiteral("Ferramenta de terminal para ler e pesquisar a Bíblia em português."));
        return 0;
    }
    const QString comando = args.takeFirst();
    if (comando == QLatin1String("corpo"))
        return corpo(args, out, err);
    if (comando == QLatin1String("contar"))
        return contar(args, out, err);
    if (comando == QLatin1String("selecionar"))
        return selecionar(args, out, err);
    if (comando == QLatin1String("busca"))
        return busca(args, out, err);
    if (comando == QLatin1String("pagina"))
        return pagina(args, out, err);
    if (comando == QLatin1String("rtf"))
        return rtf(args, out, err);
    if (comando == QLatin1String("referencia"))
        return referencia(args, out, err);
    if (comando == QLatin1String("passagem"))
        return passagem(args, out, err);
    if (comando == QLatin1String("versiculo"))
        return versiculo(args, out, err);
    if (comando == QLatin1String("dicionario"))
        return dicionario(args, out, err);
    if (comando == QLatin1String("cronologia"))
        return cronologia(args, out, err);
    if (comando == QLatin1String("tema"))
        return tema(args, out, err);
    if (comando == QLatin1String("conferir"))
        return conferir(args, out, err);
    if (comando == QLatin1String("profecia"))
        return profecia(args, out, err);
    if (comando == QLatin1String("auxilio"))
        return auxilio(args, out, err);
    if (comando == QLatin1String("dia"))
        return dia(args, out, err);
    if (comando == QLatin1String("promessa"))
        return promessa(args, out, err);
    if (comando == QLatin1String("pergunta"))
        return pergunta(args, out, err);
    if (comando == QLatin1String("cacapalavras"))
        return cacapalavras(args, out, err);
    if (comando == QLatin1String("audio"))
        return audio(args, out, err);
    if (comando == QLatin1String("atualizacao"))
        return atualizacao(args, out, err);
    if (comando == QLatin1String("videos"))
        return videos(args, out, err);
    err << "Comando desconhecido: " << comando << "\n\n" << kAjuda;
    return 2;
}
