// Sarvinel — one backup file of everything the reader keeps for the user (notes, highlights, the
// promise box's choice, the games' files), and bringing it back by merging: what this computer
// already holds is never replaced.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace CopiaDeSeguranca {

// Where the user's files are; tests and the terminal may point elsewhere.
struct Local {
    QString pastaNotas; // documents folder + "Radudo/Notas"
    QString marcaTexto; // documents folder + "Radudo/MarcaTexto.ini"
    QString pastaJogos; // the user's data folder
};
Local DoUsuario();

inline const QString Extensao = QStringLiteral(".sarvinel");
inline const QString Manifesto = QStringLiteral("manifesto.json");
// The games' files kept in a backup, by their names in the user's data folder.
QStringList ArquivosDosJogos();

// "Cópia de segurança inválida: " + why.
QString Invalida(const QString &why);

struct Guardada {
    int anotacoes = 0;
    int marcas = 0; // highlighted verses
    int jogos = 0;
};
// Writes the backup file through the checked save routine: on any failure no file is left (or
// the old one stays).
bool Guarda(const QString &file, const Local &local, Guardada *resumo = nullptr, QString *error = nullptr);

// What restoring a backup will do, worked out before anything is written.
struct Escrita {
    QString caminho;
    QByteArray dados;
};
struct Plano {
    QDateTime data;
    QString versao;
    int anotacoesNaCopia = 0;
    int novas = 0;       // notes absent here: added
    int iguais = 0;      // identical here (or already kept in "Cópias" by an earlier restore)
    int diferentes = 0;  // this computer's kept; the backup's goes to "Cópias"
    int marcasNaCopia = 0;
    int marcasNovas = 0; // highlighted verses this computer lacks
    int jogosNovos = 0;
    int jogosMantidos = 0; // a different file here is kept
    QString promessas;     // the choice to take (none when this computer has one or the backup none)
    QList<Escrita> escritas; // notes, their copies and the games' files
    QByteArray marcaTexto;   // the backup's highlights file
    bool mudaMarcas = false;
    bool NadaAFazer() const;
};
// Reads and checks the whole backup (every member's size and SHA-256 against the manifest)
// and compares it with this computer's files. None, with Invalida(...) in \a error, for a
// damaged, foreign or hostile file; nothing has been written then.
std::optional<Plano> Prepara(const QString &file, const Local &local, QString *error = nullptr);
// The summary shown before restoring.
QString Resumo(const Plano &plan);
// Writes what the plan says; highlights are merged afresh under the file's lock, so marks made
// meanwhile stay. False with the reason when a write failed (what was written stays: a new
// restore completes it).
bool Aplica(const Plano &plan, const Local &local, QString *error = nullptr);
// What was done, for the message after restoring.
QString Concluido(const Plano &plan);

// The name a note's other version takes in "Cópias": its name, the backup's date.
QString NomeDaCopia(const QString &noteName, const QDateTime &date);

} // namespace CopiaDeSeguranca
