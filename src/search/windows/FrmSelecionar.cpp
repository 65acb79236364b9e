// Sarvinel — selecting every verse that holds a text, or any or all of several texts.
#include "search/windows/FrmSelecionar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/windows/Ampliacao.h"
#include "shell/windows/Clicavel.h"
#include "common/PastaPrograma.h"
#include "common/PtCase.h"
#include "common/TextoUtil.h"
#include "scripture/FrmBib.h"
#include "search/Relatorio.h"
#include "search/windows/CaixaAcentos.h"
#include "shell/Clipboard.h"
#include "shell/Linhas.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "shell/windows/Sons.h"
#include "shell/windows/XP_ProgressBar.h"
#include "study/windows/ConsultaSobMouse.h"

// Selects the verses that hold one text, or any or all of several, and shows them as a report.
// Pesquisar takes the marks and the scope through criterios, runs the scan with a progress
// callback, and passes the result to naoEncontrado or mostraRelatorio. Two side panels share one
// place: Picture3 for entering a search and Picture4 for its summary, and NovaPesquisa switches
// back to the first. The progress bar doubles as the state of the window, because Pesquisando is
// true while it is visible.
AreaMarcavel::AreaMarcavel(const QString &name, const QString &markName, const QString &text, QWidget *parent)
    : QFrame(parent), Marca(new QLabel(this))
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto *box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(18, 18);
    // A white box as a check box has, so that the green mark shows under every skin.
    box->setObjectName(QStringLiteral("CaixaDaMarca"));
    box->setStyleSheet(QStringLiteral("#CaixaDaMarca { background-color: #FFFFFF; border: 1px solid #7F7F7F; }"));
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    // Marca was created as a child of the whole area; it moves into the box so that it is drawn
    // and laid out there.
    Marca->setParent(box);
    Marca->setObjectName(markName);
    Marca->setText(QStringLiteral("✔"));
    Marca->setAlignment(Qt::AlignCenter);
    Marca->setStyleSheet(QStringLiteral("color: #0a7a0a; font-weight: bold;"));
    boxLayout->addWidget(Marca);
    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    row->addWidget(box);
    row->addWidget(label, 1);
}

void AreaMarcavel::SetMarcada(bool on)
{
    Marca->setVisible(on);
}

bool AreaMarcavel::Marcada() const
{
    // isHidden reads the mark's own flag. isVisible would also be false while a parent is hidden,
    // and Im1 and im2 would seem unticked whenever PicVarios is not shown.
    return !Marca->isHidden();
}

