// Sarvinel — the audio window's web page: the site's audio page for a chapter, in a pane in
// the player's place.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;
class QWebEngineProfile;
class QWebEngineView;

// The pane judges each load only by the address it was asked for: a page that did not load,
// an error page of the site and a page holding no player all count as failures, and news of
// any other address (the blank page between chapters, an earlier chapter) counts for nothing.
class PaginaDeAudio : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaDeAudio(QWidget *parent);

    QLabel *Label6;               // "Aguarde um momento....", under the pane until it shows
    QWidget *Picture1;            // the pane
    QWebEngineView *WB = nullptr; // made at the first page played in it
    QTimer *Timer1;               // shows the pane after a while, loaded or not

    // Loads \a address, in a new view when \a novaVista (after a failure, so that nothing the
    // failed page still has to say is taken for the new attempt's news).
    void Carrega(const QString &address, bool novaVista);
    // Stops the page and leaves the pane blank; no news counts until the next load.
    void Para();
    void MostraPainel(bool show);

Q_SIGNALS:
    // The page loaded and holds a player.
    void Comecou();
    // The page did not load, or is no audio page; \a why holds %1 for the site.
    void Falhou(const QString &why);
    // Every page the pane finished loading, and whether it loaded.
    void Carregada(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void criaNavegador();
    void criaVista(QWebEngineProfile *profile);
    void julga(bool player, const QString &address);

    QString m_endereco;
    QWebEngineProfile *m_perfil = nullptr;
};
