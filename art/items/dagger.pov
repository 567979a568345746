// The dagger in its pocket.
#include "kit.inc"
#include "models/dagger.inc"
#include "pocket.inc"
Pocket(Dagger, <-50, 0, 0>, 35)
