// Down into the tan pot: its black-banded rim round the screen, the lentils that fill it and the tan gear lying on
// them at the middle. GearThere = 0 shows the lentils without it, the patch of the gear taken.
#include "kit.inc"
#include "potroom.inc"

#declare Distance = 1.35;
CloseUpCamera(0.16 + GearOnGrain.y + Distance*sin(radians(62)), 62, 420)
Ares()

#declare Seen = At(243, 163, Distance);
#declare Shift = <Seen.x - PotAt.x - GearOnGrain.x, 0, Seen.z - PotAt.z - GearOnGrain.z>;
object { PotChamber() translate Shift }
light_source { Seen + <-0.3, 1.2, -0.6> rgb <1, 0.85, 0.7>*0.5 SoftShadow(0.4) }
