// The bag of medallions in its pocket.
#include "kit.inc"
#include "models/bag_of_medallions.inc"
#include "pocket.inc"
Pocket(BagOfMedallions, <0, 20, 0>, 0)
