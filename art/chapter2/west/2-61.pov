// The room of the snake column's door: washed pale rose over the dark red dado, a black and crimson curtain tied
// back on either side of its doorway, and through the doorway the column with the stone snake coiled about it in
// its chamber of red stone; a stone bench on the left under a rack of bows, a brazier on the right.
#include "kit.inc"
#include "armoury.inc"
#include "westrooms.inc"
#include "townhouse.inc"
#include "snake.inc"

RoomCamera(1.6, 140, 300)
Ares()

#declare Back = 4.5;
#declare Ceiling = 3.6;
#declare DoorLeft = At(180, 140, Back).x;
#declare DoorWidth = Span(140, Back);
#declare DoorHeight = 1.6 + Span(140 - 50, Back);
box { <-5, -0.1, -1.5>, <5, 0, Back> WeatheredStone(PavingTint*1.5) }
object { Paving(10, -1.5, Back, PavingTint*1.6) }
object {
  PlasterWall(9, Ceiling, RoseWash, DadoRed, Opening(DoorLeft + 4.5, DoorWidth, DoorHeight, 0))
  translate <-4.5, 0, Back>
}
object { StoneDoorFrame(DoorWidth, DoorHeight, StoneTint*1.35) translate <DoorLeft, 0, Back> }
object { PlasterWall(6, Ceiling, RoseWash*0.92, DadoRed, NoHoles) rotate -y*90 translate <-3.7, 0, -1.5> }
object { PlasterWall(6, Ceiling, RoseWash*0.92, DadoRed, NoHoles) rotate y*90 translate <3.7, 0, Back> }
box { <-5, Ceiling, -1.5>, <5, Ceiling + 0.2, Back + 0.5> BoardWood(<0.26, 0.14, 0.08>) }
#for (Z, -1, Back, 1.1) box { <-5, Ceiling - 0.28, Z>, <5, Ceiling, Z + 0.24> BoardWood(<0.26, 0.14, 0.08>) } #end

// The curtains, tied back either side of the doorway: black with a crimson border.
#for (Side, 0, 1)
  #local X = (Side = 0 ? DoorLeft - 0.42 : DoorLeft + DoorWidth + 0.12);
  union {
    box { <0, 0, 0>, <0.3, DoorHeight + 0.2, 0.04> Cloth(<0.06, 0.04, 0.04>) }
    box { <-0.01, 0, -0.005>, <0.31, 0.25, 0.045> Cloth(CrimsonTint) }
    box { <-0.01, DoorHeight * 0.55, -0.01>, <0.31, DoorHeight*0.55 + 0.06, 0.05> Cloth(CrimsonTint) }
    normal { gradient x 0.5 scale 0.1 sine_wave }
    translate <X, 0, Back - 0.1>
  }
#end
cylinder { <DoorLeft - 0.5, DoorHeight + 0.25, Back - 0.1>, <DoorLeft + DoorWidth + 0.5, DoorHeight + 0.25, Back - 0.1>, 0.025 Iron(0.5) }

// The column's chamber beyond, of red stone, lit from above; the column with the snake in its middle.
difference {
  box { <DoorLeft - 2, -0.1, Back + 0.45>, <DoorLeft + DoorWidth + 2, 3.8, Back + 5> }
  box { <DoorLeft - 1.9, 0, Back + 0.4>, <DoorLeft + DoorWidth + 1.9, 3.7, Back + 4.9> }
  WeatheredStone(StoneTint*1.1)
}
object { StoneWall(DoorWidth + 4, 3.7, StoneTint*1.05) translate <DoorLeft - 2, 0, Back + 4.5> }
#declare ColumnAt = <DoorLeft + DoorWidth/2, 0, Back + 1.9>;
object { SnakeColumn(2.65, StoneTint*1.25) scale 1.4 translate ColumnAt }
object { StoneSnake(0) scale 1.4 translate ColumnAt }
object { Amphora(0.75, ClayTint*0.8) translate ColumnAt + <1.1, 0, 0.8> }
light_source { ColumnAt + <-0.6, 3.2, -1.2> rgb <1, 0.75, 0.5>*0.9 fade_distance 2 fade_power 2 SoftShadow(0.3) }

// Left: a stone bench under a rack of bows.
object { StoneBench(1.6) translate <-2.6, 0, Back - 0.4> }
#for (K, 0, 3)
  torus { 0.55, 0.015 rotate x*90 scale <0.25, 1, 1> clipped_by { plane { x, 0 } } translate <-3.2 + K*0.35, 1.9, Back - 0.06> OldWood(<0.35, 0.2, 0.1>) }
#end
box { <-3.4, 2.55, Back - 0.12>, <-1.9, 2.62, Back> BoardWood(<0.3, 0.18, 0.1>) }
object { IronBrazier(0.95, 1) translate OnGround(410, 245) }
light_source { <0, 3, -1.2> rgb <1, 0.8, 0.6>*0.5 spotlight point_at <0, 1, Back> radius 45 falloff 75 SoftShadow(1) }
light_source { <-1, 2.8, 2> rgb <1, 0.7, 0.45>*0.12 shadowless }
