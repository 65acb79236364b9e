// Sarvinel — the Bible quiz and its right-answer, wrong-answer and score windows.
#include "games/windows/Perguntas.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Aleatorio.h"
#include "scripture/Passagem.h"
#include "shell/StyledText.h"
#include "shell/windows/Clicavel.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/Sons.h"

namespace {

// Holds the quiz now open, or null. It returns a reference so that Abre and closeEvent can assign
// to it, and QPointer turns null by itself if the dialog is destroyed.
QPointer<Perguntas> &aberta()
{
    static QPointer<Perguntas> quiz;
    return quiz;
}

QFont negrito12()
{
    QFont f;
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

QLabel *rotulo(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Subtracts the middle of the window from the middle of the usable screen area. For the 620 x 480
// quiz on an area of 1920 x 1040 at the origin, (959, 519) minus (309, 239) puts it at (650, 280).
// The title bar is not counted, and without a screen the window stays where it is.
void centraNaTela(QWidget *w)
{
    if (QScreen *screen = w->screen())
        w->move(screen->availableGeometry().center() - w->rect().center());
}

constexpr QSize kTamanho(620, 480);
constexpr int kMargem = 20;
constexpr int kTopoDasBarras = 104;
constexpr int kAlturaDaBarra = 52;
// Distance from the top of one bar to the next. With bars 52 high it leaves a gap of 12, and the
// tops fall at 104, 168, 232 and 296.
constexpr int kPassoDasBarras = 64;
constexpr int kBadge = 34;

const QColor kFundo(255, 224, 192);

} // namespace

// ---- Perguntas ----------------------------------------------------------------------------------

Perguntas::Perguntas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Perguntas"));
    setWindowTitle(QStringLiteral("Teste de conhecimentos Bíblicos"));
    // Kept above the other windows; the quiz is its own small world while it runs.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The children are placed by fixed coordinates rather than a layout, so the window must not
    // change size.
    setFixedSize(kTamanho);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFundo);
    setPalette(pal);

    Label6 = rotulo(this, "Label6");
    Label6->setFont(negrito12());
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Runs from 12 to 92, which leaves 12 pixels above the first bar. Long questions wrap within
    // this height.
    Label6->setGeometry(kMargem, 12, width() - 2 * kMargem, kTopoDasBarras - 24);

    // The answers count from 1, so element 0 of both arrays is unused and kept null.
    Image[0] = Label1[0] = nullptr;
    // Maps each answer to the member that holds its badge. The order does not follow the names:
    // the fourth badge is Label2.
    QLabel **badges[5] = {nullptr, &Label3, &Label4, &Label5, &Label2};
    static const char *const badgeNames[5] = {nullptr, "Label3", "Label4", "Label5", "Label2"};
    for (int i = 1; i <= 4; ++i) {
        QLabel *bar = rotulo(this, "Image");
        // The answer's number travels with the widget; eventFilter reads it to know which answer
        // was clicked. The text label below carries the same property.
        bar->setProperty("indice", i);
        bar->setGeometry(kMargem, kTopoDasBarras + (i - 1) * kPassoDasBarras, width() - 2 * kMargem, kAlturaDaBarra);
        bar->setStyleSheet(QStringLiteral(
            "QLabel#Image { border: 1px solid #b8753a; border-radius: 10px;"
            " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff6ea, stop:1 #f5c48f); }"));
        bar->setCursor(Figuras::PonteiroMao());
        Image[i] = bar;

        QLabel *badge = rotulo(bar, badgeNames[i], QString::number(i));
        badge->setFont(negrito12());
        badge->setAlignment(Qt::AlignCenter);
        // (52 - 34) / 2 = 9 pixels above and below centre the badge in the bar. Its corner radius
        // of 34 / 2 = 17 makes it a circle.
        badge->setGeometry(10, (kAlturaDaBarra - kBadge) / 2, kBadge, kBadge);
        badge->setStyleSheet(QStringLiteral("color: white; border-radius: %1px;"
                                            " background: qradialgradient(cx:0.4, cy:0.35, radius:0.7,"
                                            " stop:0 #d9803a, stop:1 #8a3c10);")
                                 .arg(kBadge / 2));
        // The badge is part of the bar: a click on it answers.
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        *badges[i] = badge;

        QLabel *answer = rotulo(bar, "Label1");
        answer->setProperty("indice", i);
        answer->setFont(negrito12());
        answer->setStyleSheet(QStringLiteral("background: transparent; color: #3b2410;"));
        // Starts at 34 + 24 = 58, clear of the badge. The bar is 580 wide, so the text gets 580 -
        // 34 - 34 = 512 and ends 10 pixels before the right edge.
        answer->setGeometry(kBadge + 24, 0, bar->width() - kBadge - 34, kAlturaDaBarra);
        answer->setCursor(Figuras::PonteiroMao());
        Label1[i] = answer;

        // Both need the filter: the text covers most of the bar and receives the mouse events
        // there itself.
        bar->installEventFilter(this);
        answer->installEventFilter(this);
        // The bar is the answer's button to the keyboard (Tab, Space, Enter) and screen readers.
        Clicavel::Torna(bar, QStringLiteral("Resposta %1").arg(i), [this, i] {
            Sons::Toca(QStringLiteral("\\Click.wav"));
            Responde(i);
        });
    }

