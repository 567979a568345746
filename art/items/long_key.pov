// The long key in its pocket.
#include "kit.inc"
#include "models/long_key.inc"
#include "pocket.inc"
Pocket(LongKey, <-50, 0, 0>, 35)
