// Sarvinel — look-ups under the pointer.
#include "study/windows/ConsultaSobMouse.h"

#include "common/PtCase.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/RichTextPane.h"
#include "study/Consulta.h"
#include "study/Dicionario.h"

namespace Consulta {

// Finds what lies under the pointer in a text pane, shows the hand when it can be opened, and
// opens it on a left click. Passa runs on each mouse move and stores the word, reference or title;
// Clica gets no position and acts on what the last move stored. Panes added with Acrescenta share
// that state.
QString PegaPalavra(const RichTextPane *pane, const QPoint &point)
{
    return PalavraEm(pane->Text(), pane->CaractereEm(point));
}

QString PegaReferencia(const RichTextPane *pane, const QPoint &point)
{
    const qsizetype at = pane->CaractereEm(point);
    const QString run = ReferenciaEm(pane->Text(), at);
    // The run without blanks is preferred. When neither form is a reference the plain run is
    // returned, so callers must still test it with EhReferencia.
    if (EhReferencia(run))
        return run;
    const QString spaced = ReferenciaComEspacoEm(pane->Text(), at);
    return spaced.isEmpty() ? run : spaced;
}

QString PegaTitulo(const RichTextPane *pane, const QPoint &point)
{
    return TituloEm(pane->Text(), pane->CaractereEm(point));
}

} // namespace Consulta

ConsultaSobMouse::ConsultaSobMouse(RichTextPane *pane, Tipo tipo, QWidget *window)
    : QObject(pane), m_tipo(tipo), m_janela(window)
{
    // Clica calls this without testing it, unlike m_abreTitulo and m_antes, so it must be set from
    // the start.
    m_abreDicionario = [this](const QString &word) { Consulta::AbreDicionario(m_janela, word); };
    Acrescenta(pane);
}

void ConsultaSobMouse::Acrescenta(RichTextPane *pane)
{
    connect(pane, &RichTextPane::MouseMove, this, [this, pane](const QPoint &pos, Qt::MouseButtons) { Passa(pane, pos); });
    connect(pane, &RichTextPane::MouseDown, this, [this, pane](Qt::MouseButton button, const QPoint &) {
        if (button == Qt::LeftButton)
            Clica(pane);
    });
}

void ConsultaSobMouse::mao(RichTextPane *pane, bool on)
{
    m_mao = on;
    if (on)
        pane->SetMouseIcon(Figuras::Mao(), QPoint(12, 1));
    else
        pane->SetMousePointerDefault();
}

void ConsultaSobMouse::Passa(RichTextPane *pane, const QPoint &point)
{
    if (m_ativo && !m_ativo())
        return;
    if (m_tipo == Tipo::Referencias) {
        m_referencia = Consulta::PegaReferencia(pane, point);
        mao(pane, Consulta::EhReferencia(m_referencia));
        return;
    }
    const QString word = Consulta::PegaPalavra(pane, point);
    m_palavra = word;
    if (m_tipo == Tipo::PalavrasETitulos) {
        // A word in capitals may be a book's name in a title: the title wins.
        m_titulo.clear();
        if (word.size() > 1 && word == PtCase::upper(word))
            m_titulo = Consulta::PegaTitulo(pane, point);
        if (!m_titulo.isEmpty()) {
            mao(pane, true);
            m_ultima.clear(); // the next word is decided afresh
            return;
        }
    }
    if (word.isEmpty()) {
        mao(pane, false);
        // Otherwise, going from a word to a blank and back would stop at the repeat test with the
        // hand still off.
        m_ultima.clear();
        return;
    }
    // Taken before the repeat test, so the reference follows the pointer even while the word stays
    // the same.
    if (m_tipo == Tipo::PalavrasEReferencias)
        m_referencia = Consulta::PegaReferencia(pane, point);
    if (word == m_ultima)
        return; // the same word: no second look-up
    m_ultima = word;
    ++m_consultas;
    if (Dicionario::EhPalavra(word)) {
        mao(pane, true);
    } else if (m_tipo == Tipo::PalavrasEReferencias && Consulta::EhReferencia(m_referencia)) {
        m_palavra = m_referencia;
        mao(pane, true);
    } else {
        mao(pane, false);
    }
}

void ConsultaSobMouse::Clica(RichTextPane *pane)
{
    if (m_ativo && !m_ativo())
        return;
    // Runs on a left click even when the hand is off.
    if (m_antes)
        m_antes();
    Q_UNUSED(pane)
    if (!m_mao)
        return;
    // A title ends the click here even with no handler set; it never falls through to the
    // dictionary.
    if (!m_titulo.isEmpty()) {
        if (m_abreTitulo)
            m_abreTitulo(m_titulo);
        return;
    }
    if (m_tipo != Tipo::Palavras && Consulta::EhReferencia(m_referencia)) {
        if (Consulta::AbrePassagem(m_janela, m_referencia) || m_tipo == Tipo::Referencias)
            return;
        // A reference that names no passage ("Jó." ending a verse) may still be a dictionary
        // word, which is why the hand showed.
        if (!Dicionario::EhPalavra(m_palavra))
            return;
    }
    if (!m_palavra.isEmpty())
        m_abreDicionario(m_palavra);
}
