// The ladder in its pocket.
#include "kit.inc"
#include "models/ladder.inc"
#include "pocket.inc"
Pocket(Ladder, <-50, 0, 0>, 40)
