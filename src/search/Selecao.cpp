// Sarvinel — the verse selection.
#include "search/Selecao.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>

#include "common/CaixaBaixa.h"
#include "common/Cp1252.h"
#include "common/PtCase.h"
#include "common/TextSearch.h"
#include "search/BuscaRapida.h"
#include "scripture/TestamentText.h"

namespace Selecao {

// Finds the verses that hold one or several texts. The search splits the box at slashes, asks each
// testament whether it holds the texts, and scans just the testaments worth reading. The scan
// works on Cp1252 bytes: it gets ascending line numbers for each text, joins or intersects them,
// and only then decodes the chosen lines and builds their chapter titles. A single text that is
// not present may be replaced by another form of the name and tried again. The small scope
// functions supply the captions and the order in which scopes are stepped through.
QString CodigoDoEscopo(Escopo e)
{
    // The whole Bible leaves the switch and takes the final return, so the function has a value on
    // every path. The three functions below follow the same pattern.
    switch (e) {
    case Escopo::Velho:
        return QStringLiteral("VT");
    case Escopo::Novo:
        return QStringLiteral("NT");
    case Escopo::Biblia:
        break;
    }
    return QStringLiteral("BI");
}

QString RotuloDoEscopo(Escopo e)
{
    switch (e) {
    case Escopo::Velho:
        return QStringLiteral("VELHO TESTAMENTO");
    case Escopo::Novo:
        return QStringLiteral("NOVO TESTAMENTO");
    case Escopo::Biblia:
        break;
    }
    return QStringLiteral("BÍBLIA INTEIRA");
}

QString NomeDoEscopo(Escopo e)
{
    switch (e) {
    case Escopo::Velho:
        return QStringLiteral("Velho Testamento");
    case Escopo::Novo:
        return QStringLiteral("Novo Testamento");
    case Escopo::Biblia:
        break;
    }
    return QStringLiteral("Bíblia inteira");
}

QString NaoEncontrada(Escopo e)
{
    switch (e) {
    case Escopo::Velho:
        return QStringLiteral("Ocorrência não encontrada em: Velho testamento");
    case Escopo::Novo:
        return QStringLiteral("Ocorrência não encontrada em: Novo testamento");
    case Escopo::Biblia:
        break;
    }
    return QStringLiteral("Ocorrência não encontrada em: Bíblia Inteira");
}

Escopo Proximo(Escopo e)
{
    // The cycle is whole Bible, Old, New and back to the whole Bible; Anterior walks it in
    // reverse, so the two must change together.
    return e == Escopo::Biblia ? Escopo::Velho : e == Escopo::Velho ? Escopo::Novo : Escopo::Biblia;
}

Escopo Anterior(Escopo e)
{
    return e == Escopo::Biblia ? Escopo::Novo : e == Escopo::Novo ? Escopo::Velho : Escopo::Biblia;
}

QStringList ApuraVarias(const QString &box)
{
    // The added blank is an end mark: the last index closes the final text and is itself left out.
    // For "Moisés/Elias" the slash at 6 closes "Moisés" and the blank at 12 closes "Elias". A
    // trailing slash gives an empty last text, which ValidaVarias refuses.
    const QString text = box.trimmed() + u' ';
    QStringList texts;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'/' || i == text.size() - 1) {
            texts << text.mid(begin, i - begin).trimmed();
            begin = i + 1;
        }
    }
    return texts;
}

bool ValidaVarias(const QStringList &texts, int minimo)
{
    return std::all_of(texts.cbegin(), texts.cend(), [minimo](const QString &t) { return t.trimmed().size() >= minimo; });
}

int OpcoesDe(const Criterios &c)
{
    return BuscaRapida::Opcoes(c.palavraInteira, c.maiusculas, c.semAcentos);
}

int MinimoDeLetras(bool semAcentos)
{
    return semAcentos ? 1 : 2;
}

QString TermoDe(const QString &typed, bool semAcentos)
{
    return semAcentos ? CaixaBaixa::AgulhaSemAcentos(typed).trimmed() : typed.trimmed();
}

QString Entitula(const QString &markerLine)
{
    // Drops the first character of the marker line, which is not part of the book name.
    const QString line = markerLine.trimmed().mid(1);
    const qsizetype open = line.indexOf(u'[');
    if (open < 0)
        return QString();
    qsizetype digits = open + 1;
    while (digits < line.size() && line[digits].isDigit() && line[digits].unicode() < 128)
        ++digits;
    const int chapter = line.mid(open + 1, digits - open - 1).toInt();
    // The book name keeps the blank before its bracket, and with the blank in " (cap. " this makes
    // the two blanks seen in titles. A bracket with no digits after it gives chapter 0.
    return QStringLiteral("·") + PtCase::upper(line.left(open)) + QStringLiteral(" (cap. ") + QString::number(chapter) +
           QStringLiteral(")·");
}

