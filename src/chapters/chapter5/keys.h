#pragma once

// The save keys that more than one scene of chapter 5 reads or writes. A key that only one scene uses is declared
// in that scene's file.

#include "chapters/common/room.h"

namespace peakhaven {

// The bag of medallions has been emptied before the slots of the throne room's inner chamber.
inline constexpr Flag medalsOnGround{"5-9_MedalsOnGround"};

}  // namespace peakhaven