    // 104 + 4 * 64 + 14 = 374. The plates are 56 high and end at 430, inside the window's 480.
    const int bottom = kTopoDasBarras + 4 * kPassoDasBarras + 14;
    const QString plate = QStringLiteral(
        "QLabel#Image10 { border: 1px solid #8a5a2b; border-radius: 8px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbe3c6, stop:1 #d9a36a); }");
    // Both plates share one object name, so the same style sheet selector matches each of them.
    Image10[0] = rotulo(this, "Image10");
    Image10[0]->setGeometry(kMargem, bottom, 220, 56);
    Image10[1] = rotulo(this, "Image10");
    Image10[1]->setGeometry(width() - kMargem - 150, bottom, 150, 56);
    for (QLabel *plateLabel : Image10) {
        plateLabel->setStyleSheet(plate);
        plateLabel->installEventFilter(this);
    }

    Label11 = rotulo(Image10[0], "Label11", QStringLiteral("Acertos"));
    Label11->setFont(negrito12());
    Label11->setGeometry(12, 0, 90, 56);
    Label9 = rotulo(Image10[0], "Label9");
    Label9->setFont(negrito12());
    Label9->setGeometry(104, 0, 110, 56);

    Label7 = rotulo(Image10[1], "Label7", QStringLiteral("Sair"));
    Label7->setFont(negrito12());
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setGeometry(30, 12, 90, 32); // the plate shows round it
    Label7->setCursor(Figuras::PonteiroMao());
    Label7->installEventFilter(this);
    Clicavel::Torna(Label7, QStringLiteral("Sair"), [this] { close(); }, false);
    sairNormal();

    // Counted once here; each later draw uses this total.
    m_total = Quiz::Quantas(Quiz::Arquivo());
    // The first question is drawn while the window is still hidden, so the focus is left to
    // showEvent.
    EXIBEPERGUNTA();
    ExibeStatus();
}

