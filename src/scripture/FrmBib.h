// Sarvinel — the two testaments, loaded once at start and only searched afterwards.
#pragma once

#include "scripture/BookTable.h"
#include "scripture/TestamentText.h"

class FrmBib
{
public:
    static FrmBib &instance();

    TestamentText RichVelho;
    TestamentText RichNovo;

    TestamentText &Documento(Testamento t) { return t == Testamento::Velho ? RichVelho : RichNovo; }
    TestamentText &DocumentoDoLivro(int ordinal) { return Documento(BookTable::TestamentoDe(ordinal)); }

    // Loads "\Velho.txt" and "\Novo.txt" of the program folder; a missing text stays empty.
    void Carrega();
    // What is wrong with the loaded texts, for the user: a missing, unreadable, empty or cut
    // file, named with the folder it was looked for in; the empty text when both are whole.
    QString Problema() const { return m_problema; }

private:
    QString m_problema;
};
