// The chest key in its pocket.
#include "kit.inc"
#include "models/chest_key.inc"
#include "pocket.inc"
Pocket(ChestKey, <-50, 0, 0>, 35)
