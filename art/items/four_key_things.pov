// The four key things in its pocket.
#include "kit.inc"
#include "models/four_key_things.inc"
#include "pocket.inc"
Pocket(FourKeyThings, <-50, 0, 0>, 30)
