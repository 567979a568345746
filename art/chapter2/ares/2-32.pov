// The chest room: the great chest of dark wood bound in black iron in the middle, its bronze lock of three sockets;
// behind it the painted frieze of hoplites marching to meet each other, braziers either side. ChestOpen = 1 throws the
// lid back, the three gems in their sockets, for the patch of the opened chest.
#include "kit.inc"
#include "chestroom.inc"

#if (ChestOpen) #declare Red = 1; #declare Green = 1; #declare Yellow = 1; #end
RoomCamera(1.5, 100, 300)
Ares()

object { ChestRoom() }
// The daylight of the room of clay pots behind the eye.
light_source { <0.5, 2.6, -0.8> rgb <1, 0.88, 0.75>*0.8 spotlight point_at <0, 0.6, 3> radius 45 falloff 75 SoftShadow(1) }