// Keeps one quiz at a time: a second call brings the open one forward and returns it, ignoring the
// new parent. Otherwise it returns without waiting for the quiz to end. The result is null when
// there are no questions, and the dialog deletes itself on closing, so callers should not keep a
// plain pointer.
Perguntas *Perguntas::Abre(QWidget *parent)
{
    if (Perguntas *open = aberta()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    // Checked before construction, because the constructor already draws a question.
    if (Quiz::Quantas(Quiz::Arquivo()) < 1) {
        // Without questions there is no quiz; the rest of the program goes on.
        Mensagens::Informa(parent, QStringLiteral("Arquivo de perguntas não encontrado ou vazio: biblia.tes"),
                           QString(), Mensagens::Icone::Aviso);
        return nullptr;
    }
    auto *quiz = new Perguntas(parent);
    quiz->setAttribute(Qt::WA_DeleteOnClose);
    // Has to be set before show, as a change of modality has no effect on a visible window.
    quiz->setWindowModality(Qt::ApplicationModal);
    aberta() = quiz;
    quiz->show();
    return quiz;
}

// Shows the next question, or first the score when the round is complete. After the score it
// either closes the quiz or clears the counters and carries on with a new round.
void Perguntas::EXIBEPERGUNTA()
{
    if (m_respondidas == PerguntasPorQuiz) {
        FrmPlacar placar(m_acertos, m_respondidas, m_erros, this);
        // Only the "Jogar novamente" button ends the dialog with this value, so every other way
        // out closes the quiz.
        const bool again = placar.exec() == FrmPlacar::JogarNovamente;
        m_respondidas = m_acertos = m_erros = 0;
        if (!again) {
            close();
            return;
        }
        ExibeStatus();
    }
    Aleatorio::Semeia();
    const auto drawn = Quiz::SorteiaPergunta(m_total, [] { return Aleatorio::Proximo(); }, Quiz::ArquivoDaLista(), &m_lista);
    if (!drawn)
        return;
    // The draw still succeeded, so the quiz goes on. The flag limits the warning to one for the
    // life of this dialog, not one per question.
    if (!drawn->erro.isEmpty() && !m_avisou) {
        m_avisou = true;
        // Said over the quiz once it shows (the first question is drawn before that).
        const QString text = QStringLiteral("Não foi possível gravar a lista das perguntas já feitas (quiz.dat): ") +
                             drawn->erro +
                             QStringLiteral(".\n\nAs perguntas deste teste não se repetem, mas poderão voltar num próximo teste.");
        // A zero delay runs this once control is back in the event loop. The text is captured by
        // value because the local is gone by then, and passing this as context drops the call if
        // the quiz is destroyed first.
        QTimer::singleShot(0, this, [this, text] { Mensagens::Informa(this, text); });
    }
    m_registro = drawn->registro;
    m_posicao = drawn->posicaoCerta;
    // A record that cannot be read becomes an empty question instead of an access to a missing
    // value.
    m_pergunta = Quiz::Le(Quiz::Arquivo(), m_registro).value_or(Quiz::Pergunta{});
    Label6->setText(m_pergunta.pergunta);
    // The answers are arranged for the drawn position, the same m_posicao that Responde compares
    // with the player's choice.
    const QStringList answers = Quiz::Respostas(m_pergunta, m_posicao);
    for (int i = 1; i <= 4; ++i) {
        // value() gives an empty string when the list is shorter than four, where indexing would
        // go out of range.
        Label1[i]->setText(answers.value(i - 1));
        Clicavel::DefineNome(Image[i], QStringLiteral("Resposta %1: %2").arg(i).arg(answers.value(i - 1)));
    }
    // Puts the keyboard back on the first answer for each new question.
    if (isVisible())
        Image[1]->setFocus(Qt::OtherFocusReason);
}

void Perguntas::ExibeStatus()
{
    Label9->setText(QStringLiteral("%1 de %2").arg(m_acertos).arg(m_respondidas));
}

// The mouse, the number keys and the bars' keyboard action all end here. It shows the matching
// dialog and waits for it, then counts the answer and moves on.
void Perguntas::Responde(int i)
{
    // A label without the "indice" property yields 0 and stops here. A record below 1 means that
    // no question has been drawn.
    if (i < 1 || i > 4 || m_registro < 1)
        return;
    if (i == m_posicao) {
        FrmCorreta correta(this);
        correta.exec();
        ++m_acertos;
    } else {
        Frmtrecho trecho(this);
        trecho.Label1->setText(QStringLiteral("Errado: a resposta correta é a ") + QString::number(m_posicao));
        StyledText passage;
        // The passage is looked up from the question's own reference and put in the pane before
        // exec(), which blocks until the player closes it.
        passage.SetText(Passagem::ExtraiPassagem(m_pergunta.referencia).texto);
        trecho.Rich1->Mostra(passage);
        trecho.exec();
        ++m_erros;
    }
    // Counted before the next question is asked for, since EXIBEPERGUNTA compares this number with
    // the length of a round.
    ++m_respondidas;
    // Refreshed first, so the count already includes the last answer when the score window opens.
    // EXIBEPERGUNTA comes last because it may close the quiz.
    ExibeStatus();
    EXIBEPERGUNTA();
}

// Takes the colour from the dialog's palette, since the label's own may hold the blue set while
// the mouse is over it.
void Perguntas::sairNormal()
{
    QPalette pal = Label7->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
    Label7->setPalette(pal);
}

bool Perguntas::eventFilter(QObject *watched, QEvent *e)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label)
        return QDialog::eventFilter(watched, e);
    // A click counts on release and only inside the label, so dragging off before letting go
    // cancels it. The type test comes first because the casts need a mouse event.
    const bool click = e->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton &&
                       label->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint());
    // The score plate and the one round "Sair" both close the quiz, as the label does.
    if (label == Label7 || label == Image10[0] || label == Image10[1]) {
        if (click) {
            close();
            return true;
        }
        if (e->type() == QEvent::Enter && label == Label7) {
            QPalette pal = Label7->palette();
            pal.setColor(QPalette::WindowText, Qt::blue);
            Label7->setPalette(pal);
        } else if (e->type() == QEvent::Enter || (e->type() == QEvent::Leave && label == Label7)) {
            // Leaving "Sair" lands on its plate, which gives the text its normal colour back.
            sairNormal();
        }
        return QDialog::eventFilter(watched, e);
    }
    if (click) {
        // Only bars and answer texts reach this point, and both carry the number.
        const int i = label->property("indice").toInt();
        Sons::Toca(QStringLiteral("\\Click.wav"));
        Responde(i);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void Perguntas::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    centraNaTela(this);
    Image[1]->setFocus(Qt::OtherFocusReason);
}

