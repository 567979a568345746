// The golden square key in its pocket.
#include "kit.inc"
#include "models/golden_square_key.inc"
#include "pocket.inc"
Pocket(GoldenSquareKey, <-50, 0, 0>, 35)