namespace {

bool pontuacaoDePalavra(char c)
{
    // These are the characters that may close a whole word. A quotation mark, bracket or hyphen
    // after the text does not count.
    return c == ' ' || c == '.' || c == ',' || c == ';' || c == ':' || c == '?' || c == '!';
}

} // namespace

bool TestaPalavra(const QByteArray &line, const QByteArray &text)
{
    // For the text "casa", a line with " casas" before " casa." fails, because the first hit is
    // followed by "s". A text at the very start of a line has no blank before it and is not
    // matched. linhasQuePassam applies the same rule to the whole document, so a change here
    // belongs there too.
    const QByteArray key = ' ' + text;
    const qsizetype at = line.indexOf(key);
    if (at < 0 || at + key.size() >= line.size())
        return false;
    return pontuacaoDePalavra(line[at + key.size()]);
}

bool TestaSimples(const QByteArray &line, const QByteArray &text)
{
    return line.contains(text);
}

namespace {

// An occurrence at \a at of \a m bytes in [begin, end) with no letter beside it.
bool palavraLivre(const char *data, qsizetype begin, qsizetype end, qsizetype at, qsizetype m)
{
    const bool before = at > begin && CaixaBaixa::EhLetra(uchar(data[at - 1]));
    const bool after = at + m < end && CaixaBaixa::EhLetra(uchar(data[at + m]));
    return !before && !after;
}

} // namespace

bool TestaPalavraSemAcentos(const QByteArray &line, const QByteArray &text)
{
    const char *data = line.constData();
    const qsizetype n = line.size(), m = text.size();
    for (qsizetype at = CaixaBaixa::BuscaSemAcentos(data, n, text.constData(), m, 0); at >= 0;
         at = CaixaBaixa::BuscaSemAcentos(data, n, text.constData(), m, at + 1)) {
        if (palavraLivre(data, 0, n, at, m))
            return true;
    }
    return false;
}

