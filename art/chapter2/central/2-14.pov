// The hall of shields, left of the central square: round shields of bronze, each painted with its own sign, hang
// in rows on its walls of bare dressed red stone under a crimson cloth, and spears cross over its one door, heavy, black and bound in
// iron, with a great lock plate. Open = 1 shows the door's leaves swung in on the carved table's room beyond.
#include "kit.inc"
#include "household.inc"
#include "fortress.inc"
#include "table.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 150, 300)
Ares()

#declare Back = 4.5;
#declare Left = -3.4;
#declare Right = 3.4;
#declare Ceiling = 3.9;
#declare Wash = <0.6, 0.42, 0.3>;
#declare Dado = <0.5, 0.08, 0.06>;

// The door under its touch area (x 165 to 325, y 35 to 275): 2 m wide, 2.8 m high.
#declare DoorLeft = At(178, 150, Back).x;
#declare DoorWidth = 2;
#declare DoorHeight = 2.8;

box { <Left, -0.1, -1>, <Right, 0, Back + 0.5> WeatheredStone(PavingTint*1.6) }
object { Paving(6.8, -0.5, Back, PavingTint*1.55) }
object {
  difference {
    StoneWall(Right - Left, Ceiling, StoneTint*1.25)
    Opening(DoorLeft - Left, DoorWidth, DoorHeight, 0)
  }
  translate <Left, 0, Back>
}
object { StoneWall(6, Ceiling, StoneTint*1.15) rotate -y*90 translate <Left, 0, -1.5> }
object { StoneWall(6, Ceiling, StoneTint*1.15) rotate y*90 translate <Right, 0, Back> }
object { BeamCeiling(Left, Right, -1.5, Back, Ceiling, 5) }
// A crimson cloth hung along the wall under the ceiling, edged in black.
box { <Left, Ceiling - 0.6, Back - 0.03>, <Right, Ceiling - 0.3, Back - 0.02> Cloth(CrimsonTint*1.3) }
box { <Left, Ceiling - 0.66, Back - 0.035>, <Right, Ceiling - 0.6, Back - 0.02> pigment { rgb 0.04 } }

// The door: its frame of pale dressed stone, two leaves of black planks bound in iron, a great lock plate.
object { DoorFrame(DoorWidth, DoorHeight, StoneTint*1.3) translate <DoorLeft, 0, Back - 0.02> }
#macro DoorLeaf(Width, Height, Side)
  union {
    #for (Plank, 0, 3)
      superellipsoid {
        <0.1, 0.1> translate 1 scale <Width/8, Height/2, 0.05> translate <Plank*Width/4, 0, -0.02>
        PaintedWood(DoorTint*(0.9 + 0.3*rand(Dice)), <0.2, 0.12, 0.07>)
      }
    #end
    #for (Band, 0.12, 0.9, 0.26)
      box { <0.01, Height*Band - 0.05, -0.08>, <Width - 0.01, Height*Band + 0.05, -0.03> Iron(1) }
      #for (Nail, 0.08, Width - 0.04, Width/6) sphere { <Nail, Height*Band, -0.085>, 0.022 Iron(0.5) } #end
    #end
    // The ring handle, and on the right leaf the lock plate with its keyhole.
    torus { 0.09, 0.016 rotate x*90 translate <(Side < 0 ? Width - 0.2 : 0.2), Height*0.45, -0.1> Iron(0.8) }
    #if (Side > 0)
      box { <0.04, Height*0.5, -0.1>, <0.3, Height*0.64, -0.08> Bronze(BronzeTint*1.3) }
      union {
        cylinder { <0.17, Height*0.585, -0.11>, <0.17, Height*0.585, -0.06>, 0.025 }
        box { <0.16, Height*0.53, -0.11>, <0.18, Height*0.585, -0.06> }
        pigment { rgb 0.01 }
      }
    #end
  }
