// Sarvinel — the terminal's commands, one file per subsystem. Each is named as it is typed, gets
// the arguments after its name, writes to \a out and \a err and returns the exit status.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace Cli {

// ComandosTexto.cpp: the Bible's text, the reader's page, RTF files and references.
int corpo(QStringList args, QTextStream &out, QTextStream &err);
int pagina(QStringList args, QTextStream &out, QTextStream &err);
int rtf(QStringList args, QTextStream &out, QTextStream &err);
int referencia(QStringList args, QTextStream &out, QTextStream &err);
int passagem(QStringList args, QTextStream &out, QTextStream &err);
int versiculo(QStringList args, QTextStream &out, QTextStream &err);

// ComandosBusca.cpp: counting, selecting and the quick search.
int contar(QStringList args, QTextStream &out, QTextStream &err);
int selecionar(QStringList args, QTextStream &out, QTextStream &err);
int busca(QStringList args, QTextStream &out, QTextStream &err);

// ComandosEstudo.cpp: the dictionary and the chronology.
int dicionario(QStringList args, QTextStream &out, QTextStream &err);
int cronologia(QStringList args, QTextStream &out, QTextStream &err);

// ComandosTopicos.cpp: the themed readings and their check.
int tema(QStringList args, QTextStream &out, QTextStream &err);
int profecia(QStringList args, QTextStream &out, QTextStream &err);
int auxilio(QStringList args, QTextStream &out, QTextStream &err);
int dia(QStringList args, QTextStream &out, QTextStream &err);
int promessa(QStringList args, QTextStream &out, QTextStream &err);
int conferir(QStringList args, QTextStream &out, QTextStream &err);

// ComandosJogos.cpp: the quiz and the word search.
int pergunta(QStringList args, QTextStream &out, QTextStream &err);
int cacapalavras(QStringList args, QTextStream &out, QTextStream &err);

// ComandosOnline.cpp: what the program's site answers.
int audio(QStringList args, QTextStream &out, QTextStream &err);
int atualizacao(QStringList args, QTextStream &out, QTextStream &err);
int videos(QStringList args, QTextStream &out, QTextStream &err);

// ComandosNotas.cpp: the notes as one document, the backup file and its restore.
int exportar(QStringList args, QTextStream &out, QTextStream &err);
int backup(QStringList args, QTextStream &out, QTextStream &err);
int restaurar(QStringList args, QTextStream &out, QTextStream &err);
// ComandosPlanos.cpp: the reading plans.
int plano(QStringList args, QTextStream &out, QTextStream &err);
// ComandosFala.cpp: the chapter read aloud on this computer, or as a WAV file.
int falar(QStringList args, QTextStream &out, QTextStream &err);

} // namespace Cli
