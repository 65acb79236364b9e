// Sarvinel — the Bible reader window.
#include "reader/windows/Radudo.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Globais.h"
#include "reader/Pagina.h"
#include "reader/windows/Ativacao.h"
#include "reader/windows/BarraLeitor.h"
#include "reader/windows/FaixaStatus.h"
#include "reader/windows/FaixaTitulo.h"
#include "reader/windows/FrmDica.h"
#include "reader/windows/LeituraEmVoz.h"
#include "scripture/FrmBib.h"
#include "shell/windows/Ampliacao.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ServicosTexto.h"
#include "speech/Fala.h"
#include "speech/Sintetizador.h"

namespace {

// Drives the Bible reader: it moves between books and chapters, composes each page, and keeps its
// note, history and reading aloud in step. A new line in the book list refills the chapter
// selector, and the selector's index signal renders the page through mudancaDoSeletor. The page on
// screen has its note saved before the next is composed; if that fails, list and selector are put
// back. The title in Label2 names the note, so it must change only between that save and the next
// load. Moves run inside navega, which records one visit however many signals they raise.
std::function<void(const QString &, int, int, QWidget *)> &ouvinte()
{
    static std::function<void(const QString &, int, int, QWidget *)> listen;
    return listen;
}

// Without a frame the reader is a window of its own that deletes itself when closed, so the
// returned pointer must not be used after that.
Radudo *abre(Principal *frame, Radudo *reader)
{
    if (frame) {
        frame->AbreJanela(reader);
    } else {
        reader->setAttribute(Qt::WA_DeleteOnClose);
        reader->show();
    }
    return reader;
}

} // namespace

Radudo::Radudo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Radudo"));
    montaInterface();
    new Ativacao(this, [this] {
        // A click that activated the window keeps the focus where it landed (the book field).
        const QWidget *focus = QApplication::focusWidget();
        if (!focus || !isAncestorOf(focus))
            RichTextBox2->setFocus();
        FrmDica::MostraUmaVez(this); // until the tip has been seen once
    });

    // Load: indents of both panes, locked reading pane, the book list on its first book.
    RichTextBox2->SetLocked(true);
    // There is no page yet, so the first save runs with an empty title. It writes no note, since
    // the panel is still hidden.
    Label2->clear();
    m_livros->HabilitaDigitacao();
    List1->addItems(BookTable::LinhasDaLista());
    // The signals were connected in montaInterface, so this selection already fills the selector
    // and shows the first page. It has to come after the list is filled.
    SelecionaLinha(0);
}

