// The entrance hall of the bath-house: walls washed pale ochre over a dado of crimson tiles, a row of bronze
// helmets on pegs along the back wall where the warriors left them, a marble basin on its pedestal and a bench
// with crimson towels on the right. On the left a tall doorway opens on the bathing room, tiled crimson to its
// beams and lit by its lamps.
#include "kit.inc"
#include "bathhouse.inc"

RoomCamera(1.6, 150, 260)
Ares()

#declare Back = 5;
#declare Left = -4.6;
#declare Right = 3.6;
#declare Ceiling = 4;
#declare DoorFrom = -4.05;
#declare DoorTo = -2.1;
#declare DoorHigh = 3.5;

object {
  BathRoom(Left, Right, Back, Ceiling, 1.1, box { <DoorFrom, 0, Back - 1>, <DoorTo, DoorHigh, Back + 1> },
           box { <0, 5, 0>, <0.1, 5.1, 0.1> })
}
// The doorway's frame of red stone.
object { DoorFrame(DoorTo - DoorFrom, DoorHigh, StoneTint) translate <DoorFrom, 0, Back - 0.1> }

// The bathing room beyond: its walls all tiles, a strip of its pool's rim, its lamps.
object {
  BathRoom(-7, -0.5, Back + 4, 3.5, 3.5, box { <DoorFrom, 0, Back - 1>, <DoorTo, DoorHigh, Back + 1> },
           box { <-4.5, -1, Back + 1.8>, <-1.5, 1, Back + 3> })
  clipped_by { box { <-10, -5, Back + 0.25>, <10, 10, Back + 10> } }

}
box { <-4.5, -0.7, Back + 1.8>, <-1.5, -0.1, Back + 3> WaterMaterial(<0.3, 0.55, 0.5>) }
box { <-4.5, -0.72, Back + 1.8>, <-1.5, -0.68, Back + 3> pigment { rgb <0.2, 0.45, 0.5> } }
light_source { <-3, 2.2, Back + 2.5> rgb <1, 0.72, 0.45>*1.1 fade_distance 2 fade_power 2 }

// Helmets on pegs along the back wall, their crests crimson.
#for (I, 0, 4)
  #local P = <-1.4 + I*1.0, 1.85, Back - 0.02>;
  cylinder { P, P - z*0.18, 0.02 Iron(0.3) }
  object { Helmet(0.5, CrimsonTint) translate P - z*0.25 - y*0.25 }
#end

// The basin on its pedestal and the bench, under the detail box (x 240 to 430, y 160 to 250).
union {
  lathe { cubic_spline 8, <0, 0>, <0, 0>, <0.22, 0>, <0.12, 0.15>, <0.1, 0.7>, <0.2, 0.82>, <0.65, 0.95>, <0.66, 1.0>
          sturm }
  cylinder { y*0.9, y*0.97, 0.6 }
  WornMarble(<0.86, 0.8, 0.74>)
  translate OnGround(290, 262)
}

object { Block(<0, 0, 0>, <1.6, 0.45, 0.5>, StoneTint*1.1) translate OnGround(340, 256) }
#for (I, 0, 2)
  box { <0, 0, 0>, <0.42, 0.07 + I*0.005, 0.32> Cloth(CrimsonTint*(0.9 + 0.1*I)) translate OnGround(340, 256) + <0.2 + I*0.45, 0.45, 0.08> }
#end

// The evening through a high window on the right, the lamps of the hall, and a warm fill.
light_source { <Right + 6, 6, 2> rgb PaletteSun*0.8 area_light z*1, y*1, 4, 4 adaptive 1 jitter }
light_source { <0, 3, 1> rgb <1, 0.86, 0.72>*0.6 shadowless }
light_source { <1.5, 2.4, Back - 0.6> rgb <1, 0.7, 0.45>*0.5 fade_distance 2 fade_power 2 }