void AreaMarcavel::mouseReleaseEvent(QMouseEvent *e)
{
    QFrame::mouseReleaseEvent(e);
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging away before letting go cancels the click.
    if (rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
}

namespace {

// Labels wrap by default, for the narrow side panels; the status strip turns that off again for
// its own.
QLabel *rotulo(QWidget *parent, const char *name, const QString &text = QString(), bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

FrmSelecionar::FrmSelecionar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSelecionar"));
    setWindowTitle(QStringLiteral("Selecionar versículos."));
    resize(840, 580);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Toolbar.
    auto *toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("Picture1"));
    auto *tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(4, 2, 4, 2);
    // The rows are in screen order, while index is the place in Image1 that the connections below
    // use: 1 new search, 2 print, 3 copy, 4 open in the editor.
    const struct {
        int index;
        const char16_t *tip;
        const char *icon;
        const char16_t *glyph;
    } buttons[] = {{1, u"Nova pesquisa", "edit-find", u"N"},
                   {4, u"Exportar para o Word", "document-open", u"W"},
                   {2, u"Imprimir", "document-print", u"P"},
                   {3, u"Copiar para memória", "edit-copy", u"C"}};
    for (const auto &b : buttons) {
        auto *button = Figuras::BotaoDaJanela(toolbar, b.index, QString::fromUtf16(b.tip), QLatin1String(b.icon),
                                              QString::fromUtf16(b.glyph), 26);
        Image1[b.index] = button;
        tools->addWidget(button);
    }
    tools->addStretch();
    layout->addWidget(toolbar);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);

    // Search panel.
    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setFixedWidth(250);
    auto *search = new QVBoxLayout(Picture3);
    search->addWidget(rotulo(Picture3, "LabelPesquisa", QStringLiteral("Texto para pesquisa:"), true));
    auto *boxRow = new QHBoxLayout;
    Text1 = new QLineEdit(Picture3);
    Text1->setObjectName(QStringLiteral("Text1"));
    Image4 = new QToolButton(Picture3);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setText(QStringLiteral("Iniciar"));
    Image4->setToolTip(QStringLiteral("Iniciar a pesquisa"));
    Image4->setIcon(Figuras::Icone(QStringLiteral("system-search"), QStringLiteral("?")));
    Image4->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Off until the text is long enough; atualizaIniciar decides that from then on.
    Image4->setEnabled(false);
    boxRow->addWidget(Text1, 1);
    boxRow->addWidget(Image4);
    search->addLayout(boxRow);
    auto *scopeRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Image6[i] = new QToolButton(Picture3);
        Image6[i]->setObjectName(QStringLiteral("Image6_%1").arg(i));
        Image6[i]->setAutoRaise(true);
        Figuras::Dica(Image6[i], i ? QStringLiteral("Próxima opção de onde procurar") : QStringLiteral("Opção anterior de onde procurar"));
        Image6[i]->setIcon(Figuras::Icone(QLatin1String(i ? "go-next" : "go-previous"), i ? QStringLiteral("›") : QStringLiteral("‹")));
    }
    Label7 = rotulo(Picture3, "Label7", QString(), true);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so eventFilter turns a mouse release on it into a change of
    // scope.
    Label7->installEventFilter(this);
    Clicavel::TornaPorClique(Label7, QStringLiteral("Mudar onde procurar"));
    scopeRow->addWidget(Image6[0]);
    scopeRow->addWidget(Label7, 1);
    scopeRow->addWidget(Image6[1]);
    search->addLayout(scopeRow);
    PicVarios = new QWidget(Picture3);
    PicVarios->setObjectName(QStringLiteral("PicVarios"));
    auto *several = new QVBoxLayout(PicVarios);
    several->setContentsMargins(0, 0, 0, 0);
    Im1 = new AreaMarcavel(QStringLiteral("Im1"), QStringLiteral("Chk1"), QStringLiteral("Versículos com qualquer um dos textos"), PicVarios);
    im2 = new AreaMarcavel(QStringLiteral("im2"), QStringLiteral("Chk2"), QStringLiteral("Versículos com todos os textos"), PicVarios);
    several->addWidget(Im1);
    several->addWidget(im2);
    // Any-or-all matters only with two or more texts, so textoMudou shows this panel when the box
    // holds a "/".
    PicVarios->hide();
    search->addWidget(PicVarios);
    Im3 = new AreaMarcavel(QStringLiteral("Im3"), QStringLiteral("Chk3"), QStringLiteral("Coincidir maiúsculas e minúsculas"), Picture3);
    Im4 = new AreaMarcavel(QStringLiteral("Im4"), QStringLiteral("Chk4"), QStringLiteral("Somente palavra inteira"), Picture3);
    search->addWidget(Im3);
    search->addWidget(Im4);
    // Im3 is handed over as the match-case control: while accents are ignored it is disabled, and
    // a disabled widget gets no clicks, so its mark stays as it was.
    CheckAcentos = new CaixaAcentos(Im3, Picture3);
    search->addWidget(CheckAcentos);
    auto *picture = new QLabel(Picture3);
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setPixmap(Figuras::Icone(QStringLiteral("accessories-dictionary"), QStringLiteral("B")).pixmap(64, 64));
    picture->setAlignment(Qt::AlignCenter);
    search->addWidget(picture);
    Label8 = rotulo(Picture3, "Label8");
    Label8->hide();
    search->addWidget(Label8);
    search->addStretch();
    Command2 = new QPushButton(QStringLiteral("&Voltar"), Picture3);
    Command2->setObjectName(QStringLiteral("Command2"));
    // There is nothing to go back to before the first report; NovaPesquisa shows the button.
    Command2->hide();
    search->addWidget(Command2);
    middle->addWidget(Picture3);

    // Summary panel.
    Picture4 = new QWidget(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setFixedWidth(250);
    auto *summary = new QVBoxLayout(Picture4);
    summary->addWidget(rotulo(Picture4, "Label9", QStringLiteral("Texto pesquisado:"), true));
    Label10 = rotulo(Picture4, "Label10");
    summary->addWidget(Label10);
    summary->addWidget(rotulo(Picture4, "Label13", QStringLiteral("Pesquisa feita em:"), true));
    Label14 = rotulo(Picture4, "Label14");
    summary->addWidget(Label14);
    summary->addWidget(rotulo(Picture4, "Label2", QStringLiteral("Critério:"), true));
    Label12 = rotulo(Picture4, "Label12");
    summary->addWidget(Label12);
    Label15 = rotulo(Picture4, "Label15", QString(), true);
    summary->addWidget(Label15);
    Label3 = rotulo(Picture4, "Label3");
    summary->addWidget(Label3);
    summary->addStretch();
    Command4 = new QPushButton(QStringLiteral("&Voltar"), Picture4);
    Command4->setObjectName(QStringLiteral("Command4"));
    summary->addWidget(Command4);
    // Same width as Picture3 and hidden at first, so swapping the two panels does not move the
    // text.
    Picture4->hide();
    middle->addWidget(Picture4);

    RichTextBox1 = new RichTextPane(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->SetLocked(true);
    Ampliacao::Liga(RichTextBox1, QStringLiteral("FrmSelecionar"));
    middle->addWidget(RichTextBox1, 1);
    layout->addLayout(middle, 1);

    // Status strip.
    auto *status = new QWidget(this);
    status->setObjectName(QStringLiteral("PicStatus"));
    auto *statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(6, 2, 6, 2);
    XPprogress1 = new XP_ProgressBar(status);
    XPprogress1->setObjectName(QStringLiteral("XPprogress1"));
    XPprogress1->SetColor(QColor(0, 192, 0)); // 49152, blue-green-red
    XPprogress1->SetScrolling(9);
    XPprogress1->SetShowText(true);
    XPprogress1->setFixedSize(220, 18);
    // Has to start hidden, since a visible bar means that a search is running.
    XPprogress1->hide();
    Label6 = rotulo(status, "Label6");
    Label4 = rotulo(status, "Label4");
    // Time and count stay on one line, so the strip keeps its height as the numbers change.
    for (QLabel *l : {Label6, Label4})
        l->setWordWrap(false);
    statusRow->addWidget(XPprogress1);
    statusRow->addStretch();
    auto *tempo = rotulo(status, "Label5", QStringLiteral("Tempo:"));
    auto *encontrados = rotulo(status, "Label11", QStringLiteral("Versículos encontrados:"));
    tempo->setWordWrap(false);
    encontrados->setWordWrap(false);
    statusRow->addWidget(tempo);
    statusRow->addWidget(Label6);
    statusRow->addSpacing(16);
    statusRow->addWidget(encontrados);
    statusRow->addWidget(Label4);
    layout->addWidget(status);

    // Load.
    m_corPadrao = RichTextBox1->palette().color(QPalette::Text);
    StyledText hint;
    hint.SetBaseFontSize(12);
    hint.SetSelIndent(200, 200);
    hint.SetText(Relatorio::Dica());
    RichTextBox1->Mostra(hint);
    // The starting marks: any of the texts, match case off, whole word on. Im1 and im2 must begin
    // as opposites, as their click handlers keep them that way.
    Im1->SetMarcada(true);
    im2->SetMarcada(false);
    Im3->SetMarcada(false);
    Im4->SetMarcada(true);
    SetEscopo(Selecao::Escopo::Biblia);

    connect(Text1, &QLineEdit::textChanged, this, &FrmSelecionar::textoMudou);
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        if (Image4->isEnabled())
            Pesquisar();
    });
    connect(Image4, &QToolButton::clicked, this, &FrmSelecionar::Pesquisar);
    connect(Im1, &AreaMarcavel::clicked, this, [this] {
        // One mark is flipped and the other set to its opposite, so exactly one is on: clicking
        // Im1 while it is ticked clears it and ticks im2.
        Im1->SetMarcada(!Im1->Marcada());
        im2->SetMarcada(!Im1->Marcada());
    });
    connect(im2, &AreaMarcavel::clicked, this, [this] {
        im2->SetMarcada(!im2->Marcada());
        Im1->SetMarcada(!im2->Marcada());
    });
    // Ignoring accents changes both the shortest text allowed and what is left of the typed one,
    // so the button is judged again without any typing.
    connect(CheckAcentos, &QCheckBox::toggled, this, &FrmSelecionar::atualizaIniciar);
    connect(Im3, &AreaMarcavel::clicked, this, [this] { Im3->SetMarcada(!Im3->Marcada()); });
    connect(Im4, &AreaMarcavel::clicked, this, [this] { Im4->SetMarcada(!Im4->Marcada()); });
    connect(Image6[1], &QToolButton::clicked, this, [this] {
        Sons::Toca(QStringLiteral("\\Click.wav"));
        SetEscopo(Selecao::Proximo(m_escopo));
    });
    connect(Image6[0], &QToolButton::clicked, this, [this] {
        Sons::Toca(QStringLiteral("\\Click.wav"));
        SetEscopo(Selecao::Anterior(m_escopo));
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        // Label10 is filled only by mostraRelatorio, so text in it means there is a report to
        // return to. Without one the button closes the window.
        if (!Label10->text().isEmpty()) {
            Picture3->hide();
            Picture4->show();
        } else {
            Principal::FechaJanela(this);
        }
    });
    connect(Command4, &QPushButton::clicked, this, &FrmSelecionar::NovaPesquisa);
    connect(Image1[1], &QToolButton::clicked, this, &FrmSelecionar::NovaPesquisa);
    connect(Image1[2], &QToolButton::clicked, this, [this] { ImprimirTexto(this, RichTextBox1); });
    connect(Image1[4], &QToolButton::clicked, this, [this] { AbrirNoEditor(this, RichTextBox1); });
    connect(Image1[3], &QToolButton::clicked, this, &FrmSelecionar::Copiar);
    // Titles open their chapter, dictionary words the dictionary.
    Consulta = new ConsultaSobMouse(RichTextBox1, ConsultaSobMouse::Tipo::PalavrasETitulos, this);
    Consulta->DefineAbreTitulo([](const QString &title) {
        // Drops the mark at each end of the title: "·MATEUS  (cap. 5)·" becomes "MATEUS  (cap.
        // 5)". A title that gives no chapter is ignored.
        const auto chapter = Relatorio::CapituloDoTitulo(title.mid(1, title.size() - 2));
        if (!chapter)
            return;
        if (Principal *frame = Principal::Instancia())
            frame->AbreCapitulo(chapter->ordinal, chapter->capitulo);
    });
}