// The digit keys have consecutive codes, so Key_3 - Key_0 is 3. The keypad flag is masked out to
// accept both sets of digits, while a digit with Ctrl, Alt or Shift goes to the base class.
void Perguntas::keyPressEvent(QKeyEvent *e)
{
    const int i = e->key() - Qt::Key_0;
    if (i >= 1 && i <= 4 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Sons::Toca(QStringLiteral("\\Click.wav"));
        Responde(i);
        return;
    }
    QDialog::keyPressEvent(e);
}

void Perguntas::closeEvent(QCloseEvent *e)
{
    m_respondidas = m_acertos = m_erros = 0;
    // Deletion on close comes later than this event, so the entry is cleared now and Abre does not
    // hand back a quiz that is ending. The comparison leaves the entry alone when it refers to
    // another instance.
    if (aberta() == this)
        aberta() = nullptr;
    QDialog::closeEvent(e);
}

// ---- FrmCorreta ---------------------------------------------------------------------------------

FrmCorreta::FrmCorreta(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCorreta"));
    setWindowTitle(QStringLiteral("Resposta correta"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Label1 = rotulo(this, "Label1", QStringLiteral("Parabéns, Resposta correta."));
    Label1->setFont(negrito12());
    Label1->setAlignment(Qt::AlignCenter);
    Command1 = new QPushButton(QStringLiteral("OK&"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true); // Enter; Esc closes the dialog as the button does
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 16);
    layout->setSpacing(16);
    layout->addWidget(Label1);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    // Must follow the layout, which provides the size hint. A hint of 250 x 120 becomes 300 x 120:
    // only the width has a minimum.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

void FrmCorreta::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    centraNaTela(this);
}

// ---- Frmtrecho ----------------------------------------------------------------------------------

Frmtrecho::Frmtrecho(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frmtrecho"));
    setWindowTitle(QStringLiteral("Resposta incorreta   (Esc: fechar)"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(520, 340);

    // Left empty here; Responde writes the number of the right answer before showing the dialog.
    Label1 = rotulo(this, "Label1");
    Label1->setFont(negrito12());
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Label1->setPalette(pal);

    Rich1 = new RichTextPane(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->SetLocked(true);
    // Esc closes wherever the focus is, the passage included.
    // Enter goes on to the next question too.
    connect(Rich1, &RichTextPane::KeyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Marks the key as used before closing, so the pane does not act on it as well.
            Rich1->ConsomeTecla();
            close();
        }
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(Label1);
    // The stretch gives the passage whatever height is gained when the window is enlarged.
    layout->addWidget(Rich1, 1);
}

void Frmtrecho::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Over the quiz that asked.
    if (QWidget *over = parentWidget() ? parentWidget()->window() : nullptr)
        move(over->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    else
        centraNaTela(this);
}

// ---- FrmPlacar ----------------------------------------------------------------------------------

FrmPlacar::FrmPlacar(int hits, int answered, int errors, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPlacar"));
    // A border without a title bar or its buttons: only OK leaves it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFundo);
    setPalette(pal);
    setAutoFillBackground(true);

    Label1 = rotulo(this, "Label1", QStringLiteral("Sua Pontuação:"));
    Label2 = rotulo(this, "Label2", QStringLiteral("Nº de perguntas:"));
    Label3 = rotulo(this, "Label3", QStringLiteral("Erros:"));
    // The locale is fixed, so the score has Brazilian separators whatever the system's settings.
    Pontos = rotulo(this, "Pontos", QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Quiz::Pontuacao(hits, answered)));
    Numero = rotulo(this, "Numero", QString::number(answered));
    Erradas = rotulo(this, "Erradas", QString::number(errors));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true); // Enter; Esc closes the dialog as the button does
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    Command2 = new QPushButton(QStringLiteral("&Jogar novamente"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Ends exec() with a code of its own, which EXIBEPERGUNTA tests. It must stay different from
    // the Accepted value that the OK button gives.
    connect(Command2, &QPushButton::clicked, this, [this] { done(JogarNovamente); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(28, 22, 28, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    // Each pair is one grid row, caption on the left and value on the right; the alignment below
    // draws them together at the middle.
    QLabel *const rows[3][2] = {{Label1, Pontos}, {Label2, Numero}, {Label3, Erradas}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            QLabel *l = rows[r][c];
            l->setFont(negrito12());
            grid->addWidget(l, r, c, c == 0 ? Qt::AlignRight : Qt::AlignLeft);
        }
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    // Row 3 follows the three result rows and spans both columns, so the buttons are centred under
    // the whole table.
    grid->addLayout(buttons, 3, 0, 1, 2);
    setFixedSize(sizeHint().expandedTo(QSize(280, 0)));
}

void FrmPlacar::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    centraNaTela(this);
}
