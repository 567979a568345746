// The map in the bath-house, close: the room's own slab of pale marble in its frame of dressed stone, the field
// of four by four turned on its corner, inlaid in green and cut by dark lines, seen face on and lit as in the
// room. A bronze stud sits in the middle of each inner edge, where a dividing line may be drawn, and four small
// olive trees stand out from the fields at (row, column) (1, 2), (1, 4), (3, 1), (4, 2), the rows counted down the
// upper left side.
#include "../gate/1-50.pov"

// The eye: face on to the slab, so that the map's top corner shows at (241, 28) and each field's side spans 32 by
// 32.1 design units, where the studs of the lit map and the drawn lines lie.
#declare Units = 32/Step;  // design units a metre, across
#declare Reach = 2.6;
camera {
  location <-1/Units, SlabFoot + SlabHigh/2 - (160 - 156.4)/Units, Back - Reach>
  direction z*Units*Reach right x*480 up y*320*32/32.1
}

// The studs, bronze, on the middles of the inner edges.
#for (K, 1, 3) #for (J, 1, 4)
  sphere { MapPoint(K, J - 0.5), 0.032 scale <1, 1, 0.45> Bronze(GoldTint) translate z*Back }
  sphere { MapPoint(J - 0.5, K), 0.032 scale <1, 1, 0.45> Bronze(GoldTint) translate z*Back }
#end #end

// The trees, over the room's flat marks of them: a crooked trunk and a crown of grey-green leaves, in relief.
#declare Leaves = texture {
  pigment { granite scale 0.03 color_map { [0 rgb <0.2, 0.28, 0.1>] [0.6 rgb <0.28, 0.36, 0.14>] [1 rgb <0.42, 0.48, 0.26>] } }
  normal { bumps 0.6 scale 0.008 }
  finish { specular 0.1 roughness 0.05 }
};
#for (I, 0, 3)
  #local P = MapPoint(Trees[I].x - 0.5, Trees[I].y - 0.5) + z*Back;
  #declare Dice = seed(I*17 + 3);
  union {
    cone { <0, -0.1, 0>, 0.016, <0.008, 0.0, 0>, 0.01 scale <1, 1, 0.6> Bark(<0.36, 0.26, 0.16>) }
    cylinder { <0, -0.1, 0>, <0, -0.1, 0.01>, 0.05 scale <1, 0.25, 1> pigment { rgb <0.2, 0.24, 0.1> } }
    union {
      #for (L, 0, 8)
        sphere { <0.045*(rand(Dice) - 0.5)*2, 0.03 + 0.045*rand(Dice), 0>, 0.03 + 0.012*rand(Dice) }
      #end
      scale <1, 1, 0.6>
      texture { Leaves }
    }
    scale 1.35 translate P + <0, 0.03, -0.02>
  }
#end
