// The crab in its pocket.
#include "kit.inc"
#include "models/crab.inc"
#include "pocket.inc"
Pocket(Crab, <-15, 0, 0>, 0)
