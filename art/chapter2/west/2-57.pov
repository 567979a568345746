// The room before the chest room: washed pale rose over the dark red dado, its tall doorway in the back wall open
// on the room of shelves, where the iron-bound chest stands in lamplight; on the left a great grindstone on its
// frame where the guard's blades were sharpened; on the right the way round to the room of the snake column.
#include "kit.inc"
#include "armoury.inc"
#include "westrooms.inc"
#include "household.inc"
#include "chest.inc"

RoomCamera(1.6, 140, 300)
Ares()

#declare Back = 4.5;
#declare Ceiling = 3.6;
#declare DoorLeft = At(120, 140, Back).x;
#declare DoorWidth = Span(140, Back);
#declare DoorHeight = 1.6 + Span(140 - 20, Back);
box { <-5, -0.1, -1.5>, <5, 0, Back> WeatheredStone(PavingTint*1.5) }
object { Paving(10, -1.5, Back, PavingTint*1.6) }
object {
  PlasterWall(9, Ceiling, RoseWash, DadoRed, Opening(DoorLeft + 4.5, DoorWidth, DoorHeight, 0))
  translate <-4.5, 0, Back>
}
object { StoneDoorFrame(DoorWidth, DoorHeight, StoneTint*1.35) translate <DoorLeft, 0, Back> }
object { PlasterWall(6, Ceiling, RoseWash*0.92, DadoRed, NoHoles) rotate -y*90 translate <-4, 0, -1.5> }
// The right wall, with the open way round to the room of the column.
object {
  PlasterWall(6, Ceiling, RoseWash*0.92, DadoRed, Opening(2.6, 1.3, 2.4, 0))
  rotate y*90 translate <3.6, 0, Back>
}
object { RoomBeyond(3.7, 6, 0.5, 3, 2.8, RoseWash*0.85, <4.8, 2.2, 1.2>, 0.8) }
box { <-5, Ceiling, -1.5>, <5, Ceiling + 0.2, Back + 0.5> BoardWood(<0.26, 0.14, 0.08>) }
#for (Z, -1, Back, 1.1) box { <-5, Ceiling - 0.28, Z>, <5, Ceiling, Z + 0.24> BoardWood(<0.26, 0.14, 0.08>) } #end

// Beyond the doorway, the room of shelves: its back shelves of jars and boxes, the chest before them.
object { RoomBeyond(DoorLeft - 1.5, DoorLeft + DoorWidth + 1.5, Back + 0.45, Back + 4.5, 3.7, RoseWash*0.9, <DoorLeft + DoorWidth/2, 2.6, Back + 2>, 1.2) }
object { Shelves(3, 0.45, 0.5, 2.4, 4) translate <DoorLeft - 0.5, 0, Back + 4.4> }
#for (K, 0, 5) object { Pot(0.3, ClayTint*(0.9 + 0.05*K), 0.3) translate <DoorLeft - 0.2 + K*0.45, 1.13, Back + 4.2> } #end
#for (K, 0, 4) object { Crate(0.35, 0.3, 0.3) translate <DoorLeft - 0.1 + K*0.55, 1.75, Back + 4.2> } #end
object { LockChest(0, 0, 0) rotate y*-10 translate <DoorLeft + DoorWidth*0.62, 0, Back + 3> }

// Left: the grindstone, the room's own: a great wheel of grey stone on a wooden frame with its crank and trough.
#declare Grind = OnGround(62, 250);
union {
  cylinder { <-0.1, 0, 0>, <0.1, 0, 0>, 0.55 WeatheredStone(<0.5, 0.48, 0.45>) }
  cylinder { <-0.5, 0, 0>, <0.5, 0, 0>, 0.04 Iron(0.6) }
  box { <0.45, -0.04, -0.04>, <0.53, 0.04, 0.4> Iron(0.6) }
  translate y*0.85
  translate Grind
}
#for (Side, -1, 1, 2) box { <Grind.x + Side*0.35 - 0.06, 0, Grind.z - 0.5>, <Grind.x + Side*0.35 + 0.06, 0.9, Grind.z + 0.5> BoardWood(<0.36, 0.22, 0.12>) } #end
box { <Grind.x - 0.45, 0.05, Grind.z - 0.35>, <Grind.x + 0.45, 0.35, Grind.z + 0.35> BoardWood(<0.3, 0.18, 0.1>) }
object { IronSpear(2.3) rotate z*8 translate <Grind.x - 0.9, 0, Grind.z + 0.6> }
object { IronSpear(2.3) rotate z*5 translate <Grind.x - 0.75, 0, Grind.z + 0.7> }

light_source { <0, 3, -1.2> rgb <1, 0.8, 0.6>*0.5 spotlight point_at <0, 1, Back> radius 45 falloff 75 SoftShadow(1) }
light_source { <-1, 2.8, 2> rgb <1, 0.7, 0.45>*0.12 shadowless }
object { IronBrazier(0.9, 1) translate OnGround(330, 250) }
