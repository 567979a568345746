// The fireplace key in its pocket.
#include "kit.inc"
#include "models/fireplace_key.inc"
#include "pocket.inc"
Pocket(FireplaceKey, <-50, 0, 0>, 35)
