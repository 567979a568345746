// The puzzle tile in its pocket.
#include "kit.inc"
#include "models/puzzle_tile.inc"
#include "pocket.inc"
Pocket(PuzzleTile, <-45, 15, 0>, 0)
