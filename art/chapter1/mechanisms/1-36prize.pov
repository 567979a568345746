// The special fancy key as it comes to light in the cabinet: the same model as in the backpack.
#include "kit.inc"
#include "../items/models/special_fancy_key.inc"
#include "../items/pocket.inc"
Pocket(SpecialFancyKey, <-50, 0, 0>, 35)
