// Sarvinel — the Bible word search.
#include "games/windows/FrmCP.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Aleatorio.h"
#include "games/windows/FrmNovoJogo.h"
#include "games/windows/FrmRecords.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/ServicosTexto.h"
#include "shell/windows/Sons.h"

using namespace CacaPalavras;

// ---- Board -----------------------------------------------------------------------------------

TabuleiroCP::TabuleiroCP(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture2"));
    // The two extra pixels are a border of one on each side: 24 × 17 + 2 = 410.
    setFixedSize(Colunas * Casa + 2, Colunas * Casa + 2);
    // Without tracking, moves arrive only while a button is held, which is all a drag needs.
    setMouseTracking(false);
    // The arrow keys move a cursor over the letters; Space marks a word's first and last letters.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Grade de letras"));
    setToolTip(QStringLiteral("Setas: mover; Espaço: marcar a primeira e a última letra de uma palavra"));
}

void TabuleiroCP::keyPressEvent(QKeyEvent *e)
{
    // Cells are numbered from 1 down each column, then on to the next column: cell 25 is the top
    // of the second one (c = 1, r = 0). Up and Down therefore change the number by 1, Left and
    // Right by 24.
    int c = (cursor - 1) / Colunas, r = (cursor - 1) % Colunas;
    switch (e->key()) {
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Home: c = 0; break;
    case Qt::Key_End: c = Colunas - 1; break;
    case Qt::Key_PageUp: r = 0; break;
    case Qt::Key_PageDown: r = Colunas - 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The board only says which cell was chosen; the window decides whether it starts a mark
        // or ends one.
        Q_EMIT Marcou(cursor);
        return;
    case Qt::Key_Escape:
        // With a mark open, Esc drops the mark and goes no further. Otherwise the base class
        // leaves the key unhandled, so it reaches the window, which closes.
        if (inicio > 0) {
            Q_EMIT Cancelou();
            return;
        }
        QWidget::keyPressEvent(e);
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // Column and row are bounded separately, so a move past an edge stays in place instead of
    // running into the next column.
    cursor = qBound(0, c, Colunas - 1) * Colunas + qBound(0, r, Colunas - 1) + 1;
    if (jogo && jogo->letras.size() == Colunas * Colunas)
        setAccessibleDescription(QStringLiteral("Letra %1, linha %2, coluna %3")
                                     .arg(jogo->letras.at(cursor - 1))
                                     .arg((cursor - 1) % Colunas + 1)
                                     .arg((cursor - 1) / Colunas + 1));
    // The cursor is already set here, so whoever receives the signal sees the new cell; the window
    // uses it to stretch an open mark.
    Q_EMIT CursorMoveu(cursor);
    update();
}

void TabuleiroCP::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    // The cursor's frame is painted only with the focus, so gaining or losing it needs a repaint.
    update();
}

void TabuleiroCP::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update();
}

int TabuleiroCP::CasaEm(const QPoint &p)
{
    // Integer division rounds toward zero, so x = -5 would also give column 0; that is why
    // negative coordinates are tested on their own below.
    const int c = p.x() / Casa, r = p.y() / Casa;
    // Outside the board selects nothing (never a cell of another column).
    if (p.x() < 0 || p.y() < 0 || c >= Colunas || r >= Colunas)
        return 0;
    // The point (20, 40) is in column 1, row 2, counting from 0: 1 × 24 + 2 + 1 = cell 27.
    return c * Colunas + r + 1;
}

QPoint TabuleiroCP::Centro(int cell)
{
    const int c = (cell - 1) / Colunas, r = (cell - 1) % Colunas;
    // The integer divisions give 7 and 6, and the last term adds the border, so cell 27 has its
    // centre at (17 + 8, 34 + 7) = (25, 41), a point that CasaEm maps back to 27.
    return QPoint(c * Casa + 110 / 15, r * Casa + 95 / 15) + QPoint(1, 1);
}

