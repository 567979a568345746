// The key from the pot in its pocket.
#include "kit.inc"
#include "models/key_from_the_pot.inc"
#include "pocket.inc"
Pocket(KeyFromThePot, <-50, 0, 0>, 35)
