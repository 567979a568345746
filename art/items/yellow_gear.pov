// The yellow gear in its pocket.
#include "kit.inc"
#include "models/yellow_gear.inc"
#include "pocket.inc"
Pocket(YellowGear, <-40, 0, 0>, 0)
