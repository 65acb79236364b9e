// Sarvinel — reading plans: the Bible (or a part of it) divided into days of about the same
// amount of text, computed from the loaded text itself.
#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class TestamentText;

namespace Planos {

struct Capitulo {
    int ordinal = 0; // 1..66
    int capitulo = 0;
    bool operator==(const Capitulo &o) const { return ordinal == o.ordinal && capitulo == o.capitulo; }
    bool operator!=(const Capitulo &o) const { return !(*this == o); }
};

// The bytes of verse text of every chapter (what lies between its marker line and the next
// one), read in one pass over each testament.
class Tamanhos
{
public:
    static Tamanhos DoTexto(const TestamentText &velho, const TestamentText &novo);
    // 0 for a chapter the text does not have.
    qint64 De(const Capitulo &c) const;
    bool Tem(const Capitulo &c) const { return De(c) > 0; }

private:
    void le(const QByteArray &bytes);
    QVector<QVector<qint64>> m_bytes; // [ordinal][chapter]
};

enum class Id { BibliaEmUmAno, NovoTestamento90, SalmosEProverbios, BibliaEmDoisAnos, Cronologica };

struct Definicao {
    Id id;
    QString nome;  // as the user sees it
    QString chave; // short, for the terminal and the settings file
    int dias;
};

// The five plans, in the order the window lists them.
const QVector<Definicao> &Catalogo();
// The plan named \a text (its name or its key, letter case and accents ignored); null when none.
const Definicao *PorNome(const QString &text);

struct Plano {
    Definicao definicao;
    QVector<Capitulo> capitulos; // in reading order
    QVector<int> inicio;         // index of each day's first chapter, plus one past the last
    int Dias() const { return int(inicio.size()) - 1; }
    // The chapters of day \a dia (1-based); empty outside the plan.
    QVector<Capitulo> Dia(int dia) const;
    // The positions in capitulos of day \a dia: [first, end).
    int PrimeiroDoDia(int dia) const { return inicio.value(dia - 1); }
    int FimDoDia(int dia) const { return inicio.value(dia); }
    // The day (1-based) of the chapter at position \a indice.
    int DiaDoIndice(int indice) const;
    // Position of a chapter in the plan, or -1.
    int Indice(const Capitulo &c) const;
};

// The chronological order of the file "cronologica.txt" (Windows-1252): each line the book's
// marker name, a blank and a chapter or a range ("I SAMUEL 1-20"); lines beginning with "#"
// and blank lines do not count. Null, with the line at fault in \a error, when a line names
// no book or a chapter the book does not have, or a chapter comes twice.
std::optional<QVector<Capitulo>> LeCronologica(const QByteArray &bytes, const QString &fileName, QString *error);
std::optional<QVector<Capitulo>> CarregaCronologica(const QString &path, QString *error);
// The program folder's file.
QString ArquivoCronologico();

// The chapters of a plan, in order, before they are divided into days.
QVector<Capitulo> Escopo(Id id, const QVector<Capitulo> &cronologica);

// Divides a run of sizes into \a dias consecutive groups of at least one each, as even as
// possible; the element \a sozinho (or -1) may be a group of its own, outside the balance,
// when it is longer than a day should be. Returns each group's first index plus the size.
QVector<int> Divide(const QVector<qint64> &sizes, int dias, int sozinho);

// A plan computed from the text's sizes (and, for the chronological one, its order). Null, with
// the reason, when the text lacks a chapter of the plan or has too few chapters.
std::optional<Plano> Calcula(const Definicao &d, const Tamanhos &t, const QVector<Capitulo> &cronologica,
                             QString *error = nullptr);

// A day's reading as the user reads it: the runs of consecutive chapters of one book, with the
// book's display name, separated by "; " ("Gênesis 1–3; Êxodo 4").
QString Leitura(const QVector<Capitulo> &chapters);
// "Gênesis 3".
QString NomeDoCapitulo(const Capitulo &c);

// Day 1 is the start; every calendar day counts, 29 February too.
QDate DataDoDia(const QDate &inicio, int dia);
int DiaDaData(const QDate &inicio, const QDate &data);

} // namespace Planos
