// Sarvinel — where the windows were when the program was left: the frame's place, each reopened
// window's place and what it showed, and which one was in front. Kept in its own file beside the
// settings, so that a damaged copy costs only this and the layout's "FormsInit" still serves.
#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

namespace PosicaoDasJanelas {

enum class Estado { Normal, Maximizada, Minimizada };

struct Janela {
    int codigo = 0;   // the toolbar code that reopens it
    QRect geometria;  // in the frame's area, as a normal window
    Estado estado = Estado::Normal;
    QHash<QString, QString> valores; // what the window showed, by lower-case names
};

struct Moldura {
    QRect geometria; // the frame as a normal window
    bool maximizada = true;
    int ativa = -1;  // the window in front, counted from 0; -1 for none
    QVector<Janela> janelas; // in the order they were opened, as "FormsInit" lists them
};

// The file, beside the settings store's.
QString Arquivo();

// The file's text, and reading it back: nothing when it is missing or damaged (a missing part,
// a number that is not one, an empty or unreasonable place), so that nothing of it is used.
QByteArray Texto(const Moldura &m);
std::optional<Moldura> Le(const QString &file, QString *why = nullptr);
bool Grava(const QString &file, const Moldura &m, QString *error = nullptr);

// A saved place fitted to where it must now lie: no larger than \a area, and moved wholly
// inside it (a screen that got smaller, a window left past the frame's edge).
QRect Encaixa(const QRect &saved, const QRect &area);

} // namespace PosicaoDasJanelas
