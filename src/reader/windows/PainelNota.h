// Sarvinel — the note panel of the reader: the user's note of the page on screen.
#pragma once

#include <QByteArray>
#include <QFrame>
#include <QString>

#include "reader/Notas.h"

class QLabel;
class QToolButton;
class RichTextPane;
class StyledText;

// The note is written back only when the user changed it, and nothing the user did not see
// is ever destroyed: content the pane cannot show, an unreadable file and a version another
// copy of the program wrote meanwhile are kept in the copies folder before being replaced.
class PainelNota : public QFrame
{
    Q_OBJECT
public:
    explicit PainelNota(QWidget *parent);

    QLabel *Label7;
    QToolButton *Icones2_3;
    QToolButton *Icones2_6;
    QToolButton *Icones2_7;
    QToolButton *Icones2_8;
    RichTextPane *Rich3;

    // Shows the note of \a file, or hides the panel when the page has none.
    void Exibe(const QString &file);
    // Saves the note of the page titled \a title when the user changed it. Falhou, with the
    // reason in \a error, when it was not kept: the text then stays in the pane.
    Notas::Resultado Salva(const QString &title, QString *error);
    // Before a new note is written over a note file that could not be read: asks, and moves
    // the file to the copies folder. False when the user may not write here.
    bool PodeEscrever();
    // The panel with a new note holding \a text (Arial 11, colour 1,0,0, indents of 10 twips).
    void AbreNova(const QString &text);
    // After the page's note was deleted.
    void Esvazia();

    // Gives the note the focus for writing; a page without one gets a new note, holding the
    // placeholder, selected, when \a lembrete, otherwise empty.
    void Escrever(bool lembrete);
    // Salva, telling the user when the note of the page titled \a title was not kept.
    bool SalvaOuAvisa(const QString &title);
    // Before the reader closes: true when the note was kept or the user lets it go.
    bool PodeFechar(const QString &title);
    // Deletes the note of the page titled \a title once the user confirms; true when it is gone.
    bool Exclui(const QString &title);

    bool SomenteLeitura() const { return m_somenteLeitura; }

private:
    QString m_arquivo;
    QByteArray m_assinatura; // of the file as loaded; empty when there was none
    bool m_perde = false;
    bool m_somenteLeitura = false;
    bool m_ilegivel = false;
};
