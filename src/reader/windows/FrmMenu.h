// Sarvinel — the reader's right-click menu.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

class FrmMenu : public QObject
{
    Q_OBJECT
public:
    explicit FrmMenu(QObject *parent = nullptr);
    ~FrmMenu() override;

    QMenu *MenuContexto;
    QAction *mnMarcar;
    QAction *mnSepara4;
    QAction *mnCopiarCap;
    QAction *mnCopiarSelecionado;
    QAction *mnCopiarVerso;
    QAction *mnCopiarComReferencia;
    QAction *mnSepara5;
    QAction *mnExportar;

    // Shows the menu and returns the choice: "MarcaTexto", "Copiar Capitulo",
    // "Copiar Selecionado", "Copiar Versiculo", "Copiar Com Referencia", or empty when dismissed.
    QString Mostra(const QPoint &globalPos);

    // Test hook: chooses instead of the user (receives the menu as it would be shown).
    static void DefineEscolha(std::function<QString(const FrmMenu &)> choose);

    // What "Exportar anotações…" opens, given the reader and its book's ordinal (the frame's
    // tools wire it; without it the item is hidden).
    static void DefineExportacao(std::function<void(QWidget *reader, int ordinal)> exportar);
    static const std::function<void(QWidget *reader, int ordinal)> &Exportacao();

    // On a comment page the chapter item reads "Copiar texto completo", for the rest of the run.
    static bool &TextoCompleto();
};
