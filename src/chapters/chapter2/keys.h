#pragma once

// Save keys that more than one scene of chapter 2 reads or writes, by the scene that owns them. Each is declared
// once here, with its default, so that every scene that creates it creates it alike.

#include "chapters/common/room.h"

namespace peakhaven {

constexpr Flag magnetInBowl{"2-5_magnetInBowl", 1};

constexpr Flag ringsSolved{"2-7_puzzleSolved"};
constexpr Flag ringsJustSolved{"2-7_JustSolved"};

constexpr Flag gemInBasket{"2-9_gemInBasket", 1};

constexpr Flag hideSpotsSolved{"2-21_puzzleSolved"};
constexpr Flag keyThingsOnFloor{"2-21_keyThingsOnFloor", 1};

constexpr Flag gemChestUnlocked{"2-33_chestUnlocked"};

constexpr Flag appleOnTable{"2-36_appleOnTable", 1};

constexpr Flag hexagonsSolved{"2-44_puzzleSolved"};

constexpr Flag nutsSolved{"2-46_puzzleSolved"};
constexpr Flag nutsJustSolved{"2-46_JustSolved"};
constexpr Flag nutKeyTaken{"2-46_gotKey"};

constexpr Flag vaultSolved{"2-48_puzzleSolved"};
constexpr Flag keyInVault{"2-48_keyInSafe", 1};

constexpr Flag gearsSolved{"2-50_puzzleSolved"};
constexpr Flag tanGearPlaced{"2-50_placedTan"};
constexpr Flag purpleGearPlaced{"2-50_placedPurple"};
constexpr Flag yellowGearPlaced{"2-50_placedYellow"};

constexpr Flag knightsSolved{"2-51_puzzleSolved"};
constexpr Flag scrollInSafe{"2-51_ScrollInSafe", 1};

constexpr Flag bladesSolved{"2-54_puzzleSolved"};
constexpr Flag swordInBox{"2-54_ScrollInSafe", 1};

constexpr Flag chestUnlocked{"2-58_chestUnlocked"};

constexpr Flag gearOnGround{"2-65_gearOnGround", 1};

constexpr Flag gateLockMedallion{"2-67_medallionOn"};
constexpr Flag gateJustSolved{"2-67_justSolved"};

constexpr Flag doorKnobOn{"2-70_doorKnobOn"};
constexpr Flag knobDoorOpen{"2-70_doorOpen"};

constexpr Flag gemBoxSolved{"2-72_puzzleSolved"};

}  // namespace peakhaven
