// The nut and bolt key in its pocket.
#include "kit.inc"
#include "models/nut_and_bolt_key.inc"
#include "pocket.inc"
Pocket(NutAndBoltKey, <-50, 0, 0>, 35)
