// Sarvinel — what each kind of window shows, recorded when the program is left and given back
// when it reopens the windows.
#pragma once

void RegistraPosicoes();
