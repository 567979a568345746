// The bath-house behind the right door of the street: a round pool fed by a bronze spout, benches and towels,
// columns, and in the middle of the back wall a slab of pale stone inlaid with a map: a square field turned on
// its corner, cut in sixteen by dark lines, with four olive trees. Open = 1 has the slab slid away into the wall
// on a chamber whose far wall is carved; Wash says how that wall was left: 0 dirty, 1 soaped, 2 rinsed.
#include "kit.inc"
#include "sanctuary.inc"

#ifndef (Open) #declare Open = 0; #end
#ifndef (Wash) #declare Wash = 0; #end

RoomCamera(1.5, 150, 320)
Athena()

// The back wall stands where the ground meets row 232; the slab's middle shows at x 240.
#declare Back = 1.5*320/(232 - 150);
#declare Side = 4.4;
#declare Roof = 4.6;
#declare SlabWide = 2.6;
#declare SlabHigh = 2.9;
#declare SlabFoot = 0.35;

box { <-Side, -0.1, -1>, <Side, 0, Back + 0.5> WeatheredStone(PavingTint) }
// The floor: small tiles of cream and blue in bands.
box {
  <-Side, 0, -1>, <Side, 0.005, Back>
  texture {
    pigment { cells color_map { [0 rgb <0.82, 0.78, 0.68>] [0.84 rgb <0.86, 0.8, 0.7>] [0.85 rgb <0.25, 0.42, 0.58>] [1 rgb <0.3, 0.48, 0.62>] } scale 0.07 }
    normal { bumps 0.15 scale 0.05 }
    finish { specular 0.25 roughness 0.03 }
  }
}
object {
  PlasterWall(2*Side, Roof, WashTint*0.95, BandTint,
    union { box { <Side - SlabWide/2, SlabFoot, -1>, <Side + SlabWide/2, SlabFoot + SlabHigh, 1> } })
  translate <-Side, 0, Back>
}
object { Frieze(2*Side, 0.35, 0.9) translate <-Side, Roof - 0.6, Back - 0.02> }
// The walls tiled in blue-green to shoulder height, as the bath-house shows through its arch from the street.
#declare Tiles = texture {
  pigment { cells color_map { [0 rgb <0.16, 0.42, 0.42>] [0.5 rgb <0.22, 0.5, 0.48>] [1 rgb <0.3, 0.56, 0.55>] } scale 0.15 }
  normal { crackle 0.3 scale 0.15 }
  finish { specular 0.4 roughness 0.02 reflection 0.04 }
}
difference {
  box { <-Side, 0, Back - 0.03>, <Side, 1.5, Back> }
  box { <-SlabWide/2 - 0.3, -1, Back - 1>, <SlabWide/2 + 0.3, 2, Back + 1> }
  texture { Tiles }
}
box { <-Side + 0.01, 0, -1>, <-Side + 0.03, 1.5, Back> texture { Tiles } }
box { <Side - 0.03, 0, -1>, <Side - 0.01, 1.5, Back> texture { Tiles } }
object { PlasterWall(Back + 1, Roof, WashTint*0.93, BandTint, union { Opening(2.3, 1.2, 0.8, 3.1) }) rotate -y*90 translate <-Side, 0, -1> }
object { PlasterWall(Back + 1, Roof, WashTint*0.93, BandTint, NoHoles) rotate y*90 translate <Side, 0, Back> }
box { <-Side, Roof, -1>, <Side, Roof + 0.3, Back + 1> BoardWood(<0.25, 0.16, 0.09>) }
#for (Z, 0, Back, 1.2) box { <-Side, Roof - 0.28, Z>, <Side, Roof, Z + 0.22> BoardWood(<0.25, 0.16, 0.09>) } #end
light_source { <-Side - 5, 8, 1.8> rgb <1, 0.92, 0.78>*1.6 SoftShadow(0.8) }
light_source { <0, 3, -0.8> rgb <0.8, 0.85, 0.92>*0.8 SoftShadow(1.5) }
light_source { <1, 4, Back - 1.5> rgb <0.95, 0.95, 1>*0.3 shadowless }

