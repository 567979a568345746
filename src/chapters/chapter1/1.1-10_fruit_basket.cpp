// The fruit basket of the market stall: find the alike pair of fruit five times and the hammer comes to light.
#include "chapters/chapter1/matching_pairs.h"

namespace peakhaven {
namespace {

constexpr PairPuzzle basket{
    .form = {.instruction = "Find the matching pair.",
             .solved = {"1-10_puzzleSolved"},
             .step = {1, 9, "solve puzzle"},
             .back = {.to = "1.1-9", .walk = Walk::outdoors, .arrow = BackArrow::smooth}},
    .prizePresent = {"1-10_hammerInBasket", 1},
    .background = "images/chapter1/1-10.jpg",
    .cover = "images/chapter1/1-10fruitAndHammer.jpg",
    .prizePicture = "images/chapter1/1-10hammer.jpg",
    .prizeSize = {210, 240},
    .prize = "hammer",
    .prizeStep = {1, 10, "get hammer"},
    .found = "You found a hammer.",
    .centres = {70, 70, 360, 180},
    .piecePicture = "images/chapter1/1-10fruit",
};

void build(Puzzle& puzzle) { buildPairPuzzle(puzzle, basket); }

const PuzzleScene scene{"1.1-10", basket.form, build};

}  // namespace
}  // namespace peakhaven
