// The saltpeter in its pocket.
#include "kit.inc"
#include "models/saltpeter.inc"
#include "pocket.inc"
Pocket(Saltpeter, <-15, 0, 0>, 0)