// The slab's frame of dressed stone.
Block(<-SlabWide/2 - 0.3, 0, Back - 0.12>, <-SlabWide/2, SlabFoot + SlabHigh + 0.1, Back + 0.45>, StoneTint*1.05)
Block(<SlabWide/2, 0, Back - 0.12>, <SlabWide/2 + 0.3, SlabFoot + SlabHigh + 0.1, Back + 0.45>, StoneTint*1.05)
Block(<-SlabWide/2 - 0.4, SlabFoot + SlabHigh, Back - 0.15>, <SlabWide/2 + 0.4, SlabFoot + SlabHigh + 0.35, Back + 0.45>, StoneTint*1.05)
Block(<-SlabWide/2 - 0.1, 0, Back - 0.2>, <SlabWide/2 + 0.1, SlabFoot, Back + 0.45>, StoneTint)

// The chamber behind the slab, and its carved wall at the far end under a shaft of light.
#declare Far = Back + 6;
difference {
  box { <-1.8, -0.1, Back + 0.4>, <1.8, 3.6, Far + 0.3> }
  box { <-1.6, 0, Back>, <1.6, 3.4, Far> }
  Whitewash(WashTint*0.8)
}
// The carved wall is the wall close-up's own baked picture, laid on the far wall as it was left: grimed, soaped or
// rinsed. Its panel of signs comes to the chamber's middle; below the line of its floor the wall is plain stone.
#declare WallPicture = array[3] {
  "../../../assets/images/chapter1/1-52a.jpg", "../../../assets/images/chapter1/1-52b.jpg", "../../../assets/images/chapter1/1-52c.jpg"
};
box { <-1.6, 0, Far - 0.2>, <1.6, 3.4, Far> Stone(StoneTint*0.9) }
box {
  <-1.6, 1.15, Far - 0.21>, <1.6, 3.4, Far - 0.2>
  texture {
    pigment { image_map { jpeg WallPicture[Wash] once interpolate 2 } scale <3.446, 2.3, 1> translate <-1.724, 0.572, 0> }
    finish { diffuse 0.85 }
  }
}
light_source { <0.3, 3.1, Far - 2.5> rgb <1, 0.95, 0.85>*1.3 fade_distance 3 fade_power 2 }

// The landmark: a round pool on the left, fed from a bronze spout in the left wall.
#declare Pool = OnGround(95, 262);
difference {
  cylinder { <0, 0, 0>, <0, 0.45, 0>, 1.4 }
  cylinder { <0, 0.1, 0>, <0, 1, 0>, 1.2 }
  WornMarble(StoneTint*1.15)
  translate Pool
}
cylinder { <0, 0.1, 0>, <0, 0.36, 0>, 1.2 WaterMaterial(<0.3, 0.6, 0.65>) translate Pool }
cylinder { <0, 0.11, 0>, <0, 0.12, 0>, 1.2 pigment { rgb <0.25, 0.5, 0.58> } translate Pool }
// A stone post at the pool's back, with a bronze owl's head that pours the water.
#declare Spout = Pool + <-0.2, 0, 1.25>;
object { Block(Spout + <-0.2, 0, -0.15>, Spout + <0.2, 1.3, 0.2>, StoneTint*1.05) }
union {
  sphere { 0, 0.11 scale <1, 1, 0.8> }
  #for (S, -1, 1, 2) sphere { <S*0.045, 0.02, -0.08>, 0.03 } cone { <S*0.06, 0.08, 0>, 0.03, <S*0.08, 0.15, 0>, 0 } #end
  cylinder { <0, -0.03, -0.05>, <0, -0.05, -0.22>, 0.025 }
  Bronze(BronzeTint)
  translate Spout + <0, 1.05, -0.18>
}
cylinder { Spout + <0, 1.0, -0.4>, Spout + <0, 0.36, -0.5>, 0.018 WaterMaterial(<0.6, 0.7, 0.7>) }
// Columns, benches, towels on pegs, oil flasks and a stack of cloths; a potted olive in the corner.
#for (S, -1, 1, 2) object { Column(Roof - 0.3, StoneTint*1.1) translate <S*2.35, 0, Back - 1.1> } #end
Block(<2.2, 0, 1.6>, <Side, 0.45, 2.2>, StoneTint)
#declare Towels = array[3] { <0.85, 0.82, 0.74>, <0.2, 0.35, 0.6>, <0.75, 0.55, 0.3> };
#for (I, 0, 2)
  box { <-0.02, 0, 0>, <0, 0.9, 0.45> Cloth(Towels[I]) translate <Side - 0.03, 1.1, Back - 3.6 + I*0.7> }
