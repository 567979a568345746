// The magnetic rock in its pocket.
#include "kit.inc"
#include "models/magnetic_rock.inc"
#include "pocket.inc"
Pocket(MagneticRock, <0, 0, 0>, 0)
