// The painting of Athena in its pocket.
#include "kit.inc"
#include "models/painting_of_Athena.inc"
#include "pocket.inc"
Pocket(PaintingOfAthena, <20, -15, 0>, 0)
