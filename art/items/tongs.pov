// The tongs in its pocket.
#include "kit.inc"
#include "models/tongs.inc"
#include "pocket.inc"
Pocket(Tongs, <-50, 0, 0>, 35)
