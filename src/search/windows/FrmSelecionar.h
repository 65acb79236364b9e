// Sarvinel — selecting every verse that holds a text, or any or all of several texts.
#pragma once

#include <QFrame>
#include <QWidget>

#include "search/Selecao.h"
#include "shell/StyledText.h"

class ConsultaSobMouse;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RichTextPane;
class XP_ProgressBar;

// A clickable choice of the search panel: a mark that shows or hides, and its wording.
class AreaMarcavel : public QFrame
{
    Q_OBJECT
public:
    AreaMarcavel(const QString &name, const QString &markName, const QString &text, QWidget *parent);
    QLabel *Marca;
    void SetMarcada(bool on);
    bool Marcada() const;
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class FrmSelecionar : public QWidget
{
    Q_OBJECT
public:
    explicit FrmSelecionar(QWidget *parent = nullptr);

    // Toolbar: "Nova pesquisa", "Exportar para o Word", "Imprimir", "Copiar para memória".
    QToolButton *Image1[5] = {};
    // Search panel.
    QWidget *Picture3;
    QLineEdit *Text1;
    QToolButton *Image4;
    QToolButton *Image6[2];
    QLabel *Label7;
    QWidget *PicVarios;
    AreaMarcavel *Im1, *im2, *Im3, *Im4;
    QCheckBox *CheckAcentos; // accents (and case) forgiven
    QLabel *Label8;
    QPushButton *Command2;
    // Summary panel.
    QWidget *Picture4;
    QLabel *Label10, *Label14, *Label12, *Label15, *Label3;
    QPushButton *Command4;
    // Result pane and status strip.
    RichTextPane *RichTextBox1;
    XP_ProgressBar *XPprogress1;
    QLabel *Label6; // seconds
    QLabel *Label4; // verses
    ConsultaSobMouse *Consulta;

    Selecao::Escopo Escopo() const { return m_escopo; }
    void SetEscopo(Selecao::Escopo e);
    bool Pesquisando() const;

    void Pesquisar();
    void NovaPesquisa();
    void Copiar();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void textoMudou(const QString &text);
    // The search icon: enabled while the box holds a text long enough to search.
    void atualizaIniciar();
    Selecao::Criterios criterios() const;
    void mostraRelatorio(const Selecao::Resultado &r, int seconds);
    void naoEncontrado(int seconds);

    Selecao::Escopo m_escopo = Selecao::Escopo::Biblia;
    QColor m_corPadrao;
};
