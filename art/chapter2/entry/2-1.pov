// The entry square of the war god's quarter, in the evening sun. Left, an arched passage into the room with
// the iron-bound door; in the middle, a small low doorway into the side rooms; ahead and to the right the street
// climbs to the gatehouse of the central square, hung with crimson banners. Over the square a bronze vulture
// spreads its wings on a tall column: the square's landmark.
#include "entry.inc"

RoomCamera(1.6, 165, 300)
Ares()
Sky()
Sun()
Haze(700)

Ground(PavingTint)
object { Paving(34, -0.5, 27, PavingTint*1.15) translate x*5 }

// Left: the house of the door room, its side along the square at x = -4 from z 3 to 13.7, the arch into it
// under the left touch area (x 0 to 140).
#declare LeftX = -4;
#declare Near = 3;
#declare Corner = 13.7;
#declare ArchFrom = 6;
#declare ArchTo = 9;
#declare ArchRise = 2.6;
object {
  difference {
    object { FortWall(Corner - Near, 6.2, StoneTint, NoHoles) }
    union {
      box { <ArchFrom - Near, 0, -1>, <ArchTo - Near, ArchRise, 1> }
      cylinder { <(ArchFrom + ArchTo)/2 - Near, ArchRise, -1>, <(ArchFrom + ArchTo)/2 - Near, ArchRise, 1>, (ArchTo - ArchFrom)/2 }
    }
  }
  rotate -y*90 translate <LeftX, 0, Near>
}
// The arch's ring of paler voussoirs, proud of the wall.
#for (I, 0, 10)
  #local A0 = 180 - I*180/11;
  #local A1 = 180 - (I + 1)*180/11;
  #local R = (ArchTo - ArchFrom)/2;
  prism {
    linear_spline -0.12, 0.5, 5,
    <cos(radians(A0))*R, sin(radians(A0))*R>, <cos(radians(A0))*(R + 0.45), sin(radians(A0))*(R + 0.45)>,
    <cos(radians(A1))*(R + 0.45), sin(radians(A1))*(R + 0.45)>, <cos(radians(A1))*R, sin(radians(A1))*R>,
    <cos(radians(A0))*R, sin(radians(A0))*R>
    rotate -x*90
    WeatheredStone(StoneTint*(1.25 + 0.2*rand(Dice)))
    rotate -y*90 translate <LeftX, ArchRise, (ArchFrom + ArchTo)/2>
  }
#end
// Within the arch: the door room, lit by a brazier, its iron-bound door in the back wall, facing the eye.
#declare RoomLeft = -9.5;
#declare RoomBack = 12.8;
box { <RoomLeft, 0, Near>, <LeftX, 0.01, RoomBack> WeatheredStone(PavingTint*1.5) }
box { <RoomLeft, 4.2, Near>, <LeftX, 4.5, RoomBack> OldWood(<0.2, 0.12, 0.07>) }
object {
  PlasterWall(RoomBack - Near, 4.3, WashTint, BandTint, NoHoles)
  rotate -y*90 translate <RoomLeft, 0, Near>
}
object {
  union {
    PlasterWall(LeftX - RoomLeft, 4.3, WashTint*1.05, BandTint, Opening(2.1, 1.3, 2.3, 0))
    object { Door(1.3, 2.3, DoorTint, 0) translate x*2.1 }
  }
  translate <RoomLeft, 0, RoomBack>
}
object { Brazier(0.9, 1) translate <RoomLeft + 1.2, 0, RoomBack - 1.4> }
light_source { <-6, 2.6, 10> rgb <1, 0.72, 0.5>*1.2 fade_distance 3 fade_power 2 }
// Spears on a rack beside the arch, a shield hung above them.
#for (I, 0, 5)
  object { Spear(2.5) rotate x*-6 translate <LeftX + 0.12, 0, 3.9 + I*0.24> }
#end
object { RoundShield(0.45, Crimson) rotate -y*90 translate <LeftX + 0.05, 2.8, 4.5> }

// In the middle: the corner house facing the eye at z = 13.7, its small doorway into the side rooms under the
// small doorway's area (x 180 to 240, y 120 to 200).
#declare SmallLeft = -2;
#declare SmallWidth = 1.25;
object {
  union {
    FortWall(4.6, 5.4, StoneTint, Opening(SmallLeft - LeftX, SmallWidth, 2.1, 0))
    object { Door(SmallWidth, 2.1, DoorTint, 0.85) translate x*(SmallLeft - LeftX) }
  }
  translate <LeftX, 0, Corner>
}
// The little passage beyond it, lit by a lamp, so that the doorway reads as a way in.
difference {
  box { <SmallLeft - 0.3, -0.1, Corner + 0.3>, <SmallLeft + SmallWidth + 0.3, 2.5, Corner + 3.5> }
  box { <SmallLeft - 0.1, 0, Corner + 0.2>, <SmallLeft + SmallWidth + 0.1, 2.3, Corner + 3.3> }
  Plaster(WashTint*0.9, BandTint, 0.06, 0.9)
}
light_source { <SmallLeft + 0.6, 1.9, Corner + 2.4> rgb <1, 0.65, 0.4>*1.2 fade_distance 1 fade_power 2 }
object { Brazier(0.85, 1) translate <SmallLeft + SmallWidth + 0.75, 0, Corner - 0.6> }
// Its side along the street, running back to the gatehouse.
object { FortWall(12, 5.4, StoneTint*0.95, NoHoles) rotate -y*90 translate <0.6, 0, Corner> }

