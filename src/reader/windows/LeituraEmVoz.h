// Sarvinel — the reader's reading aloud on this computer: the strip of its controls, and the
// verse being read marked in the reading pane and kept in view.
#pragma once

#include <QFrame>

#include "speech/Leitor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;
class Radudo;
class TextoLeitor;

// The reading follows the page: a page the user opens stops it; the next chapter follows only
// when the user ticked it. The mark is a highlight of the verse's line that never touches the
// user's selection. A missing sound output is told once in the program's run, never in a loop.
class LeituraEmVoz : public QFrame
{
    Q_OBJECT
public:
    LeituraEmVoz(Radudo *reader, TextoLeitor *pane);
    ~LeituraEmVoz() override;

    QToolButton *BtFalaAnterior;
    QToolButton *BtFalaPausa;
    QToolButton *BtFalaParar;
    QToolButton *BtFalaSeguinte;
    QCheckBox *ChkContinuar; // "Continuar no próximo capítulo"
    QLabel *LabelVelocidade;
    QSpinBox *SpinVelocidade; // words per minute
    QLabel *LabelVoz;
    QComboBox *ComboVoz; // the Portuguese voices installed; hidden when there is only one
    QLabel *LabelFala;

    // Reads the reader's chapter (the first, from a book's introduction) from verse \a desde;
    // false after telling the user why not.
    bool Le(int desde = 0);
    // The keys of the reading: Ctrl+Space reads, pauses and resumes; while it reads, Esc stops
    // and Ctrl+Up / Ctrl+Down go to the verse before or after. True when the key was used.
    bool Tecla(int key, Qt::KeyboardModifiers modifiers);

    Fala::Leitor *Leitor() const { return m_leitor; }
    // The verse marked in the pane, 0 when none.
    int VersiculoMarcado() const { return m_marcado; }

    // Tests: where the sound goes (the sound card by default).
    static void DefineFabricaDeSaida(Fala::Leitor::Fabrica fabrica);

private:
    void marca(int versiculo);
    void mostraEstado();
    void terminou();
    void avisa(const QString &motivo);
    void mostraOpcoes();

    Radudo *m_reader;
    TextoLeitor *m_pane;
    Fala::Leitor *m_leitor;
    int m_marcado = 0;
    bool m_seguindo = false; // the page changes because the reading goes on
};
