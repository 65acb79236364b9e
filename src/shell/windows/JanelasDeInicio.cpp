// Sarvinel — the windows the frame opens at start.
#include "shell/windows/JanelasDeInicio.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include "common/Aleatorio.h"
#include "common/Globais.h"
#include "shell/Janelas.h"
#include "shell/PosicaoDasJanelas.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/ArranjoDeJanelas.h"

namespace {

// Lets the windows just opened lay themselves out before the next step.
void mensagens(int times)
{
    // Handling one batch of events can post more, layout requests among them, hence several
    // passes. User input is handled too, so slots may run in the middle of the caller.
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents();
}

// The inner widget's object name, not the subwindow's, is the key used for the hooks,
// Janelas::Botao and the name tests below. A subwindow without a widget gives an empty name.
QString nome(const QMdiSubWindow *sub)
{
    return sub->widget() ? sub->widget()->objectName() : QString();
}

// Either half may be empty, so it is tested before the call.
struct Ganchos {
    std::function<JanelasDeInicio::Valores(QWidget *)> salva;
    std::function<void(QWidget *, const JanelasDeInicio::Valores &)> restaura;
};

QHash<QString, Ganchos> &ganchos()
{
    // Built on first use and shared by all instances, so hooks can be registered before any
    // JanelasDeInicio exists.
    static QHash<QString, Ganchos> hooks;
    return hooks;
}

} // namespace

JanelasDeInicio::JanelasDeInicio(ArranjoDeJanelas &arranjo, std::function<QWidget *(int)> abre,
                                 std::function<void(const QString &)> executa)
    : m_arranjo(arranjo), m_abre(std::move(abre)), m_executa(std::move(executa))
{
}

void JanelasDeInicio::Monta(const QSize &tela)
{
    if (tela.width() <= Janelas::LarguraTelaEstreita) {
        m_abre(1);
        mensagens(2);
        m_arranjo.LadoALado();
        mensagens(2);
        return;
    }
    // While this is false Principal::AjustaLargura returns at once, so windows opened meanwhile
    // are not cut to the strip's width.
    Globais::JanelasIniciadas = false;
    const QString formsInit = Registro().ReadString(ChaveAplicacao(), QStringLiteral("FormsInit"), QString());
    m_executa(QStringLiteral("preparaNotas"));
    if (formsInit.isEmpty()) {
        primeiraExecucao(tela);
        return;
    }
    QVector<QWidget *> opened;
    QVector<int> codes;
    // opened and codes grow together, so one index means the same window in both. A code that
    // opens nothing is left out: with 1,3,4 saved and 3 not opening, codes holds 1,4, the sizes
    // differ in restaura and the windows are tiled instead.
    for (const int code : Janelas::CodigosParaAbrir(formsInit)) {
        if (QWidget *w = m_abre(code)) {
            opened << w;
            codes << code;
        }
        mensagens(2);
    }
    mensagens(2);
    if (!restaura(opened, codes))
        m_arranjo.LadoALado();
    mensagens(2);
    Globais::JanelasIniciadas = true;
}

QMainWindow *JanelasDeInicio::moldura() const
{
    return qobject_cast<QMainWindow *>(m_arranjo.Mdi()->window());
}

