// Sarvinel — the quick search window.
#include "search/windows/Busca.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/PastaPrograma.h"
#include "scripture/FrmBib.h"
#include "search/windows/CaixaAcentos.h"
#include "shell/windows/Ampliacao.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/ConsultaSobMouse.h"

// Searches the two testaments one chapter at a time and shows the chapter that holds the typed
// text. Typing goes through textoMudou, which starts the search over; a testament button or Enter
// then runs Passo, which moves m_busca on by one step and turns the result into a page, a caption
// or a message. The position in each testament lives in m_busca and the testament last asked for
// in m_ultimo, and Retoma replays steps to come back to an earlier position. Text and boxes are
// read again at each step.
Busca::Busca(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Busca"));
    setWindowTitle(QStringLiteral("Busca"));
    resize(820, 560); // no wider than 12800 twips

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("Picture2"));
    auto *row = new QHBoxLayout(top);
    row->setContentsMargins(6, 6, 6, 6);
    Label1 = new QLabel(QStringLiteral("Pesquisar:"), top);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(top);
    Text1->setObjectName(QStringLiteral("Text1"));
    Check2 = new QCheckBox(QStringLiteral("Coincidir maiúsc./minúsc."), top);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check1 = new QCheckBox(QStringLiteral("Palavra inteira"), top);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Check2 has to exist already: the new box disables it at once when the stored preference is
    // to ignore accents.
    CheckAcentos = new CaixaAcentos(Check2, top);
    Command1 = new QPushButton(BuscaRapida::LegendaInicial(Testamento::Novo), top);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(BuscaRapida::LegendaInicial(Testamento::Velho), top);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *b : {Command1, Command2}) {
        // Off until there is text; textoMudou switches both on and off together.
        b->setEnabled(false);
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed); // never narrower than the caption
    }
    Image4 = new QToolButton(top);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setAutoRaise(true);
    Image4->setIcon(Figuras::Icone(QStringLiteral("document-open"), QStringLiteral("E")));
    Figuras::Dica(Image4, QStringLiteral("Abrir no seu editor de textos"));
    Image4->setCursor(Figuras::PonteiroMao());
    // Two rows, so that the buttons keep their captions in a narrow window.
    auto *rows = new QVBoxLayout;
    auto *second = new QHBoxLayout;
    auto *first = new QHBoxLayout;
    first->addWidget(Label1);
    first->addWidget(Text1, 1);
    first->addWidget(Image4);
    second->addWidget(Check2);
    second->addWidget(Check1);
    second->addWidget(CheckAcentos);
    second->addStretch();
    second->addWidget(Command2);
    second->addWidget(Command1);
    rows->addLayout(first);
    rows->addLayout(second);
    row->addLayout(rows);
    layout->addWidget(top);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    // A plain child widget fills itself with its palette's Window colour when autoFillBackground
    // is on, so the white strip needs both this and the palette below.
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, Qt::white);
    strip->setPalette(pal);
    auto *stripRow = new QHBoxLayout(strip);
    Label2 = new QLabel(QStringLiteral("Livro"), strip);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont titleFont = Label2->font();
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    Label2->setFont(titleFont);
    Label2->setStyleSheet(QStringLiteral("color: navy;"));
    stripRow->addWidget(Label2);
    layout->addWidget(strip);

    RichTextBox1 = new RichTextPane(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->SetLocked(true);
    // objectName() gives "Busca" here, so the name has to be set before this call.
    Ampliacao::Liga(RichTextBox1, objectName());
    layout->addWidget(RichTextBox1, 1);
    Consulta = new ConsultaSobMouse(RichTextBox1, ConsultaSobMouse::Tipo::Palavras, this);

    connect(Text1, &QLineEdit::textChanged, this, &Busca::textoMudou);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Passo does not record the testament itself; Enter and Ultimo() depend on this
        // assignment.
        m_ultimo = Testamento::Novo;
        Passo(Testamento::Novo);
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        m_ultimo = Testamento::Velho;
        Passo(Testamento::Velho);
    });
    // Enter searches (or goes on searching) the testament last asked for, the New at first.
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        QPushButton *button = m_ultimo == Testamento::Velho ? Command2 : Command1;
        if (button->isEnabled())
            button->click();
    });
    connect(Image4, &QToolButton::clicked, this, [this] { AbrirNoEditor(this, RichTextBox1); });
    connect(RichTextBox1, &RichTextPane::KeyDown, this, [this](int key, Qt::KeyboardModifiers mods) {
        // The modifiers must match exactly, so Ctrl+Shift+S is not taken.
        if (mods == Qt::ControlModifier && (key == Qt::Key_S || key == Qt::Key_W))
            estendeSelecao(key);
    });
}