// The order of creation matters: the marker pen exists before the text pane that takes it, the
// text pane before the reading aloud, and the toolbar's buttons before the chapter picker. The
// public pointers are second names for widgets that the panels created.
void Radudo::montaInterface()
{
    resize(1181, 675);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_barra = new BarraLeitor(this);
    ToolBar = m_barra;
    std::copy(std::begin(m_barra->Icones), std::end(m_barra->Icones), Icones);
    connect(m_barra, &BarraLeitor::Acionado, this, &Radudo::acaoDaBarra);
    m_caneta = new BotaoMarcaTexto(m_barra);
    BtMarcatexto = m_caneta;
    m_barra->Acrescenta(m_caneta);
    connect(m_caneta, &QToolButton::clicked, this, [this] {
        MostraSeletor(false);
        AlternaModoMarca();
    });
    // The picker is created at the end of this method. The lambda reads m_seletor when the marks
    // change, not now.
    connect(m_caneta, &BotaoMarcaTexto::MarcasMudaram, this, [this] { m_seletor->Refaz(); });
    Combo1 = m_barra->Combo1;
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 while the selector is empty, as it can be during a refill; no page
        // belongs to it.
        if (index >= 0)
            navega([this, index] { mudancaDoSeletor(index); });
    });
    layout->addWidget(ToolBar);

    m_titulo = new FaixaTitulo(this);
    Picture1 = m_titulo;
    std::copy(std::begin(m_titulo->ImgCap), std::end(m_titulo->ImgCap), ImgCap);
    Label2 = m_titulo->Label2;
    connect(m_titulo, &FaixaTitulo::Anterior, this, &Radudo::Anterior);
    connect(m_titulo, &FaixaTitulo::Seguinte, this, &Radudo::Seguinte);
    layout->addWidget(Picture1);

    // Reading pane, note panel, book panel.
    auto *meio = new QHBoxLayout;
    meio->setSpacing(0);
    // Evaluated at each call, so the text pane gets the book and selector index of that moment,
    // not those at construction.
    auto lugar = [this] { return std::pair(nomeDoLivro(), Combo1->currentIndex()); };
    m_texto = new TextoLeitor(m_caneta, lugar, this);
    RichTextBox2 = m_texto;
    Consulta = m_texto->Consulta;
    connect(m_texto, &RichTextPane::KeyDown, this, [this](int key, Qt::KeyboardModifiers mods) {
        if (teclaDeNavegacao(key, mods))
            RichTextBox2->ConsomeTecla();
    });
    connect(m_texto, &TextoLeitor::Clique, this, [this] { MostraSeletor(false); });
    connect(m_texto, &TextoLeitor::Historia, this, [this](bool back) { back ? Voltar() : Avancar(); });
    // The reader's zoom is its font size steps, shared by every reader and kept at exit.
    Ampliacao::Liga(m_texto, [this](Ampliacao::Passo step) {
        if (step == Ampliacao::Passo::Original)
            MudaFonte(13 - Globais::TamanhoFonte);
        else
            MudaFonte(step == Ampliacao::Passo::Aumenta ? +1 : -1);
    });
    meio->addWidget(RichTextBox2, 1);

    m_nota = new PainelNota(this);
    PicAnota = m_nota;
    Label7 = m_nota->Label7;
    Icones2_3 = m_nota->Icones2_3;
    Icones2_6 = m_nota->Icones2_6;
    Icones2_7 = m_nota->Icones2_7;
    Icones2_8 = m_nota->Icones2_8;
    Rich3 = m_nota->Rich3;
    connect(Icones2_3, &QToolButton::clicked, this, [this] { ImprimirTexto(this, Rich3); });
    connect(Icones2_6, &QToolButton::clicked, this, &Radudo::ExcluiNota);
    connect(Icones2_7, &QToolButton::clicked, this, &Radudo::AnotadaAnterior);
    connect(Icones2_8, &QToolButton::clicked, this, &Radudo::AnotadaSeguinte);
    connect(Rich3, &RichTextPane::KeyDown, this, [this](int key, Qt::KeyboardModifiers mods) {
        // Only Ctrl+N is taken from the note pane. The arrows must stay with it, or moving the
        // cursor in a note would turn the reader's page.
        if (key == Qt::Key_N && (mods & Qt::ControlModifier) && teclaDeNavegacao(key, mods))
            Rich3->ConsomeTecla();
    });
    meio->addWidget(PicAnota);

    m_livros = new PainelLivros(this);
    PicListMax = m_livros;
    Label5 = m_livros->Label5;
    Text1 = m_livros->Text1;
    List1 = m_livros->List1;
    connect(m_livros, &PainelLivros::LinhaEscolhida, this, &Radudo::cliqueNaLista);
    connect(m_livros, &PainelLivros::Seta, this, &Radudo::teclaDeNavegacao);
    connect(m_livros, &PainelLivros::CampoClicado, this, [this] { MostraSeletor(false); });
    meio->addWidget(PicListMax);
    layout->addLayout(meio, 1);

    m_fala = new LeituraEmVoz(this, m_texto);
    layout->addWidget(m_fala);

    auto *status = new FaixaStatus(this);
    Label3 = status->Label3;
    Command1 = status->Command1;
    Command2 = status->Command2;
    Command3 = status->Command3;
    layout->addWidget(status);

    // The floating chapter picker, above everything else.
    m_seletor = new SeletorCapitulos(Icones[2], this);
    PicCapitulos = m_seletor;
    connect(m_seletor, &SeletorCapitulos::Escolhido, this, &Radudo::SelecionaCapitulo);
}

namespace {

// One function shared by every reader in the program, created at first use, so it can be set
// before any reader exists. It starts empty and is tested before each call.
std::function<void(QWidget *, int, int)> &aoMostrarPagina()
{
    static std::function<void(QWidget *, int, int)> shown;
    return shown;
}

} // namespace

void Radudo::DefineAoMostrarPagina(std::function<void(QWidget *reader, int ordinal, int chapter)> shown)
{
    aoMostrarPagina() = std::move(shown);
}

Radudo *Radudo::Novo(Principal *frame)
{
    return abre(frame, new Radudo);
}

Radudo *Radudo::AbreCapitulo(Principal *frame, int ordinal, int chapter)
{
    auto *reader = new Radudo;
    reader->vaiPara(BookTable::PosicaoDoOrdinal(ordinal) - 1, chapter);
    // The chapter a link opened is where this reader's history begins.
    reader->m_historico.Reinicia(reader->Linha(), reader->Combo1->currentIndex());
    return abre(frame, reader);
}

