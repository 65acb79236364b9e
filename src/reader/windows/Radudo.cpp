// Sarvinel — the Bible reader window.
#include "reader/windows/Radudo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "common/TextoUtil.h"
#include "reader/Compilador.h"
#include "reader/MarcaTexto.h"
#include "reader/Navegacao.h"
#include "reader/Notas.h"
#include "reader/Pagina.h"
#include "reader/windows/FrmDica.h"
#include "study/windows/ConsultaSobMouse.h"
#include "reader/windows/FrmMenu.h"
#include "reader/windows/Faixa.h"
#include "reader/windows/PainelNota.h"
#include "scripture/FrmBib.h"
#include "shell/windows/Clicavel.h"
#include "shell/Clipboard.h"
#include "shell/Linhas.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"

namespace {

const QString kSemCapitulo = QStringLiteral("Selecione primeiro um capitulo, para então acionar o Marca Texto");
const QString kSemMaisNotas = QStringLiteral("Não há mais capítulos comentados");

struct Botao {
    const char16_t *tooltip;
    const char *icon;
    const char16_t *glyph;
};
const Botao kBotoes[13] = {
    {u"", "accessories-text-editor", u"✎"},
    {u"Abrir no seu editor de textos", "document-open", u"E"},
    {u"Mudar capítulo", "go-jump", u"#"},
    {u"Próximo Capítulo", "go-next", u"›"},
    {u"Abrir em página aleatória", "media-playlist-shuffle", u"?"},
    {u"Caixa de promessas", "emblem-favorite", u"♥"},
    {u"Copiar para memória", "edit-copy", u"C"},
    {u"Imprimir", "document-print", u"P"},
    {u"Dica", "dialog-information", u"i"},
    {u"Ouvir", "audio-volume-high", u"♪"},
    {u"Diminuir fonte", "zoom-out", u"A-"},
    {u"Aumentar fonte", "zoom-in", u"A+"},
    {u"", "", u""},
};

// Leading digits as a number; 0 when the text does not begin with a digit.
int valorNumerico(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && n < 9 && text[n].isDigit() && text[n].unicode() < 128)
        ++n;
    return text.left(n).toInt();
}

// A clickable chapter label of the picker.
class RotuloCapitulo : public QLabel
{
public:
    RotuloCapitulo(const QString &text, int index, QWidget *parent, std::function<void(int)> clicked)
        : QLabel(text, parent), m_index(index), m_clicked(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
        Clicavel::Torna(this, index == 0 ? text : QStringLiteral("Capítulo %1").arg(index),
                        [this] { m_clicked(m_index); }, false);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (rect().contains(e->position().toPoint()))
            m_clicked(m_index);
    }

private:
    int m_index;
    std::function<void(int)> m_clicked;
};

} // namespace

Radudo::Radudo(QWidget *parent) : QWidget(parent), m_menu(new FrmMenu(this))
{
    setObjectName(QStringLiteral("Radudo"));
    montaInterface();

    // Load: indents of both panes, locked reading pane, the book list on its first book.
    RichTextBox2->SetLocked(true);
    Label2->clear();
    m_digitacao = true;
    List1->addItems(BookTable::LinhasDaLista());
    SelecionaLinha(0);
}

Radudo::~Radudo() = default;

