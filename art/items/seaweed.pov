// The seaweed in its pocket.
#include "kit.inc"
#include "models/seaweed.inc"
#include "pocket.inc"
Pocket(Seaweed, <-40, 0, 0>, 30)
