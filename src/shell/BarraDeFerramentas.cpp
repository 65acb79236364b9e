// Sarvinel — the main toolbar's button faces.
#include "shell/BarraDeFerramentas.h"

namespace {
// Buttons count from 1 to 17; slot 0 of m_faces belongs to none and matches m_ultimo's starting
// value.
bool valido(int button)
{
    return button >= 1 && button <= BarraDeFerramentas::NumBotoes;
}
} // namespace

void BarraDeFerramentas::Passa(int button)
{
    // After Passa(5) and Solta(5), another Passa(5) changes nothing, because m_ultimo is still 5.
    if (!valido(button) || button == m_ultimo)
        return;
    if (m_ultimo > 0)
        m_faces[m_ultimo] = Face::Nada;
    m_faces[button] = Face::Elevada;
    m_ultimo = button;
}

void BarraDeFerramentas::Pressiona(int button)
{
    if (valido(button))
        m_faces[button] = Face::Pressionada;
}

void BarraDeFerramentas::Solta(int button)
{
    if (valido(button))
        m_faces[button] = Face::Nada;
}

BarraDeFerramentas::Face BarraDeFerramentas::FaceDe(int button) const
{
    return valido(button) ? m_faces[button] : Face::Nada;
}
