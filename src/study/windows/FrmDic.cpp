// Sarvinel — the mini Bible dictionary.
#include "study/windows/FrmDic.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Aleatorio.h"
#include "common/PastaPrograma.h"
#include "common/PtCase.h"
#include "shell/Clipboard.h"
#include "shell/windows/Ampliacao.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"
#include "shell/windows/RichTextPane.h"
#include "shell/windows/ServicosTexto.h"
#include "study/Dicionario.h"
#include "study/windows/ConsultaSobMouse.h"

// Shows a word list, a box and a formatted entry, and keeps the three in step. Selecting a list
// row makes MostraVerbete build the entry and, unless a key is down in the box, copy the word into
// the box; a change in the box makes textoMudou find a row, and that selection shows the entry.
// Each direction can set off the other, so m_mudandoTexto marks the window's own writes, while
// m_sincroniza and m_autocompleta switch off one direction. Ativa runs at each show or activation
// to bring the list into line with the box.
FrmDic::FrmDic(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDic"));
    setWindowTitle(QStringLiteral("Mini dicionário bíblico"));
    resize(760, 520);

    auto *toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("ToolBar"));
    auto *strip = new QHBoxLayout(toolbar);
    strip->setContentsMargins(4, 2, 4, 2);
    strip->setSpacing(2);
    // The faces, the tips and the click handlers connected further down share one index: 0 selects
    // verses, 1 searches, 2 opens the editor, 3 prints and 4 copies. A change of order has to be
    // made in all three places.
    const struct {
        const char *theme;
        const char16_t *glyph;
    } faces[5] = {{"edit-find-replace", u"S"}, {"edit-find", u"B"}, {"document-export", u"W"},
                  {"document-print", u"I"}, {"edit-copy", u"C"}};
    static const char16_t *const tips[5] = {u"Selecionar os versículos com esta palavra", u"Buscar esta palavra na Bíblia",
                                            u"Abrir no seu editor de textos", u"Imprimir", u"Copiar"};
    for (int i = 0; i < 5; ++i) {
        Image1[i] = Figuras::BotaoDaJanela(toolbar, i, QString::fromUtf16(tips[i]), QLatin1String(faces[i].theme),
                                           QString::fromUtf16(faces[i].glyph));
        strip->addWidget(Image1[i]);
        Figuras::AjustaADensidade(Image1[i]); // the strip's height follows the pictures
    }
    Command2 = new QPushButton(QStringLiteral("Compilar Nomes"), toolbar);
    Command1 = new QPushButton(QStringLiteral("Decompilar Nomes"), toolbar);
    Command3 = new QPushButton(QStringLiteral("Compilar Nomes2"), toolbar);
    for (QPushButton *b : {Command1, Command2, Command3}) {
        strip->addWidget(b);
        b->hide(); // data maintenance only
    }
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    strip->addStretch();

    PicLadoDic = new QWidget(this);
    PicLadoDic->setObjectName(QStringLiteral("PicLadoDic"));
    PicLadoDic->setFixedWidth(200);
    auto *side = new QVBoxLayout(PicLadoDic);
    side->setContentsMargins(8, 6, 4, 6);
    Label1 = new QLabel(QStringLiteral("Digite a palavra:"), PicLadoDic);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(PicLadoDic);
    Text1->setObjectName(QStringLiteral("Text1"));
    List1 = new QListWidget(PicLadoDic);
    List1->setObjectName(QStringLiteral("List1"));
    side->addWidget(Label1);
    side->addWidget(Text1);
    side->addWidget(List1, 1);

    RichTextBox1 = new RichTextPane(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->SetLocked(true);
    Ampliacao::Liga(RichTextBox1, objectName());
    // An entry reads in lines of some forty characters at least: the window is never laid out
    // narrower than that beside the word list.
    RichTextBox1->setMinimumWidth(RichTextBox1->fontMetrics().averageCharWidth() * 40);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(PicLadoDic);
    body->addWidget(RichTextBox1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Aviso = new QLabel(this);
    Aviso->setObjectName(QStringLiteral("Aviso"));
    Aviso->setWordWrap(true);
    Aviso->setContentsMargins(8, 4, 8, 4);
    Aviso->setStyleSheet(QStringLiteral("#Aviso { background-color: rgb(255, 240, 200); color: rgb(128, 0, 0); }"));
    layout->addWidget(toolbar);
    layout->addWidget(Aviso);
    layout->addLayout(body, 1);

    // The list is filled from m_palavras in the same order, so an index found in m_palavras serves
    // directly as a list row. Sorting or filtering only one of them would show the wrong entry.
    m_palavras = Dicionario::Lista();
    List1->addItems(m_palavras);
    // Without its files the dictionary would only look empty or short: it says which is missing.
    Aviso->setText(Dicionario::Problema());
    Aviso->setVisible(!Aviso->text().isEmpty());

    Consulta = new ConsultaSobMouse(RichTextBox1, ConsultaSobMouse::Tipo::PalavrasEReferencias, this);
    // A word of the entry opens here, through the box.
    Consulta->DefineAbreDicionario([this](const QString &word) { Text1->setText(word); });

    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, &FrmDic::textoMudou);
    // Row -1 means that nothing is selected; the entry already on view then stays in the pane.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            MostraVerbete(row);
    });
    connect(Image1[0], &QToolButton::clicked, this, [this] { abreBusca(3); });
    connect(Image1[1], &QToolButton::clicked, this, [this] { abreBusca(2); });
    connect(Image1[2], &QToolButton::clicked, this, &FrmDic::abreNoEditor);
    connect(Image1[3], &QToolButton::clicked, this, [this] { ImprimirTexto(this, RichTextBox1); });
    connect(Image1[4], &QToolButton::clicked, this, &FrmDic::copiar);
    connect(Command2, &QPushButton::clicked, this, [this] { converte(2); });
    connect(Command1, &QPushButton::clicked, this, [this] { converte(1); });
    connect(Command3, &QPushButton::clicked, this, [this] { converte(3); });
}

