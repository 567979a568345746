// The pearl in its pocket.
#include "kit.inc"
#include "models/pearl.inc"
#include "pocket.inc"
Pocket(Pearl, <-10, 25, 0>, 0)
