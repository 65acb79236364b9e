// Sarvinel — what the search windows remember between sessions.
#pragma once

namespace Preferencias {

// "Ignorar acentos": one choice for the quick search, the verse selection and the count, off
// until the user ticks it in one of them.
bool IgnorarAcentos();
void DefineIgnorarAcentos(bool on);

} // namespace Preferencias
