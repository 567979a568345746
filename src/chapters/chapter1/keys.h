#pragma once

// Save keys that more than one scene of chapter 1 reads or writes, by the scene that owns them. Each is declared
// once here, with its default, so that every scene that creates it creates it alike.

#include "chapters/common/room.h"

namespace peakhaven {

constexpr Flag servantsDoorLocked{"1-11_doorLocked", 1};
constexpr Flag ladderAtWall{"1-11_ladderInPlace"};
constexpr Flag scissorsOnRoof{"1-11_scissorsOnRoof", 1};

constexpr Flag tilePuzzleSolved{"1-17_puzzleSolved"};
constexpr Flag woodBoxEmpty{"1-17_boxEmpty"};

constexpr Flag pillowRipped{"1-20_pillowRipped"};

constexpr Flag owlOnPedestal{"1-22_owlOnPed"};

constexpr Flag paintingPuzzleSolved{"1-29_puzzleSolved"};
constexpr Flag paintingOnWall{"1-29_paintingOnWall", 1};

constexpr Flag cabinetOpen{"1-33_CabinetOpen"};

constexpr Flag keyPuzzleSolved{"1-36_puzzleSolved"};
constexpr Flag keyInCabinet{"1-36_KeyInCabinet", 1};

constexpr Flag tokenPuzzleSolved{"1-38_puzzleSolved"};

constexpr Flag keyInFire{"1-39_keyInFire", 1};

constexpr Flag ladderOnGround{"1-41_ladderOnGround", 1};

constexpr Flag vaultPuzzleSolved{"1-47_puzzleSolved"};

constexpr Flag mapPuzzleSolved{"1-51_puzzleSolved"};
constexpr Flag mapJustSolved{"1-51_justSolved"};

constexpr Flag usedSoap{"1-52_usedSoap"};
constexpr Flag usedWater{"1-52_usedWater"};

constexpr Flag ringLockSolved{"1-54_puzzleSolved"};
constexpr Flag ringLockJustSolved{"1-54_justSolved"};

}  // namespace peakhaven
