// The notes in its pocket.
#include "kit.inc"
#include "models/notes.inc"
#include "pocket.inc"
Pocket(Notes, <-40, -20, 0>, 10)
