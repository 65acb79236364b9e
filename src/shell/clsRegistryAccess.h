// Sarvinel — the per-user settings store, reached by key paths such as
// "HKCU\Software\Tavolen\Sarvinel".
#pragma once

#include <QString>
#include <QStringList>

// Each root is an INI file (QSettings) under the user's XDG config folder. Machine-wide values
// are written there too, never into a system folder (root included, so nothing leaks to other
// accounts), and read there first, then from the XDG system config folders, where an
// administrator may lay them down. A subkey path is a settings group. Every failure is silent: reads give the caller's
// default, writes give 0.
class clsRegistryAccess
{
public:
    enum class Raiz { Nenhuma, CurrentUser, LocalMachine, ClassesRoot, Users, PerformanceData, DynData,
                      CurrentConfig };

    // Root and subkey of a key path; the long root names are accepted in any letter case.
    struct Caminho {
        Raiz raiz = Raiz::Nenhuma;
        QString subchave;
    };
    static Caminho Analisa(const QString &sPath);

    QString ReadString(const QString &sPath, const QString &sName, const QString &sDefault, bool hkcu = false,
                       bool AllAcess = false);
    long WriteString(const QString &sPath, const QString &sName, const QString &sValue, bool hkcu = false);
    qint32 ReadDWORD(const QString &sPath, const QString &sName, qint32 lDefault);

    bool CreateKeyIfDoesntExists = true;

    // The last operation's root and subkey.
    Raiz UltimaRaiz() const { return m_raiz; }
    QString UltimaSubchave() const { return m_subchave; }

    // The file that holds a root, where it is written; empty for Nenhuma.
    static QString ArquivoDaRaiz(Raiz raiz);
    // The system's machine-wide files, read after the user's own, in order.
    static QStringList ArquivosDoSistema();

    // Values longer than this many bytes (with the terminating zero) cannot be read.
    static constexpr int TamanhoMaximo = 1024;

private:
    bool read(Raiz raiz, const QString &subchave, const QString &name, QString *value);
    static bool readFile(const QString &file, const QString &subchave, const QString &name, QString *value);
    bool write(Raiz raiz, const QString &subchave, const QString &name, const QString &value);

    Raiz m_raiz = Raiz::Nenhuma;
    QString m_subchave;
};

// The program's single shared instance and its two keys.
clsRegistryAccess &Registro();
QString ChaveAplicacao();   // "HKCU\Software\Tavolen\" + the application title
QString ChaveRadudo();      // "HKCU\Software\Tavolen\Radudo"
QString ChaveMaquina();     // "HKLM\Software\Tavolen\" + the application title
