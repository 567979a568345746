// The yard beside the gate court, in the last sun: dry red earth within battlemented walls, a dead tree, old shields left against the far wall under a torn
// crimson pennant, a stone trough, a cart wheel; the yellow gear glints in the dust
// before the eye. Lying = 0 draws the yard without it.
#include "kit.inc"
#include "yard.inc"

#ifndef (Lying) #declare Lying = 1; #end

RoomCamera(1.4, 130, 300)
Ares()
Sky()
Sun()
Haze(300)

object { YardGround() translate z*1 }
// The walls: the far wall, a side wall on the left, and on the right the wall back to the court.
object { StoneWall(16, 4.2, StoneTint*1.05) translate <-8, 0, 10> }
object { Crenels(16, 0.6, 0.45, StoneTint) translate <-8, 4.2, 10> }
object { StoneWall(10, 4.2, StoneTint) rotate -y*90 translate <-5.6, 0, 0> }
object { Crenels(10, 0.6, 0.45, StoneTint) rotate -y*90 translate <-5.6, 4.2, 0> }
object { StoneWall(10, 4.2, StoneTint*0.95) rotate -y*90 translate <6.4, 0, 0> }
object { Crenels(10, 0.6, 0.45, StoneTint) rotate -y*90 translate <6.4, 4.2, 0> }

// The dead tree on the left: the yard's landmark.
#declare Tree = OnGround(120, 200);
union {
  sphere_sweep { cubic_spline 5, <0.2, -0.5, 0>, 0.22, <0, 0, 0>, 0.2, <0.2, 1.8, 0>, 0.14, <-0.3, 3.2, 0.1>, 0.08, <-0.9, 4, 0.2>, 0.02 }
  sphere_sweep { cubic_spline 4, <0.1, 1.5, 0>, 0.1, <0.2, 1.8, 0>, 0.09, <1.1, 2.8, -0.2>, 0.04, <1.6, 3.1, -0.3>, 0.01 }
  sphere_sweep { cubic_spline 4, <-0.2, 2.6, 0.05>, 0.07, <-0.25, 2.9, 0.05>, 0.06, <0.4, 3.6, 0>, 0.025, <0.6, 4.1, 0>, 0.01 }
  Bark(<0.3, 0.24, 0.2>)
  translate Tree
}
// A stone trough against the far wall, and a cart wheel leaning by it.
#declare Trough = OnGround(300, 168);
difference {
  box { Trough + <-1, 0, 0>, Trough + <1, 0.6, 0.6> }
  box { Trough + <-0.9, 0.12, 0.1>, Trough + <0.9, 1, 0.5> }
  WeatheredStone(StoneTint*0.9)
}
#declare Wheel = OnGround(405, 175);
union {
  torus { 0.6, 0.05 rotate x*90 }
  #for (I, 0, 5) cylinder { 0, y*0.58, 0.025 rotate z*I*60 } #end
  cylinder { -z*0.1, z*0.1, 0.1 }
  OldWood(<0.3, 0.2, 0.12>)
  rotate x*-12 rotate y*-25
  translate Wheel + <0, 0.6, 0>
}
// Old shields of the war, dented and left leaning on the far wall, and a torn pennant on a pole above them.
#for (I, 0, 2)
  object { BossShield(0.42, (I = 1 ? WarCrimson*1.2 : <0.4, 0.3, 0.16>)) rotate x*-14 rotate z*(I - 1)*12 translate <-0.9 + I*0.75, 0.42, 9.7> }
#end
cylinder { <1.9, 0, 9.6>, <1.9, 4.8, 9.6>, 0.04 OldWood(<0.3, 0.2, 0.12>) }
prism { linear_sweep linear_spline 0, 0.01, 5, <0, 0>, <1.3, 0.1>, <0.8, -0.25>, <1.2, -0.6>, <0, -0.7> rotate -x*90 translate <1.94, 4.75, 9.55> Cloth(WarCrimson*1.2) }
object { ThornBush(0.9) translate OnGround(20, 270) }
object { ThornBush(0.7) translate OnGround(455, 215) }
object { Rubble(OnGround(200, 270), 0.35, 6, StoneTint) }
// A warm light on the ground from the low sun over the left wall, so that the gear's dust is bright.
light_source { <-2, 4, 1> rgb <1, 0.72, 0.45>*0.6 shadowless }

#if (Lying) object { LyingGear() translate OnGround(305, 250) } #end