bool JanelasDeInicio::restaura(const QVector<QWidget *> &opened, const QVector<int> &codes)
{
    const std::optional<PosicaoDasJanelas::Moldura> saved = PosicaoDasJanelas::Le(PosicaoDasJanelas::Arquivo());
    // A state saved for other windows than "FormsInit" reopened is not theirs.
    if (!saved || saved->janelas.size() != codes.size())
        return false;
    // Codes are matched by position: 1,3,4 saved against 1,4,3 opened fails at index 1. Nothing
    // has been moved yet, so the caller can still tile.
    for (int i = 0; i < codes.size(); ++i)
        if (saved->janelas[i].codigo != codes[i])
            return false;

    // The frame is sized first and its events handled, because the area read below depends on its
    // size.
    if (QMainWindow *frame = moldura()) {
        const QScreen *screen = frame->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        if (saved->maximizada) {
            frame->showMaximized();
        } else {
            frame->showNormal();
            frame->setGeometry(PosicaoDasJanelas::Encaixa(saved->geometria, available));
        }
        mensagens(2);
    }
    // Places first, so that each window shows its page laid out at its own size.
    const QRect area = m_arranjo.Area();
    QMdiSubWindow *active = nullptr;
    for (int i = 0; i < opened.size(); ++i) {
        auto *sub = qobject_cast<QMdiSubWindow *>(opened[i]->parentWidget());
        const PosicaoDasJanelas::Janela &j = saved->janelas[i];
        if (!sub)
            continue;
        // Normal state, then place, then saved state: a maximised or minimised window thus has its
        // saved normal place to go back to.
        sub->showNormal();
        QRect r = j.geometria;
        // Grows each side only where needed: a saved 300x200 with a minimum hint of 350x180
        // becomes 350x200.
        r.setSize(r.size().expandedTo(sub->minimumSizeHint()));
        sub->setGeometry(PosicaoDasJanelas::Encaixa(r, area));
        if (j.estado == PosicaoDasJanelas::Estado::Maximizada)
            sub->showMaximized();
        else if (j.estado == PosicaoDasJanelas::Estado::Minimizada)
            sub->showMinimized();
        // A saved index of -1 matches nothing and leaves active null.
        if (i == saved->ativa)
            active = sub;
    }
    mensagens(2);
    for (int i = 0; i < opened.size(); ++i) {
        QWidget *w = opened[i];
        const auto hook = ganchos().constFind(w->objectName());
        if (hook != ganchos().constEnd() && hook->restaura)
            hook->restaura(w, saved->janelas[i].valores);
    }
    // Done last, since showing and filling the other windows can change which one is active.
    if (active)
        m_arranjo.Mdi()->setActiveSubWindow(active);
    return true;
}

void JanelasDeInicio::RegistraEstado(const QString &windowName, std::function<Valores(QWidget *)> salva,
                                     std::function<void(QWidget *, const Valores &)> restaura)
{
    // Registering a name again replaces its hooks. They are looked up while Monta and Salva run,
    // so a pair registered after Monta misses the restoring.
    ganchos().insert(windowName, Ganchos{std::move(salva), std::move(restaura)});
}

void JanelasDeInicio::primeiraExecucao(const QSize &tela)
{
    m_abre(3);
    mensagens(2);
    m_abre(4);
    mensagens(2);
    Aleatorio::Semeia();
    // The cast drops the fraction: a draw of 0.6 gives 2.4 and runs "temas:2".
    m_executa(QStringLiteral("temas:") + QString::number(int(Aleatorio::Proximo() * 4)));
    mensagens(2);
    m_abre(1);
    mensagens(2);
    // Set here because Monta returns right after this method, before reaching its own assignment.
    Globais::JanelasIniciadas = true;
    mensagens(4);
    m_arranjo.LadoALado();
    mensagens(2);

    // Stays -1 when no dictionary window is found, which the low-screen step below tests.
    int dictionaryLeft = -1;
    for (QMdiSubWindow *sub : m_arranjo.Mdi()->subWindowList(QMdiArea::CreationOrder)) {
        const QString name = nome(sub);
        if (name == QLatin1String("Radudo")) {
            sub->setGeometry(Janelas::AlargaLeitor(sub->geometry(), m_arranjo.Area().width()));
            sub->raise();
        } else if (name == QLatin1String("FrmDic")) {
            // Narrower, keeping its right edge, but never below what its entry needs.
            QRect r = Janelas::EstreitaDicionario(sub->geometry());
            const int minimum = sub->minimumSizeHint().width();
            // QRect::right() is left + width - 1, hence the + 1. With left 100, width 200 and a
            // minimum of 250, right is 299 and left becomes 50: 250 wide, same right edge.
            if (r.width() < minimum)
                r.setLeft(r.right() + 1 - minimum);
            sub->setGeometry(r);
            dictionaryLeft = sub->x();
        }
    }
    // Whatever the screen, the first layout leaves no window below its minimum nor past the
    // frame's edge.
    auto cabe = qScopeGuard([this] {
        // The guard runs at both exits, the early return for tall screens included, and so after
        // the last change of geometry. Growing comes before MantemVisivel because a larger window
        // may cross the edge.
        for (QMdiSubWindow *sub : m_arranjo.Mdi()->subWindowList(QMdiArea::CreationOrder)) {
            const QSize minimum = sub->minimumSizeHint();
            if (sub->width() < minimum.width() || sub->height() < minimum.height())
                sub->resize(sub->size().expandedTo(minimum));
            m_arranjo.MantemVisivel(sub, m_arranjo.Area());
        }
    });
    if (tela.height() > Janelas::AlturaTelaBaixa)
        return;
    const QRect area = m_arranjo.Area();
    for (QMdiSubWindow *sub : m_arranjo.Mdi()->subWindowList(QMdiArea::CreationOrder)) {
        const QString name = nome(sub);
        if (name == QLatin1String("Radudo")) {
            sub->setGeometry(sub->x(), 0, sub->width(), area.height());
        } else if (name == QLatin1String("FrmSelecionar") && dictionaryLeft >= 0) {
            // Takes the width from the dictionary's left edge to the end of the area: 1000 wide
            // with the edge at 700 leaves 300.
            sub->setGeometry(dictionaryLeft, sub->y(), area.width() - dictionaryLeft, sub->height());
        } else if (name == QLatin1String("Temas")) {
            sub->close();
        }
    }
}