void Radudo::montaInterface()
{
    resize(1181, 675);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Toolbar.
    ToolBar = Faixa(this, "ToolBar", QStringLiteral("#bfbfbf"));
    auto *barra = new QHBoxLayout(ToolBar);
    barra->setContentsMargins(4, 2, 4, 2);
    barra->setSpacing(2);
    for (int i = 0; i < 13; ++i) {
        auto *b = new QToolButton(ToolBar);
        b->setObjectName(QStringLiteral("Icones_%1").arg(i));
        b->setAutoRaise(true);
        b->setIconSize(QSize(28, 28));
        Figuras::Dica(b, QString::fromUtf16(kBotoes[i].tooltip));
        if (kBotoes[i].icon[0])
            b->setIcon(Figuras::Icone(QLatin1String(kBotoes[i].icon), QString::fromUtf16(kBotoes[i].glyph)));
        connect(b, &QToolButton::clicked, this, [this, i] { acaoDaBarra(i); });
        Icones[i] = b;
        barra->addWidget(b);
    }
    Icones[3]->hide();
    Icones[12]->hide();
    BtMarcatexto = new QToolButton(ToolBar);
    BtMarcatexto->setObjectName(QStringLiteral("BtMarcatexto"));
    Figuras::Dica(BtMarcatexto, QStringLiteral("Marca Texto"));
    BtMarcatexto->setAutoRaise(true);
    BtMarcatexto->setCheckable(true);
    BtMarcatexto->setIconSize(QSize(28, 28));
    BtMarcatexto->setIcon(QIcon(Figuras::MarcaTexto()));
    connect(BtMarcatexto, &QToolButton::clicked, this, [this] {
        MostraSeletor(false);
        AlternaModoMarca();
    });
    barra->addWidget(BtMarcatexto);
    barra->addStretch();
    Combo1 = new QComboBox(ToolBar);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->hide();
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            mudancaDoSeletor(index);
    });
    layout->addWidget(ToolBar);

    // Title strip: previous, page title, next.
    Picture1 = Faixa(this, "Picture1", QStringLiteral("#637175"));
    Picture1->setFixedHeight(38);
    auto *titulo = new QHBoxLayout(Picture1);
    titulo->setContentsMargins(4, 0, 4, 0);
    titulo->addStretch();
    for (int i = 0; i < 2; ++i) {
        ImgCap[i] = new QToolButton(Picture1);
        ImgCap[i]->setObjectName(QStringLiteral("ImgCap_%1").arg(i));
        ImgCap[i]->setAutoRaise(true);
        ImgCap[i]->setIconSize(QSize(24, 24));
        ImgCap[i]->setIcon(Figuras::Icone(QLatin1String(i ? "go-next" : "go-previous"), i ? QStringLiteral("›")
                                                                                           : QStringLiteral("‹")));
        Figuras::Dica(ImgCap[i], i ? QStringLiteral("Próximo capítulo") : QStringLiteral("Capítulo anterior"));
    }
    connect(ImgCap[0], &QToolButton::clicked, this, &Radudo::Anterior);
    connect(ImgCap[1], &QToolButton::clicked, this, &Radudo::Seguinte);
    Label2 = new QLabel(Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setMinimumWidth(330);
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    titulo->addWidget(ImgCap[0]);
    titulo->addWidget(Label2);
    titulo->addWidget(ImgCap[1]);
    titulo->addStretch();
    layout->addWidget(Picture1);

    // Reading pane, note panel, book panel.
    auto *meio = new QHBoxLayout;
    meio->setSpacing(0);
    RichTextBox2 = new RichTextPane(this);
    RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    RichTextBox2->setContextMenuPolicy(Qt::NoContextMenu);
    connect(RichTextBox2, &RichTextPane::KeyDown, this, [this](int key, Qt::KeyboardModifiers mods) {
        if (teclaDeNavegacao(key, mods))
            RichTextBox2->ConsomeTecla();
    });
    connect(RichTextBox2, &RichTextPane::MouseDown, this, [this](Qt::MouseButton button, const QPoint &pos) {
        if (button == Qt::RightButton)
            MenuDeContexto(pos);
        else if (!m_modoMarca)
            MostraSeletor(false);
    });
    connect(RichTextBox2, &RichTextPane::MouseUp, this,
            [this](Qt::MouseButton button, const QPoint &) { soltouNoTexto(button); });
    // Names and references open at a click, except while highlighting.
    Consulta = new ConsultaSobMouse(RichTextBox2, ConsultaSobMouse::Tipo::PalavrasEReferencias, this);
    Consulta->DefineAtivo([this] { return !m_modoMarca; });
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
        if (key == Qt::Key_N && (mods & Qt::ControlModifier) && teclaDeNavegacao(key, mods))
            Rich3->ConsomeTecla();
    });
    meio->addWidget(PicAnota);

    PicListMax = Faixa(this, "PicListMax", QStringLiteral("#dddddd"));
    PicListMax->setFixedWidth(220);
    auto *lista = new QVBoxLayout(PicListMax);
    lista->setContentsMargins(6, 6, 6, 6);
    Label5 = new QLabel(QStringLiteral("Digite o nome do livro:"), PicListMax);
    Label5->setObjectName(QStringLiteral("Label5"));
    Text1 = new QLineEdit(PicListMax);
    Text1->setObjectName(QStringLiteral("Text1"));
    connect(Text1, &QLineEdit::textEdited, this, &Radudo::digitouNoLivro);
    Text1->installEventFilter(this);
    List1 = new QListWidget(PicListMax);
    List1->setObjectName(QStringLiteral("List1"));
    QFont fonteLista(QStringLiteral("Arial"));
    fonteLista.setPointSizeF(11.25);
    List1->setFont(fonteLista);
    List1->installEventFilter(this);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            cliqueNaLista(row);
    });
    lista->addWidget(Label5);
    lista->addWidget(Text1);
    lista->addWidget(List1, 1);
    meio->addWidget(PicListMax);
    layout->addLayout(meio, 1);

    // Status strip.
    auto *status = Faixa(this, "Picture4", QStringLiteral("#e1e1e1"));
    auto *statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(6, 2, 6, 2);
    Label3 = new QLabel(QStringLiteral("Setas acima e abaixo: muda livro          Setas esquerda e direita: muda "
                                       "capítulo       Ctrl+N: Anotações"),
                        status);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont fonteStatus(QStringLiteral("Verdana"));
    fonteStatus.setPointSizeF(8.25);
    Label3->setFont(fonteStatus);
    statusLayout->addWidget(Label3);
    layout->addWidget(status);

    // The floating chapter picker, above everything else.
    PicCapitulos = new QFrame(this);
    PicCapitulos->setObjectName(QStringLiteral("PicCapitulos"));
    PicCapitulos->setFrameShape(QFrame::Box);
    PicCapitulos->setStyleSheet(QStringLiteral(
        "#PicCapitulos { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f4f4, stop:1 #c8d0dc); }"));
    PicCapitulos->hide();
    PicCapitulos->installEventFilter(this);

    // Maintenance buttons: never shown.
    Command1 = new QPushButton(QStringLiteral("Compila Livros.dat"), this);
    Command2 = new QPushButton(QStringLiteral("Compila Titulos.dat"), this);
    Command3 = new QPushButton(QStringLiteral("Define init.txt"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton *b : {Command1, Command2, Command3})
        b->hide();
    connect(Command1, &QPushButton::clicked, this, [] {
        Compilador::CompilaLivros(PastaPrograma::Arquivo(QStringLiteral("\\livros.txt")),
                                  PastaPrograma::Arquivo(QStringLiteral("\\livros.dat")));
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        Compilador::CompilaTitulos(PastaPrograma::Arquivo(QStringLiteral("\\titulos.ini")),
                                   PastaPrograma::Arquivo(QStringLiteral("\\titulos.dat")));
        Mensagens::Informa(this, Compilador::Concluido);
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        Compilador::DefineInit(QStringLiteral("init.txt"));
        Mensagens::Informa(this, Compilador::Concluido);
    });
}

