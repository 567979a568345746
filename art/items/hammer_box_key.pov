// The hammer box key in its pocket.
#include "kit.inc"
#include "models/hammer_box_key.inc"
#include "pocket.inc"
Pocket(HammerBoxKey, <-50, 0, 0>, 35)