namespace {

// Holds borrowed pointers, so the testament and its line index must outlive it.
struct Documento {
    const TestamentText *doc;
    const TestamentText::Linhas *idx;
    qsizetype linhaBase; // lines of the files read before this one
};

using Teste = bool (*)(const QByteArray &, const QByteArray &);

// The verse lines of a document that pass the test for a text: found by searching the whole
// text for what the test needs, then testing each such line as the file reading would. With
// letter case ignored the text (already lower-cased) is matched through the lower-case table,
// so the lines are tested as their lower-case form would be without making it.
// How the lines are tested: the whole-word rule, and how the text is compared.
struct Modo {
    bool palavraInteira = true;
    bool dobrado = false;    // letter case ignored (the text already lower-cased)
    bool semAcentos = false; // accents and case forgiven (the text already folded)
};

// The verse lines of a document that pass the test for a text: found by searching the whole
// text for what the test needs, then testing each such line as the file reading would. With
// letter case ignored the text (already lower-cased) is matched through the lower-case table,
// so the lines are tested as their lower-case form would be without making it. Forgiving
// accents, the text is compared through that fold alike, and every occurrence in a line may
// decide it.
QVector<int> linhasQuePassam(const Documento &d, const QByteArray &text, const Modo &modo)
{
    QVector<int> lines;
    const bool palavraInteira = modo.palavraInteira;
    const QByteArray &hay = d.doc->Bytes();
    const QByteArray key = palavraInteira && !modo.semAcentos ? ' ' + text : text;
    if (key.isEmpty())
        return lines;
    const char *data = hay.constData();
    const qsizetype n = hay.size();
    const TestamentText::Linhas &idx = *d.idx;
    qsizetype from = 0;
    while (from < n) {
        const qsizetype at = modo.semAcentos ? CaixaBaixa::BuscaSemAcentos(data, n, key.constData(), key.size(), from)
                             : modo.dobrado  ? CaixaBaixa::Busca(data, n, key.constData(), key.size(), from)
                                             : TextSearch::rawSearch(data, n, key.constData(), key.size(), from);
        if (at < 0)
            break;
        const int line = idx.LinhaDe(at);
        const qsizetype lineEnd = idx.fim[line];
        const qsizetype nextLine = line + 1 < idx.inicio.size() ? idx.inicio[line + 1] : n;
        if (at + key.size() > lineEnd) {
            from = at + 1; // runs over the line's end: the next occurrence may still lie in the line
        } else if (idx.marcador[line]) {
            from = nextLine;
        } else if (modo.semAcentos) {
            if (!palavraInteira || palavraLivre(data, idx.inicio[line], lineEnd, at, key.size())) {
                lines << line;
                from = nextLine;
            } else {
                from = at + 1; // a later occurrence in the same line may be a whole word
            }
        } else {
            // The first occurrence in this line decides it (nothing earlier in the line matched).
            bool passes = true;
            if (palavraInteira) {
                const qsizetype after = at + key.size();
                passes = after < lineEnd && pontuacaoDePalavra(data[after]);
            }
            if (passes)
                lines << line;
            from = nextLine;
        }
    }
    return lines;
}

QVector<int> uniao(QVector<int> a, const QVector<int> &b)
{
    // Joining [3, 7] and [7, 9] gives [3, 7, 7, 9] after sorting, and unique then removes the
    // second 7.
    a += b;
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

QVector<int> intersecao(const QVector<int> &a, const QVector<int> &b)
{
    QVector<int> out;
    // set_intersection needs both lists ascending, as linhasQuePassam delivers them: [3, 7, 9] and
    // [7, 9, 12] give [7, 9].
    std::set_intersection(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(out));
    return out;
}

struct Leitura {
    QVector<Documento> docs;
    int passo = 322;
};

Leitura leitura(bool velho, bool novo, TestamentText &v, TestamentText &nt)
{
    Leitura l;
    qsizetype base = 0;
    if (velho) {
        const TestamentText::Linhas &i = v.IndiceDeLinhas();
        l.docs << Documento{&v, &i, base};
        // The New Testament's lines are numbered on from the Old when both are read, and from 0
        // when it is read alone.
        base += i.inicio.size();
    }
    if (novo)
        l.docs << Documento{&nt, &nt.IndiceDeLinhas(), base};
    // The step for both testaments is the sum of the two single steps, 240 + 82.
    l.passo = velho && novo ? 322 : velho ? 240 : 82;
    return l;
}

// Selects the verse lines: for each document, the lines passing the texts' tests combined by
// any or all; reports progress at every step of the line reading it stands for.
QVector<Versiculo> varre(const Leitura &l, const QList<QByteArray> &texts, bool todos, const Modo &modo,
                         const Progresso &progress)
{
    QVector<Versiculo> out;
    QVector<qsizetype> globalLines; // for the progress steps
    QVector<QVector<int>> selected; // per document
    qsizetype quantas = 0;
    for (const Documento &d : l.docs) {
        QVector<int> lines;
        for (int t = 0; t < texts.size(); ++t) {
            const QVector<int> passing = linhasQuePassam(d, texts[t], modo);
            lines = t == 0 ? passing : todos ? intersecao(lines, passing) : uniao(lines, passing);
        }
        if (texts.size() == 1)
            std::sort(lines.begin(), lines.end());
        quantas += lines.size();
        selected << lines;
    }
    out.reserve(quantas);
    globalLines.reserve(quantas);
    for (int doc = 0; doc < l.docs.size(); ++doc) {
        const Documento &d = l.docs[doc];
        const QByteArray &bytes = d.doc->Bytes();
        QHash<int, QString> titles;
        for (const int line : selected[doc]) {
            const qsizetype start = d.idx->inicio[line];
            const int marker = d.idx->marcadorAtual[line];
            auto title = titles.find(marker);
            if (title == titles.end()) {
                const QString markerLine =
                    marker < 0 ? QString()
                               : Cp1252::decode(bytes.mid(d.idx->inicio[marker], d.idx->fim[marker] - d.idx->inicio[marker]));
                title = titles.insert(marker, Entitula(markerLine));
            }
            // Decoded where it lies in the text, with no copy of its bytes first.
            out.append({*title, Cp1252::decode(QByteArray::fromRawData(bytes.constData() + start,
                                                                       d.idx->fim[line] - start))});
            globalLines << d.linhaBase + line;
        }
    }
    if (progress) {
        qsizetype total = 0;
        for (const Documento &d : l.docs)
            total += d.idx->inicio.size();
        int selected = 0;
        int step = 0;
        for (qsizetype counter = l.passo; counter <= total; counter += l.passo) {
            while (selected < globalLines.size() && globalLines[selected] < counter)
                ++selected;
            // The title in force at the step's last line.
            qsizetype line = counter - 1;
            const Documento *d = &l.docs.first();
            for (const Documento &doc : l.docs) {
                if (line >= doc.linhaBase)
                    d = &doc;
            }
            line -= d->linhaBase;
            const int marker = d->idx->marcadorAtual[int(line)];
            const QByteArray &bytes = d->doc->Bytes();
            const QString title =
                marker < 0 ? QString()
                           : Entitula(Cp1252::decode(bytes.mid(d->idx->inicio[marker], d->idx->fim[marker] - d->idx->inicio[marker])));
            progress(++step, selected, title);
        }
    }
    return out;
}

bool presente(TestamentText &doc, const QString &text, int options)
{
    // An empty text counts as absent, which also stops the search when no text is left.
    return !text.isEmpty() && doc.Find(text, 0, options) >= 0;
}

QByteArray paraTeste(const QString &text, const Modo &modo)
{
    if (modo.semAcentos)
        return Cp1252::encode(CaixaBaixa::AgulhaSemAcentos(text));
    const QByteArray bytes = Cp1252::encode(text);
    return modo.dobrado ? CaixaBaixa::Dobra(bytes) : bytes;
}

} // namespace

Resultado Pesquisa(const QString &box, const Criterios &c, TestamentText &velho, TestamentText &novo,
                   const QString &nomesSA, const Progresso &progress)
{
    Resultado r;
    QString term = box.trimmed();
    if (TermoDe(term, c.semAcentos).isEmpty())
        return r;
    const int options = OpcoesDe(c);
    const Modo modo{c.palavraInteira, !c.maiusculas, c.semAcentos};
    bool substituicao = c.substituicao && !c.semAcentos;

    QStringList texts = ApuraVarias(box);
    if (texts.size() > 1) {
        if (c.semAcentos) {
            for (QString &t : texts)
                t = TermoDe(t, true);
        }
        if (texts.size() > MaximoDeTextos || !ValidaVarias(texts, MinimoDeLetras(c.semAcentos))) {
            r.invalido = true;
            return r;
        }
        r.variosTextos = true;
        if (c.todos) {
            // Every text must be in the testaments read.
            bool allVelho = true, allNovo = true;
            for (const QString &t : texts) {
                const bool inV = c.escopo != Escopo::Novo && presente(velho, t, options);
                const bool inN = c.escopo != Escopo::Velho && presente(novo, t, options);
                allVelho = allVelho && inV;
                allNovo = allNovo && inN;
                if ((c.escopo == Escopo::Novo && !inN) || (c.escopo == Escopo::Velho && !inV) ||
                    (!allVelho && !allNovo))
                    return r;
            }
            const bool readV = c.escopo != Escopo::Novo && allVelho;
            const bool readN = c.escopo != Escopo::Velho && allNovo;
            QList<QByteArray> tests;
            for (const QString &t : texts)
                tests << paraTeste(t, modo);
            r.versiculos = varre(leitura(readV, readN, velho, novo), tests, true, modo, progress);
            r.encontrado = !r.versiculos.isEmpty();
            return r;
        }
        QStringList present;
        for (const QString &t : texts) {
            const bool inV = c.escopo != Escopo::Novo && presente(velho, t, options);
            const bool inN = c.escopo != Escopo::Velho && presente(novo, t, options);
            if (inV || inN)
                present << t;
        }
        if (present.size() > 1) {
            QList<QByteArray> tests;
            for (const QString &t : present)
                tests << paraTeste(t, modo);
            r.versiculos = varre(leitura(c.escopo != Escopo::Novo, c.escopo != Escopo::Velho, velho, novo), tests,
                                 false, modo, progress);
            r.encontrado = !r.versiculos.isEmpty();
            return r;
        }
        term = present.join(u'/');
        substituicao = false;
    }

    // One text.
    QSet<QString> tried;
    for (;;) {
        bool readV = false, readN = false;
        switch (c.escopo) {
        case Escopo::Novo:
            readN = presente(novo, term, options);
            break;
        case Escopo::Velho:
            readV = presente(velho, term, options);
            break;
        case Escopo::Biblia:
            if (!presente(velho, term, options)) {
                readN = presente(novo, term, options);
                r.nota = readN ? NotaSemVelho : QString();
            } else {
                readV = true;
                readN = presente(novo, term, options);
                r.nota = readN ? QString() : NotaSemNovo;
            }
            break;
        }
        if (readV || readN) {
            r.versiculos = varre(leitura(readV, readN, velho, novo), {paraTeste(term, modo)}, false, modo, progress);
            r.encontrado = !r.versiculos.isEmpty();
            return r;
        }
        r.nota.clear();
        tried.insert(PtCase::lower(term));
        if (!substituicao || term.isEmpty())
            return r;
        const QString other = BuscaRapida::Substituto(term, nomesSA);
        if (PtCase::lower(other) == PtCase::lower(term) || tried.contains(PtCase::lower(other)))
            return r;
        term = other;
        r.substituto = other;
    }
}

} // namespace Selecao
