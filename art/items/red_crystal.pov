// The red crystal in its pocket.
#include "kit.inc"
#include "models/red_crystal.inc"
#include "pocket.inc"
Pocket(RedCrystal, <0, 30, 0>, 0)
