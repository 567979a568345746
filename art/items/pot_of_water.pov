// The pot of water in its pocket.
#include "kit.inc"
#include "models/pot_of_water.inc"
#include "pocket.inc"
Pocket(PotOfWater, <-15, -30, 0>, 0)
