// Sarvinel — the reader's reading aloud on this computer.
#include "reader/windows/LeituraEmVoz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSet>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <tuple>

#include "reader/windows/Faixa.h"
#include "reader/windows/Radudo.h"
#include "reader/windows/TextoLeitor.h"
#include "shell/windows/LayoutEmFluxo.h"
#include "scripture/BookTable.h"
#include "shell/windows/Mensagens.h"
#include "speech/Fala.h"
#include "speech/SaidaDeAudio.h"
#include "speech/Sintetizador.h"

namespace {

// The source of audio outputs for all readers, SaidaDeAudio unless DefineFabricaDeSaida replaced
// it.
Fala::Leitor::Fabrica &fabrica()
{
    static Fala::Leitor::Fabrica f = &Fala::SaidaDeAudio::Nova;
    return f;
}

// One text serves as label, tip and accessible name, so the button reads the same to a screen
// reader.
QToolButton *botao(const char *nome, const QString &texto, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(texto);
    b->setAccessibleName(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// "pt-br+f3" as the user reads it.
QString nomeDaVoz(const QString &voz)
{
    // Splits at the first plus sign: "pt-br+f3" gives "pt-br" and "f3", shown as "Português do
    // Brasil (f3)". A language not named here is shown by its code, and without a variant the
    // brackets are left out.
    const QString lingua = voz.section(u'+', 0, 0);
    const QString variante = voz.section(u'+', 1);
    const QString nome = lingua == QLatin1String("pt-br") ? QStringLiteral("Português do Brasil")
                         : lingua == QLatin1String("pt")  ? QStringLiteral("Português de Portugal")
                                                          : lingua;
    return variante.isEmpty() ? nome : QStringLiteral("%1 (%2)").arg(nome, variante);
}

} // namespace

void LeituraEmVoz::DefineFabricaDeSaida(Fala::Leitor::Fabrica f)
{
    // An empty factory restores the default, so fabrica() never holds a function that cannot be
    // called.
    fabrica() = f ? std::move(f) : Fala::Leitor::Fabrica(&Fala::SaidaDeAudio::Nova);
}

// Builds the strip hidden and ties it to m_leitor, which does the reading, and to the reader's own
// lists, which must already exist. The lambda looks the factory up each time an output is asked
// for, so a factory set later also reaches strips already open.
LeituraEmVoz::LeituraEmVoz(Radudo *reader, TextoLeitor *pane)
    : QFrame(reader), m_reader(reader), m_pane(pane), m_leitor(new Fala::Leitor([] { return fabrica()(); }, this))
{
    PintaFaixa(this, "FaixaFala", QStringLiteral("#f3efe2"));
    // The strip keeps its light colour under every skin, so its buttons keep dark text too.
    setStyleSheet(styleSheet()
                  + QStringLiteral(" #FaixaFala QToolButton, #FaixaFala QCheckBox { color: #000000; }"
                                   " #FaixaFala QToolButton:hover, #FaixaFala QToolButton:pressed"
                                   " { background-color: #e4dcc4; color: #000000; }"
                                   " #FaixaFala QToolButton:disabled { color: #5c5c5c; }"));
    auto *faixa = new QVBoxLayout(this);
    faixa->setContentsMargins(6, 2, 6, 2);
    faixa->setSpacing(2);
    auto *layout = new QHBoxLayout;
    faixa->addLayout(layout);
    BtFalaAnterior = botao("BtFalaAnterior", QStringLiteral("Versículo anterior"), this);
    BtFalaPausa = botao("BtFalaPausa", QStringLiteral("Pausar"), this);
    BtFalaParar = botao("BtFalaParar", QStringLiteral("Parar"), this);
    BtFalaSeguinte = botao("BtFalaSeguinte", QStringLiteral("Próximo versículo"), this);
    ChkContinuar = new QCheckBox(QStringLiteral("Continuar no próximo capítulo"), this);
    ChkContinuar->setObjectName(QStringLiteral("ChkContinuar"));
    // Set before the toggled signal is connected, so loading the setting does not write it back.
    ChkContinuar->setChecked(Fala::ContinuaNoProximo());
    // The options wrap under the buttons as the reader narrows, each label beside its field.
    auto *opcoes = new LayoutEmFluxo;
    faixa->addLayout(opcoes);
    auto *velocidade = new QWidget(this);
    auto *voz = new QWidget(this);
    LabelVelocidade = new QLabel(QStringLiteral("Velocidade:"), velocidade);
    SpinVelocidade = new QSpinBox(velocidade);
    SpinVelocidade->setObjectName(QStringLiteral("SpinVelocidade"));
    SpinVelocidade->setRange(Fala::VelocidadeMinima, Fala::VelocidadeMaxima);
    SpinVelocidade->setSingleStep(10);
    SpinVelocidade->setSuffix(QStringLiteral(" palavras/min"));
    // A number typed counts once it is whole (Enter or leaving the field), not at each digit.
    SpinVelocidade->setKeyboardTracking(false);
    SpinVelocidade->setAccessibleName(QStringLiteral("Velocidade"));
    SpinVelocidade->setToolTip(QStringLiteral("Velocidade da leitura, em palavras por minuto"));
    LabelVelocidade->setBuddy(SpinVelocidade);
    LabelVoz = new QLabel(QStringLiteral("Voz:"), voz);
    ComboVoz = new QComboBox(voz);
    ComboVoz->setObjectName(QStringLiteral("ComboVoz"));
    ComboVoz->setAccessibleName(QStringLiteral("Voz"));
    ComboVoz->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LabelVoz->setBuddy(ComboVoz);
    LabelFala = new QLabel(this);
    LabelFala->setObjectName(QStringLiteral("LabelFala"));
    // A long message never widens the reader.
    LabelFala->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QWidget *w : {static_cast<QWidget *>(BtFalaAnterior), static_cast<QWidget *>(BtFalaPausa),
                       static_cast<QWidget *>(BtFalaParar), static_cast<QWidget *>(BtFalaSeguinte)})
        layout->addWidget(w);
    // The message takes all the width the buttons leave.
    layout->addWidget(LabelFala, 1);
    // Each label and field share a small widget, which the flow layout wraps as one piece.
    // mostraOpcoes also relies on this: it hides the voice label and list together through the
    // list's parent.
    for (auto [grupo, rotulo, campo] : {std::tuple<QWidget *, QLabel *, QWidget *>{velocidade, LabelVelocidade, SpinVelocidade},
                                        std::tuple<QWidget *, QLabel *, QWidget *>{voz, LabelVoz, ComboVoz}}) {
        auto *linha = new QHBoxLayout(grupo);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(rotulo);
        linha->addWidget(campo);
    }
    opcoes->addWidget(ChkContinuar);
    opcoes->addWidget(velocidade);
    opcoes->addWidget(voz);
    // Nothing is being read yet, so the voice list stays empty and its group hidden.
    mostraOpcoes();
    hide();
    // Wherever the focus is in the reader, a button included (Space would press it).
    auto *tecla = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space), reader);
    tecla->setContext(Qt::WidgetWithChildrenShortcut);
    connect(tecla, &QShortcut::activated, this, [this] { Tecla(Qt::Key_Space, Qt::ControlModifier); });

    connect(BtFalaAnterior, &QToolButton::clicked, m_leitor, &Fala::Leitor::VersiculoAnterior);
    connect(BtFalaSeguinte, &QToolButton::clicked, m_leitor, &Fala::Leitor::VersiculoSeguinte);
    connect(BtFalaParar, &QToolButton::clicked, this, [this] {
        m_leitor->Para();
        hide();
    });
    connect(BtFalaPausa, &QToolButton::clicked, this, [this] {
        if (m_leitor->EstadoAtual() == Fala::Leitor::Estado::Parado)
            Le(m_marcado); // after a fault: on from the verse reached
        else
            m_leitor->AlternaPausa();
    });
    // Saved at once, so the choice is there for the next Le, in this reader or another.
    connect(ChkContinuar, &QCheckBox::toggled, this, [](bool on) { Fala::DefineContinuaNoProximo(on); });
    // Pace and voice are heard from the next verse of the reading under way.
    connect(SpinVelocidade, &QSpinBox::valueChanged, this, [this](int wpm) {
        Fala::DefineVelocidade(wpm);
        m_leitor->ConfiguracoesMudaram();
    });
    // Uses activated, which fires only for the user's choice, so the index set in mostraOpcoes
    // does not rewrite the stored voice.
    connect(ComboVoz, &QComboBox::activated, this, [this](int i) {
        Fala::DefineVoz(ComboVoz->itemData(i).toString());
        m_leitor->ConfiguracoesMudaram();
    });
    connect(m_leitor, &Fala::Leitor::VersiculoMudou, this, &LeituraEmVoz::marca);
    connect(m_leitor, &Fala::Leitor::EstadoMudou, this, &LeituraEmVoz::mostraEstado);
    connect(m_leitor, &Fala::Leitor::Terminou, this, &LeituraEmVoz::terminou);
    // The reason stays on the strip because neither marca nor mostraEstado writes to the label
    // while the state is Parado.
    connect(m_leitor, &Fala::Leitor::Falhou, this, [this](const QString &motivo) {
        LabelFala->setText(motivo);
        marca(m_marcado); // the verse reached stays marked and in view
    });
    // A page the user opens ends the reading of the one before.
    auto outraPagina = [this] {
        // Le and terminou turn pages themselves and raise m_seguindo meanwhile; without this test
        // their own page change would stop the reading and hide the strip.
        if (m_seguindo)
            return;
        m_leitor->Para();
        m_marcado = 0;
        hide();
    };
    // Watching both the chapter selector and the book list catches a change of book as well as of
    // chapter.
    connect(m_reader->Combo1, &QComboBox::currentIndexChanged, this, outraPagina);
    connect(m_reader->List1, &QListWidget::currentRowChanged, this, outraPagina);
}

