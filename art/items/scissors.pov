// The scissors in its pocket.
#include "kit.inc"
#include "models/scissors.inc"
#include "pocket.inc"
Pocket(Scissors, <-55, 0, 0>, 35)
