// The grape barrel key in its pocket.
#include "kit.inc"
#include "models/grape_barrel_key.inc"
#include "pocket.inc"
Pocket(GrapeBarrelKey, <-50, 0, 0>, 35)
