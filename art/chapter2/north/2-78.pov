// The storeroom of wine: barrels stacked on racks along the back wall and crates on them, a barrel on the left
// and, nearer on the right, the barrel with purple grapes painted on its staves and its lid askew. A lamp hangs
// from the beams; a red amphora stands in the corner.
#include "kit.inc"
#include "wing.inc"
#include "store.inc"

RoomCamera(1.6, 130, 300)
Ares()

#declare Back = 6;
object { WingFloor(-5, 5, -1, Back + 0.5) }
object { StoneWall(10, 3.6, StoneTint) translate <-5, 0, Back> }
object { StoneWall(Back + 1, 3.6, StoneTint*0.95) rotate -y*90 translate <-3.2, 0, -1> }
object { StoneWall(Back + 1, 3.6, StoneTint*0.95) rotate y*90 translate <3.6, 0, Back> }
object { WingCeiling(-5, 5, -1, Back + 0.5, 3.5) }

// The racks of barrels on their sides along the back wall, two rows, and crates on top (the upper detail box).
#for (Row, 0, 1)
  #for (I, 0, 5)
    object { Barrel(0.85, 0) rotate x*-90 translate <-2.4 + I*0.92 + Row*0.46, 0.35 + Row*0.62, Back - 0.35> }
  #end
  box { <-2.9, Row*0.62 + 0.02, Back - 0.8>, <3, Row*0.62 + 0.06, Back - 0.05> OldWood(<0.3, 0.2, 0.12>) }
#end
object { Crate(0.6, 0.5, 0.5) translate <-1.6, 1.3, Back - 0.5> }
object { Crate(0.55, 0.45, 0.5) rotate y*10 translate <0.6, 1.3, Back - 0.5> }
object { Crate(0.5, 0.4, 0.45) translate <1.9, 1.3, Back - 0.5> }
object { Amphora(1, ClayTint) translate <-2.6, 0, Back - 1.4> }

// The barrel on the left (the lower detail box, columns 110 to 220), and the grape barrel on the right.
object { Barrel(0.95, 0) translate OnGround(165, 236) + z*0.35 }
#declare Grape = OnGround(285, 272) + z*0.4;
object { Barrel(1.05, 1) translate Grape }
object { PaintedGrapes(0.5, 1.05*0.34) translate Grape + y*0.7 }
// A hanging lamp over them.
union {
  cylinder { <0, 3.5, 0>, <0, 2.5, 0>, 0.008 Iron(0.5) }
  object { OilLamp() scale 1.5 translate y*2.4 }
  translate <0.2, 0, 3.2>
}
light_source { <0.3, 2.3, 3.2> rgb <1, 0.7, 0.42>*0.5 fade_distance 2 fade_power 2 }
WingLight(<0, 1.5, 2.5>)
