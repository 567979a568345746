// The crank handle in its pocket.
#include "kit.inc"
#include "models/crank_handle.inc"
#include "pocket.inc"
Pocket(CrankHandle, <-40, 0, 0>, 20)
