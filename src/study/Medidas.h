// Sarvinel — the table of money, weights, capacities, lengths and distances of the Bible.
#pragma once

#include "shell/StyledText.h"

namespace Medidas {

// The whole table as shown: title, five sections, each entry a name line, its detail lines and
// a passage written as a short reference.
StyledText Documento();

} // namespace Medidas
