// The Medusa necklace in its pocket.
#include "kit.inc"
#include "models/Medusa_necklace.inc"
#include "pocket.inc"
Pocket(MedusaNecklace, <-40, 0, 0>, 0)
