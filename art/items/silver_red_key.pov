// The silver red key in its pocket.
#include "kit.inc"
#include "models/silver_red_key.inc"
#include "pocket.inc"
Pocket(SilverRedKey, <-50, 0, 0>, 35)
