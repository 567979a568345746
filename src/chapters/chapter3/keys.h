/*
 * Ties a constant to each stored key, so that scenes naming the same constant work on the same
 * state: the iron bar's pickup and the wheel room's picture of it both go by barOnStump.
 */
#pragma once

// The save keys that more than one scene of chapter 3 reads or writes, in the order of their scenes.

#include "chapters/common/room.h"

namespace peakhaven {

inline constexpr Flag leverPictureSolved{"3-3_puzzleSolved"};
inline constexpr Flag barOnStump{"3-5_barOnStump", 1};
inline constexpr Flag firstCluePart{"3-8_gotClue"};
inline constexpr Flag bombMade{"3-9_bombMade"};
inline constexpr Flag bombPickedUp{"3-9_bombPickedUp"};
inline constexpr Flag sulphurOnShelf{"3-9_sulphurOnShelf", 1};
inline constexpr Flag caveOpen{"3-13_caveOpen"};
inline constexpr Flag wedgesSolved{"3-16_puzzleSolved"};
inline constexpr Flag wedgesJustSolved{"3-16_justSolved"};
inline constexpr Flag deskPicturesSolved{"3-20_puzzleSolved"};
// The third part stands before the second because the list follows the scene numbers, 3-20 before
// 3-35.
inline constexpr Flag thirdCluePart{"3-20_gotClue"};
inline constexpr Flag medallionInLava{"3-22_medallionInLava", 1};
inline constexpr Flag pipePaperMoved{"3-28_paperMoved"};
inline constexpr Flag pipePuzzleSolved{"3-28_puzzleSolved"};
inline constexpr Flag hammerBoxKeyThere{"3-29_keyInBox", 1};
inline constexpr Flag courtyardDoorOpen{"3-31_doorOpen"};
inline constexpr Flag secondCluePart{"3-35_gotClue"};
inline constexpr Flag saltpeterOnFloor{"3-36_saltPeterOnFloor", 1};
// Read when the tablet is built: once set, the figures are awake on entry without a second
// insertion.
inline constexpr Flag tabletMedallionInPlace{"3-40_medallionInPlace"};
inline constexpr Flag tabletSolved{"3-40_puzzleSolved"};
inline constexpr Flag tabletJustSolved{"3-40_JustSolved"};

}  // namespace peakhaven
