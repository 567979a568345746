// The sword of Ares in its pocket.
#include "kit.inc"
#include "models/sword_of_Ares.inc"
#include "pocket.inc"
Pocket(SwordOfAres, <-50, 0, 0>, 40)
