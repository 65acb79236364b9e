// Sarvinel — the user's progress in a reading plan.
#include "plans/Progresso.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include "common/Cp1252.h"
#include "common/Gravacao.h"
#include "common/Ini.h"
#include "common/LeLinhas.h"
#include "common/PastaPrograma.h"
#include "scripture/BookTable.h"

namespace Planos {

namespace {

// Turns the user's plan state into ini text and back, and answers the calendar's questions about a
// plan and that state. On loading, linhasValidas checks the shape of the raw bytes and interpreta
// then checks the values; a failure of either has the file copied aside and a fresh state written.
// Chapters are handled as zero-based positions in the plan, the same numbers that Lidos and
// PorEmDia hold as runs. DataDevida decides when a chapter is due, with a remarked date before the
// plan's own, and the lists and day states are built on it. Acompanhamento changes the caller's
// state in memory, so the caller must save it afterwards.
const QString kSecao = QStringLiteral("Plano");
const QString kRemarcados = QStringLiteral("PorEmDia");

QString simNao(bool v)
{
    return v ? QStringLiteral("sim") : QStringLiteral("não");
}

// An empty value gives the default in missing, so a file without the option still loads. A
// spelling other than the two that simNao writes gives null, which interpreta treats as damage.
std::optional<bool> leSimNao(const QString &v, bool missing)
{
    if (v.isEmpty())
        return missing;
    if (v == QLatin1String("sim"))
        return true;
    // Compared as UTF-16, because the "ã" would not survive as a Latin-1 literal in a UTF-8
    // source.
    if (v == QStringLiteral("não"))
        return false;
    return std::nullopt;
}

// Every line a section, a key=value, a comment or blank: anything else (a cut line, stray
// bytes) means the file is not one we wrote.
bool linhasValidas(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    for (QByteArray line : bytes.split('\n')) {
        // Also takes off the CR that split('\n') leaves at the end of a CR LF line.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        // The "=" must have a key before it: "Nome=" passes, "=x" does not.
        if (line.indexOf('=') > 0)
            continue;
        return false;
    }
    return true;
}

// The state a file holds, or null when a value is not what we write.
std::optional<Estado> interpreta(const QString &path)
{
    ArquivoIni ini;
    if (!ini.Le(path))
        return std::nullopt;
    Estado e;
    const QString key = ini.Valor(kSecao, QStringLiteral("Nome"), QString(), -1);
    const auto show = leSimNao(ini.Valor(kSecao, QStringLiteral("ExibirAoIniciar"), QString(), -1), true);
    const auto count = leSimNao(ini.Valor(kSecao, QStringLiteral("ContarLeitura"), QString(), -1), true);
    // A bad option rejects the whole file instead of quietly falling back to the default.
    if (!show || !count)
        return std::nullopt;
    e.exibirAoIniciar = *show;
    e.contarLeitor = *count;
    const QString shown = ini.Valor(kSecao, QStringLiteral("UltimaExibicao"), QString(), -1);
    if (!shown.isEmpty()) {
        e.ultimaExibicao = QDate::fromString(shown, Qt::ISODate);
        if (!e.ultimaExibicao.isValid())
            return std::nullopt;
    }
    if (key.isEmpty())
        return e; // no plan: only the options
    // PorNome also accepts the display name and ignores case and accents, so the key is compared
    // again: the file must hold it exactly as Texto writes it.
    const Definicao *d = PorNome(key);
    if (!d || d->chave != key)
        return std::nullopt;
    e.chave = key;
    e.inicio = QDate::fromString(ini.Valor(kSecao, QStringLiteral("Inicio"), QString(), -1), Qt::ISODate);
    if (!e.inicio.isValid())
        return std::nullopt;
    // The total comes without the loaded text, so positions can be checked before any plan is
    // computed. Valid ones run from 0 to total - 1.
    const int total = TotalDoEscopo(d->id);
    const auto read = LeFaixas(ini.Valor(kSecao, QStringLiteral("Lidos"), QString(), -1), total);
    if (!read)
        return std::nullopt;
    e.lidos = QSet<int>(read->cbegin(), read->cend());
    const QHash<QString, QString> remarked = LeSecaoIni(kRemarcados, path);
    for (auto it = remarked.cbegin(); it != remarked.cend(); ++it) {
        const QDate date = QDate::fromString(it.key(), Qt::ISODate);
        const auto positions = LeFaixas(it.value(), total);
        // A date with no positions counts as damage too, since PoeEmDia drops the dates it
        // empties.
        if (!date.isValid() || !positions || positions->isEmpty())
            return std::nullopt;
        e.remarcados.insert(date, *positions);
    }
    return e;
}

// Finds the first free name beside the damaged file, so earlier copies are kept:
// planos-danificado.ini, then planos-danificado-2.ini, planos-danificado-3.ini and so on.
QString copiaLivre(const QString &path)
{
    const QFileInfo info(path);
    const QString base = info.absolutePath() + QStringLiteral("/planos-danificado");
    QString candidate = base + QStringLiteral(".ini");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + QStringLiteral("-%1.ini").arg(n);
    return candidate;
}

} // namespace

// Compares every field of Estado. A new field has to be added here as well as in Texto and
// interpreta, or a change to it goes unnoticed or is lost on saving.
bool Estado::operator==(const Estado &o) const
{
    return chave == o.chave && inicio == o.inicio && lidos == o.lidos && remarcados == o.remarcados &&
           exibirAoIniciar == o.exibirAoIniciar && ultimaExibicao == o.ultimaExibicao && contarLeitor == o.contarLeitor;
}

QString ArquivoDoEstado()
{
    return PastaPrograma::ArquivoDoUsuario(QStringLiteral("planos.ini"));
}

int TotalDoEscopo(Id id)
{
    // The chronological plan is counted from the book table, so its order file need not be read
    // here; the other plans are counted from their scope with an empty order.
    if (id == Id::Cronologica)
        return BookTable::TotalDeCapitulos();
    return int(Escopo(id, {}).size());
}

// Sorts and removes repeats in its own copy, then stretches each run while the next position is
// one higher. {15, 0, 1, 2, 2} becomes "0-2,15", and an empty list becomes an empty text.
QString Faixas(QVector<int> positions)
{
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QStringList runs;
    for (int i = 0; i < positions.size();) {
        int j = i + 1;
        while (j < positions.size() && positions[j] == positions[j - 1] + 1)
            ++j;
        runs << (j - i > 1 ? QStringLiteral("%1-%2").arg(positions[i]).arg(positions[j - 1]) : QString::number(positions[i]));
        i = j;
    }
    return runs.join(u',');
}

std::optional<QVector<int>> LeFaixas(const QString &text, int limite)
{
    // At most five digits, so toInt cannot overflow.
    static const QRegularExpression run(QStringLiteral("^(\\d{1,5})(?:-(\\d{1,5}))?$"));
    QVector<int> positions;
    // An empty text is an empty list, not an error: a plan just begun has nothing read.
    if (text.trimmed().isEmpty())
        return positions;
    for (const QString &part : text.split(u',')) {
        const QRegularExpressionMatch m = run.match(part.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        const int first = m.captured(1).toInt();
        const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
        // Refuses a reversed run such as "5-3" and one that reaches the limit: with limite 150,
        // "140-149" passes and "140-150" does not. The check comes before the loop, so no
        // out-of-range position is added.
        if (last < first || last >= limite)
            return std::nullopt;
        for (int p = first; p <= last; ++p)
            positions.push_back(p);
    }
    return positions;
}

// Writes what interpreta reads, so the keys and value forms of the two must stay in step. Without
// a plan only the options and the last shown date are written, under an empty Nome.
QByteArray Texto(const Estado &e)
{
    QString text = QStringLiteral("[Plano]\r\n");
    auto line = [&text](const QString &key, const QString &value) { text += key + u'=' + value + QStringLiteral("\r\n"); };
    line(QStringLiteral("Nome"), e.chave);
    if (e.Ativo()) {
        line(QStringLiteral("Inicio"), e.inicio.toString(Qt::ISODate));
        line(QStringLiteral("Lidos"), Faixas(QVector<int>(e.lidos.cbegin(), e.lidos.cend())));
    }
    line(QStringLiteral("ExibirAoIniciar"), simNao(e.exibirAoIniciar));
    line(QStringLiteral("ContarLeitura"), simNao(e.contarLeitor));
    // This has to come before the [PorEmDia] header, or the key would fall into that section and
    // be read as a date.
    if (e.ultimaExibicao.isValid())
        line(QStringLiteral("UltimaExibicao"), e.ultimaExibicao.toString(Qt::ISODate));
    if (e.Ativo() && !e.remarcados.isEmpty()) {
        text += QStringLiteral("\r\n[PorEmDia]\r\n");
        for (auto it = e.remarcados.cbegin(); it != e.remarcados.cend(); ++it)
            line(it.key().toString(Qt::ISODate), Faixas(it.value()));
    }
    return Cp1252::encode(text);
}

bool Grava(const Estado &estado, const QString &path, QString *error)
{
    // The folder is made for the user's own file alone; for another path nothing is created here.
    if (path == ArquivoDoEstado())
        PastaPrograma::ArquivoDoUsuario(QString(), true); // the folder, on the first write
    return GravaArquivo(path, Texto(estado), error);
}

// The state is reset first, so every result but Lido leaves the caller with the defaults.
Carga Carrega(const QString &path, Estado *estado, QString *mensagem)
{
    *estado = Estado();
    if (!QFileInfo::exists(path))
        return Carga::Novo;
    QByteArray bytes;
    // Kept apart from damage: without the bytes no copy can be made, so the file must not be
    // replaced.
    if (!LeArquivo(path, &bytes)) {
        if (mensagem)
            *mensagem = QStringLiteral("Não foi possível ler o arquivo do plano de leitura: ") + path;
        return Carga::Ilegivel;
    }
    if (linhasValidas(bytes)) {
        if (const auto e = interpreta(path)) {
            *estado = *e;
            return Carga::Lido;
        }
    }
    // Damaged: the user's file is kept as it was, under another name, before a fresh one
    // takes its place.
    QString why;
    // The copy must succeed before Grava runs below. Returning here leaves the damaged file as the
    // one remaining record of the user's progress.
    if (!GravaArquivo(copiaLivre(path), bytes, &why)) {
        if (mensagem)
            *mensagem = QStringLiteral("O arquivo do plano de leitura está danificado, e não foi possível guardar "
                                       "uma cópia dele (%1); ele foi deixado como está.")
                            .arg(why);
        return Carga::Danificado;
    }
    Grava(*estado, path, nullptr);
    if (mensagem)
        *mensagem = QStringLiteral("O arquivo do plano de leitura está danificado; foi guardada uma cópia.");
    return Carga::Danificado;
}

// ---- The calendar ----------------------------------------------------------------------------

QDate Acompanhamento::DataDevida(int position) const
{
    // Remarked dates are searched from the earliest on and win over the plan. With a start on 1
    // March, a chapter of day 5 is due on 5 March, unless it was remarked for, say, the 10th.
    for (auto it = m_estado.remarcados.cbegin(); it != m_estado.remarcados.cend(); ++it) {
        if (it.value().contains(position))
            return it.key();
    }
    return DataDoDia(m_estado.inicio, m_plano.DiaDoIndice(position));
}

QVector<int> Acompanhamento::LeituraDe(const QDate &data) const
{
    QVector<int> due;
    const int dia = DiaDaData(m_estado.inicio, data);
    // The range check on dia sits in the loop's condition, so a date before the start or past the
    // end takes nothing from the plan itself. Remarked chapters can still fall due there.
    for (int p = m_plano.PrimeiroDoDia(dia); dia >= 1 && dia <= m_plano.Dias() && p < m_plano.FimDoDia(dia); ++p) {
        // Leaves out a chapter of this plan day that was moved to another date.
        if (DataDevida(p) == data)
            due.push_back(p);
    }
    for (const int p : m_estado.remarcados.value(data)) {
        if (!due.contains(p))
            due.push_back(p);
    }
    std::sort(due.begin(), due.end());
    return due;
}

// Judges a plan day by its own chapters, wherever they were moved: one remarked for a date still
// to come leaves the day Pendente, not Perdido. The day must lie within 1 to Dias(); outside it
// the loop finds no chapter and the day would pass as read.
Situacao Acompanhamento::SituacaoDoDia(int dia, const QDate &hoje) const
{
    const QDate date = DataDoDia(m_estado.inicio, dia);
    bool all = true, missed = false;
    for (int p = m_plano.PrimeiroDoDia(dia); p < m_plano.FimDoDia(dia); ++p) {
        if (m_estado.lidos.contains(p))
            continue;
        all = false;
        if (DataDevida(p) < hoje)
            missed = true;
    }
    if (all)
        return date > hoje ? Situacao::Adiantado : Situacao::Lido;
    return missed ? Situacao::Perdido : Situacao::Pendente;
}

// Marks whatever LeituraDe gives for the date passed in, which need not be today: the plan window
// passes the date of the day it shows.
void Acompanhamento::MarcaHoje(const QDate &hoje)
{
    for (const int p : LeituraDe(hoje))
        m_estado.lidos.insert(p);
}

bool Acompanhamento::MarcaCapitulo(const Capitulo &c, const QDate &hoje)
{
    const int p = m_plano.Indice(c);
    // False for a chapter outside the plan, one already read, or one not due today, so the caller
    // can tell whether there is anything new to save.
    if (p < 0 || m_estado.lidos.contains(p) || !LeituraDe(hoje).contains(p))
        return false;
    m_estado.lidos.insert(p);
    return true;
}

QVector<int> Acompanhamento::Perdidos(const QDate &hoje) const
{
    QVector<int> missed;
    const int today = DiaDaData(m_estado.inicio, hoje);
    // One past yesterday's last chapter. On day 5 that is the end of day 4; on day 1 or earlier it
    // is 0 and the loop is empty; after the plan's end it is the whole plan.
    const int last = qMin(m_plano.FimDoDia(qMin(today - 1, m_plano.Dias())), int(m_plano.capitulos.size()));
    for (int p = 0; p < last; ++p) {
        if (!m_estado.lidos.contains(p) && DataDevida(p) < hoje)
            missed.push_back(p);
    }
    // Remarked ones whose new day has passed too.
    for (auto it = m_estado.remarcados.cbegin(); it != m_estado.remarcados.cend() && it.key() < hoje; ++it) {
        for (const int p : it.value()) {
            // The first loop may have found the chapter already, and it must not be listed twice.
            if (!m_estado.lidos.contains(p) && !missed.contains(p))
                missed.push_back(p);
        }
    }
    std::sort(missed.begin(), missed.end());
    return missed;
}

int Acompanhamento::DiasPerdidos(const QDate &hoje) const
{
    int n = 0;
    // The bound is exclusive, so today is not counted, and the + 1 lets the last day count once
    // the plan is over. Right after PoeEmDia the result is 0, as no missed chapter is then due
    // before today.
    const int today = qMin(DiaDaData(m_estado.inicio, hoje), m_plano.Dias() + 1);
    for (int dia = 1; dia < today; ++dia) {
        if (SituacaoDoDia(dia, hoje) == Situacao::Perdido)
            ++n;
    }
    return n;
}

int Acompanhamento::DiasAdiantados(const QDate &hoje) const
{
    int n = 0;
    // Starts tomorrow, or at day 1 when the plan has not begun yet.
    for (int dia = qMax(1, DiaDaData(m_estado.inicio, hoje) + 1); dia <= m_plano.Dias(); ++dia) {
        if (SituacaoDoDia(dia, hoje) == Situacao::Adiantado)
            ++n;
    }
    return n;
}

int Acompanhamento::Percentual() const
{
    const qsizetype total = m_plano.capitulos.size();
    // Integer division rounds down: 1188 of 1189 gives 99. An empty plan gives 0 instead of
    // dividing by zero.
    return total == 0 ? 0 : int(qsizetype(m_estado.lidos.size()) * 100 / total);
}

void Acompanhamento::PoeEmDia(const QDate &hoje, const Tamanhos &tamanhos)
{
    // Taken before the map is changed, because Perdidos reads the remarked dates.
    const QVector<int> missed = Perdidos(hoje);
    if (missed.isEmpty())
        return;
    // Each moved chapter keeps one date only.
    for (auto it = m_estado.remarcados.begin(); it != m_estado.remarcados.end();) {
        it.value().erase(std::remove_if(it.value().begin(), it.value().end(),
                                        [&](int p) { return missed.contains(p) || m_estado.lidos.contains(p); }),
                         it.value().end());
        it = it.value().isEmpty() ? m_estado.remarcados.erase(it) : std::next(it);
    }
    QVector<qint64> sizes;
    // At least 1, so that a chapter without a size still has weight in the division.
    for (const int p : missed)
        sizes.push_back(qMax<qint64>(1, tamanhos.De(m_plano.capitulos[p])));
    // Divide needs at least one chapter for each day: 40 missed give 14 days, while 3 missed on 10
    // May go to the 10th, 11th and 12th.
    const int days = qMin(DiasParaPorEmDia, int(missed.size()));
    const QVector<int> starts = Divide(sizes, days, -1);
    for (int d = 0; d < days; ++d) {
        // The date may still hold chapters from an earlier catch-up. The new ones join them, hence
        // the sort below.
        QVector<int> &slot = m_estado.remarcados[hoje.addDays(d)];
        for (int i = starts[d]; i < starts[d + 1]; ++i)
            slot.push_back(missed[i]);
        std::sort(slot.begin(), slot.end());
    }
}

// The plan and the options stay. The remarked dates must go, since DataDevida would put them
// before the new calendar.
void Acompanhamento::Recomeca(const QDate &inicio)
{
    m_estado.inicio = inicio;
    m_estado.lidos.clear();
    m_estado.remarcados.clear();
}

} // namespace Planos
