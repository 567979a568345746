// The door knob in its pocket.
#include "kit.inc"
#include "models/door_knob.inc"
#include "pocket.inc"
Pocket(DoorKnob, <0, 0, -50>, 0)
