// The rock in its pocket.
#include "kit.inc"
#include "models/rock.inc"
#include "pocket.inc"
Pocket(Rock, <0, 0, 0>, 0)
