// Sarvinel — the program's frame: every tool opens as a child window inside it.
#pragma once

#include <QHash>
#include <QMainWindow>

#include <functional>

#include "shell/BarraDeFerramentas.h"

class ButtonTv;
class QActionGroup;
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
    QAction *Acao(const QString &id) const { return m_acoes.value(id); }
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
    // Records the open windows' codes in "FormsInit", then closes the program.
    void SalvarJanelasESair();
    // Windows arrangement.
    void Cascata();
    void LadoALado();
    void Horizontal();
    void OrganizaIcones();

    // Closes a tool window: its frame's child window, or the window itself when it stands alone.
    static void FechaJanela(QWidget *window);
    // The frame's inner area, where children are arranged.
    // True once the start-up layout is complete (after PrimeiraAtivacao).
    bool Iniciada() const { return m_iniciada; }
    QRect AreaDasJanelas() const { return areaDasJanelas(); }
    // The screen the start-up layout is built for; tests give a virtual one.
    static void DefineTamanhoDaTela(const QSize &size);
    QSize TamanhoDaTela() const;

    // The toolbar strip: seventeen buttons with raised and pressed frames; the ones a narrow
    // frame has no room for fold into the "»" button's menu.
    QWidget *ToolBar;
    QToolButton *BotaoMais;
    QToolButton *Img[BarraDeFerramentas::NumBotoes + 1] = {};
    const BarraDeFerramentas &Faces() const { return m_faces; }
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void montaBarra();
    void dobraBarra();
    void montaMenus();
    QAction *acao(QMenu *menu, const QString &caption, const QString &id, const QKeySequence &key = {});
    void primeiraAtivacao();
    void layoutDePrimeiraExecucao();
    void executa(const QString &id);
    void listaJanelas(QMenu *menu);
    void mantemVisivel(QMdiSubWindow *sub) const;
    void mantemVisivel(QMdiSubWindow *sub, const QRect &area) const;
    void mensagens(int times);
    QRect areaDasJanelas() const;
    void ladoALado(bool sideBySide);
    // Scrolls the frame so that \a sub is in view.
    void mostraNaArea(QMdiSubWindow *sub);
    // After the area shrank (the download strip, a skin): the windows that fitted fit again.
    void reajustaJanelas();

    QMdiArea *m_mdi;
    BarraDeFerramentas m_faces;
    QHash<int, Criador> m_janelas;
    QHash<int, bool> m_modais;
    QHash<QString, std::function<void()>> m_acoesRegistradas;
    QHash<QString, QAction *> m_acoes;
    QList<QAction *> m_listaDeJanelas;
    bool m_iniciada = false; // the open windows at the end of the "Janela" menu
    std::function<void(int, int, int)> m_abreCapitulo;
    QActionGroup *m_skins;
    int m_skin = 0;
    bool m_ativado = false;
    QSize m_area; // the windows' area at its last size
};
