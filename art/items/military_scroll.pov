// The military scroll in its pocket.
#include "kit.inc"
#include "models/military_scroll.inc"
#include "pocket.inc"
Pocket(MilitaryScroll, <-10, -20, 0>, 25)
