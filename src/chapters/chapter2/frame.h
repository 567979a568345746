#pragma once

// What every scene of chapter 2 shares beyond the forms of chapters/common.

#include "chapters/common/room.h"

namespace peakhaven {

// A hint for a step behind a room's back arrow circles the arrow itself, not the middle of its touch area.
inline constexpr Point backArrowHint{260, 300};

}  // namespace peakhaven
