// Sarvinel — what the user has done with a reading plan: the plan chosen, its start, the
// chapters read and the missed ones put back on the calendar; kept in "planos.ini".
#pragma once

#include <QDate>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include "plans/Planos.h"

namespace Planos {

struct Estado {
    QString chave;   // the plan's key; empty: no plan
    QDate inicio;
    QSet<int> lidos; // positions in the plan's chapters
    // "Pôr em dia": the missed chapters (positions) given new dates.
    QMap<QDate, QVector<int>> remarcados;
    bool exibirAoIniciar = true;
    QDate ultimaExibicao;
    bool contarLeitor = true; // a chapter read in the reader counts

    bool Ativo() const { return !chave.isEmpty(); }
    bool operator==(const Estado &o) const;
};

// The user's file.
QString ArquivoDoEstado();

enum class Carga { Lido, Novo, Danificado, Ilegivel };
// Reads the state. A missing file is a fresh state (Novo). A damaged one is copied aside
// ("planos-danificado.ini", numbered when that exists), replaced by a fresh state and
// Danificado comes back with the message for the user; the original stays untouched when
// the copy cannot be made. Ilegivel: the file is there but cannot be read; nothing is changed.
Carga Carrega(const QString &path, Estado *estado, QString *mensagem);
// Writes the whole state through the checked save routine.
bool Grava(const Estado &estado, const QString &path, QString *error);
// The file's text for a state (Windows-1252, CR LF).
QByteArray Texto(const Estado &estado);

// "0-12,15": sorted positions as runs; and back (null when the text is not such a list or a
// position is not below \a limite).
QString Faixas(QVector<int> positions);
std::optional<QVector<int>> LeFaixas(const QString &text, int limite);

// The number of chapters of a plan, known without the text.
int TotalDoEscopo(Id id);

enum class Situacao { Pendente, Lido, Perdido, Adiantado };

// A plan and its state, with the rules for the calendar: today's reading, ticks, progress,
// late days and the catch-up. Positions index plano.capitulos.
class Acompanhamento
{
public:
    Acompanhamento(const Plano &plano, Estado &estado) : m_plano(plano), m_estado(estado) {}

    // The day of the plan that \a hoje is (may be below 1 or past the end).
    int DiaDeHoje(const QDate &hoje) const { return DiaDaData(m_estado.inicio, hoje); }
    // The chapters due on \a data: its day of the plan and the missed ones remarked for it.
    QVector<int> LeituraDe(const QDate &data) const;
    // When a chapter is due: its remarked date, else its plan day's.
    QDate DataDevida(int position) const;
    Situacao SituacaoDoDia(int dia, const QDate &hoje) const;
    // "Lido": every chapter due today is read.
    void MarcaHoje(const QDate &hoje);
    // A chapter read in the reader: counts only when it is in today's reading. True when it
    // was newly marked.
    bool MarcaCapitulo(const Capitulo &c, const QDate &hoje);
    // Unread chapters due before today, in plan order.
    QVector<int> Perdidos(const QDate &hoje) const;
    // Plan days before today with a chapter missed.
    int DiasPerdidos(const QDate &hoje) const;
    // Plan days after today already read.
    int DiasAdiantados(const QDate &hoje) const;
    // Read chapters in percent of the plan, rounded down (100 only when all are read).
    int Percentual() const;
    // Spreads the missed chapters over the next 14 days from today (fewer when there are fewer
    // chapters), balanced by their size, in order.
    void PoeEmDia(const QDate &hoje, const Tamanhos &tamanhos);
    // Starts over from \a inicio: nothing read, nothing remarked.
    void Recomeca(const QDate &inicio);

    static constexpr int DiasParaPorEmDia = 14;

private:
    const Plano &m_plano;
    Estado &m_estado;
};

} // namespace Planos
