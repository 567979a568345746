// The black magnet in its pocket.
#include "kit.inc"
#include "models/black_magnet.inc"
#include "pocket.inc"
Pocket(BlackMagnet, <-50, 0, 0>, -30)
