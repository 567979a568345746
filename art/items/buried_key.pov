// The buried key in its pocket.
#include "kit.inc"
#include "models/buried_key.inc"
#include "pocket.inc"
Pocket(BuriedKey, <-50, 0, 0>, 35)
