// The pole in its pocket.
#include "kit.inc"
#include "models/pole.inc"
#include "pocket.inc"
Pocket(Pole, <0, 30, 0>, 35)