// On entry chapter is the one asked for; on success it holds the one actually composed. When the
// old note cannot be saved nothing is rendered, and the page, its title and its note stay as they
// were.
void Radudo::mudaCapitulo(int &chapter)
{
    // Must come first: Label2 still has the title of the page being left, and that title decides
    // which file the note is saved to.
    if (!SalvarNota()) {
        restauraPagina();
        return;
    }
    const int ordinal = BookTable::OrdinalDaPosicao(Linha() + 1);
    TestamentText &doc = FrmBib::instance().Documento(Linha() + 1 < BookTable::PosicaoSeparador ? Testamento::Velho
                                                                                                 : Testamento::Novo);
    const Pagina::Composta page = Pagina::Compor(ordinal, chapter, doc, Pagina::FontesDoPrograma(),
                                                 Globais::TamanhoFonte);
    // Selecting chapter 1 raises the selector's signal and runs this method again from within. The
    // inner run sets the page's members, so the outer one returns without touching them.
    if (page.erroDeLeitura) {
        // No introductions to read: the first chapter takes the comment page's place.
        if (Combo1->currentIndex() == 0)
            SelecionaCapitulo(1);
        return;
    }
    chapter = page.capitulo;
    m_capitulo = page.capitulo;
    if (!page.titulo.isEmpty()) {
        m_titulo->MostraTitulo(page.titulo, BookTable::NomeMarcador(ordinal));
        setWindowTitle(page.legenda);
    }
    // Reads the title just set, so it cannot move above MostraTitulo; it would load the note of
    // the page before.
    ExibeNota(Notas::NomeNota(Label2->text()));
    RichTextBox1 = page.texto;
    RichTextBox2->Mostra(page.texto);
    // The last page really shown, which restauraPagina goes back to. Both values are set only
    // here, after the save and the composing have succeeded.
    m_linhaMostrada = Linha();
    m_indiceMostrado = Combo1->currentIndex();
    if (aoMostrarPagina())
        aoMostrarPagina()(this, ordinal, m_capitulo);
}

void Radudo::restauraPagina()
{
    // The page stays: the list and the selector go back to it without rendering.
    const QSignalBlocker blockList(List1);
    const QSignalBlocker blockCombo(Combo1);
    // With the list's signals blocked, cliqueNaLista does not run, so the selector and picker are
    // refilled by hand for the restored book. The row is set first because preparaLivro takes the
    // book's name from it.
    if (List1->currentRow() != m_linhaMostrada) {
        List1->setCurrentRow(m_linhaMostrada);
        preparaLivro(m_linhaMostrada);
    }
    Combo1->setCurrentIndex(m_indiceMostrado);
}

// Rendering is left to the selector's index signal. An index out of range or already selected does
// nothing, which lets the toolbar ask for the chapter after the last without checking.
void Radudo::SelecionaCapitulo(int index)
{
    if (index < 0 || index >= Combo1->count() || Combo1->currentIndex() == index)
        return;
    Combo1->setCurrentIndex(index);
}

void Radudo::preparaLivro(int line)
{
    const int chapters = BookTable::NumCapitulos(line + 1);
    m_barra->EncheSeletor(chapters);
    m_seletor->Monta(chapters, nomeDoLivro());
}

// Prepares the new book and leaves the page itself to the selector's signal. The refill comes
// first, as index 0 must be the new book's introduction.
void Radudo::cliqueNaLista(int line)
{
    m_capitulo = 0;
    preparaLivro(line);
    Combo1->setCurrentIndex(0);
    MostraSeletor(false);
}

void Radudo::mudancaDoSeletor(int index)
{
    // An entry that is not a number gives 0, which stands for the introduction.
    int chapter = Combo1->itemText(index).toInt();
    if (Linha() + 1 < BookTable::PosicaoSeparador)
        MudaCapituloVelho(chapter);
    else
        MudaCapituloNovo(chapter);
    m_caneta->Desliga();
    RichTextBox2->SetSelection(0, 0);
    // Every rendering ends with the focus on the toolbar. Callers that want it elsewhere, such as
    // segue or the book panel's field, set it after the move.
    ToolBar->setFocus();
    MostraSeletor(false);
    m_barra->AjustaDicas(Label2->text(), m_capitulo);
}

