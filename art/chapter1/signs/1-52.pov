// The carved wall behind the bath-house: a long limestone slab let into the ashlar, five signs cut into roundels
// between meander bands, as the library's vault shows them. Soap = 1 and Water = 1 give the three states: caked in
// grime and green, lathered over, and rinsed, wet and plain.
#include "kit.inc"

#ifndef (Soap) #declare Soap = 0; #end
#ifndef (Water) #declare Water = 0; #end

RoomCamera(1.55, 150, 300)
Athena()

#declare Back = 4;
#declare Face = Back - 0.14;
// The slab stands under the wall's touch area, its signs across the middle of the screen (x 46 to 434, y 92 to 204).
#declare SlabLow = At(46, 204, Face);
#declare SlabHigh = At(434, 92, Face);
#declare SlabSize = SlabHigh - SlabLow;

box { <-4, -0.1, -1>, <4, 0, Back> WeatheredStone(PavingTint*0.85) }
object { Paving(8, -0.5, Back, PavingTint) translate x*-4 }
object { StoneWall(8, 3.6, StoneTint*1.12) translate <-4, 0, Back> }
// A plinth along the wall's foot and the rim of the plunge bath in front.
object { Block(<-4, 0, Back - 0.3>, <4, 0.32, Back>, StoneTint*1.05) }

// The slab and its carving: a height field of greys (white the face, the roundels a little sunk, the signs cut deep).
union {
  box { <0, 0, 0>, <SlabSize.x, SlabSize.y, 0.16> }
  height_field {
    png "carving.png" smooth
    StoneTexture(StoneTint*1.22)
    // the cuts darker than the face, so that the signs read in any light
    texture {
      pigment { gradient y color_map { [0 rgbt <0.22, 0.18, 0.13, 0>] [0.45 rgbt <0.3, 0.25, 0.18, 0.15>] [0.7 rgbt 1] [1 rgbt 1] } }
      finish { diffuse 0 }
    }
    scale <SlabSize.x, 0.03, SlabSize.y>
    rotate -x*90
  }
  StoneTexture(StoneTint*1.22)
  #if (Water) finish { specular 0.5 roughness 0.01 reflection 0.04 } #end
  translate SlabLow
}
// Two brackets of bronze under the slab's ends.
#for (I, 0, 1)
  box { <0, -0.05, -0.02>, <0.1, 0, 0.12> Bronze(BronzeTint) translate SlabLow + x*(0.1 + I*(SlabSize.x - 0.3)) }
#end

// Life of the bath-house: an olive in a pot by the wall, a lamp hanging at the right, towels on a peg.
object { PottedPlant(1.1, LeafTint) translate OnGround(40, 290) }
object { OilLamp() translate At(448, 50, Face - 0.1) - y*0.05 }
cylinder { At(448, 0, Face - 0.1), At(448, 44, Face - 0.1), 0.004 Iron(0.3) }
object { Amphora(0.6, ClayTint) translate OnGround(392, 280) }

// Morning sun from a high window at the left, a soft fill from the bath-house behind the eye.
light_source { <-4, 5, -1> rgb <1, 0.93, 0.8>*1.1 spotlight point_at <0, 1.4, Back> radius 30 falloff 55 SoftShadow(0.7) }
light_source { <0.8, 2.4, -2.5> rgb <0.78, 0.82, 0.9>*0.55 SoftShadow(1) }

// The states come last, so that the dice of everything above fall the same in each.
#declare Over = SlabLow - z*0.036 - <0.06, 0.06, 0>;
#if (!Soap)
  // Grime and green slime over the slab and the wall round it, thinning outwards.
  box {
    <0, 0, -0.004>, <SlabSize.x + 0.12, SlabSize.y + 0.12, 0>
    texture {
      pigment {
        bozo scale 0.09 turbulence 0.8 octaves 6
        color_map {
          [0 rgbt <0.2, 0.17, 0.11, 0.25>] [0.35 rgbt <0.3, 0.26, 0.17, 0.45>] [0.6 rgbt <0.26, 0.28, 0.14, 0.35>]
          [0.8 rgbt <0.36, 0.31, 0.2, 0.55>] [1 rgbt <0.24, 0.2, 0.12, 0.3>]
        }
      }
      // the carving still shows as a faint relief under the dirt
      normal {
        average normal_map {
          [1 bumps 0.5 scale 0.02]
          [2 bump_map { png "carving.png" interpolate 2 } bump_size 1.6 scale <SlabSize.x, SlabSize.y, 1> translate <0.06, 0.06, 0>]
        }
      }
      finish { specular 0.05 }
    }
    Stains(0.9)
    translate Over
  }
#else
  #if (!Water)
    // Lather: foam over the slab, thick in the middle, and runs of it down the wall.
    #declare Foam = seed(52);
    union {
      #for (I, 0, 2600)
        #local R = 0.01 + 0.045*pow(rand(Foam), 2);
        sphere { <-0.1 + (SlabSize.x + 0.2)*rand(Foam), -0.1 + (SlabSize.y + 0.2)*rand(Foam), -0.03 - R*0.6 - 0.04*rand(Foam)>, R }
      #end
      #for (I, 0, 16)
        #local X = 0.1 + (SlabSize.x - 0.2)*rand(Foam);
        cylinder { <X, -0.02, -0.01>, <X, -0.12 - 0.3*rand(Foam), -0.01>, 0.008 }
      #end
      texture { pigment { rgbf <1, 1, 1, 0.25> } finish { ambient 0.1 diffuse 0.8 specular 0.7 roughness 0.01 } }
      translate SlabLow
    }
    // the lather itself, milky and thick enough to hide the signs
    box {
      <-0.08, -0.08, -0.034>, <SlabSize.x + 0.08, SlabSize.y + 0.08, -0.031>
      texture { pigment { bozo scale 0.05 color_map { [0 rgbt <0.97, 0.97, 0.96, 0.02>] [1 rgbt <0.92, 0.93, 0.94, 0.12>] } } finish { diffuse 0.8 } }
      translate SlabLow
    }
  #else
    // Rinsed: a film of water over the slab, trickles down the wall, a puddle on the floor.
    #declare Drops = seed(7);
    #for (I, 0, 24)
      #local X = SlabLow.x + 0.05 + (SlabSize.x - 0.1)*rand(Drops);
      cylinder { <X, SlabLow.y, Face - 0.005>, <X, SlabLow.y - 0.2 - 0.5*rand(Drops), Face - 0.005>, 0.004 WaterMaterial(<0.7, 0.8, 0.85>) }
    #end
    disc { <0, 0.003, Face - 0.7>, y, 1 scale <2.2, 1, 0.35> WaterMaterial(<0.5, 0.55, 0.5>) }
  #end
#end
