// The wood piece in its pocket.
#include "kit.inc"
#include "models/wood_piece.inc"
#include "pocket.inc"
Pocket(WoodPiece, <-40, 15, 0>, 15)
