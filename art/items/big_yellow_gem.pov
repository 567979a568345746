// The big yellow gem in its pocket.
#include "kit.inc"
#include "models/big_yellow_gem.inc"
#include "pocket.inc"
Pocket(BigYellowGem, <-10, 20, 0>, 0)
