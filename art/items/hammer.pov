// The hammer in its pocket.
#include "kit.inc"
#include "models/hammer.inc"
#include "pocket.inc"
Pocket(Hammer, <-50, 0, 0>, 35)