void FrmDic::Ativa()
{
    // The comparison ignores outer spaces and case, so " milagres " counts as "MILAGRES".
    const QString box = PtCase::upper(Text1->text().trimmed());
    const bool miracles = box == QLatin1String("MILAGRES") || box == QLatin1String("MILAGRE");
    const bool parables = box == QStringLiteral("PARÁBOLAS") || box == QStringLiteral("PARÁBOLA");
    if (miracles || parables) {
        Principal *frame = Principal::Instancia();
        QAction *themes = frame ? frame->Acao(miracles ? QStringLiteral("temas:3") : QStringLiteral("temas:1")) : nullptr;
        if (themes && themes->isEnabled()) { // while the themes are missing, the entry shows
            // Once the window is told to close, the method uses only the local action pointer and
            // returns, without touching the box or the list again.
            Principal::FechaJanela(this);
            themes->trigger();
            return;
        }
    }
    if (Text1->text().isEmpty()) {
        Aleatorio::Semeia();
        // With the flag up, textoMudou ignores the start word; the search below selects its row
        // instead.
        m_mudandoTexto = true;
        Text1->setText(Dicionario::PalavraInicial(Aleatorio::Proximo()));
        m_mudandoTexto = false;
    }
    const int row = Dicionario::SearchListBox(m_palavras, Text1->text(), List1->currentRow());
    if (row >= 0) {
        // Selecting the row that is already current emits no signal, so coming back to the window
        // with the same word does not rebuild the entry or lose the reader's place in it.
        List1->setCurrentRow(row);
        List1->scrollToItem(List1->item(row));
    } else {
        // The box holds a word that the list lacks: no row stays marked, so the search and editor
        // buttons do not act on an earlier word.
        List1->setCurrentRow(-1);
        List1->clearSelection();
    }
}

// Completes the box to the first listed word that begins with its text and selects that row, which
// shows the entry. An empty box, a write by the window itself or a text without a match changes
// nothing.
void FrmDic::textoMudou(const QString &text)
{
    if (!m_autocompleta || m_mudandoTexto || text.isEmpty())
        return;
    const int row = Dicionario::PrimeiraQueComeca(m_palavras, text);
    if (row < 0)
        return;
    // What the user typed stays; the rest of the word is selected, so typing goes on over it.
    const int typed = int(text.size() - Text1->selectedText().size());
    List1->setCurrentRow(row);
    List1->scrollToItem(List1->item(row));
    // Raised only after the row change: MostraVerbete lowers this flag when it has written the
    // box, and the setText below would then start another completion.
    m_mudandoTexto = true;
    Text1->setText(m_palavras[row]);
    // With "Moi" typed and "Moisés" found, typed is 3 and the selection covers the last 3 letters,
    // "sés". The next key replaces them.
    Text1->setSelection(typed, int(m_palavras[row].size()) - typed);
    m_mudandoTexto = false;
}

