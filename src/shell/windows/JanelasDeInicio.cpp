// Sarvinel — the windows the frame opens at start.
#include "shell/windows/JanelasDeInicio.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include "common/Aleatorio.h"
#include "common/Globais.h"
#include "shell/Janelas.h"
#include "shell/clsRegistryAccess.h"
#include "shell/windows/ArranjoDeJanelas.h"

namespace {

// Lets the windows just opened lay themselves out before the next step.
void mensagens(int times)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents();
}

QString nome(const QMdiSubWindow *sub)
{
    return sub->widget() ? sub->widget()->objectName() : QString();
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
    Globais::JanelasIniciadas = false;
    const QString formsInit = Registro().ReadString(ChaveAplicacao(), QStringLiteral("FormsInit"), QString());
    m_executa(QStringLiteral("preparaNotas"));
    if (formsInit.isEmpty()) {
        primeiraExecucao(tela);
        return;
    }
    for (const int code : Janelas::CodigosParaAbrir(formsInit)) {
        m_abre(code);
        mensagens(2);
    }
    mensagens(2);
    m_arranjo.LadoALado();
    mensagens(2);
    Globais::JanelasIniciadas = true;
}

void JanelasDeInicio::primeiraExecucao(const QSize &tela)
{
    m_abre(3);
    mensagens(2);
    m_abre(4);
    mensagens(2);
    Aleatorio::Semeia();
    m_executa(QStringLiteral("temas:") + QString::number(int(Aleatorio::Proximo() * 4)));
    mensagens(2);
    m_abre(1);
    mensagens(2);
    Globais::JanelasIniciadas = true;
    mensagens(4);
    m_arranjo.LadoALado();
    mensagens(2);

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
            if (r.width() < minimum)
                r.setLeft(r.right() + 1 - minimum);
            sub->setGeometry(r);
            dictionaryLeft = sub->x();
        }
    }
    // Whatever the screen, the first layout leaves no window below its minimum nor past the
    // frame's edge.
    auto cabe = qScopeGuard([this] {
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
            sub->setGeometry(dictionaryLeft, sub->y(), area.width() - dictionaryLeft, sub->height());
        } else if (name == QLatin1String("Temas")) {
            sub->close();
        }
    }
}

void JanelasDeInicio::Salva() const
{
    QStringList names;
    for (QMdiSubWindow *sub : m_arranjo.Mdi()->subWindowList(QMdiArea::CreationOrder))
        names << nome(sub);
    Registro().WriteString(ChaveAplicacao(), QStringLiteral("FormsInit"), Janelas::FormsInit(names));
}
