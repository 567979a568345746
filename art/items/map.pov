// The map in its pocket.
#include "kit.inc"
#include "models/map.inc"
#include "pocket.inc"
Pocket(Map, <-35, -15, 0>, 0)
