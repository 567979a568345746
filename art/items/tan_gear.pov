// The tan gear in its pocket.
#include "kit.inc"
#include "models/tan_gear.inc"
#include "pocket.inc"
Pocket(TanGear, <-40, 0, 0>, 0)