void JanelasDeInicio::Salva() const
{
    QStringList names;
    PosicaoDasJanelas::Moldura state;
    // Unlike activeSubWindow(), this still gives the window when the application itself is not the
    // active one.
    QMdiSubWindow *current = m_arranjo.Mdi()->currentSubWindow();
    for (QMdiSubWindow *sub : m_arranjo.Mdi()->subWindowList(QMdiArea::CreationOrder)) {
        names << nome(sub);
        // The first comma-separated field is the code; empty or non-numeric text converts to 0,
        // and such a window gets no saved place.
        const int code = Janelas::Botao(nome(sub)).section(u',', 0, 0).toInt();
        if (code <= 0)
            continue;
        PosicaoDasJanelas::Janela j;
        j.codigo = code;
        // A minimised or maximised window is saved with the place it would return to; the present
        // geometry serves when that one is not valid.
        j.geometria = sub->isMinimized() || sub->isMaximized() ? sub->normalGeometry() : sub->geometry();
        if (!j.geometria.isValid())
            j.geometria = sub->geometry();
        j.estado = sub->isMinimized()   ? PosicaoDasJanelas::Estado::Minimizada
                   : sub->isMaximized() ? PosicaoDasJanelas::Estado::Maximizada
                                        : PosicaoDasJanelas::Estado::Normal;
        const auto hook = ganchos().constFind(nome(sub));
        if (hook != ganchos().constEnd() && hook->salva)
            j.valores = hook->salva(sub->widget());
        // Taken before the append, so the size is the index this window is about to get: with two
        // stored, it is 2.
        if (sub == current)
            state.ativa = int(state.janelas.size());
        state.janelas.append(j);
    }
    const QString formsInit = Janelas::FormsInit(names);
    Registro().WriteString(ChaveAplicacao(), QStringLiteral("FormsInit"), formsInit);
    // Only the windows the layout reopens (the first eleven) have a saved place.
    state.janelas.resize(qMin<qsizetype>(state.janelas.size(), Janelas::CodigosParaAbrir(formsInit).size()));
    // The active window may be among those cut off: index 12 with eleven kept becomes -1.
    if (state.ativa >= state.janelas.size())
        state.ativa = -1;
    if (QMainWindow *frame = moldura()) {
        state.maximizada = frame->isMaximized();
        state.geometria = frame->isMaximized() || frame->isMinimized() ? frame->normalGeometry() : frame->geometry();
        if (!state.geometria.isValid())
            state.geometria = frame->geometry();
    }
    // A file that cannot be written leaves the older one; "FormsInit" alone still reopens the windows.
    PosicaoDasJanelas::Grava(PosicaoDasJanelas::Arquivo(), state);
}
