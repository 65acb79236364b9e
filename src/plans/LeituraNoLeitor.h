// Sarvinel — reading in the reader counts: a chapter of today's reading left after it was on
// a reader's page for 30 seconds is marked read in the plan.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>

class LeituraNoLeitor : public QObject
{
    Q_OBJECT
public:
    static constexpr int SegundosParaContar = 30;
    static LeituraNoLeitor &Instancia();

    // A reader shows a page (chapter 0: a book's comment page): the page it leaves counts when
    // it stayed long enough. A reader that goes away leaves its page too.
    void PaginaMostrada(QObject *reader, int ordinal, int chapter);

private:
    struct Pagina {
        int ordinal = 0;
        int capitulo = 0;
        QDateTime desde;
    };
    void deixa(const Pagina &page);
    QHash<QObject *, Pagina> m_paginas;
};
