// Sarvinel — the plan window's calendar strip: a run of the plan's days around today, each a
// cell coloured by what was done (read, missed, read ahead, still to read).
#pragma once

#include <QDate>
#include <QVector>
#include <QWidget>

#include "plans/Progresso.h"

class FaixaDeDias : public QWidget
{
    Q_OBJECT
public:
    explicit FaixaDeDias(QWidget *parent = nullptr);

    struct Dia {
        int numero; // day of the plan
        QDate data;
        Planos::Situacao situacao;
        QString leitura;
    };
    void Mostra(const QVector<Dia> &days, int hoje, int escolhido);
    const QVector<Dia> &Dias() const { return m_dias; }
    // The cell of a day, for tests and the pointer.
    QRect Celula(int index) const;

    static QColor Cor(Planos::Situacao s);
    static QString Nome(Planos::Situacao s);

Q_SIGNALS:
    void DiaEscolhido(int numero);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;
    QSize sizeHint() const override { return QSize(28 * 21, 40); }
    QSize minimumSizeHint() const override { return QSize(28 * 7, 40); }

private:
    int indiceEm(const QPoint &p) const;
    QVector<Dia> m_dias;
    int m_hoje = 0;
    int m_escolhido = 0;
};
