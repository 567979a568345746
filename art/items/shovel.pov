// The shovel in its pocket.
#include "kit.inc"
#include "models/shovel.inc"
#include "pocket.inc"
Pocket(Shovel, <-40, 0, 0>, 35)
