// The orange gem in its pocket.
#include "kit.inc"
#include "models/orange_gem.inc"
#include "pocket.inc"
Pocket(OrangeGem, <-20, 25, 0>, 0)
