// Sarvinel — the reader's toolbar.
#include "reader/windows/BarraLeitor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "reader/windows/Faixa.h"
#include "shell/windows/Figuras.h"

namespace {

// Builds a row of tool buttons from a constant table and reports a click as the button's table
// index through Acionado, so the table, Icones and the signal share one numbering. A chapter combo
// box, created hidden and outside the layout, is refilled for a given chapter count. Tooltips that
// depend on the page replace the table's texts later.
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

} // namespace

BarraLeitor::BarraLeitor(QWidget *parent) : QFrame(parent)
{
    PintaFaixa(this, "ToolBar", QStringLiteral("#bfbfbf"));
    m_linha = new QHBoxLayout(this);
    m_linha->setContentsMargins(4, 2, 4, 2);
    m_linha->setSpacing(2);
    for (int i = 0; i < 13; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Icones_%1").arg(i));
        b->setAutoRaise(true);
        b->setIconSize(QSize(28, 28));
        Figuras::Dica(b, QString::fromUtf16(kBotoes[i].tooltip));
        if (kBotoes[i].icon[0])
            b->setIcon(Figuras::Icone(QLatin1String(kBotoes[i].icon), QString::fromUtf16(kBotoes[i].glyph)));
        connect(b, &QToolButton::clicked, this, [this, i] { Q_EMIT Acionado(i); });
        Icones[i] = b;
        m_linha->addWidget(b);
    }
    // Hidden rather than left out, so the buttons after 3 keep their indexes.
    Icones[3]->hide();
    Icones[12]->hide();
    m_linha->addStretch();
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->hide();
}

void BarraLeitor::Acrescenta(QWidget *button)
{
    // With the 13 buttons and the stretch, count() is 14: the first extra button goes in at 13,
    // and later ones follow it in call order.
    m_linha->insertWidget(m_linha->count() - 1, button); // before the stretch
}

void BarraLeitor::EncheSeletor(int chapters)
{
    // Clearing the box and adding its first item both change the current index; blocked, they
    // don't reach listeners as a chapter choice.
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    // Starting at 0 for the comment page makes the item index equal the chapter number; 50
    // chapters give 51 items.
    for (int i = 0; i <= chapters; ++i)
        Combo1->addItem(QString::number(i));
    Combo1->setCurrentIndex(-1);
}

void BarraLeitor::AjustaDicas(const QString &title, int chapter)
{
    Figuras::Dica(Icones[0], QStringLiteral("Anotações para: ") + title);
    Figuras::Dica(Icones[7], QStringLiteral("Imprimir") + title);
    // On a book's introduction it plays the first chapter.
    Figuras::Dica(Icones[9], chapter == 0 ? QStringLiteral("Ouvir o capítulo 1") : QStringLiteral("Ouvir ") + title);
}