// Ahead: the gatehouse of the central square at z = 28, its arch under the way ahead (x 240 to 440), two towers
// with banners, the sunlit square seen through the arch. Steps climb to it.
#declare GateZ = 28;
#declare GateX = 7.2;
object { Stairs(6, 4, 0.15, 0.45, StoneTint*1.1) translate <GateX - 3, 0, GateZ - 1.9> }
object {
  union {
    difference {
      object { StoneWall(12, 9, StoneTint*1.05) translate -x*6 }
      union { box { <-2, 0, -1>, <2, 4, 1> } cylinder { <0, 4, -1>, <0, 4, 1>, 2 } }
    }
    #for (I, 0, 10)
      #local A0 = 180 - I*180/11;
      #local A1 = 180 - (I + 1)*180/11;
      prism {
        linear_spline -0.15, 0.5, 5,
        <cos(radians(A0))*2, sin(radians(A0))*2>, <cos(radians(A0))*2.5, sin(radians(A0))*2.5>,
        <cos(radians(A1))*2.5, sin(radians(A1))*2.5>, <cos(radians(A1))*2, sin(radians(A1))*2>,
        <cos(radians(A0))*2, sin(radians(A0))*2>
        rotate -x*90 translate y*4
        WeatheredStone(StoneTint*(1.3 + 0.2*rand(Dice)))
      }
    #end
    object { Battlements(12, 1.2, StoneTint*1.05) translate <-6, 9, 0> }
    // The towers either side, proud of the wall.
    #for (Side, -1, 1, 2)
      object {
        union {
          StoneWall(3.2, 13, StoneTint)
          object { Battlements(3.2, 1.2, StoneTint) translate y*13 }
          object { StoneWall(2, 13, StoneTint*0.95) rotate -y*90 translate <0.4, 0, -0.0> }
          object { StoneWall(2, 13, StoneTint*0.95) rotate -y*90 translate <3.2, 0, 0> }
        }
        translate <Side*4.6 - 1.6, 0, -2>
      }
      object { Banner(1.5, 6, Crimson) translate <Side*4.6, 11.5, -2.06> }
      object { Brazier(1, 1) translate <Side*2.7, 0.6, -0.6> }
    #end
  }
  translate <GateX, 0, GateZ>
}
// The central square beyond the arch, in full sun: its paving and the far side of it.
box { <GateX - 8, 0.55, GateZ + 0.4>, <GateX + 8, 0.6, GateZ + 30> WeatheredStone(PavingTint*1.5) }
// A hall of columns along its far side, sunlit, and the sun's warmth thrown back from the stones.
object { FortWall(30, 8, StoneTint*1.15, NoHoles) translate <GateX - 15, 0.6, GateZ + 26> }
#for (X, -6, 6.1, 3) object { Column(5, StoneTint*1.5) translate <GateX + X, 0.6, GateZ + 14> } #end
object { Banner(1.6, 4, Crimson) translate <GateX, 7.4, GateZ + 25.9> }
light_source { <GateX - 3, 6, GateZ + 8> rgb <1, 0.7, 0.45>*1.4 fade_distance 8 fade_power 2 shadowless }

// Right: a long low wall along the street, its face to the west and the sun, with shields and a banner on it.
object { FortWall(22, 4.6, StoneTint*1.05, NoHoles) rotate y*90 translate <14, 0, 27> }
#for (Z, 9, 24, 3.5)
  object { RoundShield(0.5, Crimson) rotate y*90 translate <13.92, 2.2, Z> }
#end

// The landmark: a bronze vulture on a tall column, on the right of the square, against the sky.
#declare VultureAt = <8.6, 0, 14>;
object { Column(6, StoneTint*1.4) translate VultureAt + y*0.6 }
object { Vulture(1.9, BronzeTint*0.9) rotate y*10 translate VultureAt + y*6.6 }
object { Stairs(1.8, 2, 0.3, 0.3, StoneTint*1.2) translate VultureAt + <-0.9, 0, -0.9> }

// Dry thorn and rubble along the feet of the walls.
object { Grass(<-3.8, 0, 3.5>, <-3.8, 0, 13>, 40, LeafTint*1.3) }
object { Grass(<13.7, 0, 8>, <13.7, 0, 25>, 40, LeafTint*1.3) }
object { Rubble(<-2.6, 0, 4.5>, 0.6, 12, StoneTint) }
object { Amphora(0.8, ClayTint) translate <-3.4, 0, 12.8> }
