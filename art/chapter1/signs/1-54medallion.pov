// The medallion of Athena as it lies in the lock's hollow: the item itself, seen face on.
#declare PocketTilt = 0;
#declare PocketFill = 1;
#declare PocketRim = 0.6;
#include "kit.inc"
#include "../items/models/medallion_of_Athena.inc"
#include "../items/pocket.inc"
Pocket(MedallionOfAthena, <0, 0, 0>, 0)
