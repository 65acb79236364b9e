// Sarvinel — the windows the frame opens at start: the layout saved by "Salvar Janelas e Sair",
// or the first-run layout; and saving that list.
#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include <QVector>

#include <functional>

class ArranjoDeJanelas;
class QMainWindow;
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
    // Records the open windows' codes in "FormsInit", in the order they were opened, and beside
    // it where they were and what they showed (PosicaoDasJanelas).
    void Salva() const;

    // What a kind of window (by its name) shows, to be reopened showing it: \a salva reads it
    // into named values, \a restaura gives them back to a window just opened.
    using Valores = QHash<QString, QString>;
    static void RegistraEstado(const QString &windowName, std::function<Valores(QWidget *)> salva,
                               std::function<void(QWidget *, const Valores &)> restaura);

private:
    void primeiraExecucao(const QSize &tela);
    // The saved places and contents given back to the windows just reopened; false, with
    // nothing changed, when there is no usable saved state for them.
    bool restaura(const QVector<QWidget *> &opened, const QVector<int> &codes);
    QMainWindow *moldura() const;

    ArranjoDeJanelas &m_arranjo;
    std::function<QWidget *(int)> m_abre;
    std::function<void(const QString &)> m_executa;
};
