#pragma once

// The save keys that more than one scene of chapter 4 reads or writes, in the order of their scenes. A key that
// only one scene uses is declared in that scene's file.

#include "chapters/common/room.h"

namespace peakhaven {

inline constexpr Flag tridentDoorSolved{"4-4_puzzleSolved"};
inline constexpr Flag carvingNecklacePlaced{"4-6_puzzleSolved"};
inline constexpr Flag carvingJustSolved{"4-6_justSolved"};
inline constexpr Flag drawersSolved{"4-15_puzzleSolved"};
inline constexpr Flag crystalInDrawer{"4-16_gemInDrawer", 1};
inline constexpr Flag ringInDrawer{"4-16_ringInDrawer", 1};
inline constexpr Flag jigsawSolved{"4-21_puzzleSolved"};
inline constexpr Flag snakeEyesSolved{"4-23_puzzleSolved"};
inline constexpr Flag hatchOpened{"4-24_HatchOpened"};
inline constexpr Flag layeredDoorSolved{"4-27_puzzleSolved"};
inline constexpr Flag pearlOnAltar{"4-30_pearlOnAlter"};
inline constexpr Flag medallionInCubby{"4-30_medallionInCubby", 1};
inline constexpr Flag crabUnderBarrel{"4-40_crabUnderBarrel", 1};
inline constexpr Flag topCorkIn{"4-42_corkIn", 1};
inline constexpr Flag bullDoorOpen{"4-47_doorOpen"};
inline constexpr Flag cabinetOpen{"4-49_openCabinet"};
inline constexpr Flag gateMedallionInPlace{"4-51_medallionInPlace"};
inline constexpr Flag gateLockSolved{"4-51_puzzleSolved"};
inline constexpr Flag gateLockJustSolved{"4-51_justSolved"};

}  // namespace peakhaven
