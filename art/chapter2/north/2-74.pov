// The corridor of two doors: on the left, the rock room's door in its frame of boulders; on the right, nearer,
// the storeroom's door with the grapes on its lintel and an amphora beside it. Between them on the far wall hang
// two crimson banners over a rack of crested helmets, and the corridor's ceiling is carried on a great beam.
#include "kit.inc"
#include "wing.inc"
#include "doors.inc"

RoomCamera(1.6, 150, 280)
Ares()

// The rock room's door: foot at row 240, its middle at column 70. The storeroom's: foot at row 258, middle 380.
#declare FarZ = 1.6*280/(240 - 150);
#declare NearZ = 1.6*280/(258 - 150);
#declare RockX = (70 - 240)*FarZ/280 - RockDoorWide/2;
#declare StoreX = (380 - 240)*NearZ/280 - StoreDoorWide/2;
#declare Step = StoreX - 0.7;
#declare Ceiling = 3.6;

object { WingFloor(-6, 6, -1, FarZ + 0.5) }
object { WingWall(Step + 6, Ceiling, union { Opening(RockX + 6, RockDoorWide, RockDoorHigh, 0) }) translate <-6, 0, FarZ> }
object { WingWall(6 - Step, Ceiling, union { Opening(StoreX - Step, StoreDoorWide, StoreDoorHigh, 0) }) translate <Step, 0, NearZ> }
object { WingWall(FarZ - NearZ + 0.45, Ceiling, NoHoles) rotate -y*90 translate <Step + 0.45, 0, NearZ> }
object { RockDoor(0) translate <RockX, 0, FarZ> }
object { StoreDoor(0) translate <StoreX, 0, NearZ> }
object { Amphora(0.9, ClayTint) translate <StoreX + StoreDoorWide + 0.55, 0, NearZ - 0.35> }
object { WingCeiling(-6, 6, -1, FarZ + 0.5, Ceiling) }

// The far wall between the doors: two banners and a rack of helmets with crimson crests.
#declare Mid = (RockX + RockDoorWide + Step)/2;
#for (S, -1, 1, 2) object { HangingBanner(0.55, 1.9, WarCrimson, <0.75, 0.55, 0.2>) translate <Mid + S*0.75, 3.1, FarZ - 0.02> } #end
box { <Mid - 0.5, 1.45, FarZ - 0.2>, <Mid + 0.5, 1.5, FarZ> OldWood(<0.28, 0.16, 0.09>) }
#for (I, -1, 1)
  union {
    sphere { 0, 0.13 scale <1, 1.2, 1> Bronze(BronzeTint*1.15) }
    box { <-0.02, 0.1, -0.14>, <0.02, 0.24, 0.14> Cloth(WarCrimson*1.3) }
    translate <Mid + I*0.32, 1.66, FarZ - 0.12>
  }
#end
object { FireBasket(1.1, 1) translate <Mid, 0, FarZ - 0.6> }

WingLight(<0, 1.5, NearZ/2>)