#end
#declare Swing = Open*80;
object { DoorLeaf(DoorWidth/2, DoorHeight, -1) rotate y*-Swing translate <DoorLeft, 0, Back + 0.12> }
object { DoorLeaf(DoorWidth/2, DoorHeight, 1) translate -x*DoorWidth/2 rotate y*Swing translate <DoorLeft + DoorWidth, 0, Back + 0.12> }
// Spears crossed over the door, and a shield where they cross.
object { Spear(2.6) rotate z*-62 translate <DoorLeft - 0.05, DoorHeight + 0.15, Back - 0.12> }
object { Spear(2.6) rotate z*62 translate <DoorLeft + DoorWidth + 0.05, DoorHeight + 0.15, Back - 0.12> }
object { RoundShield(0.3, IronTint) translate <DoorLeft + DoorWidth/2, DoorHeight + 0.3, Back - 0.15> }

// The shields on the walls, in two rows either side of the door, each with its own sign.
#declare Signs = array[8] { CrimsonTint, <0.85, 0.8, 0.7>, IronTint, <0.75, 0.5, 0.12>, <0.9, 0.85, 0.75>, CrimsonTint, <0.1, 0.2, 0.35>, IronTint };
#for (I, 0, 3)
  #local Row = mod(I, 2);
  #local Col = floor(I/2);
  object { RoundShield(0.36, Signs[I]) translate <Left + 0.75 + Col*0.95 + Row*0.45, 1.35 + Row*0.95, Back - 0.06> }
  object { RoundShield(0.36, Signs[I + 4]) translate <Right - 0.75 - Col*0.95 - Row*0.45, 1.35 + Row*0.95, Back - 0.06> }
#end
// More on the side walls, seen along them.
#for (Z, 0.2, 3.6, 1.1)
  object { RoundShield(0.36, Signs[mod(floor(Z), 8)]) rotate y*90 translate <Left + 0.06, 1.55, Z> }
  object { RoundShield(0.36, Signs[mod(floor(Z) + 3, 8)]) rotate -y*90 translate <Right - 0.06, 1.55, Z> }
#end

// Light: the sunset through the doorway behind the eye, and a brazier burning either side of the door.
light_source { <0.5, 2.6, -2> rgb <1, 0.64, 0.4>*0.55 spotlight point_at <0, 1, 4> radius 50 falloff 80 SoftShadow(1) }
object { Brazier(0.95, 1) translate <DoorLeft - 0.8, 0, Back - 1.3> }
object { Brazier(0.95, 1) translate <DoorLeft + DoorWidth + 0.8, 0, Back - 1.3> }

// Beyond the door: the room of the carved table, lit by a hanging lamp, its back wall washed pale over crimson.
#declare Beyond = Back + 0.5;
difference {
  box { <DoorLeft - 2, -0.1, Beyond>, <DoorLeft + DoorWidth + 2, Ceiling, Beyond + 5.5> }
  box { <DoorLeft - 1.9, 0, Beyond - 0.1>, <DoorLeft + DoorWidth + 1.9, Ceiling - 0.1, Beyond + 5.4> }
  Plaster(<0.86, 0.7, 0.52>, Dado, 0.06, 0.7)
}
box { <DoorLeft - 2, -0.1, Beyond>, <DoorLeft + DoorWidth + 2, 0, Beyond + 5.5> WeatheredStone(PavingTint*1.6) }
object { CarvedTable translate <DoorLeft + DoorWidth/2, 0, Beyond + 2.6> }
light_source { <DoorLeft + DoorWidth/2, 2.6, Beyond + 2.2> rgb <1, 0.72, 0.45>*1.6 fade_distance 2 fade_power 2 SoftShadow(0.4) }

// On the floor: a bench by the left wall, a helmet on it; rubble in the right corner.
object { Plinth(1.4, 0.45, 0.45, StoneTint*1.2) translate <Left + 0.9, 0, 2.6> }
object { Helmet(0.3, CrimsonTint) translate <Left + 0.7, 0.45, 2.6> }
object { Rubble(<Right - 0.6, 0, 3.6>, 0.4, 8, StoneTint) }