Radudo *Radudo::Novo(Principal *frame)
{
    auto *reader = new Radudo;
    if (frame) {
        frame->AbreJanela(reader);
    } else {
        reader->setAttribute(Qt::WA_DeleteOnClose);
        reader->show();
    }
    return reader;
}

Radudo *Radudo::AbreCapitulo(Principal *frame, int ordinal, int chapter)
{
    auto *reader = new Radudo;
    reader->SelecionaLinha(BookTable::PosicaoDoOrdinal(ordinal) - 1);
    reader->SelecionaCapitulo(chapter);
    if (frame) {
        frame->AbreJanela(reader);
    } else {
        reader->setAttribute(Qt::WA_DeleteOnClose);
        reader->show();
    }
    return reader;
}

void Radudo::MarcaVersiculo(int verse)
{
    const QString text = RichTextBox2->Text();
    const QString number = QString::number(verse) + u' ';
    qsizetype at = text.startsWith(number) ? 0 : -1;
    if (at < 0) {
        at = text.indexOf(u'\n' + number);
        if (at >= 0)
            ++at;
    }
    if (at < 0)
        return;
    qsizetype end = text.indexOf(u'\r', at);
    if (end < 0)
        end = text.size();
    RichTextBox2->RolaAteLinha(text.mid(at, end - at));
    RichTextBox2->SetSelection(at, end - at);
}

int Radudo::Linha() const
{
    return List1->currentRow();
}

QString Radudo::nomeDoLivro() const
{
    const QListWidgetItem *item = List1->currentItem();
    return item ? item->text() : QString();
}

// ---- Rendering --------------------------------------------------------------------------

void Radudo::MudaCapituloVelho(int &chapter)
{
    mudaCapitulo(chapter);
}

void Radudo::MudaCapituloNovo(int &chapter)
{
    mudaCapitulo(chapter);
}

void Radudo::mudaCapitulo(int &chapter)
{
    if (!SalvarNota()) {
        restauraPagina();
        return;
    }
    const int ordinal = BookTable::OrdinalDaPosicao(Linha() + 1);
    TestamentText &doc = FrmBib::instance().Documento(Linha() + 1 < BookTable::PosicaoSeparador ? Testamento::Velho
                                                                                                 : Testamento::Novo);
    const Pagina::Composta page = Pagina::Compor(ordinal, chapter, doc, Pagina::FontesDoPrograma(),
                                                 Globais::TamanhoFonte);
    if (page.erroDeLeitura) {
        // No introductions to read: the first chapter takes the comment page's place.
        if (Combo1->currentIndex() == 0)
            SelecionaCapitulo(1);
        return;
    }
    chapter = page.capitulo;
    m_capitulo = page.capitulo;
    if (!page.titulo.isEmpty()) {
        Label2->setText(page.titulo);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(Pagina::TamanhoDoTitulo(BookTable::NomeMarcador(ordinal)));
        font.setBold(true);
        Label2->setFont(font);
        setWindowTitle(page.legenda);
    }
    ExibeNota(Notas::NomeNota(Label2->text()));
    RichTextBox1 = page.texto;
    RichTextBox2->Mostra(page.texto);
    m_linhaMostrada = Linha();
    m_indiceMostrado = Combo1->currentIndex();
}