LeituraEmVoz::~LeituraEmVoz() = default;

// Starts reading the page on screen at verse desde, moving from a comment page to chapter 1 first.
// Returns false, after telling the user why, when the reading cannot begin.
bool LeituraEmVoz::Le(int desde)
{
    m_seguindo = true;
    if (m_reader->Capitulo() == 0)
        m_reader->SelecionaCapitulo(1);
    m_seguindo = false;
    // Rows count from 0 and positions from 1, so row 0 asks for position 1.
    const int ordinal = BookTable::OrdinalDaPosicao(m_reader->Linha() + 1);
    const int capitulo = m_reader->Capitulo();
    QString motivo;
    // The chapter can still be 0 if chapter 1 could not be selected. The reader is then not called
    // and motivo stays empty, so the missing-chapter text is used.
    if (capitulo == 0 || !m_leitor->Le(ordinal, capitulo, desde, &motivo)) {
        avisa(motivo.isEmpty() ? Fala::CapituloAusente(ordinal, capitulo) : motivo);
        return false;
    }
    ChkContinuar->setChecked(Fala::ContinuaNoProximo());
    // Comes after the reading has started, because mostraOpcoes fills the voice list only when the
    // state is not Parado.
    mostraOpcoes();
    show();
    return true;
}

// The settings as they are now (another reader may have changed them); the voices are asked
// of the library only once a reading began, never while a reader opens.
void LeituraEmVoz::mostraOpcoes()
{
    {
        // setValue would otherwise emit valueChanged, which stores the pace again and notifies
        // m_leitor.
        const QSignalBlocker quieto(SpinVelocidade);
        SpinVelocidade->setValue(Fala::Velocidade());
    }
    // Filled once per strip; later calls find entries and only update the selection.
    if (ComboVoz->count() == 0 && m_leitor->EstadoAtual() != Fala::Leitor::Estado::Parado) {
        const QSignalBlocker quieto(ComboVoz);
        for (const QString &voz : Fala::Sintetizador::Vozes())
            ComboVoz->addItem(nomeDaVoz(voz), voz);
    }
    // A stored voice that is not in the list gives -1; the first entry is then shown, but the
    // stored setting is left alone.
    const int atual = ComboVoz->findData(Fala::Voz());
    ComboVoz->setCurrentIndex(atual >= 0 ? atual : 0);
    // With one voice or none there is nothing to choose.
    ComboVoz->parentWidget()->setVisible(ComboVoz->count() > 1);
}

