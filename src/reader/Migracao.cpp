// Sarvinel — the notes folder.
#include "reader/Migracao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "common/PastaPrograma.h"
#include "shell/Pastas.h"

namespace Migracao {

namespace {

// Makes sure the user has a notes folder, filling it the first time from an older one in the
// program's folder, and supplies the texts for copy errors and backup advice. PreparaPastaNotas
// decides whether to copy and calls CopiaPasta, which checks both ends and leaves the work to
// copiaRecursiva. The recursion stops at the first failure, and CopiaPasta then removes the
// partial copy. The old folder is copied, not moved, so its notes stay where they were.
bool copiaRecursiva(const QString &from, const QString &to, QString *error)
{
    if (!QDir().mkpath(to)) {
        *error = QStringLiteral("Não foi possível criar a pasta ") + to;
        return false;
    }
    // Hidden and system entries are asked for explicitly, or they would be left out of the copy
    // without an error. Leaving out "." and ".." keeps the recursion from entering the folder
    // itself or its parent.
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &e : entries) {
        const QString target = to + u'/' + e.fileName();
        // A linked folder is not entered, so a link back to a parent cannot make the recursion
        // endless.
        if (e.isDir() && !e.isSymLink()) {
            if (!copiaRecursiva(e.absoluteFilePath(), target, error))
                return false;
        } else if (!QFile::copy(e.absoluteFilePath(), target)) {
            *error = QStringLiteral("Não foi possível copiar ") + e.absoluteFilePath();
            return false;
        }
    }
    return true;
}

} // namespace

bool CopiaPasta(const QString &source, const QString &destinationParent, QString *error)
{
    QString description;
    const QFileInfo info(source);
    if (!info.isDir()) {
        description = QStringLiteral("A pasta de origem não existe.");
    } else {
        const QString target = destinationParent + u'/' + info.fileName();
        // Refusing an existing target is also what allows the removal below: whatever is there
        // after a failure was put there by this copy.
        if (QFileInfo::exists(target)) {
            description = QStringLiteral("O destino já existe: ") + target;
        } else if (copiaRecursiva(source, target, &description)) {
            return true;
        } else {
            QDir(target).removeRecursively();
        }
    }
    if (error)
        *error = description;
    return false;
}

QString MensagemDeErro(const QString &source, const QString &description)
{
    return QStringLiteral("Following error occurd while copying folder ") + source + QStringLiteral("\r\n") +
           description;
}

void PreparaPastaNotas(QString *error)
{
    const QString documents = PastaDocumentos();
    const QString notes = documents + QStringLiteral("Radudo/Notas");
    // An existing folder ends the work at once, so the old notes are not copied over it again.
    if (QFileInfo(notes).isDir())
        return;
    QDir().mkpath(documents + QStringLiteral("Radudo"));
    const QString old = PastaPrograma::Arquivo(QStringLiteral("\\notas"));
    // The old folder counts only if it directly holds an .rtf file, but then everything in it is
    // copied.
    if (QFileInfo(old).isDir() && !QDir(old).entryList({QStringLiteral("*.rtf")}, QDir::Files).isEmpty()) {
        QString description;
        const QString parent = documents + QStringLiteral("Radudo");
        // The copy must land as "Notas" whatever the old folder's spelling.
        if (CopiaPasta(old, parent, &description)) {
            const QString copied = parent + u'/' + QFileInfo(old).fileName();
            // CopiaPasta names the copy after its source, such as "notas"; it is renamed only when
            // that differs from "Notas".
            if (copied != notes)
                QDir().rename(copied, notes);
        } else if (error) {
            *error = MensagemDeErro(old, description);
        }
    }
    // With nothing to copy, or after a failed copy, an empty folder is created for new notes.
    if (!QFileInfo(notes).isDir())
        QDir().mkpath(notes);
}

QString PastaDeBackup()
{
    return PastaDocumentos() + QStringLiteral("Radudo");
}

QString ConselhoDeBackup()
{
    // Only builds the text, with the path in the system's own separators; opening the folder is
    // left to the caller.
    return QStringLiteral("As Anotações e Marca Textos são gravados na pasta \"%1\": as anotações na pasta "
                          "\"Notas\" e os Marca Textos no arquivo \"MarcaTexto.ini\".")
               .arg(QDir::toNativeSeparators(PastaDeBackup())) +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Para fazer o backup, copie a pasta 'Radudo' para o local desejado, ex: pendrive. A pasta "
                          "será aberta agora.");
}

} // namespace Migracao
