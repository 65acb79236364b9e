// Sarvinel — a coloured strip of the reader window.
#pragma once

#include <QFrame>
#include <QString>

// A strip that keeps its colour under every skin, so the labels on it stay legible.
inline void PintaFaixa(QFrame *f, const char *name, const QString &color)
{
    f->setObjectName(QLatin1String(name));
    f->setStyleSheet(QStringLiteral("#%1 { background-color: %2; } QLabel { color: #000000; background: transparent; }")
                         .arg(QLatin1String(name), color));
    f->setAttribute(Qt::WA_StyledBackground);
}

inline QFrame *Faixa(QWidget *parent, const char *name, const QString &color)
{
    auto *f = new QFrame(parent);
    PintaFaixa(f, name, color);
    return f;
}