// Hides the strip and shows the reason. The set is shared by all readers, but only the
// missing-output message is held back on repetition; other reasons appear each time.
void LeituraEmVoz::avisa(const QString &motivo)
{
    // No output is said once in the run: a server or a test machine never will have one.
    static QSet<QString> ditos;
    hide();
    if (motivo == Fala::SemSaida && ditos.contains(motivo))
        return;
    ditos.insert(motivo);
    Mensagens::Informa(m_reader, motivo);
}

// Returns true when the key was used here, so the caller knows whether to go on with it.
// Ctrl+Space works at any time; the other keys are taken only during a reading or a pause, and
// otherwise keep their usual meaning.
bool LeituraEmVoz::Tecla(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool lendo = m_leitor->EstadoAtual() != Fala::Leitor::Estado::Parado;
    if (key == Qt::Key_Space && ctrl) {
        // Covers the paused state too, so the same key pauses and resumes.
        if (lendo)
            m_leitor->AlternaPausa();
        else
            Le();
        return true;
    }
    if (!lendo)
        return false;
    if (key == Qt::Key_Escape) {
        m_leitor->Para();
        hide();
        return true;
    }
    // The key counts as used even if there is no verse to move to, hence the "|| true"; otherwise
    // it would be passed on.
    if (ctrl && key == Qt::Key_Up)
        return m_leitor->VersiculoAnterior() || true;
    if (ctrl && key == Qt::Key_Down)
        return m_leitor->VersiculoSeguinte() || true;
    return false;
}

