// Sarvinel — the Bible reader window.
#pragma once

#include <QWidget>

#include <functional>

#include <optional>

#include "reader/Historico.h"
#include "reader/Navegacao.h"
#include "reader/Notas.h"
#include "reader/windows/BotaoMarcaTexto.h"
#include "reader/windows/PainelLivros.h"
#include "reader/windows/PainelNota.h"
#include "reader/windows/SeletorCapitulos.h"
#include "reader/windows/TextoLeitor.h"
#include "shell/StyledText.h"

class BarraLeitor;
class LeituraEmVoz;
class FaixaTitulo;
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

// The reader composes its panels (toolbar and pen, title strip, reading pane, note, book list,
// chapter picker, status strip) and wires them to the page: every change of book or chapter
// goes through the chapter selector, so a page is rendered in one place only, and only after
// the note of the page it replaces was kept.
class Radudo : public QWidget
{
    Q_OBJECT
public:
    explicit Radudo(QWidget *parent = nullptr);

    // A new reader in the frame, on the first book's comment page.
    static Radudo *Novo(Principal *frame);
    // A new reader opened on a chapter (0: the comment page).
    static Radudo *AbreCapitulo(Principal *frame, int ordinal, int chapter);
    // Scrolls the page to a verse and selects it, as a search marks its hit.
    void MarcaVersiculo(int verse) { m_texto->MarcaVersiculo(verse); }
    // What the "Ouvir" button calls with the book's display name, the chapter and the book's
    // chapter count (the audio window, wired by the frame's tools).
    static void DefineOuvinte(std::function<void(const QString &book, int chapter, int chapters, QWidget *reader)> listen);
    // Told of every page a reader shows (chapter 0: a book's comment page), for what follows
    // the reading (the reading plan).
    static void DefineAoMostrarPagina(std::function<void(QWidget *reader, int ordinal, int chapter)> shown);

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

    // Reading the chapter aloud on this computer.
    LeituraEmVoz *Fala() const { return m_fala; }

    int Capitulo() const { return m_capitulo; }
    int Linha() const { return m_livros->Linha(); }
    bool ModoMarcaTexto() const { return m_caneta->Ligado(); }

    // Rendering (the two testaments are composed alike).
    void MudaCapituloVelho(int &chapter) { mudaCapitulo(chapter); }
    void MudaCapituloNovo(int &chapter) { mudaCapitulo(chapter); }

    // Notes: false, after telling the user, when the note could not be saved.
    bool SalvarNota();
    void ExibeNota(const QString &file) { m_nota->Exibe(file); }
    void AbrePainelDeNotas() { m_nota->Escrever(true); }
    void AbrePainelVazio() { m_nota->Escrever(false); }
    void ExcluiNota();
    void AnotadaAnterior();
    void AnotadaSeguinte();

    // Navigation.
    void Anterior();
    void Seguinte();
    void SelecionaLinha(int line) { m_livros->Seleciona(line); }
    void SelecionaCapitulo(int index);
    void PaginaAleatoria();
    void MudaFonte(int delta);
    void Copiar() { m_texto->Copiar(); }
    void AlternaModoMarca() { m_caneta->Alterna(); }
    void MarcarRTexto() { m_caneta->Marca(); }
    void MostraSeletor(bool show) { m_seletor->Mostra(show); }
    void MenuDeContexto(const QPoint &viewportPos) { m_texto->MenuDeContexto(viewportPos); }
    bool CopiarComReferencia(qsizetype at = 0) { return m_texto->CopiarComReferencia(at); }

    // Back and forward through the pages this reader showed (Alt+Left, Alt+Right, the mouse's
    // side buttons), each at the paragraph it was left at.
    bool Voltar();
    bool Avancar();
    const Historico &Paginas() const { return m_historico; }
    // A page opened as a reader was left: the book line, the chapter item, the paragraph at the
    // top; the history starts there.
    void Retoma(int line, int index, int top);

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void montaInterface();
    void cliqueNaLista(int line);
    void preparaLivro(int line);
    void mudancaDoSeletor(int index);
    void mudaCapitulo(int &chapter);
    void acaoDaBarra(int index);
    void ouvir();
    bool teclaDeNavegacao(int key, Qt::KeyboardModifiers modifiers);
    void vaiPara(int line, int chapter);
    void restauraPagina();
    void segue(const Navegacao::Destino &d);
    void segue1(const Navegacao::Destino &d);
    // Runs a move to another page as one step of the history, however many pages it renders
    // on the way (a book's comment page before its chapter).
    void navega(const std::function<void()> &move);
    void segueHistoria(const std::optional<Historico::Pagina> &page);
    void vaiParaAnotada(const std::optional<Notas::Pagina> &page);
    QString nomeDoLivro() const { return m_livros->Livro(); }

    int m_capitulo = 0;
    int m_linhaMostrada = 0;  // the page on screen, to go back when its note cannot be saved
    int m_indiceMostrado = 0;
    Historico m_historico;
    int m_passos = 0; // moves under way (navega)
    bool m_naHistoria = false; // going back or forward: no new step
    BarraLeitor *m_barra;
    BotaoMarcaTexto *m_caneta;
    FaixaTitulo *m_titulo;
    PainelLivros *m_livros;
    SeletorCapitulos *m_seletor;
    PainelNota *m_nota;
    TextoLeitor *m_texto;
    LeituraEmVoz *m_fala = nullptr;
};
