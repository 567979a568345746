// The green gem in its pocket.
#include "kit.inc"
#include "models/green_gem.inc"
#include "pocket.inc"
Pocket(GreenGem, <-20, 25, 0>, 0)
