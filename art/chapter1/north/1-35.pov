// The lock of the cabinet, face on: the bronze plate on the left door's edge with its three sockets one above
// the other, ringed in purple, orange and green, each cut to the gem's oblong. Purple, Orange and Green = 1 set
// that gem in its socket; each is a patch over the empty lock.
#include "kit.inc"
#include "household.inc"
#include "cabinet.inc"

#ifndef (Purple) #declare Purple = 0; #end
#ifndef (Orange) #declare Orange = 0; #end
#ifndef (Green) #declare Green = 0; #end

CloseUpCamera(LockRise - 0.02, 0, 420)
Athena()

// The middle socket shows at (240, 140), 2 cm above the eye and 0.42 m before it, so that the sockets stand 85
// units apart.
#declare Gems = array[3] { Purple, Orange, Green };
#declare Shift = <0.06, 0, 0.42 - (DoorSet - 0.066)>;
object { Cabinet(0, Gems, 0) translate Shift }
// The wall around the recess.
difference {
  box { <-3, 0, 0>, <3, 3, 1.4> }
  box { <-CabinetW/2, 0, -0.1>, <CabinetW/2, CabinetH, 1.2> }
  Plaster(WashTint*0.97, BandTint, 0.06, 0.42)
  translate Shift
}

// The lamp by the cabinet, and light from the room.
light_source { <-0.35, 0.3, -0.4> + y*LockRise rgb <1, 0.88, 0.7>*1.3 SoftShadow(0.2) }
light_source { <0.4, 0.5, -1> + y*LockRise rgb <0.75, 0.8, 0.9>*0.6 shadowless }