#end
object { Amphora(0.45, ClayTint) translate <3.2, 0.45, 1.9> }
object { Amphora(0.35, ClayTint*1.1) translate <3.6, 0.45, 1.95> }
#for (I, 0, 4) box { <-0.25, I*0.06, -0.2>, <0.25, I*0.06 + 0.055, 0.2> Cloth(<0.9, 0.87, 0.8>*(0.9 + 0.1*rand(Dice))) rotate y*8*rand(Dice) translate <2.7, 0.45, 1.9> } #end
object { OliveTree(2.4) scale 0.7 translate <3.6, 0.5, Back - 0.6> }
object { Pot(0.55, ClayTint, 0.2) scale <1.4, 1, 1.4> translate <3.6, 0, Back - 0.6> }

// States come last, so that the dice of everything above fall the same in every state. The slab: the map inlaid
// in pale marble, the field of four by four turned on its corner, the dark lines between its fields, and the
// four trees at (row, column) (1, 2), (1, 4), (3, 1), (4, 2), the rows counted down the upper left side.
#declare Field = 0.42;
#declare Step = Field/sqrt(2);
#declare MapTop = SlabFoot + SlabHigh/2 + 4*Step;
// The point where the lines after Row rows and Column columns meet (fractions for the middle of a field).
#macro MapPoint(Row, Column) <(Column - Row)*Step, MapTop - (Row + Column)*Step, -0.004> #end
#declare Slab = union {
  box { <-SlabWide/2, SlabFoot, 0>, <SlabWide/2, SlabFoot + SlabHigh, 0.25> WornMarble(<0.9, 0.88, 0.82>) }
  prism {
    0, 0.003, 4, <0, 4*Step>, <4*Step, 0>, <0, -4*Step>, <-4*Step, 0>
    rotate -x*90 translate y*(SlabFoot + SlabHigh/2)
    pigment { granite scale 0.2 color_map { [0 rgb <0.6, 0.68, 0.42>] [1 rgb <0.66, 0.72, 0.46>] } }
  }
  #for (I, 0, 4)
    cylinder { MapPoint(I, 0), MapPoint(I, 4), 0.014 pigment { rgb 0.1 } }
    cylinder { MapPoint(0, I), MapPoint(4, I), 0.014 pigment { rgb 0.1 } }
  #end
  #declare Trees = array[4] { <1, 2>, <1, 4>, <3, 1>, <4, 2> };
  #for (I, 0, 3)
    #local P = MapPoint(Trees[I].x - 0.5, Trees[I].y - 0.5);
    sphere { P + y*0.03, 0.08 scale <1, 1, 0.3> pigment { rgb <0.14, 0.26, 0.08> } }
    box { P + <-0.015, -0.08, -0.01>, P + <0.015, -0.02, 0> pigment { rgb <0.3, 0.2, 0.1> } }
  #end
};
#if (Open)
  object { Slab translate <SlabWide + 0.3, 0, Back + 0.3> }
#else
  object { Slab translate z*Back }
#end
