// The purple gem in its pocket.
#include "kit.inc"
#include "models/purple_gem.inc"
#include "pocket.inc"
Pocket(PurpleGem, <-20, 25, 0>, 0)
