// Sarvinel — the terminal's notes: exporting them as one document, the backup file and its
// restore, on the same files the program uses.
#include "cli/Manipuladores.h"

#include <QDir>

#include "cli/Comum.h"
#include "notes/CopiaDeSeguranca.h"
#include "notes/Exportacao.h"
#include "scripture/BookTable.h"

namespace Cli {

// Moves the user's notes and marked verses out to a document or a backup file, and back in from a
// backup. Each command checks its arguments, gets the user's own files from a DoUsuario call, lets
// the notes module do the work and prints the counts or the summary it returns. Restoring has two
// steps, a plan and its application, and the summary is shown between them. Only the export needs
// the Bible texts loaded.
int exportar(QStringList args, QTextStream &out, QTextStream &err)
{
    const char *usage = "Uso: sarvinel-cli exportar --pdf|--odt|--html ARQUIVO [--livro LIVRO] "
                        "[--so-anotacoes|--so-destaques]";
    const QString livro = Valor(args, "--livro");
    const bool pdf = Opcao(args, "--pdf"), odt = Opcao(args, "--odt"), html = Opcao(args, "--html");
    const bool soAnotacoes = Opcao(args, "--so-anotacoes"), soDestaques = Opcao(args, "--so-destaques");
    // The three formats are summed as numbers, so none (0) and "--pdf --odt" (2) are both refused.
    // Checking the size before args.first() matters, as first() must not be called on an empty
    // list. The last test keeps a mistyped option from becoming the name of the file.
    if (int(pdf) + int(odt) + int(html) != 1 || args.size() != 1 || (soAnotacoes && soDestaques) ||
        args.first().startsWith(QLatin1String("--"))) {
        err << usage << '\n';
        return 2;
    }
    Exportacao::Opcoes opcoes;
    // Each "so" option switches off the other kind; with neither, both stay on. The two together
    // would leave nothing to export, which is why they were refused above.
    opcoes.anotacoes = !soDestaques;
    opcoes.destaques = !soAnotacoes;
    if (args.contains(QStringLiteral("--livro")) || !livro.isNull()) {
        opcoes.livro = BookTable::LivroPorNome(livro);
        // The exact name is tried first, and the look-up that ignores accents only when that gives
        // 0, the number for no book. If both fail the command stops, since a wrong name must not
        // end as an export of something else.
        if (opcoes.livro == 0)
            opcoes.livro = BookTable::LivroSemAcentos(livro);
        if (opcoes.livro == 0) {
            err << "Livro não encontrado: " << livro << '\n' << usage << '\n';
            return 2;
        }
    }
    // Loaded last of the preparations, so a mistake in the arguments is answered without waiting
    // for the texts.
    if (const auto status = CarregaTextos(err))
        return *status;
    const Exportacao::Formato formato = pdf ? Exportacao::Formato::Pdf
                                        : odt ? Exportacao::Formato::Odt
                                              : Exportacao::Formato::Html;
    Exportacao::Resultado r;
    QString error;
    if (!Exportacao::Exporta(args.first(), formato, opcoes, Exportacao::DoUsuario(), &r, &error)) {
        err << "Não foi possível exportar as anotações: " << error << '\n';
        return 1;
    }
    out << "Exportadas: " << r.anotacoes << " anotações, " << r.destaques << " versículos marcados, " << r.paginas
        << " páginas\n";
    if (r.ilegiveis > 0)
        out << "Ilegíveis: " << r.ilegiveis << '\n';
    return 0;
}

// One file name and nothing else: an argument beginning with "--" is taken for a wrong option, so
// a file really named that way has to be written with a path, as in "./--copia". The counts
// printed are the ones Guarda fills in.
int backup(QStringList args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--"))) {
        err << "Uso: sarvinel-cli backup ARQUIVO\n";
        return 2;
    }
    CopiaDeSeguranca::Guardada g;
    QString error;
    if (!CopiaDeSeguranca::Guarda(args.first(), CopiaDeSeguranca::DoUsuario(), &g, &error)) {
        err << "Não foi possível guardar a cópia de segurança: " << error << '\n';
        return 1;
    }
    out << "Cópia de segurança guardada: " << g.anotacoes << " anotações, " << g.marcas << " versículos marcados, "
        << g.jogos << " arquivos dos jogos\n";
    return 0;
}

// The plan is made and summarised first; --simular stops there, and so does a plan with nothing to
// do, both with status 0.
int restaurar(QStringList args, QTextStream &out, QTextStream &err)
{
    const bool simular = Opcao(args, "--simular");
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--"))) {
        err << "Uso: sarvinel-cli restaurar ARQUIVO [--simular]\n";
        return 2;
    }
    // One Local serves both steps, so the plan is applied to the same files it was made against.
    const CopiaDeSeguranca::Local local = CopiaDeSeguranca::DoUsuario();
    QString error;
    const auto plan = CopiaDeSeguranca::Prepara(args.first(), local, &error);
    if (!plan) {
        err << error << '\n';
        return 1;
    }
    out << CopiaDeSeguranca::Resumo(*plan) << '\n';
    if (simular || plan->NadaAFazer())
        return 0;
    // The summary has already been printed when this fails, so status 1 and the error message, not
    // the lack of output, are what show that the restore did not finish.
    if (!CopiaDeSeguranca::Aplica(*plan, local, &error)) {
        err << "A restauração parou: " << error << '\n';
        return 1;
    }
    out << '\n' << CopiaDeSeguranca::Concluido(*plan) << '\n';
    return 0;
}

} // namespace Cli
