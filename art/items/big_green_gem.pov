// The big green gem in its pocket.
#include "kit.inc"
#include "models/big_green_gem.inc"
#include "pocket.inc"
Pocket(BigGreenGem, <-10, 20, 0>, 0)
