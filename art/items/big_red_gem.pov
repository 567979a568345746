// The big red gem in its pocket.
#include "kit.inc"
#include "models/big_red_gem.inc"
#include "pocket.inc"
Pocket(BigRedGem, <-10, 20, 0>, 0)
