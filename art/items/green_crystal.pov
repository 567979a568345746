// The green crystal in its pocket.
#include "kit.inc"
#include "models/green_crystal.inc"
#include "pocket.inc"
Pocket(GreenCrystal, <0, 30, 0>, 0)
