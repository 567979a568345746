// The medallion of Ares in its pocket.
#include "kit.inc"
#include "models/medallion_of_Ares.inc"
#include "pocket.inc"
Pocket(MedallionOfAres, <0, -20, 0>, 0)
