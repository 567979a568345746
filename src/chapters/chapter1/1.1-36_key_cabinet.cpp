// The keys in the open cabinet: find the alike pair of keys five times and the special fancy key comes to light.
#include "chapters/chapter1/keys.h"
#include "chapters/chapter1/matching_pairs.h"

namespace peakhaven {
namespace {

constexpr PairPuzzle cabinet{
    .form = {.instruction = "Find the matching pair.",
             .solved = keyPuzzleSolved,
             .step = {1, 33, "solve puzzle"},
             .back = {.to = "1.1-33", .arrow = BackArrow::smooth}},
    .prizePresent = keyInCabinet,
    .background = "images/chapter1/1-36.jpg",
    .cover = "images/chapter1/1-36.jpg",
    .prizePicture = "images/chapter1/1-36_key_special_peg.png",
    .prizeSize = {120, 120},
    .prize = "special fancy key",
    .prizeStep = {1, 36, "get key"},
    .found = "This seems to be a very special key.",
    .centres = {62, 68, 368, 172},
    .apart = 60,
    .resting = {80, 80},
    .picked = {120, 120},
    .turned = false,
    .offsetPictures = true,
    .piecePicture = "images/chapter1/1-36_key",
    .pieceSuffix = "_peg.png",
    .coverIn = 500,
    .coverOutFrom = 600,
    .coverOut = 500,
    .prizeFadeFrom = 300,
    .welcomeSound = true,
};

void build(Puzzle& puzzle) { buildPairPuzzle(puzzle, cabinet); }

const PuzzleScene scene{"1.1-36", cabinet.form, build};

}  // namespace
}  // namespace peakhaven
