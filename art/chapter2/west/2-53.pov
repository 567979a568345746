// The Armory square at sunset: on the left the great archway of the west rooms, in the middle the lane to the
// north wing climbing to its stair between the houses, on the right the Armory, its iron-bound door under a frieze
// of bronze shields, between two braziers and crimson banners. The middle of the square is open paving, where a
// conversation sets its speakers. Posted = 1 adds the guard before the door, at the near end of the lane.
#include "kit.inc"
#include "armoury.inc"

#ifndef (Posted) #declare Posted = 0; #end

RoomCamera(1.7, 170, 320)
Ares()
Sky()
Sun()
Haze(90)

// The ground: paving of the square and the lane, out to the north wing.
object { Paving(30, -1, 40, PavingTint*1.25) }
Ground(PavingTint)

// Left: the west rooms' front at z = 8, its archway showing at x 50 to 250, y 70 to 238.
#declare Near = 8;
#declare ArchLeft = -4.6;
#declare ArchWidth = 4.4;
#declare WestEnd = 0.75;
object {
  BattlementedWall(WestEnd + 10, 6.2, StoneTint, ArchHole(10 + ArchLeft, ArchWidth, 2.0))
  translate <-10, 0, Near>
}
object { ArchRing(ArchLeft, ArchWidth, 2.0, StoneTint*1.1) translate z*Near }
// The vault within and the west room beyond, lit warm by its braziers: its three doorways side by side.
difference {
  box { <ArchLeft - 0.5, -0.1, Near + 0.5>, <ArchLeft + ArchWidth + 0.5, 5, Near + 9> }
  box { <ArchLeft, 0, Near + 0.4>, <ArchLeft + ArchWidth, 4.5, Near + 8.5> }
  WeatheredStone(StoneTint*0.9)
}
object {
  StoneWall(ArchWidth + 1, 4.5, StoneTint*0.9)
  translate <ArchLeft - 0.5, 0, Near + 6>
}
#for (K, 0, 2)
  box { <ArchLeft + 0.5 + K*1.35, 0, Near + 5.9>, <ArchLeft + 1.3 + K*1.35, 2.2, Near + 6.5> pigment { rgb <0.06, 0.03, 0.02> } }
#end
object { IronBrazier(0.9, 1) translate <ArchLeft + 0.6, 0, Near + 4.5> }
object { IronBrazier(0.9, 1) translate <ArchLeft + ArchWidth - 0.6, 0, Near + 4.5> }
light_source { <ArchLeft + ArchWidth/2, 3, Near + 3> rgb <1, 0.6, 0.3>*0.8 fade_distance 3 fade_power 2 shadowless }
// A banner either side of the archway, on the wall.
object { CrimsonHanging(0.9, 2.6, CrimsonTint) translate <ArchLeft - 1.1, 5.4, Near - 0.12> }
object { CrimsonHanging(0.9, 2.6, CrimsonTint) translate <ArchLeft + ArchWidth + 1.05, 5.4, Near - 0.12> }

// The middle: the lane to the north wing, between the west rooms' side and the Armory's, climbing to a stair and
// the wing's doorway at z = 30 under its battlements.
#declare Far = 16;
object { BattlementedWall(5, 4.8, StoneTint*0.95, NoHoles) rotate y*90 translate <WestEnd, 0, Near + 5.8> }
object { BattlementedWall(8, 3.6, StoneTint*0.9, NoHoles) rotate -y*90 translate <WestEnd, 0, Near + 0.6> }
object { BattlementedWall(8, 4, StoneTint*0.92, NoHoles) rotate -y*90 translate <3.6, 0, Near + 0.5> }
object { Stairs(2.6, 6, 0.18, 0.4, StoneTint*1.1) translate <WestEnd + 0.2, 0, Far - 2.6> }
object {
  BattlementedWall(10, 6.5, StoneTint*1.1, union { ArchHole(4.3, 1.8, 2.3) })
  translate <-3.5, 1.08, Far>
}
object { ArchRing(0.8, 1.8, 2.3, StoneTint*1.25) translate <0, 1.08, Far> }
// Through the wing's archway, its court in the sun.
box { <0.5, 1, Far + 3>, <3, 6, Far + 3.2> pigment { rgb <0.95, 0.6, 0.4> } finish { emission 0.5 } }
object { CrimsonHanging(0.7, 2, CrimsonTint*1.1) translate <0.45, 6.8, Far - 0.1> }
object { CrimsonHanging(0.7, 2, CrimsonTint*1.1) translate <3.15, 6.8, Far - 0.1> }
object { IronBrazier(0.9, 1) translate <0.55, 1.08, Far - 0.6> }
object { IronBrazier(0.9, 1) translate <3.05, 1.08, Far - 0.6> }

// Right: the Armory's front at z = 8.5; its door shows at x 395 to 470, y 90 to 234.
#declare Front = 8.5;
#declare DoorLeft = 4.12;
#declare DoorWidth = 1.95;
object {
  BattlementedWall(8, 6.8, StoneTint*1.02, Opening(DoorLeft - 3.6, DoorWidth, 3.6, 0))
  translate <3.6, 0, Front>
}
object { IronBoundDoor(DoorWidth, 3.6, 0) translate <DoorLeft, 0, Front> }
// The frieze of bronze shields over the door: the Armory's mark.
box { <3.6, 4.45, Front - 0.15>, <11.6, 5.45, Front> WeatheredStone(StoneTint*0.7) }
#for (K, 0, 6)
  object { HopliteShield(0.4, CrimsonTint*(1 + mod(K, 2)*0.2), mod(K, 6) + 1) translate <3.95 + K*0.95, 4.95, Front - 0.2> }
#end
// Crossed spears over the door.
object { IronSpear(2.4) rotate z*-60 translate <DoorLeft + 0.05, 3.9, Front - 0.25> }
object { IronSpear(2.4) rotate z*60 translate <DoorLeft + DoorWidth - 0.05, 3.9, Front - 0.25> }
object { IronBrazier(1, 1) translate <DoorLeft - 0.45, 0, Front - 0.5> }
object { IronBrazier(1, 1) translate <DoorLeft + DoorWidth + 0.45, 0, Front - 0.5> }
object { SpearStand(1.4, 6, 2.3) translate <DoorLeft + DoorWidth + 1, 0, Front - 0.1> }

// The near side of the square, dry thorn in the cracks, a vulture on the battlements of the west rooms.
object { Grass(OnGround(20, 300), OnGround(140, 290), 14, LeafTint*1.4) }
object { Grass(OnGround(430, 300), OnGround(475, 280), 6, LeafTint*1.4) }
object { Rubble(OnGround(120, 270), 0.4, 8, StoneTint) }
union {
  sphere { 0, 0.22 scale <1, 0.8, 1.3> }
  sphere { <0, 0.2, -0.22>, 0.08 }
  cone { <0, 0.2, -0.3>, 0.03, <0, 0.14, -0.38>, 0.005 }
  sphere { <0.25, 0.05, 0>, 0.2 scale <1.3, 0.3, 1.8> }
  sphere { <-0.25, 0.05, 0>, 0.2 scale <1.3, 0.3, 1.8> }
  pigment { rgb 0.05 }
  rotate y*30 translate <-6.3, 6.85, Near + 0.2>
}

#if (Posted)
  #declare Feet = OnGround(368, 246);
  object { Hoplite(2.35) rotate y*-12 translate Feet }
#end
