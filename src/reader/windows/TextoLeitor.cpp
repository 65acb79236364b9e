// Sarvinel — the reader's reading pane.
#include "reader/windows/TextoLeitor.h"

#include <QMenu>

#include "common/TextoUtil.h"
#include "scripture/Citacao.h"
#include "reader/windows/FrmMenu.h"
#include "scripture/BookTable.h"
#include "shell/Clipboard.h"
#include "shell/windows/ServicosTexto.h"
#include "study/windows/ConsultaSobMouse.h"

TextoLeitor::TextoLeitor(BotaoMarcaTexto *pen, BotaoMarcaTexto::Lugar lugar, QWidget *parent)
    : RichTextPane(parent), m_caneta(pen), m_lugar(std::move(lugar)), m_menu(new FrmMenu(this))
{
    setObjectName(QStringLiteral("RichTextBox2"));
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &RichTextPane::MouseDown, this, [this](Qt::MouseButton button, const QPoint &pos) {
        if (button == Qt::BackButton || button == Qt::ForwardButton)
            Q_EMIT Historia(button == Qt::BackButton);
        else if (button == Qt::RightButton)
            MenuDeContexto(pos);
        else if (!m_caneta->Ligado())
            Q_EMIT Clique();
    });
    m_caneta->Acompanha(this, m_lugar);
    Consulta = new ConsultaSobMouse(this, ConsultaSobMouse::Tipo::PalavrasEReferencias, parent);
    Consulta->DefineAtivo([this] { return !m_caneta->Ligado(); });
}

void TextoLeitor::MarcaVersiculo(int verse)
{
    const QString text = Text();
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
    RolaAteLinha(text.mid(at, end - at));
    SetSelection(at, end - at);
}

void TextoLeitor::Copiar()
{
    Clipboard::Limpa();
    if (SelLength() == 0)
        Clipboard::PoeRTF(Conteudo());
    else
        Clipboard::PoeRTF(Selecao());
    setFocus();
}

void TextoLeitor::MenuDeContexto(const QPoint &viewportPos)
{
    const QString line = LinhaSobCursor(this, viewportPos);
    const int verse = BotaoMarcaTexto::NumeroDoVersiculo(line);
    const qsizetype lineStart = PegaCampo(line, QStringLiteral("#"), 2).toLongLong();
    const qsizetype lineEnd = PegaCampo(line, QStringLiteral("#"), 3).toLongLong();
    const bool selected = SelLength() > 0;
    const auto [book, chapter] = m_lugar();
    const QString where =
        book.isEmpty() ? QString() : book + u' ' + QString::number(chapter) + u':' + QString::number(verse);

    m_menu->mnCopiarSelecionado->setVisible(selected);
    m_menu->mnCopiarVerso->setVisible(!selected);
    m_menu->mnMarcar->setVisible(!selected);
    m_menu->mnSepara4->setVisible(!selected);
    if (!selected) {
        m_menu->mnCopiarVerso->setText(QStringLiteral("Copiar ") + where);
        m_menu->mnMarcar->setText(m_caneta->TextoDoMenu(lineStart, line.isEmpty(), where));
    }
    if (verse == 0 || chapter == 0) {
        m_menu->mnCopiarVerso->setVisible(false);
        m_menu->mnMarcar->setVisible(false);
    }
    // With the reference: the selected verses, or the one under the pointer; never on a comment page.
    m_menu->mnCopiarComReferencia->setVisible(chapter != 0 && (selected || verse != 0));
    if (chapter == 0)
        FrmMenu::TextoCompleto() = true;
    m_menu->mnCopiarCap->setText(FrmMenu::TextoCompleto() ? QStringLiteral("Copiar texto completo")
                                                          : QStringLiteral("Copiar capítulo inteiro"));

    m_menu->mnSepara5->setVisible(bool(FrmMenu::Exportacao()));
    m_menu->mnExportar->setVisible(bool(FrmMenu::Exportacao()));

    const QString choice = m_menu->Mostra(viewport()->mapToGlobal(viewportPos));
    if (choice == QLatin1String("MarcaTexto")) {
        m_caneta->MarcaLinha(lineStart, lineEnd);
    } else if (choice == QLatin1String("Copiar Capitulo")) {
        Clipboard::Limpa();
        Clipboard::PoeTexto(Text());
    } else if (choice == QLatin1String("Copiar Versiculo")) {
        Clipboard::Limpa();
        Clipboard::PoeTexto(PegaCampo(line, QStringLiteral("#"), 1));
    } else if (choice == QLatin1String("Copiar Com Referencia")) {
        CopiarComReferencia(lineStart);
    } else if (choice == QLatin1String("Exportar Anotacoes")) {
        if (FrmMenu::Exportacao())
            FrmMenu::Exportacao()(window(), BookTable::LivroPorNome(book));
    } else if (choice == QLatin1String("Copiar Selecionado")) {
        Clipboard::Limpa();
        Clipboard::PoeTexto(SelText());
    }
}

bool TextoLeitor::CopiarComReferencia(qsizetype at)
{
    const auto [book, chapter] = m_lugar();
    if (chapter == 0)
        return false;
    const bool selected = SelLength() > 0;
    const QString text = Citacao::Texto(
        book, Citacao::DoTrecho(Text(), selected ? SelStart() : at, selected ? SelLength() : 0, chapter));
    if (text.isEmpty())
        return false;
    Clipboard::Limpa();
    Clipboard::PoeTexto(text);
    return true;
}
