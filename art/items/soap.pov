// The soap in its pocket.
#include "kit.inc"
#include "models/soap.inc"
#include "pocket.inc"
Pocket(Soap, <-15, 20, 0>, 0)
