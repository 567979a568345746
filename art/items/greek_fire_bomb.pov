// The greek fire bomb in its pocket.
#include "kit.inc"
#include "models/greek_fire_bomb.inc"
#include "pocket.inc"
Pocket(GreekFireBomb, <0, 0, 0>, 0)
