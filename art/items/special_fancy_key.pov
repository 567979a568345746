// The special fancy key in its pocket.
#include "kit.inc"
#include "models/special_fancy_key.inc"
#include "pocket.inc"
Pocket(SpecialFancyKey, <-50, 0, 0>, 35)
