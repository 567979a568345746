// The round headed striped key in its pocket.
#include "kit.inc"
#include "models/round_headed_striped_key.inc"
#include "pocket.inc"
Pocket(RoundHeadedStripedKey, <-50, 0, 0>, 35)
