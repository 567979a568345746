// The fruit basket of the market stall, seen from above: an empty wicker basket lined with a cloth, so that
// nothing in it looks like the fruit that pops up over it. Full = 1 heaps it with fruit (the cover of the reveal);
// Prize = 1 lays the hammer on its cloth, the same as the backpack shows.
#include "kit.inc"
#include "agora.inc"
#include "../../items/models/hammer.inc"

#ifndef (Full) #declare Full = 0; #end
#ifndef (Prize) #declare Prize = 0; #end

TopCamera(2.2, 330)
Athena()
light_source { <-8, 6, 5> rgb <1, 0.94, 0.84>*1.6 SoftShadow(1.5) }
light_source { <3, 6, -4> rgb <0.7, 0.8, 1>*0.5 shadowless }

// The stall's board under the basket.
box { <-3, -0.05, -2>, <3, 0, 2> BoardWood(<0.4, 0.26, 0.13>) }
#for (Z, -2, 2, 0.28) box { <-3, -0.002, Z>, <3, 0.001, Z + 0.008> pigment { rgb <0.12, 0.08, 0.05> } } #end

// The basket, wide and shallow, its rim near the edges of the picture.
#declare R = 1.45;
union {
  // Its wall: stakes with the withies woven over and under them.
  difference {
    cylinder { 0, y*0.3, R }
    cylinder { y*0.04, y*0.4, R - 0.08 }
    texture {
      pigment {
        radial frequency 90
        pigment_map {
          [0.5 gradient y scale 0.05 color_map { [0 rgb WickerTint*0.5] [0.5 rgb WickerTint*1.15] [1 rgb WickerTint*0.5] }]
          [0.5 gradient y scale 0.05 translate y*0.025 color_map { [0 rgb WickerTint*0.5] [0.5 rgb WickerTint*1.05] [1 rgb WickerTint*0.5] }]
        }
      }
      normal { gradient y 0.6 scale 0.05 }
    }
  }
  // A braided rim: withies laid aslant, turn and turn about.
  #for (I, 0, 179)
    sphere {
      0, 1 scale <0.075, 0.035, 0.03> rotate z*(mod(I, 2) = 0 ? 35 : -35) translate x*(R - 0.04)
      rotate y*I*2 translate y*0.3
      texture { pigment { rgb WickerTint*(0.85 + 0.3*mod(I, 3)/2) } normal { bumps 0.3 scale 0.01 } finish { specular 0.15 } }
    }
  #end
  // Its floor: woven in rings.
  cylinder {
    y*0.035, y*0.04, R - 0.08
    texture {
      pigment { onion scale 0.06 color_map { [0 rgb WickerTint*0.6] [0.5 rgb WickerTint*1.05] [1 rgb WickerTint*0.6] } }
      normal { onion 0.6 scale 0.06 }
    }
  }
  // A cloth of undyed linen with a blue border, laid in, its folds soft.
  height_field {
    function 300, 300 { 0.45 + 0.25*f_noise3d(x*4, y*4, 0) + 0.3*pow(abs(sin(x*14 + y*5 + 4*f_noise3d(x*2, y*2, 1))), 3) }
    smooth translate <-0.5, 0, -0.5> scale <2.6, 0.2, 2.4> rotate y*12 translate y*0.045
    texture {
      pigment {
        boxed scale <1.2, 1, 1.1> rotate y*12
        color_map { [0 rgb <0.15, 0.3, 0.55>] [0.06 rgb <0.15, 0.3, 0.55>] [0.075 rgb <0.6, 0.12, 0.08>] [0.09 rgb <0.6, 0.12, 0.08>] [0.095 rgb <0.66, 0.6, 0.48>] [1 rgb <0.6, 0.54, 0.43>] }
      }
      normal { bumps 0.15 scale 0.01 }
      finish { diffuse 0.85 }
    }
    clipped_by { cylinder { -y, y, R - 0.09 } }
  }
  scale <1, 1, 0.72>
}
// Around the basket on the board: a knife, straw and a few leaves fallen from the goods.
box { <-0.02, 0, -0.25>, <0.02, 0.02, 0.25> rotate y*30 translate <1.9, 0, -0.95> Iron(0.3) }
#declare Dice = seed(3);
#for (I, 0, 40)
  cylinder { 0, x*0.2, 0.005 rotate y*360*rand(Dice) translate <-2.3 + 0.5*rand(Dice), 0.005, -1 + 2*rand(Dice)> pigment { rgb <0.8, 0.68, 0.4> } }
#end

#if (Full)
  // Heaped full: the fruit of the stall in a mound.
  #declare Dice = seed(21);
  #for (I, 0, 90)
    #local A = I*137.5;
    #local Rr = (R - 0.25)*sqrt((I + 0.5)/91);
    #local P = <Rr*cos(radians(A)), 0.05 + 0.2*(1 - Rr/R), 0.72*Rr*sin(radians(A))>;
    #switch (int(rand(Dice)*7))
      #case (0) object { Apple(0.34, <0.75, 0.08, 0.06>) rotate y*A translate P } #break
      #case (1) object { Orange(0.32) translate P } #break
      #case (2) object { Lemon(0.34, <0.95, 0.82, 0.1>) rotate y*A translate P } #break
      #case (3) object { Pomegranate(0.34) translate P } #break
      #case (4) object { Pear(0.34, <0.72, 0.7, 0.2>) rotate y*A translate P } #break
      #case (5) object { Grapes(0.4, <0.3, 0.12, 0.35>) rotate y*A translate P } #break
      #case (6) object { Fig(0.3) translate P } #break
    #end
  #end
#end
#if (Prize)
  object { Hammer translate <-0.12, 0, 0.01> scale 5.6 rotate y*-60 translate y*0.1 }
#end
