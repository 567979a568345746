// The medallion of Poseidon in its pocket.
#include "kit.inc"
#include "models/medallion_of_Poseidon.inc"
#include "pocket.inc"
Pocket(MedallionOfPoseidon, <0, -20, 0>, 0)
