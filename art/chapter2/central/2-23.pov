// The courtyard of the middle city at sunset, a training yard of red walls and battlements. Its landmark stands in
// the middle: a straw target on a wooden stand, painted in crimson and white rings, spears stuck in it, a brazier
// burning by it. Four openings lead off it: near on the left a great arch into the ochre guardroom; at
// the back on the left a small door into the white room; at the back on the right a wide archway on the court of
// Ares, his dark statue tall on its pedestal against the sky; and on the right a door into the rose-walled room
// of clay pots.
#include "kit.inc"
#include "household.inc"
#include "fortress.inc"
#include "thorns.inc"

RoomCamera(1.6, 160, 320)
Ares()
Sky()
Sun()
Haze(260)

#declare Back = 14;
#declare Left = -4;
#declare Right = 4.2;

Ground(PavingTint)
object { Paving(8.4, 0.5, Back, PavingTint*1.15) translate x*0.1 }

// Near on the left (x 0 to 120, y 80 to 260): the great arch into the guardroom, its ochre wall lit within.
object {
  union {
    FortWall(Back + 1, 5.5, StoneTint*0.95, union { Opening(6, 2.6, 2.9, 0) cylinder { <7.3, 2.9, -1>, <7.3, 2.9, 1>, 1.3 } })
    object { Arch(2.6, 2.9, 0.5, StoneTint*1.15) translate <6, 0, -0.1> }
  }
  rotate -y*90 translate <Left, 0, 0>
}
difference {
  box { <Left - 4, -0.05, 5>, <Left - 0.4, 4.2, 10> }
  box { <Left - 3.9, 0, 5.1>, <Left - 0.3, 4.1, 9.9> }
  Plaster(<0.78, 0.56, 0.34>, <0.5, 0.08, 0.06>, 0.06, 0.7)
}
light_source { <Left - 1.6, 2.8, 7.3> rgb <1, 0.64, 0.36>*1.4 fade_distance 1.6 fade_power 2 }
#for (I, 0, 2) object { RoundShield(0.3, CrimsonTint) rotate y*90 translate <Left - 3.85, 1.6, 6.4 + I*0.9> } #end

// The back wall, its door on the left into the white room, its wide archway on the right on the court of Ares.
object {
  FortWall(Right - Left + 0.4, 5.8, StoneTint, union { Opening(0.4, 2, 2.6, 0) Opening(4.8, 2.8, 2.4, 0) cylinder { <6.2, 2.4, -1>, <6.2, 2.4, 1>, 1.4 } })
  translate <Left, 0, Back>
}
object { DoorFrame(2, 2.6, StoneTint*1.1) translate <Left + 0.4, 0, Back - 0.02> }
object { Arch(2.8, 2.4, 0.6, StoneTint*1.15) translate <Left + 4.8, 0, Back - 0.1> }
object { Banner(1, 3, CrimsonTint, <0.75, 0.55, 0.2>) translate <Left + 3.6, 5.4, Back - 0.05> }
// The white room, through its door.
difference {
  box { <Left + 0.1, -0.05, Back + 0.4>, <Left + 2.7, 3.6, Back + 4> }
  box { <Left + 0.2, 0, Back + 0.3>, <Left + 2.6, 3.5, Back + 3.9> }
  Plaster(<0.9, 0.86, 0.78>, <0.5, 0.08, 0.06>, 0.05, 0.6)
}
light_source { <Left + 1.4, 2.6, Back + 2.2> rgb <1, 0.7, 0.45>*1.2 fade_distance 1.6 fade_power 2 }
// The court of Ares beyond the archway: its paving, its far wall, and the god's dark statue on its pedestal.
object { Paving(10, Back + 0.5, Back + 16, PavingTint*1.1) translate x*2 }
object { FortWall(20, 2.6, StoneTint*1.05, NoHoles) translate <-8, 0, Back + 15> }
#declare StatueAt = <Left + 6.1, 0, Back + 9>;
object { Plinth(1.6, 1.6, 2.6, StoneTint*1.15) translate StatueAt }
union {
  cone { y*0, 0.42, y*1.55, 0.28 }
  sphere { y*1.7, 0.3 scale <1, 1.1, 0.8> translate y*0.1 }
  object { Helmet(0.52, CrimsonTint) translate y*1.75 }
  cylinder { <-0.45, 0, -0.2>, <-0.45, 3.6, -0.2>, 0.03 }
  object { RoundShield(0.55, <0, 0, 0>) translate <0.45, 0.7, -0.25> }
  Bronze(BronzeTint*0.7)
  translate StatueAt + y*2.6
}

