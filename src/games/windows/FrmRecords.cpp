// Sarvinel — the word search's ranking windows.
#include "games/windows/FrmRecords.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "games/CacaPalavras.h"
#include "shell/windows/Clicavel.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Sons.h"

namespace {

// The colours are set on each label, so that they hold on the black background under every skin.
const QString kBranco = QStringLiteral("color: rgb(255, 255, 255);");
const QString kAmarelo = QStringLiteral("color: rgb(255, 255, 0);");

// Qt reports the second press of a fast pair as a double click, not as another press. Accepting
// both lets quick clicks on the level name each advance one level. The type tests also come before
// the cast, which needs a mouse event.
bool cliqueEsquerdo(QEvent *e)
{
    return (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
           && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
}

// Builds a label that looks like a button but does nothing by itself: the caller must install the
// event filter and the keyboard support. The parent owns it.
QLabel *botao(const QString &text, const QString &name, const QString &sheet, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumSize(80, 24);
    l->setStyleSheet(sheet);
    l->setCursor(Figuras::PonteiroMao());
    return l;
}

} // namespace

// The highlighted row is stored before monta runs, because the first fill of the rows already
// reads it.
FrmRecords::FrmRecords(int level, int highlighted, QWidget *parent, const QString &file)
    : QDialog(parent), m_destacada(highlighted)
{
    m_tabela.Le(file); // an unreadable ranking shows as empty; the won-game flow says why
    monta(level);
}

// Works from the table it is given without reading the file, so VerificaRecord can show the same
// data it has just updated.
FrmRecords::FrmRecords(int level, int highlighted, const Ranking::Tabela &tabela, QWidget *parent)
    : QDialog(parent), m_tabela(tabela), m_destacada(highlighted)
{
    monta(level);
}

// Shared by both constructors. The table must be in place before the call, since the last step
// fills the rows from it.
void FrmRecords::monta(int level)
{
    setObjectName(QStringLiteral("FrmRecords"));
    setWindowTitle(QStringLiteral(" Caça-Palavras - Records"));
    // The selector matches the object name set above, so the black background applies to the
    // dialog alone and not to the labels, which have their own sheets.
    setStyleSheet(QStringLiteral("#FrmRecords { background-color: black; }"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    QFont bold = font();
    bold.setBold(true);
    const std::array<QString, 3> headers{QStringLiteral("Posição"), QStringLiteral("Tempo"), QStringLiteral("Nome")};
    // Addresses of the member pointers, so one loop can create the three headers and store each in
    // its own member. Column 0 goes to Label2, column 1 to Label3 and column 2 to Label4.
    std::array<QLabel **, 3> targets{&Label2, &Label3, &Label4};
    for (int c = 0; c < 3; ++c) {
        auto *l = new QLabel(headers[c], this);
        l->setObjectName(QStringLiteral("Label%1").arg(c + 2));
        l->setFont(bold);
        l->setStyleSheet(kBranco);
        grid->addWidget(l, 0, c);
        *targets[c] = l;
    }
    // The index is at once the position in the ranking and the grid row, with row 0 taken by the
    // headers. Element 0 of the three arrays stays null.
    for (int i = 1; i <= 10; ++i) {
        Label1[i] = new QLabel(QStringLiteral("%1.").arg(i), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Tempo[i] = new QLabel(this);
        Tempo[i]->setObjectName(QStringLiteral("Tempo_%1").arg(i));
        nome[i] = new QLabel(this);
        nome[i]->setObjectName(QStringLiteral("nome_%1").arg(i));
        // Room for about 40 average characters, the most that the name field accepts, so the
        // window keeps much the same width from one level to the next.
        nome[i]->setMinimumWidth(nome[i]->fontMetrics().averageCharWidth() * 40);
        grid->addWidget(Label1[i], i, 0);
        grid->addWidget(Tempo[i], i, 1);
        grid->addWidget(nome[i], i, 2);
    }

    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(bold);
    Label6->setStyleSheet(QStringLiteral("color: rgb(192, 192, 255);"));
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6->setCursor(Figuras::PonteiroMao());
    Label6->setToolTip(QStringLiteral("Clique para ver outro nível"));
    Label6->installEventFilter(this);
    Clicavel::TornaPorClique(Label6, QStringLiteral("Ver outro nível"));

    Label7 = botao(QStringLiteral("OK"), QStringLiteral("Label7_1"),
                   QStringLiteral("background-color: rgb(192, 255, 255); color: black;"), this);
    Label7->installEventFilter(this);
    Clicavel::TornaPorClique(Label7, QStringLiteral("OK"), false);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Label7);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ExibeRecords(level);
}

// Rewrites the text and colour of all ten rows, so nothing of the level shown before remains.
void FrmRecords::ExibeRecords(int level)
{
    m_nivel = level;
    for (int i = 1; i <= 10; ++i) {
        const QString name = m_tabela.Nome(level, i);
        nome[i]->setText(name);
        // An empty name marks a free place, and its time is left blank too.
        Tempo[i]->setText(name.isEmpty() ? QString() : m_tabela.Tempo(level, i));
        // Rows count from 1, so a highlight of 0 matches none and they all turn white.
        const QString &sheet = i == m_destacada ? kAmarelo : kBranco;
        for (QLabel *l : {Label1[i], Tempo[i], nome[i]})
            l->setStyleSheet(sheet);
    }
    Label6->setText(CacaPalavras::NomeDoNivel(level));
}

void FrmRecords::proximoNivel()
{
    Sons::Toca(QStringLiteral("\\Click.wav"));
    // The highlight belongs to a position in the level first shown. It is cleared before the
    // refill, or the same row would turn yellow in another level's ranking. Coming back to the
    // first level does not restore it.
    m_destacada = 0;
    // Goes round the three levels: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
    ExibeRecords(m_nivel % 3 + 1);
}

bool FrmRecords::eventFilter(QObject *watched, QEvent *e)
{
    if (cliqueEsquerdo(e)) {
        if (watched == Label6) {
            proximoNivel();
            return true;
        }
        // Only a single press counts for "OK"; double clicks matter just for stepping through the
        // levels.
        if (watched == Label7 && e->type() == QEvent::MouseButtonPress) {
            Sons::Toca(QStringLiteral("\\Click.wav"));
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

FrmEntrarecord::FrmEntrarecord(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmEntrarecord"));
    setWindowTitle(QStringLiteral(" Parabéns você está entre os 10+"));
    // No control box: the dialog ends through its own two labels or their keys.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Label3 = new QLabel(QStringLiteral("Seu nome:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(40);
    Text1->setMinimumWidth(Text1->fontMetrics().averageCharWidth() * 36);

    const QString grey = QStringLiteral("background-color: rgb(192, 192, 192); color: black;");
    Label1 = botao(QStringLiteral("OK"), QStringLiteral("Label1"), grey, this);
    Label2 = botao(QStringLiteral("Cancelar"), QStringLiteral("Label2"), grey, this);
    Label1->installEventFilter(this);
    Label2->installEventFilter(this);
    Clicavel::TornaPorClique(Label1, QStringLiteral("OK"), false);
    Clicavel::TornaPorClique(Label2, QStringLiteral("Cancelar"), false);

    auto *row = new QHBoxLayout;
    row->addWidget(Label3);
    row->addWidget(Text1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Label1);
    buttons->addWidget(Label2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The text is reset at each showing and left selected, so the first key typed replaces it. The
// selection must follow setText, which would otherwise clear it.
void FrmEntrarecord::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Text1->setText(QStringLiteral("Digite seu Nome"));
    Text1->selectAll();
    Text1->setFocus();
}

void FrmEntrarecord::Ok()
{
    Sons::Toca(QStringLiteral("\\Click.wav"));
    // Stored before accept, because the caller reads Nome() as soon as exec() returns.
    m_nome = Text1->text();
    accept();
}

void FrmEntrarecord::reject()
{
    m_nome = QStringLiteral("Sem nome");
    QDialog::reject();
}

// The dialog has no default push button to react to Enter, so both Enter keys are handled here.
void FrmEntrarecord::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Ok();
        return;
    }
    QDialog::keyPressEvent(e); // Esc rejects
}

bool FrmEntrarecord::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (watched == Label1) {
            Ok();
            return true;
        }
        if (watched == Label2) {
            // Runs the override above, so the label and Esc leave the same name.
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Goes in a fixed order: read the table, find the place, ask the name, store, show. False means
// that the ranking could not be read or that the time took no place; in both cases no name is
// asked.
bool VerificaRecord(QWidget *parent, const QString &time, int level, const QString &file)
{
    // One read for the whole flow: the place, the entry and the window all come from it.
    Ranking::Tabela ranking;
    QString error;
    if (!ranking.Le(file, &error)) {
        // Nothing is asked and nothing written: a save now could only lose what the file holds.
        Mensagens::Informa(parent, QStringLiteral("Não foi possível ler o ranking (%1): %2. O tempo não foi gravado.")
                                       .arg(QFileInfo(file).fileName(), error));
        return false;
    }
    // 0 means no place; another value is the row used for storing and highlighting.
    const int position = ranking.Posicao(time, level);
    if (position == 0)
        return false;

    FrmEntrarecord entry(parent);
    // The result of exec() is not needed, since both ways out leave a name in the dialog.
    entry.exec();
    const QString name = Ranking::LimpaNome(entry.Nome());
    if (name.isEmpty())
        return true; // a name wiped out: the player chose to leave no entry

    int highlighted = position;
    if (!ranking.GravaRecord(name, time, level, position, &error)) {
        Mensagens::Informa(parent, QStringLiteral("Não foi possível gravar o ranking."));
        highlighted = 0; // the ranking shown is the one on disk, without this entry
        // Replaces the table in memory, so the window does not present an entry that was not
        // saved. The result is still true, because the time did earn its place.
        ranking.Le(file);
    }
    FrmRecords records(level, highlighted, ranking, parent);
    records.exec();
    return true;
}
