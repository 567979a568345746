// The pitch in its pocket.
#include "kit.inc"
#include "models/pitch.inc"
#include "pocket.inc"
Pocket(Pitch, <-5, 0, 0>, 0)
