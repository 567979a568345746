// The little pot in its pocket.
#include "kit.inc"
#include "models/little_pot.inc"
#include "pocket.inc"
Pocket(LittlePot, <0, -30, 0>, 0)
