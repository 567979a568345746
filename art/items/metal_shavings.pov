// The metal shavings in its pocket.
#include "kit.inc"
#include "models/metal_shavings.inc"
#include "pocket.inc"
Pocket(MetalShavings, <12, 0, 0>, 0)