void Radudo::restauraPagina()
{
    // The page stays: the list and the selector go back to it without rendering.
    const QSignalBlocker blockList(List1);
    const QSignalBlocker blockCombo(Combo1);
    if (List1->currentRow() != m_linhaMostrada) {
        List1->setCurrentRow(m_linhaMostrada);
        m_numCapitulos = BookTable::NumCapitulos(m_linhaMostrada + 1);
        Combo1->clear();
        for (int i = 0; i <= m_numCapitulos; ++i)
            Combo1->addItem(QString::number(i));
        montaSeletor();
    }
    Combo1->setCurrentIndex(m_indiceMostrado);
}

// ---- Book list and chapter selector -------------------------------------------------------

void Radudo::SelecionaLinha(int line)
{
    if (line < 0 || line >= List1->count())
        return;
    if (List1->currentRow() == line)
        return; // as with a click on the line already selected: nothing happens
    List1->setCurrentRow(line);
}

void Radudo::SelecionaCapitulo(int index)
{
    if (index < 0 || index >= Combo1->count() || Combo1->currentIndex() == index)
        return;
    Combo1->setCurrentIndex(index);
}

void Radudo::cliqueNaLista(int line)
{
    m_numCapitulos = BookTable::NumCapitulos(line + 1);
    m_capitulo = 0;
    {
        const QSignalBlocker block(Combo1);
        Combo1->clear();
        for (int i = 0; i <= m_numCapitulos; ++i)
            Combo1->addItem(QString::number(i));
        Combo1->setCurrentIndex(-1);
    }
    montaSeletor();
    Combo1->setCurrentIndex(0);
    MostraSeletor(false);
}

void Radudo::mudancaDoSeletor(int index)
{
    int chapter = Combo1->itemText(index).toInt();
    if (Linha() + 1 < BookTable::PosicaoSeparador)
        MudaCapituloVelho(chapter);
    else
        MudaCapituloNovo(chapter);
    desligaModoMarca();
    RichTextBox2->SetSelection(0, 0);
    ToolBar->setFocus();
    MostraSeletor(false);
    ajustaDicas();
}

void Radudo::ajustaDicas()
{
    const QString title = Label2->text();
    Figuras::Dica(Icones[0], QStringLiteral("Anotações para: ") + title);
    Figuras::Dica(Icones[7], QStringLiteral("Imprimir") + title);
    // On a book's introduction it plays the first chapter.
    Figuras::Dica(Icones[9], m_capitulo == 0 ? QStringLiteral("Ouvir o capítulo 1") : QStringLiteral("Ouvir ") + title);
}

// ---- Chapter picker ------------------------------------------------------------------------

