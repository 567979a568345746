// The iron bar in its pocket.
#include "kit.inc"
#include "models/iron_bar.inc"
#include "pocket.inc"
Pocket(IronBar, <-20, 30, 0>, 35)
