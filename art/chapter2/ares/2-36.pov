// The table of the table room, close: the black runner edged in crimson on the dark boards, and on it the small gold
// stand with the ruby apple, bronze bowls and the jug about it. The sunlight here is even: the shade of the columns
// that falls across the table is its own picture (2-36_shadow.svg), laid over the table and the apple alike.
//   AppleThere = 0 shows the empty stand; Only = 1 the apple alone, for its sprite.
#include "kit.inc"
#include "tableroom.inc"

#declare Distance = 0.7;
#declare Tilt = 32;
#declare AppleMiddle = StandTop + y*0.036;
CloseUpCamera(AppleMiddle.y + Distance*sin(radians(Tilt)), Tilt, 420)
Ares()
#if (!Only) Sky() #end

#declare Seen = At(240, 160, Distance);
#declare Shift = Seen - AppleMiddle;
#if (Only)
  object { AppleOnStand translate Shift }
#else
  object { TableRoom() translate Shift }
#end
// The low sun from the left, without the columns' shadows, and the light of the room.
light_source { <-80, 14, 10> + Shift color rgb <1, 0.62, 0.34>*2 shadowless }
light_source { Seen + <0.4, 1.2, -0.8> rgb <1, 0.86, 0.72>*0.6 SoftShadow(0.3) }
