// The lock plate of the door without a knob, seen close: black iron on dark planks, the bare hole where the knob
// goes, the keyhole under it, an iron band above. Knob 1 fits the knob, the item's own model.
#include "kit.inc"
#include "knobdoor.inc"

#ifndef (Knob) #declare Knob = 0; #end

RoomCamera(1.49, 147, 400)
Ares()

// The knob's hole at column 205 and the eye's row, 0.6 before the eye.
#declare Near = 0.6;
#declare HoleX = (205 - 240)*Near/400;
object { KnobDoor(0, Knob) translate <HoleX - (KnobDoorWide - KnobDoorWide*0.82), 0, Near> }
object { WingFloor(-4, 4, -1, Near) }
// The torch on the door's left throws its warm light across the plate; the sun's glow comes from behind the eye.
light_source { <HoleX - 0.6, 1.9, Near - 0.35> rgb <1, 0.65, 0.35>*0.7 fade_distance 0.6 fade_power 2 }
light_source { <0.6, 2.2, -1.5> rgb <1, 0.8, 0.62>*0.8 SoftShadow(0.6) }
light_source { <-0.8, 1.2, -1> rgb <0.6, 0.5, 0.5>*0.3 shadowless }
