// Sarvinel — the Bible reader window.
#pragma once

#include <QWidget>

#include <functional>

#include <optional>

#include "reader/Navegacao.h"
#include "reader/Notas.h"
#include "shell/StyledText.h"

class FrmMenu;
class PainelNota;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class ConsultaSobMouse;
class RichTextPane;
class Principal;

class Radudo : public QWidget
{
    Q_OBJECT
public:
    explicit Radudo(QWidget *parent = nullptr);
    ~Radudo() override;

    // A new reader in the frame, on the first book's comment page.
    static Radudo *Novo(Principal *frame);
    // A new reader opened on a chapter (0: the comment page).
    static Radudo *AbreCapitulo(Principal *frame, int ordinal, int chapter);
    // Scrolls the page to a verse and selects it, as a search marks its hit.
    void MarcaVersiculo(int verse);
    // What the "Ouvir" button calls with the book's display name, the chapter and the book's
    // chapter count (the audio window, wired by the frame's tools).
    static void DefineOuvinte(std::function<void(const QString &book, int chapter, int chapters, QWidget *reader)> listen);

    // The toolbar.
    QFrame *ToolBar;
    QToolButton *Icones[13];
    QToolButton *BtMarcatexto;
    QComboBox *Combo1;
    // The title strip.
    QFrame *Picture1;
    QToolButton *ImgCap[2];
    QLabel *Label2;
    // The panes: what the reader shows, and the page as composed (kept for printing).
    ConsultaSobMouse *Consulta;
    RichTextPane *RichTextBox2;
    StyledText RichTextBox1;
    // The right-hand panel.
    QFrame *PicListMax;
    QLabel *Label5;
    QLineEdit *Text1;
    QListWidget *List1;
    // The chapter picker.
    QFrame *PicCapitulos;
    // The note panel.
    QFrame *PicAnota;
    QLabel *Label7;
    QToolButton *Icones2_3;
    QToolButton *Icones2_6;
    QToolButton *Icones2_7;
    QToolButton *Icones2_8;
    RichTextPane *Rich3;
    // The status strip.
    QLabel *Label3;
    // Hidden maintenance buttons.
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;

    int Capitulo() const { return m_capitulo; }
    int Linha() const;
    bool ModoMarcaTexto() const { return m_modoMarca; }

    // Rendering (the two testaments are composed alike).
    void MudaCapituloVelho(int &chapter);
    void MudaCapituloNovo(int &chapter);

    // Notes: false, after telling the user, when the note could not be saved.
    bool SalvarNota();
    void ExibeNota(const QString &file);
    void AbrePainelDeNotas();
    void AbrePainelVazio();
    void ExcluiNota();
    void AnotadaAnterior();
    void AnotadaSeguinte();

    // Navigation.
    void Anterior();
    void Seguinte();
    void SelecionaLinha(int line);
    void SelecionaCapitulo(int index);
    void PaginaAleatoria();
    void MudaFonte(int delta);
    void Copiar();
    void AlternaModoMarca();
    void MarcarRTexto();
    void MostraSeletor(bool show);
    void MenuDeContexto(const QPoint &viewportPos);

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void montaInterface();
    void cliqueNaLista(int line);
    void mudancaDoSeletor(int index);
    void mudaCapitulo(int &chapter);
    int colunasDoSeletor() const;
    void montaSeletor();
    void ajustaDicas();
    void desligaModoMarca();
    void acaoDaBarra(int index);
    void ouvir();
    bool teclaDeNavegacao(int key, Qt::KeyboardModifiers modifiers);
    void digitouNoLivro(const QString &text);
    void soltouNoTexto(Qt::MouseButton button);
    void ativado();
    void restauraPagina();
    void segue(const Navegacao::Destino &d);
    void vaiParaAnotada(const std::optional<Notas::Pagina> &page);
    Notas::Resultado salvaNotaDaPagina(QString *error);
    QString nomeDoLivro() const;

    int m_numCapitulos = 0;
    int m_colunasDoSeletor = 0;
    int m_capitulo = 0;
    int m_linhaMostrada = 0;  // the page on screen, to go back when its note cannot be saved
    int m_indiceMostrado = 0;
    bool m_digitacao = false;
    bool m_modoMarca = false;
    bool m_conectado = false;
    FrmMenu *m_menu;
    PainelNota *m_nota;
};
