// Sarvinel — the main toolbar's button faces: nothing, a raised frame under the pointer, a
// pressed frame while held. The raised frame moves only when the pointer reaches another
// button, so passing back over the last one shows nothing.
#pragma once

#include <array>

class BarraDeFerramentas
{
public:
    enum class Face { Nada, Elevada, Pressionada };

    // The seventeen tools and, last, the reading plan.
    static constexpr int NumBotoes = 18;
    // The buttons from left to right on the strip.
    static constexpr std::array<int, NumBotoes> Ordem = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 11, 12, 17, 16, 13, 14, 18};

    void Passa(int button);
    void Pressiona(int button);
    void Solta(int button);

    Face FaceDe(int button) const;
    int UltimoBotao() const { return m_ultimo; }

private:
    std::array<Face, NumBotoes + 1> m_faces{};
    int m_ultimo = 0;
};
