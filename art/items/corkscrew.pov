// The corkscrew in its pocket.
#include "kit.inc"
#include "models/corkscrew.inc"
#include "pocket.inc"
Pocket(Corkscrew, <0, 20, 0>, -15)
