// The purple gear in its pocket.
#include "kit.inc"
#include "models/purple_gear.inc"
#include "pocket.inc"
Pocket(PurpleGear, <-40, 0, 0>, 0)
