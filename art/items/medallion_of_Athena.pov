// The medallion of Athena in its pocket.
#include "kit.inc"
#include "models/medallion_of_Athena.inc"
#include "pocket.inc"
Pocket(MedallionOfAthena, <0, -20, 0>, 0)
