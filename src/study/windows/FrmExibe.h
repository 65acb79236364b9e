// Sarvinel — the passage pop-up: the text of a clicked reference, and its whole chapter on demand.
#pragma once

#include <QWidget>

class QAction;
class QPushButton;
class RichTextPane;

class FrmExibe : public QWidget
{
    Q_OBJECT
public:
    explicit FrmExibe(QWidget *parent = nullptr);

    RichTextPane *RichTextBox1;
    QPushButton *Command2; // "Ver capítulo inteiro"
    QPushButton *Command1; // "&Fechar"

    // The one pop-up: the open one, reused, or a new one. Its caption is the reference, its pane
    // the passage; it comes up centred on \a caller.
    static FrmExibe *Mostra(QWidget *caller, const QString &reference, const QString &passage);
    // The open pop-up, or nullptr.
    static FrmExibe *Aberto();

    // Opens the chapter its caption names in a new reader, at the first cited verse marked as
    // a search hit, and closes the pop-up.
    void Abrecapitulo2();

    // The right-click menu's "Copiar com referência": the selected verses, or all of them, as
    // "João 3:16-17", CR LF and the verses; false when the pop-up shows none.
    QAction *mnCopiarComReferencia;
    bool CopiarComReferencia();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;

private:
    void ajustaAltura(int available);
};