void Radudo::navega(const std::function<void()> &move)
{
    if (m_passos > 0) {
        move();
        return;
    }
    // Taken before the move, since it is the scroll position of the page being left.
    const int top = RichTextBox2->BlocoNoTopo();
    ++m_passos;
    move();
    --m_passos;
    if (!m_naHistoria)
        m_historico.Visita(Linha(), Combo1->currentIndex(), top);
}

void Radudo::segueHistoria(const std::optional<Historico::Pagina> &page)
{
    if (!page)
        return;
    // Set only around the move, so that walking the history does not add to it. The scroll
    // position is restored afterwards, because rendering sets the selection back to the start.
    m_naHistoria = true;
    vaiPara(page->linha, page->indice);
    m_naHistoria = false;
    RichTextBox2->RolaAteBloco(page->topo);
    MostraSeletor(false);
}

bool Radudo::Voltar()
{
    if (!m_historico.PodeVoltar())
        return false;
    segueHistoria(m_historico.Volta(RichTextBox2->BlocoNoTopo()));
    return true;
}

bool Radudo::Avancar()
{
    if (!m_historico.PodeAvancar())
        return false;
    segueHistoria(m_historico.Avanca(RichTextBox2->BlocoNoTopo()));
    return true;
}

void Radudo::Retoma(int line, int index, int top)
{
    vaiPara(line, index);
    // Comes after the move, which has itself recorded a visit. List and selector are read back
    // instead of using the arguments, because a line or index out of range leaves them elsewhere.
    m_historico.Reinicia(Linha(), Combo1->currentIndex());
    RichTextBox2->RolaAteBloco(top);
}

void Radudo::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::BackButton)
        Voltar();
    else if (e->button() == Qt::ForwardButton)
        Avancar();
    else
        QWidget::mousePressEvent(e);
}

void Radudo::segue(const Navegacao::Destino &d)
{
    navega([this, &d] { segue1(d); });
    MostraSeletor(false);
    // Needed after the move, which left the focus on the toolbar; the next arrow key then reaches
    // the text pane.
    RichTextBox2->setFocus();
}

void Radudo::segue1(const Navegacao::Destino &d)
{
    switch (d.passo) {
    case Navegacao::Passo::MesmoLivro:
        SelecionaCapitulo(d.capitulo);
        break;
    case Navegacao::Passo::OutroLivro:
        SelecionaLinha(d.linha); // opens on the comment page
        // A negative chapter means staying on the introduction that the new book opened with.
        if (d.capitulo >= 0)
            SelecionaCapitulo(d.capitulo);
        break;
    case Navegacao::Passo::NoInicio:
        Mensagens::Informa(this, Navegacao::PrimeiroItem);
        break;
    case Navegacao::Passo::NoFim:
        Mensagens::Informa(this, Navegacao::UltimoCapitulo);
        break;
    }
}

void Radudo::Anterior()
{
    segue(Navegacao::Anterior(Linha(), Combo1->currentIndex()));
}

void Radudo::Seguinte()
{
    segue(Navegacao::Seguinte(Linha(), Combo1->currentIndex(), Combo1->count()));
}

bool Radudo::teclaDeNavegacao(int key, Qt::KeyboardModifiers modifiers)
{
    // Asked first because, while it reads, Ctrl+Up and Ctrl+Down go to another verse; below they
    // would change the book. The result tells the caller whether the key was used and must go no
    // further.
    if (m_fala->Tecla(key, modifiers))
        return true;
    // With Alt the arrows walk the history instead, and other keys are not the reader's.
    if (modifiers & Qt::AltModifier) {
        if (key == Qt::Key_Left)
            Voltar();
        else if (key == Qt::Key_Right)
            Avancar();
        else
            return false;
        return true;
    }
    if (key == Qt::Key_Left)
        Anterior();
    else if (key == Qt::Key_Right)
        Seguinte();
    else if (key == Qt::Key_Up || key == Qt::Key_Down)
        SelecionaLinha(key == Qt::Key_Up ? Navegacao::LivroAcima(Linha()) : Navegacao::LivroAbaixo(Linha()));
    else if (key == Qt::Key_N && (modifiers & Qt::ControlModifier))
        AbrePainelVazio();
    else
        return false;
    return true;
}

void Radudo::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDeNavegacao(e->key(), e->modifiers()))
        QWidget::keyPressEvent(e);
}

void Radudo::vaiPara(int line, int chapter)
{
    navega([this, line, chapter] {
        SelecionaLinha(line); // renders the comment page, then the chapter
        SelecionaCapitulo(chapter);
    });
}

void Radudo::PaginaAleatoria()
{
    const Navegacao::Aleatoria page = Navegacao::PaginaAleatoria();
    vaiPara(page.linha, page.capitulo);
}

