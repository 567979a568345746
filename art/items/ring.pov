// The ring in its pocket.
#include "kit.inc"
#include "models/ring.inc"
#include "pocket.inc"
Pocket(Ring, <0, 35, 0>, 0)
