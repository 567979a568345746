// The pearl in its pocket.
#include "kit.inc"
#include "models/pearl.inc"
#include "pocket.inc"
Pocket(Pearl, <-20, 0, 0>, 0)
