// Sarvinel — the program's frame: every tool opens as a child window inside it.
#pragma once

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

#include "shell/BarraDeFerramentas.h"

class ArranjoDeJanelas;
class ButtonTv;
class FaixaDeFerramentas;
class JanelasDeInicio;
class MenusDaMoldura;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolButton;
class XP_ProgressBar;

class Principal : public QMainWindow
{
    Q_OBJECT
public:
    explicit Principal(QWidget *parent = nullptr);
    ~Principal() override;

    // The start-up sequence: globals, the "temp" folder, the splash window (which loads the
    // texts), the saved skin and font size, the toolbar pointers and density.
    void Load();

    QMdiArea *MdiArea() const { return m_mdi; }
    // The running frame, for windows that open others.
    static Principal *Instancia();

    // Puts a tool window in the frame as a child, deleted when closed; once the start-up layout
    // is built, a child wider than the toolbar strip takes the strip's width, centred. Its icon
    // is the face of toolbar button \a code (by default, the code of the window's name).
    QMdiSubWindow *AbreJanela(QWidget *window, int code = 0);
    void AjustaLargura(QMdiSubWindow *sub) const;
    // The width of the toolbar strip (16470 twips).
    static constexpr int LarguraDaFaixa = 16470 / 15;

    // The tools: each subsystem registers the window of a toolbar code (1..17), which enables
    // its button and menu entries; modal ones are shown over the frame.
    using Criador = std::function<QWidget *()>;
    void RegistraJanela(int code, Criador create, bool modal = false);
    // Other entries and hooks by name: "temas:0", "mapas:3", "fotos:1", "backup",
    // "preparaNotas", "promessas", "atualizacao", "atualizacaoSilenciosa", "suporte", "sobre".
    void RegistraAcao(const QString &id, std::function<void()> action);
    // The toolbar's click handler: opens the window of a code; other codes do nothing.
    QWidget *AbreFerramenta(int code);
    QAction *Acao(const QString &id) const;
    // Opening a chapter in a new reader, for every window that lists references.
    void RegistraAbridorDeCapitulo(std::function<void(int ordinal, int chapter)> open)
    {
        m_abreCapitulo = [open](int ordinal, int chapter, int) { open(ordinal, chapter); };
    }
    // The same, scrolled to a verse and marked as a search hit (0: the chapter's top).
    void RegistraAbridorDeVersiculo(std::function<void(int ordinal, int chapter, int verse)> open)
    {
        m_abreCapitulo = std::move(open);
    }
    void AbreCapitulo(int ordinal, int chapter, int verse = 0)
    {
        if (m_abreCapitulo)
            m_abreCapitulo(ordinal, chapter, verse);
    }

    void EscolheSkin(int entry);
    int SkinAtual() const { return m_skin; }
    // Records the open windows' codes in "FormsInit" (and where they were and what they
    // showed), then closes the program.
    void SalvarJanelasESair();
    // "Lembrar a posição ao sair" (on unless the user cleared it): a normal close records the
    // windows as "Salvar Janelas e Sair" does.
    bool LembraPosicao() const;
    void DefineLembraPosicao(bool on);
    // Windows arrangement.
    void Cascata();
    void LadoALado();
    void Horizontal();
    void OrganizaIcones();

    // Closes a tool window: its frame's child window, or the window itself when it stands alone.
    static void FechaJanela(QWidget *window);
    // True once the start-up layout is complete (after PrimeiraAtivacao).
    bool Iniciada() const { return m_iniciada; }
    // The frame's inner area, where children are arranged.
    QRect AreaDasJanelas() const;
    // The screen the start-up layout is built for; tests give a virtual one.
    static void DefineTamanhoDaTela(const QSize &size);
    QSize TamanhoDaTela() const;

    // The toolbar strip (FaixaDeFerramentas): seventeen buttons with raised and pressed frames;
    // the ones a narrow frame has no room for fold into the "»" button's menu.
    QWidget *ToolBar;
    QToolButton *BotaoMais;
    QToolButton *Img[BarraDeFerramentas::NumBotoes + 1] = {};
    const BarraDeFerramentas &Faces() const;
    void PassaSobre(int button);
    void PressionaBotao(int button);
    void SoltaBotao(int button);
    // The download strip, shown by the audio download only.
    QWidget *Picture2;
    QLabel *Label2;
    XP_ProgressBar *ProgressBar2;
    ButtonTv *ButtonTv2;
    QTimer *TimerPromessas;

Q_SIGNALS:
    // Once, when the frame is first activated, after the start-up layout is built.
    void PrimeiraAtivacao();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void primeiraAtivacao();

    QMdiArea *m_mdi;
    ArranjoDeJanelas *m_arranjo;
    FaixaDeFerramentas *m_faixa;
    MenusDaMoldura *m_menus;
    std::unique_ptr<JanelasDeInicio> m_inicio;
    QHash<int, Criador> m_janelas;
    QHash<int, bool> m_modais;
    bool m_iniciada = false;
    std::function<void(int, int, int)> m_abreCapitulo;
    int m_skin = 0;
    bool m_ativado = false;
    bool m_salvo = false; // the windows are recorded for this close
};
