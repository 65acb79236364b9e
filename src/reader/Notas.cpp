// Sarvinel — the user's notes.
#include "reader/Notas.h"

#include <QDir>
#include <QFile>

#include "common/TextoUtil.h"
#include "scripture/BookTable.h"
#include "shell/Pastas.h"
#include "shell/StyledText.h"

namespace Notas {

QString TiraEspaco(const QString &title)
{
    return TrocaTexto(title, QStringLiteral(" "), QStringLiteral("_"));
}

QString Pasta()
{
    return PastaDocumentos() + QStringLiteral("Radudo/Notas");
}

QString NomeNota(const QString &title)
{
    return Pasta() + u'/' + TiraEspaco(title) + QStringLiteral(".rtf");
}

bool Existe(const QString &title)
{
    return QFile::exists(NomeNota(title));
}

Resultado Salva(const StyledText &note, bool panelVisible, const QString &title)
{
    if (!QDir(Pasta()).exists()) {
        QDir().mkpath(PastaDocumentos() + QStringLiteral("biblia"));
        QDir().mkpath(Pasta());
    }
    if (!panelVisible || title.isEmpty())
        return Resultado::Nada;
    QString text = note.Text();
    if (text == Placeholder)
        text.clear();
    if (text.trimmed().isEmpty())
        return Exclui(title) ? Resultado::Excluida : Resultado::Falhou;
    return note.SaveFile(NomeNota(title), true) ? Resultado::Salva : Resultado::Falhou;
}

bool Exclui(const QString &title)
{
    const QString file = NomeNota(title);
    return !QFile::exists(file) || QFile::remove(file);
}

QString TituloDe(const Pagina &page)
{
    const QStringList lines = BookTable::LinhasDaLista();
    if (page.linha < 0 || page.linha >= lines.size())
        return QString();
    const QString book = lines[page.linha].toUpper();
    return page.capitulo == 0 ? book : book + u' ' + QString::number(page.capitulo);
}

std::optional<Pagina> AnotadaAnterior(Pagina from, const TemNota &temNota)
{
    int b = from.linha, c = from.capitulo;
    for (;;) {
        --c;
        if (c < 0) {
            if (b == 0)
                return std::nullopt;
            --b;
            c = BookTable::NumCapitulos(b + 1);
            if (b == BookTable::PosicaoSeparador - 1)
                b = BookTable::PosicaoSeparador - 2;
        }
        if (temNota(TituloDe({b, c})))
            return Pagina{b, c};
    }
}

std::optional<Pagina> AnotadaSeguinte(Pagina from, const TemNota &temNota)
{
    const int last = BookTable::NumLivros; // line 66
    int b = from.linha, c = from.capitulo;
    for (;;) {
        ++c;
        if (c > BookTable::NumCapitulos(b + 1)) {
            ++b;
            c = 0;
            if (b == BookTable::PosicaoSeparador - 1)
                b = BookTable::PosicaoSeparador;
            if (b > last)
                return std::nullopt;
        }
        if (temNota(TituloDe({b, c})))
            return Pagina{b, c};
    }
}

} // namespace Notas
