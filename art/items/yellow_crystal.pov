// The yellow crystal in its pocket.
#include "kit.inc"
#include "models/yellow_crystal.inc"
#include "pocket.inc"
Pocket(YellowCrystal, <0, 30, 0>, 0)