void FrmSelecionar::SetEscopo(Selecao::Escopo e)
{
    // Scope and label change together here; criterios and the messages read m_escopo, not the
    // label.
    m_escopo = e;
    Label7->setText(Selecao::RotuloDoEscopo(e));
}

bool FrmSelecionar::Pesquisando() const
{
    // Each way out of Pesquisar has to hide the bar, or the next search is refused. The bar must
    // also be hidden before atualizaIniciar is called, or the start button stays off.
    return XPprogress1->isVisible();
}

void FrmSelecionar::atualizaIniciar()
{
    const bool semAcentos = CheckAcentos->isChecked();
    // The length is that of the prepared term: "é" passes with accents ignored, where one
    // character is enough, and fails otherwise, where two are needed. For several texts this
    // measures the whole box, so a search can still come back as invalido.
    Image4->setEnabled(!Pesquisando() &&
                       Selecao::TermoDe(Text1->text(), semAcentos).size() >= Selecao::MinimoDeLetras(semAcentos));
}

Selecao::Criterios FrmSelecionar::criterios() const
{
    // Takes a snapshot of the marks and the scope. The default for substituicao is left as it is,
    // since the window has no control for it.
    Selecao::Criterios c;
    c.escopo = m_escopo;
    c.maiusculas = Im3->Marcada();
    c.palavraInteira = Im4->Marcada();
    c.todos = im2->Marcada();
    c.semAcentos = CheckAcentos->isChecked();
    return c;
}