void Radudo::MudaFonte(int delta)
{
    const int size = Globais::TamanhoFonte + delta;
    // Sizes run from 9 to 37. At 37 a further step would give 38 and is ignored, without rendering
    // the page again.
    if (size < 9 || size > 37)
        return;
    Globais::TamanhoFonte = qint16(size);
    // The verse at the top of the pane stays there in the new size.
    const QString topo = RichTextBox2->LinhaNoTopo();
    // Called directly, not through navega, so a change of size renders the same page without
    // adding a visit to the history.
    mudancaDoSeletor(Combo1->currentIndex());
    RichTextBox2->RolaAteLinha(topo);
}

void Radudo::acaoDaBarra(int index)
{
    m_caneta->Desliga();
    // Button 2 toggles the picker. Hiding it here first would make the toggle below find it closed
    // and open it again.
    if (index != 2)
        MostraSeletor(false);
    // The position in the table is the button's index, so the order must follow the toolbar's
    // buttons, and index must lie between 0 and 12.
    const std::function<void()> acoes[13] = {
        [this] { AbrePainelDeNotas(); },
        [this] { AbrirNoEditor(this, RichTextBox2); },
        [this] { MostraSeletor(!PicCapitulos->isVisible()); },
        [this] { SelecionaCapitulo(Combo1->currentIndex() + 1); }, // nothing after the last chapter
        [this] { PaginaAleatoria(); },
        [] { // the promise box, through the frame that holds it
            if (Principal *frame = Principal::Instancia())
                frame->AbreFerramenta(14);
        },
        [this] { Copiar(); },
        [this] { ImprimirTexto(this, RichTextBox1); },
        [this] { FrmDica::Mostra(this); },
        [this] { ouvir(); },
        [this] { MudaFonte(-1); },
        [this] { MudaFonte(+1); },
        [] {},
    };
    acoes[index]();
}

void Radudo::DefineOuvinte(std::function<void(const QString &book, int chapter, int chapters, QWidget *reader)> listen)
{
    ouvinte() = std::move(listen);
}

void Radudo::ouvir()
{
    // From the book's introduction, the chapter heard is the first.
    if (m_capitulo == 0)
        acaoDaBarra(3);
    // Still 0 when the first chapter did not open, for instance because the note on screen could
    // not be saved. There is then nothing to read.
    if (m_capitulo == 0)
        return;
    // The user's choice, with the voice there: read here; else the site's recording, once the
    // user was told (a single time in the run) why this computer cannot read it.
    if (Fala::LeituraLocal()) {
        QString erro;
        if (Fala::Sintetizador::Prepara(&erro)) {
            m_fala->Le();
            return;
        }
        static bool dito = false;
        // The exchange returns the old value: false the first time, which shows the message, and
        // true from then on. The flag is shared by all readers, and either way the recording is
        // tried next.
        if (!std::exchange(dito, true))
            Mensagens::Informa(this, erro);
    }
    // Calling an empty std::function would throw, so without a listener nothing happens.
    if (!ouvinte())
        return;
    ouvinte()(nomeDoLivro(), m_capitulo, m_seletor->Capitulos(), this);
}

bool Radudo::SalvarNota()
{
    if (!m_nota->SalvaOuAvisa(Label2->text()))
        return false;
    m_seletor->Refaz();
    return true;
}

void Radudo::ExcluiNota()
{
    // The page is shown again in place, outside navega, so deleting a note leaves the history as
    // it was.
    if (m_nota->Exclui(Label2->text()))
        mudancaDoSeletor(Combo1->currentIndex());
}

void Radudo::vaiParaAnotada(const std::optional<Notas::Pagina> &page)
{
    if (page)
        vaiPara(page->linha, page->capitulo);
    else
        Mensagens::Informa(this, QStringLiteral("Não há mais capítulos comentados"));
}

void Radudo::AnotadaAnterior()
{
    vaiParaAnotada(Notas::AnotadaAnterior({Linha(), m_capitulo}, Notas::Existe));
}

void Radudo::AnotadaSeguinte()
{
    vaiParaAnotada(Notas::AnotadaSeguinte({Linha(), m_capitulo}, Notas::Existe));
}

void Radudo::closeEvent(QCloseEvent *e)
{
    // An event that is not accepted keeps the window open, so a note that could not be saved stays
    // in its panel unless the user agrees to lose it.
    e->setAccepted(m_nota->PodeFechar(Label2->text()));
}
