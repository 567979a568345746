// The sulphur in its pocket.
#include "kit.inc"
#include "models/sulphur.inc"
#include "pocket.inc"
Pocket(Sulphur, <0, 0, 0>, 0)
