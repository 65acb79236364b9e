// Sarvinel — the reader's floating chapter picker.
#pragma once

#include <QFrame>
#include <QString>

// Every chapter of the book stays inside the reader, to be clicked, however narrow the reader
// is: the columns the book asks for shrink to what the reader's width holds, and the picker is
// rebuilt when it is shown at a width that holds another number of columns. Chapters with
// marks are bold, chapters with a note red, as the files are when the picker is built.
class SeletorCapitulos : public QFrame
{
    Q_OBJECT
public:
    // Opens under \a anchor, inside \a reader.
    SeletorCapitulos(QWidget *anchor, QWidget *reader);

    // Builds the picker for the book of display name \a book and its \a chapters chapters.
    void Monta(int chapters, const QString &book);
    // Builds it again for the same book, after a mark or a note changed.
    void Refaz();
    void Mostra(bool show);
    int Capitulos() const { return m_capitulos; }

Q_SIGNALS:
    // A chapter was clicked (0: the comment page); the picker is already hidden.
    void Escolhido(int index);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int colunas() const;
    void ajustaTamanho();

    QWidget *m_ancora;
    QString m_livro;
    int m_capitulos = 0;
    int m_colunas = 0;
};
