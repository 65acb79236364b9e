// Sarvinel — the audio window's web page.
#include "online/windows/PaginaDeAudio.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "online/Site.h"
#include "online/windows/Navegador.h"

namespace {

// The page of the audio archive plays by itself, shows no script boxes, and tells the window
// through its console which element with an address for an id was clicked.
class PaginaSilenciosa : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int, const QString &) override
    {
        static const QString prefix = QStringLiteral("sarvinel-id:");
        if (message.startsWith(prefix))
            Navegador::Abre(message.mid(prefix.size()));
    }
};

// A click on an element whose id is a web address opens it in the browser instead of the pane;
// any other click goes ahead (the player's own controls carry plain ids).
const char *const ScriptDeCliques = R"(
document.addEventListener('click', function (e) {
    var id = e.target && e.target.id ? String(e.target.id) : '';
    if (/^https?:\/\//i.test(id)) {
        e.preventDefault();
        e.stopPropagation();
        console.log('sarvinel-id:' + id);
    }
}, true);
)";

} // namespace

PaginaDeAudio::PaginaDeAudio(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture3"));
    Label6 = new QLabel(QStringLiteral("Aguarde um momento...."), this);
    Label6->setGeometry(8, 8, 300, 20);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *pane = new QHBoxLayout(Picture1);
    pane->setContentsMargins(0, 0, 0, 0);
    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { MostraPainel(true); });
}

void PaginaDeAudio::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Picture1->setGeometry(rect());
}

void PaginaDeAudio::MostraPainel(bool show)
{
    Picture1->setVisible(show);
    Label6->setVisible(!show);
}

void PaginaDeAudio::Para()
{
    m_endereco.clear();
    if (!WB)
        return;
    WB->stop();
    WB->setUrl(QUrl(QStringLiteral("about:blank")));
}

void PaginaDeAudio::Carrega(const QString &address, bool novaVista)
{
    QPointer<PaginaDeAudio> self(this);
    if (novaVista && WB) {
        WB->page()->disconnect(this);
        WB->disconnect(this);
        WB->hide();
        WB->deleteLater();
        WB = nullptr;
    }
    criaNavegador();
    Para();
    m_endereco = address;
    QCoreApplication::processEvents();
    if (!self || m_endereco != address)
        return;
    if (Site::EnderecoWeb(address))
        WB->setUrl(QUrl(address));
}

void PaginaDeAudio::criaNavegador()
{
    if (WB)
        return;
    if (m_perfil) {
        criaVista(m_perfil);
        return;
    }
    // Off the record: nothing of the site's pages is kept on disk.
    auto *profile = new QWebEngineProfile(this);
    m_perfil = profile;
    // No cache either: every page is fetched afresh, and a retry never waits on an earlier
    // request for the same page that a silent site still holds.
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineScript clicks;
    clicks.setName(QStringLiteral("cliques"));
    clicks.setSourceCode(QString::fromLatin1(ScriptDeCliques));
    clicks.setInjectionPoint(QWebEngineScript::DocumentReady);
    clicks.setWorldId(QWebEngineScript::MainWorld);
    clicks.setRunsOnSubFrames(true);
    profile->scripts()->insert(clicks);
    criaVista(profile);
}

void PaginaDeAudio::criaVista(QWebEngineProfile *profile)
{
    WB = new QWebEngineView(Picture1);
    WB->setObjectName(QStringLiteral("WB"));
    auto *page = new PaginaSilenciosa(profile, WB);
    page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    WB->setPage(page);
    Picture1->layout()->addWidget(WB);
    connect(WB, &QWebEngineView::loadStarted, this, [this] {
        if (!m_endereco.isEmpty() && WB->url() == QUrl(m_endereco))
            MostraPainel(true);
    });
    // Each load of the chapter's page ends here, by the address it was for: the blank page
    // loaded between chapters finishes late and must not pass for the chapter's.
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (m_endereco.isEmpty() || info.url() != QUrl(m_endereco))
            return;
        // An error page of the site (404, 500…) is no audio page: it is never shown.
        const bool httpError = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain && info.errorCode() >= 400;
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus
            || (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && httpError)) {
            julga(false, m_endereco);
            return;
        }
        if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus)
            return;
        // A page that holds no player is no audio page (a server's banner, bytes of garbage).
        QPointer<PaginaDeAudio> self(this);
        const QString address = m_endereco;
        WB->page()->runJavaScript(QStringLiteral("!!document.querySelector('audio, video, embed, object')"),
                                  [self, address](const QVariant &player) {
                                      if (self)
                                          self->julga(player.toBool(), address);
                                  });
    });
}

void PaginaDeAudio::julga(bool player, const QString &address)
{
    if (m_endereco != address)
        return; // another chapter's, or the window gave up on it
    if (player)
        Q_EMIT Comecou();
    else
        Q_EMIT Falhou(QStringLiteral("O site %1 não enviou a página de áudio deste capítulo."));
    Q_EMIT Carregada(player);
}
