// Sarvinel — what the programs print on a terminal: the version lines, and an output that
// knows whether the printed text really reached its file.
#pragma once

#include <QIODevice>
#include <QString>

namespace Terminal {

// "--version" of \a programa ("sarvinel", "sarvinel-cli"): its name and version, then what it
// is, in two lines ending in a line break.
QString Versao(const QString &programa, const QString &descricao);

// A file descriptor (the standard output) written straight through: a write the system refuses
// (a full disk, /dev/full, a closed pipe) is remembered with its reason, so that the program can
// say so and end with a failure instead of passing a cut answer for a whole one.
class Saida : public QIODevice
{
public:
    explicit Saida(int descritor);
    bool isSequential() const override { return true; }
    // The system's error number of the first refused write; 0 while every write arrived.
    int Erro() const { return m_erro; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    int m_descritor;
    int m_erro = 0;
};

// The reason of a failed write for the system's error number \a numero, in Portuguese.
QString MotivoDoErro(int numero);

} // namespace Terminal