// Matches the buttons to the state. Both Pausado and Parado show "Continuar": the button's handler
// resumes in the first case and restarts from the marked verse in the second.
void LeituraEmVoz::mostraEstado()
{
    const Fala::Leitor::Estado e = m_leitor->EstadoAtual();
    BtFalaPausa->setText(e == Fala::Leitor::Estado::Lendo ? QStringLiteral("Pausar") : QStringLiteral("Continuar"));
    BtFalaPausa->setAccessibleName(BtFalaPausa->text());
    BtFalaAnterior->setEnabled(e != Fala::Leitor::Estado::Parado);
    BtFalaSeguinte->setEnabled(e != Fala::Leitor::Estado::Parado);
    // When stopped, the label is left as it is, so a failure message is not overwritten.
    if (e != Fala::Leitor::Estado::Parado)
        LabelFala->setText(e == Fala::Leitor::Estado::Pausado ? QStringLiteral("Leitura em pausa")
                                                               : QStringLiteral("Lendo em voz alta"));
}

// Highlights the line of the given verse, scrolls to it if needed and remembers the number for a
// restart. Zero, or a verse not found, leaves the list empty, which clears the former highlight.
void LeituraEmVoz::marca(int versiculo)
{
    m_marcado = versiculo;
    QList<QTextEdit::ExtraSelection> marcas;
    const QString text = m_pane->Text();
    // The trailing space keeps verse 1 from matching the lines of verses 10 or 12.
    const QString numero = QString::number(versiculo) + u' ';
    // A number counts only at the start of the text or right after a newline, so the same digits
    // inside a verse are ignored.
    qsizetype at = versiculo <= 0 ? -1 : text.startsWith(numero) ? 0 : text.indexOf(u'\n' + numero);
    // The match begins at the newline, so one found at 57 means the verse starts at 58.
    if (at > 0)
        ++at;
    if (at >= 0) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(m_pane->document());
        // Offsets in Text() are not document positions and must be converted before a cursor can
        // use them.
        s.cursor.setPosition(int(m_pane->ParaDocumento(at)));
        s.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        s.format.setBackground(QColor(255, 236, 140));
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        marcas.append(s);
        // In view: a verse that left the pane comes back a third of the way down.
        QTextCursor inicio = s.cursor;
        // The anchor is the verse's start, as the selection was extended forwards from it.
        inicio.setPosition(s.cursor.anchor());
        const QRect r = m_pane->cursorRect(inicio);
        const QRect visivel = m_pane->viewport()->rect();
        QTextCursor fim = s.cursor;
        const QRect rf = m_pane->cursorRect(fim);
        // Both ends are tested, so a verse cut off at the bottom scrolls too. With the bar at
        // 1000, a verse at 700 and a pane 600 high, the new value is 1000 + 700 - 200 = 1500,
        // which puts the verse 200 below the top.
        if (r.top() < visivel.top() || rf.bottom() > visivel.bottom())
            m_pane->verticalScrollBar()->setValue(m_pane->verticalScrollBar()->value() + r.top() - visivel.height() / 3);
    }
    m_pane->setExtraSelections(marcas);
    // Written only while reading, so the pause text and failure reasons stay in place.
    if (versiculo > 0 && m_leitor->EstadoAtual() == Fala::Leitor::Estado::Lendo)
        LabelFala->setText(QStringLiteral("Lendo %1 %2:%3")
                               .arg(BookTable::PorOrdinal(m_leitor->Ordinal())->nome)
                               .arg(m_leitor->Capitulo())
                               .arg(versiculo));
}

// Either ends the session or turns to the next chapter and goes on reading.
void LeituraEmVoz::terminou()
{
    // The selector's index is the chapter: with "0" to "50" it has 51 entries and the last index
    // is 50. Reading stops there only if the last book is also selected; in other books it carries
    // on into the next one.
    const bool ultimo = m_reader->Combo1->currentIndex() >= m_reader->Combo1->count() - 1;
    if (!ChkContinuar->isChecked() || (ultimo && m_reader->Linha() >= m_reader->List1->count() - 1)) {
        m_pane->setExtraSelections({});
        m_marcado = 0;
        hide();
        return;
    }
    // Keeps outraPagina from treating this page turn as the user's.
    m_seguindo = true;
    m_reader->Seguinte();
    // The next page may be a book's comment page, which is skipped.
    if (m_reader->Capitulo() == 0)
        m_reader->SelecionaCapitulo(1);
    m_seguindo = false;
    // If the new chapter cannot be read, Le tells the user and hides the strip.
    Le();
}
