// The open key cabinet and its seventeen keys, on one sheet. Keys = 0 draws the cabinet's back as the eye sees it
// from the room: the board of blue cloth in its pale dotted border and its moulded frame, on the red back between
// the shelves, the blue doors folded back at the sides; nothing on it has the shape of a key. Keys = 1 draws the
// keys alone, each in its cell, lit from the same side. The keys differ by the outline of the bow first: ring,
// square, triangle, trefoil, lozenge, hexagon, heart, figure of eight and star, which no turn makes alike; each
// outline is cast once in bronze (keys 1 to 9) and once in iron (keys 10 to 17), and the two metals have bits of
// their own shape.
#include "kit.inc"
#include "boards.inc"
#include "../items/models/parts.inc"

#ifndef (Keys) #declare Keys = 0; #end

Athena()

// A bow's outline, by number 1 to 9, in millimetres with y up and the bow's centre at the origin, Thick deep
// from z = -Thick to 0. Holes 1 gives the holes cast through it instead.
#macro Outline(N, Thick, Holes)
  #switch (N)
    #case (1) #if (Holes) cylinder { <0, 0, -50>, <0, 0, 50>, 11 } #else cylinder { <0, 0, -Thick>, 0, 20 } #end #break
    #case (2) #if (Holes) box { <-10, -10, -50>, <10, 10, 50> } #else Plate(Polygon(4, 26.9, 45), 4, Thick) #end #break
    #case (3)
      #if (Holes) Plate(array[3] { <0, 14>, <10.4, -4>, <-10.4, -4> }, 3, 100) translate z*50
      #else Plate(array[3] { <0, 28>, <22.5, -11>, <-22.5, -11> }, 3, Thick) #end
    #break
    #case (4)
      union { #for (I, 0, 2)
        #local C = <11*sin(radians(I*120)), 11*cos(radians(I*120)), 0>;
        #if (Holes) cylinder { C - z*50, C + z*50, 4.5 } #else cylinder { C - z*Thick, C, 11 } #end
      #end }
    #break
    #case (5) #if (Holes) cylinder { <0, 0, -50>, <0, 0, 50>, 6 } #else Plate(Polygon(4, 24, 0), 4, Thick) #end #break
    #case (6) #if (Holes) Plate(Polygon(6, 10, 90), 6, 100) translate z*50 #else Plate(Polygon(6, 21, 90), 6, Thick) #end #break
    #case (7)
      #local Heart = union {
        cylinder { <-9.5, 5, 0>, <-9.5, 5, 1>, 11.5 }
        cylinder { <9.5, 5, 0>, <9.5, 5, 1>, 11.5 }
        object { Plate(array[3] { <-20.6, 1.5>, <20.6, 1.5>, <0, -21> }, 3, 1) translate z*1 }
      };
      #if (Holes) object { Heart translate -z*0.5 scale <0.45, 0.45, 100> translate y*1.5 }
      #else object { Heart scale <1, 1, Thick> translate -z*Thick } #end
    #break
    #case (8)
      union { #for (S, -1, 1, 2)
        #if (Holes) cylinder { <S*12, 0, -50>, <S*12, 0, 50>, 6 } #else cylinder { <S*12, 0, -Thick>, <S*12, 0, 0>, 13 } #end
      #end }
    #break
    #case (9)
      #if (Holes) cylinder { <0, 0, -50>, <0, 0, 50>, 4.5 }
      #else
        #local Star = array[10];
        #for (I, 0, 9) #local R = (mod(I, 2) = 0 ? 25 : 10.8); #local Star[I] = <R*sin(radians(I*36)), R*cos(radians(I*36))>; #end
        Plate(Star, 10, Thick)
      #end
    #break
  #end
#end

// The keys' metal: handled bright, darker in the grain, with a sheen that shows their relief.
#macro KeyMetal(Tint)
  texture {
    pigment { granite scale 0.03 color_map { [0 rgb Tint*1.15] [0.7 rgb Tint*0.95] [1 rgb Tint*0.7] } Anywhere() }
    normal { dents 0.3 scale 0.002 }
    finish { diffuse 0.7 specular 0.8 roughness 0.012 metallic brilliance 2.5 reflection { 0.12 0.4 metallic } }
  }
#end

// One key, upright, its bow's centre at the origin, in millimetres: the bow of outline Shape with a raised middle
// and its hole cast through, the round shaft, and a bit stepped (bronze) or square with a tooth (iron).
#macro CabinetKey(Shape, Bronzed)
  union {
    difference {
      union {
        object { Outline(Shape, 4.5, 0) }
        object { Outline(Shape, 1.4, 0) scale <0.78, 0.78, 1> translate -z*4.4 }
      }
      object { Outline(Shape, 0, 1) }
    }
    cylinder { <0, -12, -2.6>, <0, -74, -2.6>, 3.4 }
    sphere { <0, -74, -2.6>, 3.4 scale <1, 0.4, 1> translate y*-44 }
    #if (Bronzed)
      // a flat collar under the bow and a bit of two steps
      object { superellipsoid { <0.3, 0.3> } scale <7, 2.6, 3.6> translate <0, -20.5, -2.6> }
      object { Plate(array[8] { <2, -52>, <19, -52>, <19, -60>, <13, -60>, <13, -66>, <19, -66>, <19, -74>, <2, -74> }, 8, 3.6) translate z*-0.8 }
    #else
      // a ring collar and a square bit with a tooth
      torus { 4.6, 1.6 translate <0, -22, -2.6> }
      object { Plate(array[8] { <2, -54>, <15, -54>, <15, -60>, <21, -60>, <21, -68>, <15, -68>, <15, -74>, <2, -74> }, 8, 3.6) translate z*-0.8 }
    #end
    KeyMetal((Bronzed ? <0.72, 0.46, 0.17> : <0.5, 0.53, 0.58>))
    scale PieceUnit
  }
#end

#if (Keys)
  SheetCamera(960, 680)
  // The same warm lamp as lights the cabinet in the room, from the upper left.
  SheetLight(<-1, 1.1>, 1.3)
  #for (I, 1, 17)
    #declare Dice = seed(I*13);
    #local Cell = <mod(I - 1, 8)*120, 320 + div(I - 1, 8)*120>;
    #local Bronzed = (9 >= I);
    #local Shape = (Bronzed ? I : I - 9);
    object { CabinetKey(Shape, Bronzed) rotate x*-14 rotate y*(16*rand(Dice) - 8) translate Sheet(Cell.x + 60, Cell.y + 32) }
  #end
#else
  BoardCamera(1.2, 160, 260, 960, 680)
  ScreenOnly()
  #declare Back = 0.8;
  #declare Half = 0.66;  // the recess's half width
  // The back of the recess, painted red as in the room, and its plastered sides and top.
  box { <-Half, 0, Back>, <Half, 2.2, Back + 0.05> Plaster(<0.62, 0.3, 0.18>, <0.7, 0.36, 0.2>, 0, 0) }
  #for (S, -1, 1, 2) box { <S*Half, 0, -0.2>, <S*(Half + 0.5), 2.2, Back> Plaster(WashTint*0.85, WashTint*0.85, 0, 0) } #end
  // The board: blue cloth over a panel, in a moulded frame of wood, a pale border of dots painted on the cloth.
  #declare Low = <-0.59, 0.77, Back>;
  #declare High = <0.59, 1.63, Back>;
  box { Low - z*0.02, High texture { pigment { bozo scale 0.08 color_map { [0 rgb <0.035, 0.075, 0.22>] [1 rgb <0.028, 0.06, 0.18>] } } normal { average normal_map { [1 wrinkles 0.25 scale 0.03] [1 crackle 0.08 scale 0.004] } } finish { diffuse 0.85 } } }
  #declare FrameWood = WoodGrain(<0.42, 0.26, 0.12>, z*90)
  #for (S, -1, 1, 2)
    // the moulding: a flat rim and a round bead inside it
    box { <Low.x - 0.03, 0, -0.035>, <High.x + 0.03, 0.03, 0> texture { FrameWood } translate <0, (S < 0 ? Low.y - 0.03 : High.y), Back - 0.02> }
    box { <0, Low.y - 0.03, -0.035>, <0.03, High.y + 0.03, 0> WoodGrain(<0.42, 0.26, 0.12>, 0) translate <(S < 0 ? Low.x - 0.03 : High.x), 0, Back - 0.02> }
  #end
  #for (S, -1, 1, 2)
    cylinder { <Low.x, (S < 0 ? Low.y : High.y), Back - 0.022>, <High.x, (S < 0 ? Low.y : High.y), Back - 0.022>, 0.008 texture { FrameWood } }
    cylinder { <(S < 0 ? Low.x : High.x), Low.y, Back - 0.022>, <(S < 0 ? Low.x : High.x), High.y, Back - 0.022>, 0.008 WoodGrain(<0.42, 0.26, 0.12>, 0) }
  #end
  // the painted border: a pale line and a row of dots inside the frame, as the room shows it
  #declare Pale = texture { pigment { rgb <0.62, 0.62, 0.52> } finish { diffuse 0.8 } };
  union {
    #for (X, Low.x + 0.05, High.x - 0.04, 0.05)
      sphere { 0, 0.006 scale <1.5, 0.8, 0.2> translate <X, Low.y + 0.035, 0> }
      sphere { 0, 0.006 scale <1.5, 0.8, 0.2> translate <X, High.y - 0.035, 0> }
    #end
    #for (Y, Low.y + 0.08, High.y - 0.06, 0.05)
      sphere { 0, 0.006 scale <0.8, 1.5, 0.2> translate <Low.x + 0.035, Y, 0> }
      sphere { 0, 0.006 scale <0.8, 1.5, 0.2> translate <High.x - 0.035, Y, 0> }
    #end
    texture { Pale }
    translate z*(Back - 0.021)
  }
  difference {
    box { Low + <0.06, 0.06, -0.0212>, High - <0.06, 0.06, 0.0208> }
    box { Low + <0.064, 0.064, -0.1>, High - <0.064, 0.064, -0.1> }
    texture { Pale }
  }
  // The shelves above and below, the lower one with folded cloth on it, the upper one's scrolls showing their ends.
  box { <-Half, 1.72, 0.3>, <Half, 1.76, Back> BoardWood(<0.34, 0.21, 0.11>) }
  box { <-Half, 0.64, 0.3>, <Half, 0.68, Back> BoardWood(<0.34, 0.21, 0.11>) }
  #for (F, 0, 2) box { <-0.6, 0.68 + F*0.03, 0.45>, <-0.1, 0.705 + F*0.03, Back - 0.05> Cloth(<0.78, 0.72, 0.6>*(0.85 + 0.1*F)) } #end
  // The doors folded back against the sides, their blue paint as in the room.
  #for (S, -1, 1, 2)
    box { <S*(Half - 0.04), 0.1, 0.02>, <S*Half, 2.0, Back - 0.08> PaintedWood(DoorTint*1.15, <0.3, 0.2, 0.12>) }
  #end
  // The lamp of the room, from the upper left in front, and the daylight of the room behind the eye.
  light_source { <-0.35, 1.9, -0.7> rgb <1, 0.88, 0.7>*1.5 spotlight point_at <0, 1.15, Back> radius 22 falloff 50 SoftShadow(0.4) }
  light_source { <0.6, 1.4, -2> rgb <0.8, 0.84, 0.92>*0.45 shadowless }
#end
