// The blue crystal in its pocket.
#include "kit.inc"
#include "models/blue_crystal.inc"
#include "pocket.inc"
Pocket(BlueCrystal, <0, 30, 0>, 0)
