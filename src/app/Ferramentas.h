// Sarvinel — the tools of the frame.
#pragma once

class Principal;

// Each subsystem's windows and hooks, by their toolbar codes and names.
void RegistraFerramentas(Principal &principal);
