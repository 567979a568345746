// The turquoise butterfly key in its pocket.
#include "kit.inc"
#include "models/turquoise_butterfly_key.inc"
#include "pocket.inc"
Pocket(TurquoiseButterflyKey, <-50, 0, 0>, 35)
