// The stone owl in its case, as the board uncovers it: the same model as in the backpack, facing the player.
#include "kit.inc"
#include "../items/models/stone_owl.inc"
#include "../items/pocket.inc"
Pocket(StoneOwl, <0, -10, 0>, 0)
