// Sarvinel — downloads the new version's installer, checks it and starts it.
#pragma once

#include <QDialog>

#include <functional>

#include "common/Cancelamento.h"

class DL;
class QLabel;
class QPushButton;
class XP_ProgressBar;

class FrmUp : public QDialog
{
    Q_OBJECT
public:
    FrmUp(const QString &installer, const QString &sum, QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    XP_ProgressBar *ProgressBarXP1;
    // Ends the download at once, leaving no part of the file; Esc does the same.
    QPushButton *Cancelar;
    DL *DL1;

    // How the program ends once the installer has started (tests replace it); by default the
    // frame closes as the user would close it (notes are saved) and the program ends with 1.
    static void DefineEncerramento(std::function<void()> end);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void executa();

    QString m_instalador;
    QString m_soma;
    bool m_iniciado = false;
    Cancelamento m_cancelamento;
};

namespace AtualizacaoUi {

// The automatic check, at most one at a time and, once answered, once per run: acts only on a
// mandatory update (or asks, when \a ask). True when it opened the update window.
bool VerificaAtualizacao(bool ask, QWidget *parent);
// The manual check of the menu and the about box: the wait pointer, then the answer or the offer.
void DialogoDeAtualizacao(QWidget *parent);

} // namespace AtualizacaoUi
