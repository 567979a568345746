// The trident in its pocket.
#include "kit.inc"
#include "models/trident.inc"
#include "pocket.inc"
Pocket(Trident, <-40, 0, 0>, 35)
