// Sarvinel — the text pane every window shows its pages in: a QTextEdit that displays a
// StyledText and answers in the StyledText's positions (a CR LF counts as two).
#pragma once

#include <QColor>
#include <QTextEdit>
#include <QVector>

#include "shell/StyledText.h"

// What a pane is painted on: its background and its own text colour.
struct TelaDoPainel
{
    QColor fundo = QColor(255, 255, 255);
    QColor texto = QColor(0, 0, 0);
};

class RichTextPane : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextPane(QWidget *parent = nullptr);

    // The smallest size at which a page is still readable.
    static constexpr QSize MinimoUtil{160, 80};

    // Shows a composed page with all its formats; the pane keeps it as its content.
    void Mostra(const StyledText &content);
    // The content, including what the user typed when the pane is not locked.
    const StyledText &Conteudo() const;
    QString Text() const { return Conteudo().Text(); }

    // Read-only for the user; the program still writes.
    void SetLocked(bool locked);
    bool Locked() const { return m_locked; }

    // Position of the character under a point of the viewport (pixels), or -1 below the text
    // or beside a short line.
    qsizetype CaractereEm(const QPoint &viewportPoint) const;

    qsizetype SelStart() const;
    qsizetype SelLength() const;
    QString SelText() const;
    void SetSelection(qsizetype start, qsizetype length);
    // The formatted selection (the whole content when nothing is selected is not implied).
    StyledText Selecao() const;

    // Position mapping between the content and the QTextDocument.
    qsizetype ParaDocumento(qsizetype pos) const;
    qsizetype ParaTexto(qsizetype docPos) const;

    // Changes the format of a range in place (content and display), keeping the view where it is.
    void Formata(qsizetype start, qsizetype length, const std::function<void(FormatoTexto &)> &change);

    // The pointer: the default one, or a custom picture (the hand over look-up words).
    void SetMouseIcon(const QPixmap &picture, const QPoint &hotSpot = QPoint());
    void SetMousePointerDefault();
    bool MousePointerCustom() const { return m_customPointer; }

    bool LoadFile(const QString &path, bool rtf);
    bool SaveFile(const QString &path) const { return Conteudo().SaveFile(path, true); }

    // The first line with text at the top of the view, and scrolling a line with that text
    // back to the top (false when the content has none): the reading position across renders.
    QString LinhaNoTopo() const;
    bool RolaAteLinha(const QString &line);

    // The paragraph at the top of the view, and scrolling one back there: where a reader was.
    int BlocoNoTopo() const;
    void RolaAteBloco(int block);

    // The text shown \a pontos points larger (smaller when negative) than the content says;
    // the content keeps its sizes, and the paragraph at the top stays there.
    void DefineAmpliacao(int pontos);
    int Ampliacao() const { return m_ampliacao; }

    // Scrolls \a pos into view, the caret before it; nothing for -1.
    void MostraPosicao(qsizetype pos);

    // Called from a KeyDown handler that acted on the key: the key goes no further.
    void ConsomeTecla() { m_teclaConsumida = true; }

    // The colours a pane shows its runs in: the content's own where they read well; on a dark
    // pane (a dark desktop) black text takes the pane's text colour; any colour too faint on its
    // background is lightened (or darkened) until legible. The content keeps its colours.
    using Tela = TelaDoPainel;
    static QColor CorNaTela(const QColor &cor, const Tela &tela);
    // Builds the document of a content (exposed for the display benchmarks).
    static void Preenche(QTextDocument *doc, const StyledText &content, QVector<qsizetype> *blockStarts,
                         const Tela &tela = Tela(), int zoom = 0);
    // The content's own colours back in a copy of a pane's document, for paper.
    static void CoresOriginais(QTextDocument *doc);

Q_SIGNALS:
    void MouseMove(const QPoint &pos, Qt::MouseButtons buttons);
    void MouseDown(Qt::MouseButton button, const QPoint &pos);
    void MouseUp(Qt::MouseButton button, const QPoint &pos);
    void DblClick(const QPoint &pos);
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    Tela telaAtual() const;
    void atualizaDoDocumento() const;
    // Ctrl+B, Ctrl+I, Ctrl+U and Ctrl+Y of an editable pane; true when the key was one of them.
    bool teclaDeEdicao(QKeyEvent *e);
    void aplicaPonteiro();

    mutable StyledText m_content;
    mutable QVector<qsizetype> m_blockStarts; // content position of each block's first character
    mutable bool m_dirty = false;
    bool m_filling = false;
    bool m_locked = false;
    bool m_customPointer = false;
    bool m_teclaConsumida = false;
    int m_ampliacao = 0;
    Tela m_tela; // what the shown document was coloured for
    QCursor m_cursor;
};