void Radudo::montaSeletor()
{
    // The picker may be rebuilt from a click on one of its own labels: detach, delete later.
    for (QWidget *old : PicCapitulos->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    delete PicCapitulos->layout();
    auto *grid = new QGridLayout(PicCapitulos);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    const int columns = colunasDoSeletor();
    m_colunasDoSeletor = columns;
    const QString book = nomeDoLivro().toUpper().trimmed();
    const QString marks = MarcaTexto::Arquivo();
    auto escolhe = [this](int index) {
        MostraSeletor(false);
        SelecionaCapitulo(index);
    };
    for (int i = 1; i <= m_numCapitulos; ++i) {
        auto *label = new RotuloCapitulo(QString::number(i), i, PicCapitulos, escolhe);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font = label->font();
        const bool marked = MarcaTexto::TemMarcas(marks, book, i);
        const bool noted = Notas::Existe(book + u' ' + QString::number(i));
        if (marked || noted)
            font.setPointSize(11);
        font.setBold(marked);
        label->setFont(font);
        if (noted)
            label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        grid->addWidget(label, (i - 1) / columns, (i - 1) % columns);
    }
    const int rows = (m_numCapitulos + columns - 1) / columns;
    auto *comentario = new RotuloCapitulo(QStringLiteral("Ler comentário do livro"), 0, PicCapitulos, escolhe);
    comentario->setObjectName(QStringLiteral("Label1_0"));
    comentario->setAlignment(Qt::AlignLeft);
    grid->addWidget(comentario, rows + 1, 0, 1, columns);
    grid->setRowMinimumHeight(rows, 8);

    auto *legenda = new QFrame(PicCapitulos);
    legenda->setObjectName(QStringLiteral("PicLegenda"));
    auto *linhas = new QGridLayout(legenda);
    linhas->setContentsMargins(0, 6, 0, 0);
    auto quadrado = [legenda](const QColor &color) {
        auto *q = new QLabel(legenda);
        q->setFixedSize(10, 10);
        q->setStyleSheet(QStringLiteral("background: %1;").arg(color.name()));
        return q;
    };
    linhas->addWidget(quadrado(Qt::black), 0, 0);
    linhas->addWidget(new QLabel(QStringLiteral("Negrito : Contém marca texto"), legenda), 0, 1);
    linhas->addWidget(quadrado(Qt::red), 1, 0);
    linhas->addWidget(new QLabel(QStringLiteral("Vermelho : Contém anotação"), legenda), 1, 1);
    grid->addWidget(legenda, rows + 2, 0, 1, columns);
    PicCapitulos->adjustSize();
    PicCapitulos->resize(qMax(PicCapitulos->width(), 213), PicCapitulos->height());
}

int Radudo::colunasDoSeletor() const
{
    // As many columns as the book asks for, but never more than the reader's width holds:
    // every chapter must stay clickable in a narrow reader.
    const int wanted = Navegacao::ColunasDoSeletor(m_numCapitulos);
    if (width() < 100)
        return wanted;
    QFont font = this->font();
    font.setPointSize(11);
    font.setBold(true);
    const int cell = QFontMetrics(font).horizontalAdvance(QString::number(qMax(1, m_numCapitulos))) + 4;
    const int fit = (width() - 2 * 12 + 10) / (cell + 10);
    return qBound(1, fit, qMax(1, wanted));
}

void Radudo::MostraSeletor(bool show)
{
    if (show && colunasDoSeletor() != m_colunasDoSeletor)
        montaSeletor();
    if (show) {
        PicCapitulos->adjustSize();
        PicCapitulos->resize(qMax(PicCapitulos->width(), 213), PicCapitulos->height());
        const QPoint under = Icones[2]->mapTo(this, QPoint(0, Icones[2]->height()));
        PicCapitulos->move(qBound(0, under.x(), qMax(0, width() - PicCapitulos->width())), under.y());
        PicCapitulos->raise();
    }
    PicCapitulos->setVisible(show);
}

// ---- Navigation ----------------------------------------------------------------------------

void Radudo::segue(const Navegacao::Destino &d)
{
    switch (d.passo) {
    case Navegacao::Passo::MesmoLivro:
        SelecionaCapitulo(d.capitulo);
        break;
    case Navegacao::Passo::OutroLivro:
        SelecionaLinha(d.linha); // opens on the comment page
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
    MostraSeletor(false);
    RichTextBox2->setFocus();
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
    switch (key) {
    case Qt::Key_Left:
        Anterior();
        return true;
    case Qt::Key_Right:
        Seguinte();
        return true;
    case Qt::Key_Up:
        SelecionaLinha(Navegacao::LivroAcima(Linha()));
        return true;
    case Qt::Key_Down:
        SelecionaLinha(Navegacao::LivroAbaixo(Linha()));
        return true;
    case Qt::Key_N:
        if (modifiers & Qt::ControlModifier) {
            AbrePainelVazio();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void Radudo::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDeNavegacao(e->key(), e->modifiers()))
        QWidget::keyPressEvent(e);
}

void Radudo::digitouNoLivro(const QString &text)
{
    if (!m_digitacao)
        return;
    const int line = Navegacao::LinhaPorPrefixo(text);
    if (line < 0)
        return;
    SelecionaLinha(line);
    Text1->setFocus();
    Text1->setCursorPosition(int(Text1->text().size()));
}

void Radudo::PaginaAleatoria()
{
    const Navegacao::Aleatoria page = Navegacao::PaginaAleatoria();
    SelecionaLinha(page.linha);
    SelecionaCapitulo(page.capitulo);
}

void Radudo::MudaFonte(int delta)
{
    const int size = Globais::TamanhoFonte + delta;
    if (size < 9 || size > 37)
        return;
    Globais::TamanhoFonte = qint16(size);
    // The verse at the top of the pane stays there in the new size.
    const QString topo = RichTextBox2->LinhaNoTopo();
    mudancaDoSeletor(Combo1->currentIndex());
    RichTextBox2->RolaAteLinha(topo);
}

void Radudo::Copiar()
{
    Clipboard::Limpa();
    if (RichTextBox2->SelLength() == 0)
        Clipboard::PoeRTF(RichTextBox2->Conteudo());
    else
        Clipboard::PoeRTF(RichTextBox2->Selecao());
    RichTextBox2->setFocus();
}

void Radudo::acaoDaBarra(int index)
{
    desligaModoMarca();
    if (index != 2)
        MostraSeletor(false);
    switch (index) {
    case 0:
        AbrePainelDeNotas();
        break;
    case 1:
        AbrirNoEditor(this, RichTextBox2);
        break;
    case 2:
        MostraSeletor(!PicCapitulos->isVisible());
        break;
    case 3:
        if (Combo1->currentIndex() < Combo1->count() - 1)
            SelecionaCapitulo(Combo1->currentIndex() + 1);
        break;
    case 4:
        PaginaAleatoria();
        break;
    case 5: // the promise box, through the frame that holds it
        if (Principal *frame = Principal::Instancia())
            frame->AbreFerramenta(14);
        break;
    case 6:
        Copiar();
        break;
    case 7:
        ImprimirTexto(this, RichTextBox1);
        break;
    case 8:
        FrmDica::Mostra(this);
        break;
    case 10:
        MudaFonte(-1);
        break;
    case 11:
        MudaFonte(+1);
        break;
    case 9:
        ouvir();
        break;
    default:
        break;
    }
}

namespace {
std::function<void(const QString &, int, int, QWidget *)> &ouvinte()
{
    static std::function<void(const QString &, int, int, QWidget *)> listen;
    return listen;
}
} // namespace

void Radudo::DefineOuvinte(std::function<void(const QString &book, int chapter, int chapters, QWidget *reader)> listen)
{
    ouvinte() = std::move(listen);
}

void Radudo::ouvir()
{
    // From the book's introduction, the chapter heard is the first.
    if (m_capitulo == 0)
        acaoDaBarra(3);
    if (m_capitulo == 0 || !ouvinte())
        return;
    ouvinte()(nomeDoLivro(), m_capitulo, m_numCapitulos, this);
}

// ---- Notes ---------------------------------------------------------------------------------

Notas::Resultado Radudo::salvaNotaDaPagina(QString *error)
{
    return m_nota->Salva(Label2->text(), error);
}

bool Radudo::SalvarNota()
{
    const QString title = Label2->text();
    QString error;
    if (salvaNotaDaPagina(&error) == Notas::Resultado::Falhou) {
        Mensagens::Informa(this,
                           QStringLiteral("Não foi possível salvar a anotação de %1 em \"%2\" (%3).\r\n\r\nO texto "
                                          "continua na janela de anotação: verifique a pasta e tente de novo, ou "
                                          "copie o texto.")
                               .arg(title, Notas::NomeNota(title), error),
                           QString(), Mensagens::Icone::Aviso);
        return false;
    }
    montaSeletor();
    return true;
}

void Radudo::ExibeNota(const QString &file)
{
    m_nota->Exibe(file);
}

void Radudo::AbrePainelDeNotas()
{
    if (PicAnota->isHidden()) {
        if (!m_nota->PodeEscrever())
            return;
        m_nota->AbreNova(Notas::Placeholder);
        Rich3->SetSelection(0, Notas::Placeholder.size());
    } else {
        Rich3->SetSelection(Rich3->SelStart() + Rich3->SelLength(), 0);
    }
    Rich3->setFocus();
}

void Radudo::AbrePainelVazio()
{
    if (PicAnota->isHidden()) {
        if (!m_nota->PodeEscrever())
            return;
        m_nota->AbreNova(QString());
    }
    Rich3->SetSelection(0, 0);
    Rich3->setFocus();
}

void Radudo::ExcluiNota()
{
    if (!Mensagens::Pergunta(this, QStringLiteral("Deseja realmente EXCLUIR esta anotação?"),
                             QStringLiteral("Confirmação de exclusão")))
        return;
    if (!Notas::Exclui(Label2->text())) {
        Mensagens::Informa(this, QStringLiteral("Não foi possível excluir a anotação \"%1\".")
                                     .arg(Notas::NomeNota(Label2->text())),
                           QString(), Mensagens::Icone::Aviso);
        return;
    }
    m_nota->Esvazia();
    mudancaDoSeletor(Combo1->currentIndex());
}

void Radudo::vaiParaAnotada(const std::optional<Notas::Pagina> &page)
{
    if (!page) {
        Mensagens::Informa(this, kSemMaisNotas);
        return;
    }
    SelecionaLinha(page->linha);
    SelecionaCapitulo(page->capitulo);
}

void Radudo::AnotadaAnterior()
{
    vaiParaAnotada(Notas::AnotadaAnterior({Linha(), m_capitulo}, Notas::Existe));
}

void Radudo::AnotadaSeguinte()
{
    vaiParaAnotada(Notas::AnotadaSeguinte({Linha(), m_capitulo}, Notas::Existe));
}

// ---- Highlights ----------------------------------------------------------------------------

void Radudo::desligaModoMarca()
{
    m_modoMarca = false;
    BtMarcatexto->setChecked(false);
    BtMarcatexto->unsetCursor();
    RichTextBox2->SetMousePointerDefault();
}

void Radudo::AlternaModoMarca()
{
    if (Combo1->itemText(Combo1->currentIndex()).toInt() == 0) {
        desligaModoMarca();
        Mensagens::Informa(this, kSemCapitulo);
        return;
    }
    m_modoMarca = !m_modoMarca;
    BtMarcatexto->setChecked(m_modoMarca);
    if (m_modoMarca) {
        BtMarcatexto->setCursor(Figuras::PonteiroMarcaTexto());
        RichTextBox2->SetMouseIcon(Figuras::MarcaTexto(), QPoint(6, 26));
    } else {
        desligaModoMarca();
    }
}

void Radudo::soltouNoTexto(Qt::MouseButton button)
{
    if (!m_modoMarca || button != Qt::LeftButton)
        return;
    const StyledText &page = RichTextBox2->Conteudo();
    const QColor color = page.FormatAt(RichTextBox2->SelStart()).cor;
    if (color == Pagina::CorTituloVelho || color == Pagina::CorTituloNovo || color == Pagina::CorSecao)
        return;
    // The whole line under the click.
    StyledText line = page;
    line.SetSelection(RichTextBox2->SelStart(), 0);
    line.Span(QStringLiteral("\n"), false);
    line.Span(QStringLiteral("\n"), true);
    qsizetype start = line.SelStart(), length = line.SelLength();
    if (length > 0 && page.Text()[start + length - 1] == u'\r')
        --length; // the line's CR is not part of the verse
    RichTextBox2->SetSelection(start, length);
    MarcarRTexto();
}

void Radudo::MarcarRTexto()
{
    const qsizetype start = RichTextBox2->SelStart();
    const qsizetype length = RichTextBox2->SelLength();
    if (length == 0)
        return;
    const StyledText &page = RichTextBox2->Conteudo();
    bool allBlue = true;
    for (qsizetype i = start; i < start + length; ++i) {
        if (page.FormatAt(i).cor != MarcaTexto::Cor) {
            allBlue = false;
            break;
        }
    }
    const QString verse = QString::number(valorNumerico(RichTextBox2->SelText()));
    const StyledText antes = page.Mid(start, length);
    RichTextBox2->Formata(start, length, [allBlue](FormatoTexto &f) {
        f.cor = allBlue ? QColor(0, 0, 0) : MarcaTexto::Cor;
        f.italico = !allBlue;
    });
    RichTextBox2->SetSelection(start, 0);
    const QString book = nomeDoLivro().toUpper().trimmed();
    const int chapter = Combo1->currentIndex();
    const QString file = MarcaTexto::Arquivo();
    QString error;
    const MarcaTexto::Resultado r = allBlue ? MarcaTexto::RetiraMarcaTexto(file, book, chapter, verse, &error)
                                            : MarcaTexto::GravaMarcaTexto(file, book, chapter, verse, &error);
    if (r == MarcaTexto::Resultado::Falhou) {
        // The screen goes back to what the file holds.
        for (const StyledText::Trecho &run : antes.Trechos()) {
            const FormatoTexto was = *run.formato;
            RichTextBox2->Formata(start + run.start, run.length, [&was](FormatoTexto &f) {
                f.cor = was.cor;
                f.italico = was.italico;
            });
        }
        Mensagens::Informa(this,
                           QStringLiteral("Não foi possível guardar a marcação de %1 %2:%3 em \"%4\" (%5).")
                               .arg(nomeDoLivro(), QString::number(chapter), verse, file, error),
                           QString(), Mensagens::Icone::Aviso);
        return;
    }
    if (r == MarcaTexto::Resultado::Retirado || r == MarcaTexto::Resultado::PrimeiroDoCapitulo)
        montaSeletor();
}

// ---- Right-click menu ----------------------------------------------------------------------

void Radudo::MenuDeContexto(const QPoint &viewportPos)
{
    const QString line = LinhaSobCursor(RichTextBox2, viewportPos);
    const int verse = valorNumerico(line);
    const qsizetype lineStart = PegaCampo(line, QStringLiteral("#"), 2).toLongLong();
    const qsizetype lineEnd = PegaCampo(line, QStringLiteral("#"), 3).toLongLong();
    const bool selected = RichTextBox2->SelLength() > 0;
    const int chapter = Combo1->currentIndex();
    const QString where = List1->currentItem() ? List1->currentItem()->text() + u' ' + QString::number(chapter) +
                                                     u':' + QString::number(verse)
                                               : QString();

    m_menu->mnCopiarSelecionado->setVisible(selected);
    m_menu->mnCopiarVerso->setVisible(!selected);
    m_menu->mnMarcar->setVisible(!selected);
    m_menu->mnSepara4->setVisible(!selected);
    if (!selected) {
        m_menu->mnCopiarVerso->setText(QStringLiteral("Copiar ") + where);
        RichTextBox2->SetSelection(lineStart, 0);
        const bool marked = !line.isEmpty() && RichTextBox2->Conteudo().FormatAt(lineStart).cor == MarcaTexto::Cor;
        m_menu->mnMarcar->setText((marked ? QStringLiteral("Desmarcar ") : QStringLiteral("Marcar ")) + where);
    }
    if (verse == 0 || chapter == 0) {
        m_menu->mnCopiarVerso->setVisible(false);
        m_menu->mnMarcar->setVisible(false);
    }
    if (chapter == 0)
        FrmMenu::TextoCompleto() = true;
    m_menu->mnCopiarCap->setText(FrmMenu::TextoCompleto() ? QStringLiteral("Copiar texto completo")
                                                          : QStringLiteral("Copiar capítulo inteiro"));

    const QString choice = m_menu->Mostra(RichTextBox2->viewport()->mapToGlobal(viewportPos));
    if (choice == QLatin1String("MarcaTexto")) {
        RichTextBox2->SetSelection(lineStart, lineEnd - lineStart);
        MarcarRTexto();
    } else if (choice == QLatin1String("Copiar Capitulo")) {
        Clipboard::Limpa();
        Clipboard::PoeTexto(RichTextBox2->Text());
    } else if (choice == QLatin1String("Copiar Versiculo")) {
        Clipboard::Limpa();
        Clipboard::PoeTexto(PegaCampo(line, QStringLiteral("#"), 1));
    } else if (choice == QLatin1String("Copiar Selecionado")) {
        Clipboard::Limpa();
        Clipboard::PoeTexto(RichTextBox2->SelText());
    }
}

// ---- Window events -------------------------------------------------------------------------

bool Radudo::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == List1 && e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
            key->key() == Qt::Key_Right)
            return teclaDeNavegacao(key->key(), key->modifiers());
    }
    if (watched == Text1 && e->type() == QEvent::MouseButtonPress) {
        MostraSeletor(false);
        // After the window's activation has placed its focus: the click wins.
        QTimer::singleShot(0, Text1, [this] {
            Text1->setFocus(Qt::MouseFocusReason);
            Text1->selectAll();
        });
    }
    if (watched == PicCapitulos && e->type() == QEvent::MouseButtonRelease) {
        MostraSeletor(false);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void Radudo::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_conectado)
        return;
    // Inside the frame, activation comes from the MDI area.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QMdiArea *>(w)) {
            m_conectado = true;
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
                if (sub && sub->widget() == this)
                    ativado();
            });
            if (area->activeSubWindow() && area->activeSubWindow()->widget() == this)
                QTimer::singleShot(0, this, &Radudo::ativado);
            return;
        }
    }
}