// On the right (x 390 to 480): the door into the room of clay pots, its rose wall within.
object {
  union {
    FortWall(Back, 5.4, StoneTint*1.05, union { Opening(Back - 8.1, 2.2, 2.5, 0) })
    object { DoorFrame(2.2, 2.5, StoneTint*1.1) translate x*(Back - 8.1) }
  }
  rotate y*90 translate <Right, 0, Back>
}
difference {
  box { <Right + 0.5, -0.05, 5.4>, <Right + 4, 3.6, 8.6> }
  box { <Right + 0.2, 0, 5.5>, <Right + 3.9, 3.5, 8.5> }
  Plaster(<0.82, 0.52, 0.5>, <0.06, 0.05, 0.05>, 0.05, 0.7)
}
light_source { <Right + 1.6, 2.6, 7> rgb <1, 0.66, 0.42>*1.2 fade_distance 1.6 fade_power 2 }
object { Amphora(0.9, ClayTint) translate <Right + 2.4, 0, 7.4> }

// The landmark in the middle (x 220 to 260): the straw target on its stand, spears stuck in it, a brazier by it.
#declare TargetAt = <-0.1, 0, 10.5>;
union {
  #for (Side, -1, 1, 2) cylinder { <Side*0.5, 0, 0.25>, <Side*0.35, 2.1, 0>, 0.05 } #end
  cylinder { <0, 0, 0.7>, <0, 1.9, 0.05>, 0.045 }
  OldWood(<0.32, 0.2, 0.1>)
  translate TargetAt
}
union {
  cylinder { 0, -z*0.28, 0.72 }
  torus { 0.7, 0.05 rotate x*90 translate -z*0.14 }
  texture {
    pigment { cylindrical scale 0.72 rotate x*90 color_map { [0 rgb <0.78, 0.66, 0.4>] [0.12 rgb <0.78, 0.66, 0.4>] [0.12 rgb CrimsonTint*1.2] [0.35 rgb CrimsonTint*1.2] [0.35 rgb <0.9, 0.86, 0.78>] [0.6 rgb <0.9, 0.86, 0.78>] [0.6 rgb CrimsonTint*1.2] [0.85 rgb CrimsonTint*1.2] [0.85 rgb <0.9, 0.86, 0.78>] [1 rgb <0.9, 0.86, 0.78>] } }
    normal { wrinkles 0.8 scale 0.02 }
    finish { diffuse 0.85 }
  }
  rotate x*-12 translate TargetAt + <0, 1.55, 0>
}
object { Spear(2.2) rotate x*-78 rotate y*12 translate TargetAt + <0.15, 1.55, -0.2> - vrotate(vrotate(y*2.1, x*-78), y*12) }
object { Spear(2.2) rotate x*-82 rotate y*-18 translate TargetAt + <-0.25, 1.75, -0.2> - vrotate(vrotate(y*2.1, x*-82), y*-18) }
object { ThornBush(0.9, <0.42, 0.34, 0.2>) translate <Left + 0.6, 0, 12.8> }
object { ThornBush(0.7, <0.42, 0.34, 0.2>) translate <Right - 0.5, 0, 12.8> }
object { Brazier(1, 1) translate <0.75, 0, 9.6> }
object { Rubble(<2.4, 0, 4.5>, 0.5, 10, StoneTint) }
object { Grass(<Left + 0.2, 0, 2>, <Left + 0.2, 0, 5.5>, 20, <0.38, 0.3, 0.16>) }
