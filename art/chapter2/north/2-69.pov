// The entrance of the north wing: on the left of the back wall a doorway to the room of the door without a knob;
// on the right a wide arch on the corridor of two doors, its crimson banners and the sun at its end. The back
// wall bears the wing's trophy: painted shields round a crested helmet over crossed spears.
#include "kit.inc"
#include "wing.inc"

RoomCamera(1.6, 150, 280)
Ares()

// The back wall's foot at row 240.
#declare Back = 1.6*280/(240 - 150);
#declare Left = -4.2;
#declare Right = 5;
#declare Ceiling = 4.2;
// The doorway under the way left (columns 130 to 220), the arch under the way right (columns 245 to 465).
#declare DoorL = (140 - 240)*Back/280;
#declare DoorW = 70*Back/280;
#declare ArchL = (255 - 240)*Back/280;
#declare ArchW = 200*Back/280;

object { WingFloor(Left, Right, -1, Back + 6) }
object { WingWall(Right - Left, Ceiling, union { Opening(DoorL - Left, DoorW, 2.4, 0) Opening(ArchL - Left, ArchW, 3.3, 0) }) translate <Left, 0, Back> }
object { Arch(ArchW, 3.3 - ArchW/2, 0.5, StoneTint*1.15) translate <ArchL, 0, Back - 0.06> }
object { Block(<DoorL - 0.2, 2.4, Back - 0.1>, <DoorL + DoorW + 0.2, 2.7, Back + 0.5>, StoneTint*1.1) }
object { WingWall(Back + 1, Ceiling, NoHoles) rotate -y*90 translate <Left, 0, -1> }
object { WingWall(Back + 1, Ceiling, NoHoles) rotate y*90 translate <Right, 0, Back> }
object { WingCeiling(Left, Right, -1, Back + 0.5, Ceiling) }

// Through the doorway: a warm room, its wall crimson.
box { <DoorL - 0.5, 0, Back + 0.45>, <DoorL + DoorW + 0.5, 3, Back + 2.5> Plaster(WarCrimson*1.3, WarCrimson, 0, 0) hollow }
light_source { <DoorL + DoorW/2, 2, Back + 1.5> rgb <1, 0.7, 0.45>*0.7 fade_distance 1.5 fade_power 2 }
// Through the arch: the corridor going back, banners on its wall, bright at its far end.
object { WingWall(8, Ceiling, NoHoles) translate <ArchL - 1.5, 0, Back + 7> }
object { WingWall(7, Ceiling, NoHoles) rotate -y*90 translate <ArchL - 0.3, 0, Back + 0.4> }
object { WingWall(7, Ceiling, union { Opening(2.5, 1.3, 2.6, 0.9) }) rotate -y*90 translate <ArchL + ArchW + 0.6, 0, Back + 0.4> }
object { WingCeiling(ArchL - 0.5, ArchL + ArchW + 1, Back + 0.4, Back + 7.5, Ceiling - 0.3) }
light_source { <ArchL + ArchW + 3, 2.5, Back + 3.5> rgb <1, 0.65, 0.4>*1.5 }
#for (I, 0, 1) object { HangingBanner(0.8, 2.2, WarCrimson, <0.75, 0.55, 0.2>) rotate y*-90 translate <ArchL - 0.28, 3.4, Back + 2 + I*2.5> } #end
object { KnobbedDoor(1.1, 2.3, 0, 1) translate <ArchL + 2, 0, Back + 6.95> }
light_source { <ArchL + ArchW/2, 3, Back + 3.5> rgb <1, 0.72, 0.5>*1.2 fade_distance 3 fade_power 2 }

// The trophy on the back wall, left of the doorway: shields round a crested helmet over crossed spears.
#declare Trophy = <(78 - 240)*Back/280, 1.65, Back - 0.05>;
#for (I, 0, 4)
  object { BossShield(0.36, (mod(I, 2) = 0 ? WarCrimson*1.3 : <0.1, 0.09, 0.08>)) translate Trophy + <0.75*cos(radians(I*72 + 90)), 0.75*sin(radians(I*72 + 90)), -0.05> }
#end
#for (S, -1, 1, 2)
  union {
    cylinder { <0, -1.3, 0>, <0, 1.3, 0>, 0.025 Wood(<0.34, 0.22, 0.12>) }
    cone { <0, 1.3, 0>, 0.05, <0, 1.6, 0>, 0 scale <0.4, 1, 1> Bronze(BronzeTint*1.2) }
    rotate z*S*40 translate Trophy - z*0.03
  }
#end
union {
  sphere { 0, 0.26 scale <1, 1.15, 1> }
  cylinder { <0, -0.2, 0>, <0, -0.35, 0>, 0.22 }
  Bronze(BronzeTint*1.15)
  translate Trophy + <0, 0, -0.3>
}
box { <-0.06, 0, -0.28>, <0.06, 0.3, 0.28> Cloth(WarCrimson*1.2) rotate y*90 translate Trophy + <0, 0.26, -0.3> }

// On the floor: a fire basket by the doorway, a bench along the right wall.
object { FireBasket(1.1, 1) translate <DoorL + DoorW + 0.2, 0, Back - 0.9> }
object { Block(<Right - 0.6, 0, 1>, <Right - 0.05, 0.45, 3.2>, StoneTint*1.1) }

WingLight(<0, 1.5, Back/2>)
