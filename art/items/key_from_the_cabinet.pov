// The key from the cabinet in its pocket.
#include "kit.inc"
#include "models/key_from_the_cabinet.inc"
#include "pocket.inc"
Pocket(KeyFromTheCabinet, <-50, 0, 0>, 35)
