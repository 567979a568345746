// The great chest opened, seen from above its front: the lid thrown back with its crimson lining, the three gems in
// their sockets, and inside on a pale linen cloth the chest key on the left, a crested helmet and a leather pouch.
// KeyThere = 0 shows the cloth without the key, the patch of the key taken.
#include "kit.inc"
#include "chestroom.inc"

#declare ChestOpen = 1;
#declare Red = 1;
#declare Green = 1;
#declare Yellow = 1;
#declare Distance = 1.2;
#declare Floor = 0.13;
#declare Tilt = 55;
CloseUpCamera(Floor + Distance*sin(radians(Tilt - 4)), Tilt, 420)
Ares()

// The middle of the chest's floor shows a little below the screen's middle; the key lies where it is taken.
#declare Seen = OnLevel(250, 170, Floor);
#declare Shift = Seen - (ChestAt + <0, Floor, 0>);
#declare Key = OnLevel(135, 130, Floor) - Shift - ChestAt;
#declare KeyAt = <Key.x - 0.068, 0.131, Key.z>;
object { ChestRoom() translate Shift }
light_source { Seen + <-0.3, 1.6, -0.9> rgb <1, 0.88, 0.75>*0.7 SoftShadow(0.4) }
