// Sarvinel — the user's reading plan while the program runs: one state shared by the plan
// window, the start-up and the readers, read once from "planos.ini" and written back after
// every change.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

#include "plans/Planos.h"
#include "plans/Progresso.h"

class PlanoAtivo : public QObject
{
    Q_OBJECT
public:
    static PlanoAtivo &Instancia();

    // The clock every date of the plans comes from; tests set their own.
    static void DefineRelogio(std::function<QDateTime()> agora);
    static QDateTime Agora();
    static QDate Hoje() { return Agora().date(); }
    // Where the state is kept (tests point it elsewhere); the next use reads it again.
    void DefineArquivo(const QString &path);

    // Reads the file the first time; the message for the user when it was damaged or could
    // not be read (once), else the empty text.
    QString Carrega();
    Planos::Estado &Estado();
    // The active plan, computed from the text on first use; null without a plan or when the
    // text lacks a chapter of it (\a error says so).
    const Planos::Plano *Plano(QString *error = nullptr);
    // Any plan of the catalogue, computed once.
    const Planos::Plano *Calculado(const Planos::Definicao &d, QString *error = nullptr);
    const Planos::Tamanhos &Tamanhos();

    // Starts \a chave on \a inicio, nothing read.
    bool Comeca(const QString &chave, const QDate &inicio, QString *error);
    // Writes the state and tells every window.
    bool Salva(QString *error);
    // A chapter read in the reader: marked when the option is on and it is in today's reading.
    bool CapituloLido(const Planos::Capitulo &c, QString *error);
    // Forgets what was read and computed (a test's fresh start, or new texts).
    void Esquece();

Q_SIGNALS:
    void Mudou();

private:
    PlanoAtivo() = default;

    QString m_arquivo;
    bool m_carregado = false;
    Planos::Estado m_estado;
    std::optional<Planos::Tamanhos> m_tamanhos;
    std::optional<QVector<Planos::Capitulo>> m_cronologica;
    QString m_erroCronologica;
    QHash<QString, Planos::Plano> m_planos;
};
