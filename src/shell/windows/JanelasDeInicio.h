// Sarvinel — the windows the frame opens at start: the layout saved by "Salvar Janelas e Sair",
// or the first-run layout; and saving that list.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class ArranjoDeJanelas;
class QWidget;

class JanelasDeInicio
{
public:
    // \a abre opens the tool of a toolbar code, \a executa runs a hook by name ("preparaNotas",
    // "temas:2").
    JanelasDeInicio(ArranjoDeJanelas &arranjo, std::function<QWidget *(int code)> abre,
                    std::function<void(const QString &id)> executa);

    // Opens and tiles the start-up windows for a screen of \a tela pixels: one reader on a narrow
    // screen, else the saved layout or the first-run one.
    void Monta(const QSize &tela);
    // Records the open windows' codes in "FormsInit", in the order they were opened.
    void Salva() const;

private:
    void primeiraExecucao(const QSize &tela);

    ArranjoDeJanelas &m_arranjo;
    std::function<QWidget *(int)> m_abre;
    std::function<void(const QString &)> m_executa;
};
