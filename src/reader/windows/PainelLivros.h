// Sarvinel — the reader's book panel: the book list and the field that finds a book by its name.
#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QListWidget;

// Typing opens the first book whose name begins with the text, and the typing goes on in the
// field; a click in the field selects its text, so a new name replaces the old one. The arrow
// keys in the list move through the reader's pages, not the list's lines.
class PainelLivros : public QFrame
{
    Q_OBJECT
public:
    explicit PainelLivros(QWidget *parent);

    QLabel *Label5;
    QLineEdit *Text1;
    QListWidget *List1;

    // Selects \a line as a click would; nothing when it is out of the list or already selected.
    void Seleciona(int line);
    int Linha() const;
    // The display name on the selected line.
    QString Livro() const;
    // Until this is called, typing in the field selects nothing.
    void HabilitaDigitacao() { m_digitacao = true; }

Q_SIGNALS:
    void LinhaEscolhida(int line);
    void Seta(int key, Qt::KeyboardModifiers modifiers);
    void CampoClicado();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void digitou(const QString &text);

    bool m_digitacao = false;
};