bool Radudo::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !m_conectado && isWindow())
        ativado();
    return QWidget::event(e);
}

void Radudo::ativado()
{
    // A click that activated the window keeps the focus where it landed (the book field).
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        RichTextBox2->setFocus();
    // The tip is shown until it has been seen once. The machine-wide value is rarely writable
    // here, so the user's own settings keep the answer when it is not.
    clsRegistryAccess &reg = Registro();
    if (reg.ReadString(ChaveMaquina(), QStringLiteral("ExibeDica_B"), QString(), true) == QLatin1String("N"))
        return;
    reg.WriteString(ChaveMaquina(), QStringLiteral("ExibeDica_B"), QStringLiteral("N"), true);
    // During the frame's start-up the tip waits for the layout to be complete.
    auto *frame = qobject_cast<Principal *>(window());
    if (frame && !frame->Iniciada())
        connect(frame, &Principal::PrimeiraAtivacao, this,
                [this] { QTimer::singleShot(0, this, [this] { FrmDica::Mostra(this); }); }, Qt::SingleShotConnection);
    else
        QTimer::singleShot(0, this, [this] { FrmDica::Mostra(this); });
}

void Radudo::closeEvent(QCloseEvent *e)
{
    const QString title = Label2->text();
    QString error;
    if (salvaNotaDaPagina(&error) == Notas::Resultado::Falhou &&
        !Mensagens::Pergunta(this,
                             QStringLiteral("Não foi possível salvar a anotação de %1 em \"%2\" (%3).\r\n\r\nFechar "
                                            "assim mesmo? O texto da anotação será perdido.")
                                 .arg(title, Notas::NomeNota(title), error),
                             QStringLiteral("Anotação não salva"))) {
        e->ignore();
        return;
    }
    e->accept();
}
