// The key from the well in its pocket.
#include "kit.inc"
#include "models/key_from_the_well.inc"
#include "pocket.inc"
Pocket(KeyFromTheWell, <-50, 0, 0>, 35)