void TabuleiroCP::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 242));
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Each line is drawn twice, 15 pixels wide in black and 13 in cyan on top, which leaves a
    // black outline one pixel wide.
    auto linha = [&p](int a, int b) {
        QPen black(Qt::black, 15, Qt::SolidLine, Qt::RoundCap);
        QPen cyan(QColor(128, 255, 255), 13, Qt::SolidLine, Qt::RoundCap);
        p.setPen(black);
        p.drawLine(Centro(a), Centro(b));
        p.setPen(cyan);
        p.drawLine(Centro(a), Centro(b));
    };
    p.setRenderHint(QPainter::Antialiasing);
    // The marks are painted before the letters, so that the letters stay readable over them.
    for (const auto &m : marcas)
        linha(m.first, m.second);
    if (inicio > 0 && atual > 0)
        linha(inicio, atual);
    // With no game, as after a failed start, only the background and any lines are painted; the
    // test also keeps the reads of letras below within its size.
    if (!jogo || jogo->letras.size() != Colunas * Colunas)
        return;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    for (int k = 0; k < Colunas * Colunas; ++k) {
        // value() gives false past the end of the vector, so the board can be painted before
        // negrito and daPalavra have been sized.
        font.setBold(negrito.value(k));
        p.setFont(font);
        p.setPen(desistiu && !daPalavra.value(k) ? QColor(224, 224, 224) : QColor(Qt::black));
        const QRect cell((k / Colunas) * Casa + 1, (k % Colunas) * Casa + 1, Casa, Casa);
        p.drawText(cell, Qt::AlignCenter, QString(jogo->letras.at(k)));
    }
    if (hasFocus()) {
        const int k = cursor - 1;
        const QRect cell((k / Colunas) * Casa + 1, (k % Colunas) * Casa + 1, Casa, Casa);
        // Smoothing is turned off so that the straight frame comes out sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawRect(cell.adjusted(1, 1, -1, -1));
    }
}

void TabuleiroCP::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        Q_EMIT Pressionou(e->position().toPoint());
}

void TabuleiroCP::mouseMoveEvent(QMouseEvent *e)
{
    // In a move event button() names no button; the ones held down are in buttons().
    if (e->buttons() & Qt::LeftButton)
        Q_EMIT Moveu(e->position().toPoint());
}

void TabuleiroCP::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        Q_EMIT Soltou(e->position().toPoint());
}

// ---- Window ----------------------------------------------------------------------------------

