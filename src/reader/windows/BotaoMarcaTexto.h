// Sarvinel — the reader's highlight mode: the pen button and the marking of whole verses.
#pragma once

#include <QToolButton>

#include <functional>
#include <utility>

class RichTextPane;

// The mode is on only on a chapter, and only until the next page is shown. The screen never
// shows a mark the highlight file does not hold: when the file could not keep a change, the
// verse goes back to how it was and the user is told.
class BotaoMarcaTexto : public QToolButton
{
    Q_OBJECT
public:
    // The page on screen: the book's display name and the chapter (0: the comment page).
    using Lugar = std::function<std::pair<QString, int>()>;

    explicit BotaoMarcaTexto(QWidget *parent);
    // Marks in \a pane, the reading pane of the page that \a lugar tells.
    void Acompanha(RichTextPane *pane, Lugar lugar);

    bool Ligado() const { return m_ligado; }
    void Alterna();
    void Desliga();
    // Toggles the mark of the verse whose line is selected in the pane.
    void Marca();
    // The right-click menu's entry for the line that begins at \a lineStart ("Marcar Gênesis 1:3"
    // or "Desmarcar …" after \a where); the caret is put at the line's start.
    QString TextoDoMenu(qsizetype lineStart, bool emptyLine, const QString &where);
    // The menu's entry chosen: toggles the line from \a start to \a end.
    void MarcaLinha(qsizetype start, qsizetype end);

    // The number a verse line begins with; 0 when it does not begin with a digit.
    static int NumeroDoVersiculo(const QString &text);

Q_SIGNALS:
    // A chapter got its first mark or lost one: the chapter picker shows that.
    void MarcasMudaram();

private:
    void soltou(Qt::MouseButton button);

    RichTextPane *m_texto = nullptr;
    Lugar m_lugar;
    bool m_ligado = false;
};
