// The medallion of Hephaestus in its pocket.
#include "kit.inc"
#include "models/medallion_of_Hephaestus.inc"
#include "pocket.inc"
Pocket(MedallionOfHephaestus, <0, -20, 0>, 0)
