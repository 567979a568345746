// The first side room behind the small doorway: walls washed a warm yellow ochre over a black dado, a crimson
// couch on the left with a bronze lamp stand and a great mixing bowl beside it, and on the right the wide doorway
// to the shelf room, its niche of red stone and its loom seen through it.
#include "entry.inc"

RoomCamera(1.6, 150, 300)
Ares()
#include "sideroom.inc"

#declare Back = 7;
#declare Ochre = <0.86, 0.66, 0.3>;
#declare WayLeft = 1.4;
#declare WayWidth = 2.8;
#declare WayHigh = 3.3;

box { <-3.6, -0.1, -1>, <3.6, 0, Back> WeatheredStone(<0.72, 0.56, 0.44>) }
object { Paving(7.2, -1, Back, <0.68, 0.5, 0.4>) translate y*0.02 }
object {
  PlasterWall(7.2, 4, Ochre, BlackDado, Opening(WayLeft + 3.6, WayWidth, WayHigh, 0))
  translate <-3.6, 0, Back>
}
object { PlasterWall(Back + 1, 4, Ochre*0.95, BlackDado, NoHoles) rotate -y*90 translate <-3.6, 0, -1> }
object { PlasterWall(Back + 1, 4, Ochre*0.95, BlackDado, NoHoles) rotate y*90 translate <3.6, 0, Back> }
// A broad black band at shoulder height all round, the room's own mark.
box { <-3.6, 1.2, Back - 0.02>, <3.6, 1.45, Back> pigment { rgb BlackDado } }
box { <-3.59, 1.2, -1>, <-3.57, 1.45, Back> pigment { rgb BlackDado } }
object { BeamCeiling(-3.6, 3.6, -1, Back, 4, 5) }
// The doorway's frame of red stone.
Block(<WayLeft - 0.25, 0, Back - 0.12>, <WayLeft, WayHigh, Back + 0.5>, StoneTint*1.2)
Block(<WayLeft + WayWidth, 0, Back - 0.12>, <WayLeft + WayWidth + 0.25, WayHigh, Back + 0.5>, StoneTint*1.2)
Block(<WayLeft - 0.35, WayHigh, Back - 0.15>, <WayLeft + WayWidth + 0.35, WayHigh + 0.35, Back + 0.5>, StoneTint*1.2)

// The shelf room beyond, with its own light.
object { ShelfRoom translate <WayLeft + WayWidth/2, 0, Back + 1.2> }
object { ShelfRoomLights translate <WayLeft + WayWidth/2, 0, Back + 1.2> }

// Left: the couch under the detail's box, with cushions; the lamp stand and the mixing bowl beside it.
object { Daybed(2.6, Crimson*1.3) translate <-1.55, 0, Back - 1.9> }
object { LampStand(1.4) translate <-3.1, 0, Back - 1.2> }
object { FloorRug(3, 2, <0.5, 0.1, 0.06>) translate <-0.8, 0, 3.4> }
union {
  lathe { cubic_spline 8, <0, 0>, <0.18, 0>, <0.12, 0.05>, <0.1, 0.3>, <0.36, 0.55>, <0.42, 0.85>, <0.45, 0.9>, <0.4, 0.92> sturm }
  #for (S, -1, 1, 2) torus { 0.09, 0.02 rotate x*90 translate <S*0.42, 0.72, 0> }
  #end
  Bronze(BronzeTint*1.2)
  translate <0.45, 0, Back - 1.5>
}

// Light: a lamp hung from the beams, the lamp on its stand, the doorway from the square behind the eye.
light_source { <-1, 3.4, 3.5> rgb <1, 0.8, 0.6>*0.9 fade_distance 4 fade_power 2 SoftShadow(0.6) }
light_source { <-3.1, 1.6, Back - 1.3> rgb <1, 0.7, 0.45>*0.5 fade_distance 1.5 fade_power 2 }
light_source { <0, 2, -1.5> rgb <1, 0.7, 0.48>*0.4 shadowless }
// Before the couch a low table with a jug and two cups; on the left wall two shields hung over it.
object { Table(1.1, 0.6, 0.45) translate <-1.4, 0, Back - 3.0> }
object { Pot(0.3, <0.12, 0.1, 0.1>, 0.6) translate <-1.6, 0.45, Back - 3.0> }
object { Pot(0.1, ClayTint, 0.3) translate <-1.15, 0.45, Back - 3.1> }
object { Pot(0.1, ClayTint, 0.3) translate <-1.0, 0.45, Back - 2.9> }
#for (I, 0, 1) object { RoundShield(0.45, Crimson*1.1) rotate -y*90 translate <-3.55, 1.75, 5.0 + I*1.2> } #end
