// Sarvinel — a network wait the user sees and can end: the wait pointer at once and, after a
// second, a small "Aguarde…" box with "Cancelar" over the window that asked.
#pragma once

#include <QPointer>
#include <QString>

#include "common/Cancelamento.h"

class QDialog;
class QTimer;
class QWidget;

class Aguarde
{
public:
    explicit Aguarde(QWidget *parent, const QString &text = QStringLiteral("Aguarde…"));
    ~Aguarde();
    Aguarde(const Aguarde &) = delete;
    Aguarde &operator=(const Aguarde &) = delete;

    // What the wait listens to; "Cancelar" fires it.
    Cancelamento *Sinal() { return &m_cancelamento; }
    bool Cancelado() const { return m_cancelamento.Cancelado(); }

    // The box's delay in milliseconds (tests shorten it); 1000 by default.
    static void DefineAtraso(int ms);
    // The box on screen, while it shows (tests press its button).
    static QDialog *Caixa();

private:
    void mostra();

    Cancelamento m_cancelamento;
    QPointer<QWidget> m_parent;
    QString m_texto;
    QPointer<QDialog> m_caixa;
    QTimer *m_timer;
};
