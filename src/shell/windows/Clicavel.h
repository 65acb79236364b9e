// Sarvinel — labels and pictures drawn as buttons, made buttons to the keyboard and to screen
// readers as well.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace Clicavel {

// \a control keeps its look and its mouse handling; besides, it takes the focus (Tab, or a
// click), shows it with a dotted frame when reached from the keyboard, runs \a action on Space
// and Enter, and is a button named \a name to screen readers, which may press it. A control
// that shows no text of its own (\a tip) also shows its name as its tip.
void Torna(QWidget *control, const QString &name, std::function<void()> action, bool tip = true);
// The same, for a control whose window answers its mouse clicks: Space and Enter click it in
// its middle, as the mouse would.
void TornaPorClique(QWidget *control, const QString &name, bool tip = true);
// A new name for a control whose meaning changes, such as an answer of the quiz.
void DefineNome(QWidget *control, const QString &name);
// True when \a control was made a button by Torna.
bool EhClicavel(const QWidget *control);
// Runs the control's action, as Space would.
bool Aciona(QWidget *control);

} // namespace Clicavel