void FrmSelecionar::textoMudou(const QString &text)
{
    atualizaIniciar();
    // "Moisés/Elias" gives two texts and shows the any-or-all panel; "Moisés" gives one and hides
    // it.
    const QStringList texts = Selecao::ApuraVarias(text);
    PicVarios->setVisible(texts.size() > 1);
    // Makes sure a search for several texts has one of the two modes marked.
    if (texts.size() > 1 && !Im1->Marcada() && !im2->Marcada())
        Im1->SetMarcada(true);
}

void FrmSelecionar::Pesquisar()
{
    // Enter and the start button both lead here, and a second scan must not begin inside the
    // first.
    if (Pesquisando())
        return;
    // An empty page with the report's font size and indents replaces the old report, so it is not
    // taken for the new result.
    StyledText empty;
    empty.SetBaseFontSize(12);
    empty.SetSelIndent(200, 200);
    RichTextBox1->Mostra(empty);
    XPprogress1->SetValue(0);
    XPprogress1->show();
    const Selecao::Criterios c = criterios();
    if (Selecao::TermoDe(Text1->text(), c.semAcentos).isEmpty()) {
        // Without this the bar would stay visible and Pesquisando would remain true.
        XPprogress1->hide();
        return;
    }
    Image4->setEnabled(false);
    QElapsedTimer clock;
    clock.start();
    // Whole seconds, cut and not rounded: 2900 ms gives 2.
    auto seconds = [&clock] { return int(clock.elapsed() / 1000); };

    // Decided before the scan, because the callback shows the chapter being read only for a single
    // text.
    const bool oneText = Selecao::ApuraVarias(Text1->text()).size() == 1;
    // The scan runs to its end inside this call, so the callback may hold the clock and oneText by
    // reference.
    const Selecao::Resultado r = Selecao::Pesquisa(
        Text1->text(), c, FrmBib::instance().RichVelho, FrmBib::instance().RichNovo,
        PastaPrograma::Arquivo(QStringLiteral("\\nomesSA.txt")),
        [&](int step, int selected, const QString &title) {
            XPprogress1->SetValue(step);
            Label4->setText(QString::number(selected));
            Label6->setText(QString::number(seconds()) + QStringLiteral(" segs."));
            if (oneText) {
                Label8->show();
                Label8->setText(title);
            }
            XPprogress1->repaint();
            // Lets the window paint during the scan. Clicks and keys are held back and delivered
            // later, so the user cannot change the text or start another search halfway.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    // Has to come before the report, which takes its heading and the text to mark from the box.
    // The change runs textoMudou, but the bar is still visible, so the start button stays off.
    if (!r.substituto.isEmpty())
        Text1->setText(r.substituto);
    // Checked before encontrado, so badly entered texts get their own message and not the one for
    // no match.
    if (r.invalido) {
        XPprogress1->hide();
        atualizaIniciar();
        Mensagens::Informa(this, Selecao::TextosInvalidos);
        return;
    }
    if (!r.encontrado) {
        naoEncontrado(seconds());
        return;
    }
    mostraRelatorio(r, seconds());
}

void FrmSelecionar::naoEncontrado(int seconds)
{
    // The bar is filled first, so the scan looks finished behind the message.
    XPprogress1->SetValue(100);
    Label4->setText(QStringLiteral("0"));
    Label6->setText(QString::number(seconds));
    Mensagens::Informa(this, Selecao::NaoEncontrada(m_escopo));
    // Hidden before atualizaIniciar, which would otherwise still see a running search.
    XPprogress1->hide();
    Label8->hide();
    atualizaIniciar();
}

void FrmSelecionar::mostraRelatorio(const Selecao::Resultado &r, int seconds)
{
    const int n = int(r.versiculos.size());
    // Read after any substitution, so the report and the summary name the form that was searched.
    const QString box = Text1->text().trimmed();
    Label4->setText(QString::number(n));
    Label6->setText(QString::number(seconds) + QStringLiteral(" segs."));
    const Selecao::Criterios c = criterios();
    Relatorio::Dados d{box, Selecao::NomeDoEscopo(m_escopo), c.maiusculas, c.palavraInteira, r.nota, c.semAcentos};
    const QString report = Relatorio::Texto(d, r.versiculos);

    // The form depends on the number of verses, the time the scan took and whether there were
    // several texts. Perguntar is settled by the user just below, so from there on the choice is
    // formatted or plain.
    Relatorio::Forma forma = Relatorio::Decide(n, seconds, r.variosTextos);
    if (forma == Relatorio::Forma::Perguntar)
        forma = Mensagens::Pergunta(this, Relatorio::Pergunta(box, r.nota, n, r.variosTextos), QStringLiteral("Concluído"))
                    ? Relatorio::Forma::Formatar
                    : Relatorio::Forma::Simples;
    if (forma == Relatorio::Forma::Formatar) {
        if (!r.variosTextos) {
            Label8->setText(QStringLiteral("Por favor aguarde um momento..."));
            Label8->show();
            // Formatting blocks the window, so the notice has to be painted before it starts.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Gets the same kind of find options as the search, so the texts can be found again in the
        // report in order to mark them.
        RichTextBox1->Mostra(Relatorio::Formatar(report, Text1->text(), Selecao::OpcoesDe(c)));
        QApplication::restoreOverrideCursor();
    } else {
        RichTextBox1->Mostra(Relatorio::Simples(report, m_corPadrao));
    }

    // From here on Label10 is not empty, and Command2 leads back to this summary instead of
    // closing the window.
    Label10->setText(box);
    Label14->setText(Selecao::NomeDoEscopo(m_escopo));
    Label12->setText(QStringLiteral("Coincidir Maiúsc/Minusc: ") + (Im3->Marcada() ? QStringLiteral("SIM") : QStringLiteral("Não")) +
                     u'\n' + QStringLiteral("Palavra inteira: ") + (Im4->Marcada() ? QStringLiteral("SIM") : QStringLiteral("Não")) +
                     (r.variosTextos ? QStringLiteral(".") : QString()) +
                     (c.semAcentos ? QStringLiteral("\nIgnorar acentos: SIM") : QString()));
    Label15->setText(QString::number(n) + QStringLiteral("  versículos selecionados."));
    // The note goes in parentheses, as in "(Nenhuma ocorrência no Novo Testemento)"; without one
    // the label is emptied, so a note from an earlier search does not remain.
    Label3->setText(r.nota.isEmpty() ? QString() : u'(' + r.nota + u')');
    Picture3->hide();
    Picture4->show();
    // The search counts as over from this line, which lets the next call enable the start button
    // again.
    XPprogress1->hide();
    atualizaIniciar();
    if (!r.variosTextos)
        Command4->setFocus();
}

// Leaves the report in the pane and the summary labels filled: Pesquisar is what clears the page,
// so until then Command2 can return to both.
void FrmSelecionar::NovaPesquisa()
{
    Picture4->hide();
    Picture3->show();
    XPprogress1->hide();
    Text1->setFocus();
    // Removes the chapter title or the waiting notice left by the last search.
    Label8->clear();
    Label8->hide();
    Command2->show();
}

void FrmSelecionar::Copiar()
{
    CopiarParaMemoria(this, RichTextBox1);
}

void FrmSelecionar::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        if (Pesquisando())
            return; // not while a search runs
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FrmSelecionar::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) {
        // Every activation: whole word on, match case off.
        Im4->SetMarcada(true);
        Im3->SetMarcada(false);
        // While the summary is shown Text1 sits in the hidden panel, so a mere activation leaves
        // the focus where it is.
        if (Picture3->isVisible() || e->type() == QEvent::Show)
            Text1->setFocus();
        XPprogress1->SetValue(0);
    }
    return QWidget::event(e);
}

bool FrmSelecionar::eventFilter(QObject *watched, QEvent *e)
{
    // Does the same as the right arrow, Image6[1]. Returning true ends the event here; all others
    // go on to QWidget.
    if (watched == Label7 && e->type() == QEvent::MouseButtonRelease) {
        Sons::Toca(QStringLiteral("\\Click.wav"));
        SetEscopo(Selecao::Proximo(m_escopo));
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
