#pragma once

// Three pictures at one spot that pass into one another over four and a half seconds: wine pouring out of the
// jar, a corkscrew pulling its cork. Each fades in as the one before it fades out; afterwards all three stay at
// the faintest alpha, which is not drawn.

#include <array>

#include "chapters/common/room.h"

namespace peakhaven {

void crossFadeThree(Room& room, const std::array<Node, 3>& frames);

}  // namespace peakhaven