void Busca::textoMudou(const QString &text)
{
    // A position reached with the old text means nothing for the new one, which is why both
    // captions also go back to their first form.
    m_busca.Reinicia();
    // Blanks count as text here; a text too short to search is reported later, when the step in
    // Passo returns Curta.
    const bool any = !text.isEmpty();
    Command1->setText(BuscaRapida::LegendaInicial(Testamento::Novo));
    Command2->setText(BuscaRapida::LegendaInicial(Testamento::Velho));
    Command1->setEnabled(any);
    Command2->setEnabled(any);
    setWindowTitle(any ? QStringLiteral("Busca - ") + text : QStringLiteral("Busca"));
}

int Busca::opcoes() const
{
    return BuscaRapida::Opcoes(Check1->isChecked(), Check2->isChecked(), CheckAcentos->isChecked());
}

void Busca::Passo(Testamento t)
{
    const int options = opcoes();
    FrmBib &bib = FrmBib::instance();
    // Proximo moves the position m_busca keeps for t, so two calls of Passo in a row take two
    // different steps.
    const BuscaRapida::Busca::Passo step =
        m_busca.Proximo(t, bib.Documento(t), Text1->text(), options, PastaPrograma::Arquivo(QStringLiteral("\\nomesSA.txt")));
    QPushButton *button = t == Testamento::Novo ? Command1 : Command2;
    if (!step.substituto.isEmpty()) {
        // The box takes the form the text uses; both testaments already start over.
        const QSignalBlocker block(Text1);
        // With signals on, this would run textoMudou, whose Reinicia would throw away the step
        // just taken.
        Text1->setText(step.substituto);
        Command1->setText(BuscaRapida::LegendaInicial(Testamento::Novo));
        Command2->setText(BuscaRapida::LegendaInicial(Testamento::Velho));
        setWindowTitle(QStringLiteral("Busca - ") + step.substituto);
    }
    using R = BuscaRapida::Busca::Resultado;
    switch (step.resultado) {
    case R::Nada:
        return;
    case R::Curta:
        Mensagens::Informa(this, BuscaRapida::CurtaDemais);
        return;
    case R::Bloco:
        // The box is read again at this point, so after a substitution the new form is the one
        // marked in the page.
        RichTextBox1->Mostra(BuscaRapida::MostraBloco(step.bloco, Text1->text().trimmed(), options));
        // Works on the content the pane now holds, so it has to come after Mostra.
        RichTextBox1->MostraPosicao(BuscaRapida::PrimeiroDestaque(RichTextBox1->Conteudo()));
        button->setText(BuscaRapida::LegendaContinua(t));
        Label2->setText(step.titulo);
        return;
    case R::Final:
        Mensagens::Informa(this, BuscaRapida::FinalDaBusca);
        break;
    case R::NaoEncontrada:
        Mensagens::Informa(this, BuscaRapida::NaoEncontrada);
        break;
    }
    // Reached after Final and NaoEncontrada; the other cases have returned, with the caption left
    // alone or set to the continuing form.
    button->setText(BuscaRapida::LegendaInicial(t));
}

// Uses the text and the boxes as they stand, so they have to be restored before the call: changing
// the text afterwards runs textoMudou, which starts the search over.
void Busca::Retoma(Testamento t, qsizetype inicio)
{
    m_ultimo = t;
    if (inicio <= 0)
        return;
    const int options = opcoes();
    const QString nomesSA = PastaPrograma::Arquivo(QStringLiteral("\\nomesSA.txt"));
    // Each chapter ends where the next step starts: the steps before the one that showed it are
    // taken without showing anything, and that one as the user saw it.
    for (int guard = 0; guard < 1200; ++guard) {
        // Each step is tried on a copy. With steps ending at 1200, 3100 and 5000 and inicio at
        // 5000, the first two copies are kept in m_busca; the third is dropped and Passo takes
        // that step again from 3100, this time showing it.
        BuscaRapida::Busca ahead = m_busca;
        const BuscaRapida::Busca::Passo step = ahead.Proximo(t, FrmBib::instance().Documento(t), Text1->text(), options, nomesSA);
        // Once past inicio no later step can match, so the search stays where the last kept step
        // left it.
        if (step.resultado != BuscaRapida::Busca::Resultado::Bloco || ahead.Inicio(t) > inicio)
            return;
        if (ahead.Inicio(t) == inicio) {
            Passo(t);
            return;
        }
        m_busca = ahead;
    }
}

void Busca::estendeSelecao(int key)
{
    // The new selection is worked out on a copy of the page; the pane itself changes once, at the
    // end.
    StyledText page = RichTextBox1->Conteudo();
    page.SetSelection(RichTextBox1->SelStart(), RichTextBox1->SelLength());
    if (key == Qt::Key_S) {
        page.Span(QStringLiteral(".?!:"), true);
        // One character more, to take in the mark that closes the sentence: a span of 40 becomes
        // 41.
        page.SetSelection(page.SelStart(), page.SelLength() + 1);
    } else {
        page.Span(QStringLiteral(" ,;:.?!"), true);
    }
    RichTextBox1->SetSelection(page.SelStart(), page.SelLength());
}

void Busca::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Busca::event(QEvent *e)
{
    // Both events put the cursor in the box and still go on to QWidget::event for their normal
    // handling.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Text1->setFocus();
    return QWidget::event(e);
}
