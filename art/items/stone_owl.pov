// The stone owl in its pocket.
#include "kit.inc"
#include "models/stone_owl.inc"
#include "pocket.inc"
Pocket(StoneOwl, <0, -20, 0>, 0)
