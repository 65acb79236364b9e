// Sarvinel — what a text pane does under the pointer: the hand over dictionary words and
// passage references, and what a click on them opens.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QPoint;
class QWidget;
class RichTextPane;

namespace Consulta {

// Shows the dictionary at a word: the first open dictionary showing an entry takes it and comes
// to the front, else a new one opens in the frame that holds \a from.
void AbreDicionario(QWidget *from, const QString &word);
// The passage pop-up for a short reference, centred on \a caller; false (and nothing shown)
// when the reference names no passage.
bool AbrePassagem(QWidget *caller, const QString &reference);

// The word, reference and selection title under a point of the pane's viewport (pixels).
QString PegaPalavra(const RichTextPane *pane, const QPoint &point);
QString PegaReferencia(const RichTextPane *pane, const QPoint &point);
QString PegaTitulo(const RichTextPane *pane, const QPoint &point);

} // namespace Consulta

// Attached to a pane by its window: on every pointer move it decides whether the hand shows
// (dictionary words, references, or both, by kind), and a click while the hand shows opens
// the dictionary or the passage. Panes attached to one helper share its hover state.
class ConsultaSobMouse : public QObject
{
    Q_OBJECT
public:
    enum class Tipo { Palavras, PalavrasEReferencias, Referencias, PalavrasETitulos };

    ConsultaSobMouse(RichTextPane *pane, Tipo tipo, QWidget *window);
    void Acrescenta(RichTextPane *pane);

    // While this answers false the pane is left alone (the reader's highlight mode).
    void DefineAtivo(std::function<bool()> active) { m_ativo = std::move(active); }
    // Runs first on every click (the reader hides its chapter picker).
    void DefineAntesDoClique(std::function<void()> before) { m_antes = std::move(before); }
    // A selection title's click (kind PalavrasETitulos), given the title with its dots.
    void DefineAbreTitulo(std::function<void(const QString &)> open) { m_abreTitulo = std::move(open); }
    // A dictionary word's click; by default the dictionary opens at it.
    void DefineAbreDicionario(std::function<void(const QString &)> open) { m_abreDicionario = std::move(open); }

    QString PalavraSobMouse() const { return m_palavra; }
    QString ReferenciaSobMouse() const { return m_referencia; }
    QString TituloSobMouse() const { return m_titulo; }
    bool MaoVisivel() const { return m_mao; }
    QString UltimaPalavra() const { return m_ultima; }
    // How many times the dictionary's word list was asked (once per new word).
    int Consultas() const { return m_consultas; }

    // The handlers, public so that a window may feed them itself.
    void Passa(RichTextPane *pane, const QPoint &point);
    void Clica(RichTextPane *pane);

private:
    void mao(RichTextPane *pane, bool on);

    Tipo m_tipo;
    QPointer<QWidget> m_janela;
    std::function<bool()> m_ativo;
    std::function<void()> m_antes;
    std::function<void(const QString &)> m_abreDicionario;
    std::function<void(const QString &)> m_abreTitulo;
    QString m_palavra, m_referencia, m_ultima, m_titulo;
    bool m_mao = false;
    int m_consultas = 0;
};
