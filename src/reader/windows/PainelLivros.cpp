// Sarvinel — the reader's book panel.
#include "reader/windows/PainelLivros.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "reader/Navegacao.h"
#include "reader/windows/Faixa.h"

// Runs a list of books under a search field and reports what the user does there as signals. A
// change of the current line, whether by click, typing or Seleciona, leaves through
// LinhaEscolhida, so the receiver handles them alike. Typed text goes from digitou to Seleciona,
// but only once HabilitaDigitacao has been called. One event filter on both children turns the
// list's arrow keys into Seta and reports mouse presses in the field.
PainelLivros::PainelLivros(QWidget *parent) : QFrame(parent)
{
    PintaFaixa(this, "PicListMax", QStringLiteral("#dddddd"));
    setFixedWidth(220);
    auto *lista = new QVBoxLayout(this);
    lista->setContentsMargins(6, 6, 6, 6);
    Label5 = new QLabel(QStringLiteral("Digite o nome do livro:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    connect(Text1, &QLineEdit::textEdited, this, &PainelLivros::digitou);
    Text1->installEventFilter(this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QFont fonteLista(QStringLiteral("Arial"));
    fonteLista.setPointSizeF(11.25);
    List1->setFont(fonteLista);
    List1->installEventFilter(this);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when the list is left without a current item; that is not a choice.
        if (row >= 0)
            Q_EMIT LinhaEscolhida(row);
    });
    lista->addWidget(Label5);
    lista->addWidget(Text1);
    lista->addWidget(List1, 1);
}

void PainelLivros::Seleciona(int line)
{
    if (line < 0 || line >= List1->count())
        return;
    if (List1->currentRow() == line)
        return; // as with a click on the line already selected: nothing happens
    List1->setCurrentRow(line);
}

int PainelLivros::Linha() const
{
    return List1->currentRow();
}

QString PainelLivros::Livro() const
{
    const QListWidgetItem *item = List1->currentItem();
    return item ? item->text() : QString();
}

void PainelLivros::digitou(const QString &text)
{
    if (!m_digitacao)
        return;
    const int line = Navegacao::LinhaPorPrefixo(text);
    if (line < 0)
        return;
    Seleciona(line);
    // Seleciona emits synchronously, and the reader's page change moves the focus to its toolbar.
    // The field takes it back, with the cursor at the end, so the next letter extends the name.
    Text1->setFocus();
    Text1->setCursorPosition(int(Text1->text().size()));
}

bool PainelLivros::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == List1 && e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
            key->key() == Qt::Key_Right) {
            Q_EMIT Seta(key->key(), key->modifiers());
            // Returning true keeps the arrow from the list, whose row then moves only if the
            // receiver of Seta changes it.
            return true;
        }
    }
    if (watched == Text1 && e->type() == QEvent::MouseButtonPress) {
        Q_EMIT CampoClicado();
        // After the window's activation has placed its focus: the click wins.
        QTimer::singleShot(0, Text1, [this] {
            Text1->setFocus(Qt::MouseFocusReason);
            Text1->selectAll();
        });
    }
    return QFrame::eventFilter(watched, e);
}
