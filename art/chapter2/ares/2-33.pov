// The chest's lock, close: the bronze plate on the dark, iron-bound front below the lid, its three sockets in a row
// ringed in bronze, with one, two and three studs below them. Red, Green, Yellow set the gems in; Only = 1, 2 or 3
// draws that gem alone on a clear ground, the sprite that the lock shows when it goes in.
#include "kit.inc"
#include "chestroom.inc"

#declare Distance = 0.74;
#declare Middle = ChestAt + GemAt[1];
CloseUpCamera(Middle.y + Distance*sin(radians(14)), 14, 420)
Ares()

#declare Seen = At(229, 178, Distance);
#declare Shift = Seen - Middle;
#if (Only)
  object { SeatedGem(Only - 1) translate ChestAt + Shift }
  light_source { <0.2, 3.2, 1.2> + Shift color rgb <1, 0.85, 0.7>*0.6 fade_distance 3 fade_power 2 }
  light_source { <-6, 4.5, 1.5> + Shift color rgb <1, 0.62, 0.34>*1.6 spotlight point_at ChestAt + y*0.6 + Shift radius 12 falloff 24 }
#else
  object { ChestRoom() translate Shift }
#end
light_source { Seen + <-0.4, 0.6, -1> rgb <1, 0.88, 0.75>*0.6 SoftShadow(0.3) }
