// The table room off the fork: a loggia open on the sunset through its row of red columns on the left, their long
// shadows across the floor; in the middle the long table under its black runner edged in crimson, the ruby apple
// glowing on its gold stand among bowls, a jug and a helmet; at the back, between more columns over a parapet, the
// view over the city below to the mountain of the gods.
#include "kit.inc"
#include "tableroom.inc"

RoomCamera(1.8, 90, 300)
Ares()
Sky()
Haze(300)

object { TableRoom() }
TableSun()
light_source { <0.5, 2.8, -1.2> rgb <1, 0.86, 0.72>*0.6 spotlight point_at <0, 0.8, 3.4> radius 45 falloff 75 SoftShadow(1) }
