// The round headed striped key lying under the drawer's panel: the same model as in the backpack, lying across.
#include "kit.inc"
#include "../items/models/round_headed_striped_key.inc"
#include "../items/pocket.inc"
Pocket(RoundHeadedStripedKey, <-50, 0, 0>, 0)