FrmCP::FrmCP(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCP"));
    setWindowTitle(QStringLiteral("Caça-Palavras Bíblico"));
    // This must be set before the first game, as tique calls it. The clock is read from elapsed
    // time and not from counted ticks, so a late tick loses nothing; DefineRelogio can replace the
    // source.
    m_segundos = [this] { return m_relogio.isValid() ? m_relogio.elapsed() / 1000 : 0; };

    auto *buttons = new QHBoxLayout;
    // The order here is the order on screen, while the index is the place in Label5. Index 2 has
    // no button, so Label5[2] stays null and loops over the array must test for it.
    const struct {
        int index;
        const char16_t *caption;
    } captions[] = {{0, u"Novo Jogo"}, {3, u"Desistir"}, {4, u"Imprimir"}, {5, u"Ranking"}, {1, u"Sair"}};
    for (const auto &c : captions) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Label5_%1").arg(c.index));
        b->setText(QString::fromUtf16(c.caption));
        b->setStyleSheet(QStringLiteral("QToolButton { background: #E0E0E0; color: #000000; border: 1px solid #A0A0A0; padding: 3px 10px; }"));
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b);
        Label5[c.index] = b;
        // The number is copied for the handler to capture by value, since c refers to an entry of
        // an array that is gone once the constructor ends.
        const int index = c.index;
        connect(b, &QToolButton::clicked, this, [this, index] {
            Sons::Toca(QStringLiteral("\\Click.wav"));
            switch (index) {
            case 0:
                NovoJogo(true);
                break;
            case 1:
                close();
                break;
            case 3:
                Desistir();
                break;
            case 4:
                Imprimir();
                break;
            case 5: {
                FrmRecords records(m_jogo.dificuldade, 0, this);
                records.exec();
                break;
            }
            default:
                break;
            }
        });
    }
    buttons->addStretch();
    Label6 = new QLabel(QStringLiteral("00:00:00"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addWidget(Label6);

    Picture2 = new TabuleiroCP(this);
    connect(Picture2, &TabuleiroCP::Pressionou, this, [this](const QPoint &p) { comecaMarca(TabuleiroCP::CasaEm(p)); });
    // The keyboard has one signal for both ends of a word: inicio, which is 0 with no mark open,
    // tells them apart.
    connect(Picture2, &TabuleiroCP::Marcou, this, [this](int cell) {
        if (Picture2->inicio == 0)
            comecaMarca(cell);
        else
            terminaMarca(cell);
    });
    connect(Picture2, &TabuleiroCP::CursorMoveu, this, [this](int cell) {
        // Without an open mark the cursor moves freely and atual stays 0, so no line is drawn.
        if (m_terminado || Picture2->inicio == 0)
            return;
        Picture2->atual = cell;
        Picture2->update();
    });
    connect(Picture2, &TabuleiroCP::Cancelou, this, [this] {
        Picture2->inicio = Picture2->atual = 0;
        Picture2->update();
    });
    connect(Picture2, &TabuleiroCP::Moveu, this, [this](const QPoint &p) {
        if (m_terminado || Picture2->inicio == 0)
            return;
        // A drag that leaves the board keeps its line on the nearest edge cell: on a board 410
        // wide, x = 500 becomes 407, which is still in the last column (407 / 17 = 23).
        const QPoint clamped(qBound(3, p.x(), Picture2->width() - 3), qBound(3, p.y(), Picture2->height() - 3));
        Picture2->atual = TabuleiroCP::CasaEm(clamped);
        Picture2->update();
    });
    // The release point is not bounded as the moves are: letting go outside the board gives cell
    // 0, which ends the mark without finding a word.
    connect(Picture2, &TabuleiroCP::Soltou, this, &FrmCP::soltou);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Shape2"));
    // A plain QWidget paints the background of its style sheet only with this attribute.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#Shape2 { background: #D8D8D8; } QLabel { color: #000000; }"));
    auto *words = new QVBoxLayout(panel);
    words->setSpacing(1);
    Label3 = new QLabel(QStringLiteral("Bíblico"), panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont theme(QStringLiteral("Tahoma"));
    theme.setPointSize(12);
    theme.setBold(true);
    Label3->setFont(theme);
    words->addWidget(Label3);
    QFont word(QStringLiteral("Tahoma"));
    word.setPointSizeF(8.25);
    // Label4[i] shows word i of the game, and m_achadas and m_solucoes use the same index.
    for (int i = 0; i < TotalPalavras; ++i) {
        auto *l = new QLabel(panel);
        l->setObjectName(QStringLiteral("Label4_%1").arg(i + 1));
        l->setFont(word);
        words->addWidget(l);
        Label4 << l;
    }
    words->addStretch();
    Label7 = new QLabel(panel);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = new QLabel(panel);
    Label8->setObjectName(QStringLiteral("Label8"));
    words->addWidget(Label7);
    words->addWidget(Label8);
    panel->setMinimumWidth(190);

    auto *body = new QHBoxLayout;
    body->addWidget(Picture2);
    body->addWidget(panel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(body);

    Timer1 = new QTimer(this);
    Timer1->setInterval(990);
    connect(Timer1, &QTimer::timeout, this, &FrmCP::tique);

    // This comes last because starting a game uses the labels, the buttons, the board and the
    // timer made above.
    NovoJogo(false);
}

void FrmCP::som(const char *file)
{
    Sons::Toca(QLatin1String(file));
}

void FrmCP::NovoJogo(bool tela)
{
    int level = DificuldadeSalva();
    if (tela) {
        FrmNovoJogo dialog(this);
        dialog.exec();
        if (!dialog.Iniciou())
            return; // the game there is goes on
        level = dialog.Nivel();
    }
    Comeca(level, QRandomGenerator::global()->generate64());
}

bool FrmCP::Comeca(int level, quint64 seed)
{
    // Whatever happens, no earlier game keeps running.
    Timer1->stop();
    // While this is true marks and Desistir are ignored. It turns false only when the new game is
    // fully set up, so a failed start leaves the window without a game to play.
    m_terminado = true;
    const Resultado r = CacaPalavras::NovoJogo(level, ArquivoDePalavras(), seed);
    ZeraMarca();
    Picture2->desistiu = false;
    Picture2->inicio = Picture2->atual = 0;
    if (!r.ok) {
        m_jogo = Jogo();
        // The board reads the game through this pointer, and null makes it paint no letters.
        Picture2->jogo = nullptr;
        Picture2->update();
        Mensagens::Informa(this, r.mensagem);
        return false;
    }
    m_jogo = r.jogo;
    m_achadas = QVector<bool>(TotalPalavras, false);
    m_solucoes = QStringList(TotalPalavras, QString());
    m_resolvidos = 0;
    // The pointer is to the window's own member and not to the local result, which ends with this
    // method.
    Picture2->jogo = &m_jogo;
    Picture2->negrito = QVector<bool>(Colunas * Colunas, false);
    Picture2->daPalavra = QVector<bool>(Colunas * Colunas, false);
    // The cells of each hidden word come from the same check that judges a player's selection, run
    // on the word's own ends. Cells count from 1 and the vectors from 0, hence the - 1.
    for (const Palavra &p : m_jogo.palavras) {
        for (int cell : CacaPalavras::Verifica(m_jogo, p.primeira, p.ultima).casas)
            Picture2->daPalavra[cell - 1] = true;
    }
    // The labels are reused from game to game, so the strike-out and the red of found words must
    // be undone.
    for (int i = 0; i < TotalPalavras; ++i) {
        QFont f = Label4[i]->font();
        f.setStrikeOut(false);
        Label4[i]->setFont(f);
        Label4[i]->setStyleSheet(QString());
        Label4[i]->setText(m_jogo.palavras[i].exibicao.toUpper());
    }
    // The clock starts after the board has been made, so that work does not count in the player's
    // time.
    m_relogio.start();
    Label6->setText(QStringLiteral("00:00:00"));
    Timer1->start();
    m_terminado = false;
    Label5[3]->setEnabled(true);
    Label7->setText(QStringLiteral("Dificuldade: ") + NomeDoNivel(m_jogo.dificuldade));
    Label8->setText(QStringLiteral("Resolvido: 0 de 20"));
    Picture2->cursor = 1;
    Picture2->update();
    Picture2->setFocus(Qt::OtherFocusReason);
    return true;
}

void FrmCP::tique()
{
    Label6->setText(Relogio(m_segundos()));
}

void FrmCP::comecaMarca(int cell)
{
    if (m_terminado)
        return;
    som("\\cbl.wav");
    // The mark starts as a single cell; a press outside the board brings cell 0, which leaves no
    // mark open.
    Picture2->inicio = Picture2->atual = cell;
    Picture2->update();
}

void FrmCP::soltou(const QPoint &p)
{
    terminaMarca(TabuleiroCP::CasaEm(p));
}

void FrmCP::terminaMarca(int cell)
{
    if (m_terminado || Picture2->inicio == 0)
        return;
    const int start = Picture2->inicio;
    // The mark is closed before the check, because finding the last word opens a dialog and the
    // line must not stay open behind it. The start cell was copied above for that reason.
    Picture2->inicio = Picture2->atual = 0;
    Picture2->update();
    const bool found = Verifica(cell, start);
    Aleatorio::Semeia();
    // This chooses between two sounds for each outcome: 0.5 gives 51 and true, 0.49 gives 50 and
    // false. A word found before counts as a miss here, since Verifica returns false for it.
    const bool heads = int(100 * Aleatorio::Proximo()) + 1 > 50;
    som(found ? (heads ? "\\cbl.wav" : "\\e2.wav") : (heads ? "\\e1.wav" : "\\blip.wav"));
}

bool FrmCP::Verifica(int fim, int inicio)
{
    if (inicio == 0 || fim == 0)
        return false;
    // The start goes first here, while this method takes the end first.
    const Selecao sel = CacaPalavras::Verifica(m_jogo, inicio, fim);
    // Words are numbered from 1, and 0 means that the selection is none of them.
    if (sel.palavra == 0)
        return false;
    const int i = sel.palavra - 1;
    const bool nova = !m_achadas[i];
    QFont f = Label4[i]->font();
    f.setStrikeOut(true);
    Label4[i]->setFont(f);
    Label4[i]->setStyleSheet(QStringLiteral("color: #FF0000;"));
    // Selecting a found word again must not count, or repeating one word could bring the count to
    // the total and end the game.
    if (!nova)
        return false;
    m_achadas[i] = true;
    m_solucoes[i] = QStringLiteral("%1-%2").arg(inicio).arg(fim);
    ++m_resolvidos;
    Picture2->marcas << qMakePair(inicio, fim);
    for (int cell : sel.casas)
        Picture2->negrito[cell - 1] = true;
    Picture2->update();
    Label8->setText(QStringLiteral("Resolvido: %1 de 20").arg(m_resolvidos));
    if (m_resolvidos == TotalPalavras) {
        // The game is ended before any dialog opens, so no further mark is taken.
        m_terminado = true;
        Label5[3]->setEnabled(false);
        Timer1->stop();
        // With the timer stopped, the label may be behind by part of a tick. It is refreshed here
        // because the final time is taken from its text.
        tique();
        m_tempoFinal = Label6->text().trimmed();
        // The plain congratulation appears only when VerificaRecord returns false.
        if (!VerificaRecord(this, m_tempoFinal, m_jogo.dificuldade))
            Mensagens::Informa(this, QStringLiteral("Parabéns"));
    }
    return true;
}

void FrmCP::ZeraMarca()
{
    Picture2->marcas.clear();
    Picture2->update();
}

void FrmCP::Desistir()
{
    // A finished game cannot be given up, which would grey its letters and set the count to 0.
    if (m_terminado)
        return;
    Timer1->stop();
    // From now on the board paints the letters outside the hidden words in light grey, so the
    // words stand out in black.
    Picture2->desistiu = true;
    Picture2->update();
    m_resolvidos = 0;
    m_terminado = true;
}

void FrmCP::Imprimir()
{
    // The board as the window shows it, without the buttons, the clock and the count.
    QList<QWidget *> hidden{Label6, Label8};
    for (QToolButton *b : Label5) {
        if (b)
            hidden << b;
    }
    for (QWidget *w : hidden)
        w->hide();
    // The picture must be taken between the two loops, while the widgets are hidden; they are
    // shown again before the printing starts.
    const QImage picture = grab().toImage();
    for (QWidget *w : hidden)
        w->show();
    ImprimirFigura(this, picture);
}

bool FrmCP::event(QEvent *e)
{
    const bool result = QDialog::event(e);
    // The window is activated again each time the user comes back to it, for instance from a
    // dialog, so the flag lets only the first activation open the new-game dialog.
    if (e->type() == QEvent::WindowActivate && !m_ativada) {
        m_ativada = true;
        // The new-game dialog comes over the game already running.
        QTimer::singleShot(0, this, [this] { Label5[0]->click(); });
    }
    return result;
}

void FrmCP::keyPressEvent(QKeyEvent *e)
{
    // Esc comes here when the board had no mark to cancel. It closes the window as the "Sair"
    // button does, where QDialog itself would call reject().
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}