// Builds the whole entry in a StyledText and hands it to the pane in one step. It runs for each
// change of the current row, whether that came from the list, the box or Ativa; a row outside the
// list leaves the window as it was.
void FrmDic::MostraVerbete(int row)
{
    if (row < 0 || row >= List1->count())
        return;
    const QString word = List1->item(row)->text();
    // Off while a key is down in the box, so that the letters being typed are not replaced from
    // here. The write is marked because textoMudou would otherwise look the word up as a beginning
    // and could complete it again.
    if (m_sincroniza && Text1->text() != word) {
        m_mudandoTexto = true;
        Text1->setText(word);
        m_mudandoTexto = false;
    }
    setWindowTitle(QStringLiteral("Dic - ") + word);

    QString entry = Dicionario::Verbete(word);
    // Only a null entry falls back to the short text, set under a heading made of the word and a
    // comma. An entry that is empty but not null is shown as it is.
    if (entry.isNull())
        entry = QStringLiteral("\r\n") + word + QStringLiteral(",\r\n\r\n") + Dicionario::TextoCurto(word);
    StyledText text;
    FormatoTexto plain;
    plain.tamanho = 12;
    text.Append(entry, plain);
    // The SetSel calls format the selected range, so the whole text is selected before it is
    // indented.
    text.SetSelection(0, text.Length());
    text.SetSelIndent(200, 200);
    // Whole words only: the headword "sal" is not bolded inside "salgado".
    auto style = [&text](const QString &what, const QColor &color) {
        // The search starts at position 0 and runs once, so only the first occurrence gets the
        // colour; a label that the entry lacks is skipped.
        const qsizetype at = text.Find(what, 0, 2);
        if (at < 0)
            return;
        text.SetSelection(at, what.size());
        text.SetSelBold(true);
        text.SetSelColor(color);
    };
    style(word, QColor(0, 0, 128));
    for (const QString &label : {QStringLiteral("Latim:"), QStringLiteral("Hebraico:"), QStringLiteral("Aramaico:"),
                                 QStringLiteral("Grego:")})
        style(label, QColor(0, 128, 128));
    text.SetSelection(0, 0);
    RichTextBox1->Mostra(text);
    RichTextBox1->SetSelection(0, 0);
}

void FrmDic::copiar()
{
    Clipboard::Limpa();
    // Without a selection the whole entry is copied.
    Clipboard::PoeTexto(RichTextBox1->SelLength() ? RichTextBox1->SelText() : RichTextBox1->Text());
    RichTextBox1->setFocus();
}

void FrmDic::abreNoEditor()
{
    // The file the editor opens begins with the entry's word, which the pane shows in the list.
    StyledText out;
    const QListWidgetItem *item = List1->currentItem();
    if (item) {
        FormatoTexto heading;
        heading.tamanho = 14;
        heading.negrito = true;
        heading.cor = QColor(0, 0, 128);
        out.Append(item->text() + QStringLiteral("\r\n"), heading);
    }
    // An empty selection at the end makes ReplaceSelection add the entry after the heading instead
    // of overwriting it. With no current row there is no heading, and the entry goes in at
    // position 0.
    out.SetSelection(out.Length(), 0);
    out.ReplaceSelection(RichTextBox1->Conteudo());
    // The export works from a pane, so the heading and entry go into a temporary one and the
    // visible pane stays unchanged. It lives only until this method returns.
    RichTextPane copy;
    copy.setWindowTitle(windowTitle());
    copy.Mostra(out);
    AbrirNoEditor(this, &copy);
}

// Opens the tool with this code and puts the current word into its box, or empties that box when
// no row is selected. The box is found by object name, so renaming it there would stop the word
// from arriving, with no error.
void FrmDic::abreBusca(int code)
{
    QListWidgetItem *item = List1->currentItem();
    Principal *frame = Principal::Instancia();
    QWidget *w = frame ? frame->AbreFerramenta(code) : nullptr;
    // The search windows take the word in their box, "Text1".
    if (auto *box = w ? w->findChild<QLineEdit *>(QStringLiteral("Text1")) : nullptr)
        box->setText(item ? item->text() : QString());
}

// The number is that of the Command button: 2 compiles nomes.txt into nomes.dat, 1 turns it back,
// and any other value compiles nomes2.txt.
void FrmDic::converte(int button)
{
    auto file = [](const char *name) { return PastaPrograma::Arquivo(QLatin1String(name)); };
    QString error;
    bool ok = false;
    if (button == 2)
        ok = Dicionario::CompilaNomes(file("\\nomes.txt"), file("\\nomes.dat"), &error);
    else if (button == 1)
        ok = Dicionario::DecompilaNomes(file("\\nomes.dat"), file("\\nomes.txt"), &error);
    else
        ok = Dicionario::CompilaNomes2(file("\\nomes2.txt"), file("\\nomes2.dat"), &error);
    Mensagens::Informa(this, ok ? QStringLiteral("Concluído") : error);
}

void FrmDic::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Principal::FechaJanela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FrmDic::event(QEvent *e)
{
    const bool result = QWidget::event(e);
    // Opening the window can bring both events. The second run finds the box already filled, so it
    // does not draw another start word. Only the local result is read afterwards, as Ativa may
    // have closed the window.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Ativa();
    return result;
}

bool FrmDic::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Text1 && e->type() == QEvent::KeyPress) {
        // From key press to key release a row selected by textoMudou shows its entry without
        // writing the box, which leaves the typed part and the completion to textoMudou.
        m_sincroniza = false;
        if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Backspace) {
            // Backspace empties the whole box at once.
            m_autocompleta = false;
            Text1->clear();
            m_autocompleta = true;
            // The line edit must not handle the key as well. Deleting only the selected "sés" of
            // "Moisés" would leave "Moi", which textoMudou would complete again at once.
            return true;
        }
    } else if (watched == Text1 && e->type() == QEvent::KeyRelease) {
        m_sincroniza = true;
    }
    return QWidget::eventFilter(watched, e);
}
