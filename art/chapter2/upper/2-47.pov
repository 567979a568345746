// The locked house's hall: pale ochre walls over a crimson dado, the crimson rug, the bronze lamp. On the left a
// tall dark door in a stone portal, locked, its lock plate a turquoise butterfly; on the right the iron-grey door
// with the gear box on its leaf, three pegs empty; between them, the hall's landmark, a bronze bust of a bearded
// general on a pillar. LeftOpen and RightOpen swing the doors in on the painting room and the study; Overlay =
// 1 to 3 draws only the tan, purple or yellow gear standing on its peg, over the hall as it is.
#include "kit.inc"
#include "household.inc"
#include "townhouse.inc"
#include "furnishings.inc"
#include "hall.inc"
#include "gears.inc"

#ifndef (LeftOpen) #declare LeftOpen = 0; #end
#ifndef (RightOpen) #declare RightOpen = 0; #end
#ifndef (Overlay) #declare Overlay = 0; #end

RoomCamera(1.6, 130, 300)
Ares()

#declare Back = 3.6;
#declare Portal = 3.06;
#declare LeftX = -2.03;
#declare LeftW = 1.245;
#declare LeftH = 2.9;
#declare RightX = 1.164;
#declare RightW = 1.2;
#declare RightH = 2.74;
#declare BoardScale = 1.4;
#declare BoardCentre = <RightX + RightW/2, 1.62, Back - 0.09>;

// The lamp over the rug, the light from the house door behind the eye, and a fill.
light_source { <0, 2.5, 1.6> rgb <1, 0.74, 0.48>*1.2 fade_distance 2.2 fade_power 1.5 SoftShadow(0.3) }
light_source { <0, 1.8, -2> rgb <1, 0.7, 0.5>*0.65 spotlight point_at <0.5, 1.2, 3.6> radius 40 falloff 70 SoftShadow(0.8) }
light_source { <-1, 2.6, 0> rgb <0.5, 0.45, 0.42>*0.5 shadowless }

#macro Hall(Visible)
  union {
    box { <-4, -0.1, -1>, <4, 0, 6> WeatheredStone(<0.78, 0.68, 0.56>) }
    object { Rug(2.2, 2.6, CrimsonTint*1.1, <0.8, 0.62, 0.3>) translate <0, 0, 1.9> }
    box { <-4, 3.4, -1>, <4, 3.6, 6> BoardWood(<0.3, 0.18, 0.1>) }
    #for (Z, -0.8, 3.6, 1.1) box { <-4, 3.2, Z>, <4, 3.4, Z + 0.2> BoardWood(<0.3, 0.18, 0.1>) } #end
    // The back wall with the right door's opening; the portal of the left door standing out from it.
    object { PlasterWall(4.6, 3.4, HallWash, HallDado, Opening(RightX + 0.6, RightW, RightH, 0)) translate <-0.6, 0, Back> }
    object { PlasterWall(3.4, 3.4, HallWash, HallDado, Opening(LeftX + 3.4, LeftW, LeftH, 0)) translate <-3.4, 0, Portal> }
    object { PlasterWall(0.54, 3.4, HallWash*0.9, HallDado, NoHoles) rotate -y*90 translate <-0.6, 0, Portal> }
    object { PlasterWall(7, 3.4, HallWash*0.92, HallDado, NoHoles) rotate -y*90 translate <-3.4, 0, -1> }
    object { PlasterWall(7, 3.4, HallWash*0.92, HallDado, NoHoles) rotate y*90 translate <4, 0, 6> }
    // The left door: dark planks, its lock plate a turquoise butterfly.
    object { Door(LeftW, LeftH, <0.2, 0.07, 0.06>, LeftOpen) translate <LeftX, 0, Portal - 0.02> }
    #if (!LeftOpen)
      union {
        #for (Side, -1, 1, 2)
          sphere { 0, 1 scale <0.07, 0.05, 0.012> rotate z*Side*-30 translate <Side*0.06, 0.04, 0> }
          sphere { 0, 1 scale <0.05, 0.035, 0.012> rotate z*Side*30 translate <Side*0.05, -0.045, 0> }
        #end
        sphere { 0, 1 scale <0.014, 0.07, 0.014> }
        box { <-0.006, -0.03, -0.02>, <0.006, 0.01, 0> pigment { rgb 0.02 } }
        texture { pigment { rgb <0.12, 0.72, 0.7> } finish { specular 0.6 roughness 0.01 reflection 0.05 } }
        translate <LeftX + LeftW*0.78, 1.3, Portal - 0.1>
      }
    #end
    // The right door: iron-grey planks, the gear box on its leaf.
    object { Door(RightW, RightH, <0.2, 0.2, 0.22>, RightOpen) translate <RightX, 0, Back - 0.02> }
    #if (!RightOpen) object { GearBoard(0.48, 0.32, 1) scale BoardScale translate BoardCentre } #end
    // The hall's landmark between the doors: a bronze bust on a pillar.
    object { Bust(1.9, BronzeTint*1.3) translate <0.15, 0, 3.25> }
    // A bench on the left, a spear rack by the right wall.
    object { StoneBench(1.4) rotate y*90 translate <-3.1, 0, 1.6> }
    object { SpearRack(1.1, 4) rotate y*90 translate <3.98, 0, 1.2> }
    // Through the left door, the painting room: lamplit plaster, a framed painting on its far wall.
    difference {
      box { <LeftX - 1.5, -0.05, Portal + 0.3>, <LeftX + 2, 3.4, Portal + 4> }
      box { <LeftX - 1.4, 0, Portal + 0.2>, <LeftX + 1.9, 3.3, Portal + 3.9> }
      Plaster(<0.7, 0.5, 0.56>, <0.3, 0.12, 0.2>, 0.1, 0.8)
    }
    box { <LeftX - 0.2, 1, Portal + 3.8>, <LeftX + 1.3, 2.2, Portal + 3.9> texture { pigment { bozo scale 0.2 color_map { [0 rgb <0.2, 0.35, 0.5>] [0.5 rgb <0.7, 0.5, 0.3>] [1 rgb <0.3, 0.45, 0.25>] } } } }
    box { <LeftX - 0.26, 0.94, Portal + 3.85>, <LeftX + 1.36, 2.26, Portal + 3.92> Gold() }
    // Through the right door, the study: a bookcase and warm light.
    difference {
      box { <RightX - 1, -0.05, Back + 0.3>, <RightX + 3, 3.4, Back + 4> }
      box { <RightX - 0.9, 0, Back + 0.2>, <RightX + 2.9, 3.3, Back + 3.9> }
      Plaster(<0.82, 0.7, 0.52>, <0.3, 0.2, 0.12>, 0.1, 0.8)
    }
    object { Bookcase(1.6, 2.4, 0.4, 5) translate <RightX + 0.5, 0, Back + 3.5> }
    #if (!Visible) no_image #end
  }
#end

light_source { <LeftX + 0.6, 2.6, Portal + 2> rgb <1, 0.72, 0.45>*1.2 fade_distance 1.6 fade_power 2 }
light_source { <RightX + 0.6, 2.6, Back + 2> rgb <1, 0.72, 0.45>*1.2 fade_distance 1.6 fade_power 2 }

#if (Overlay = 0)
  object { Hall(true) }
#else
  object { Hall(false) }
  #switch (Overlay)
    #case (1) object { TrainGear(1) translate TanPeg - z*0.002 scale BoardScale translate BoardCentre } #break
    #case (2) object { TrainGear(2) translate PurplePeg - z*0.002 scale BoardScale translate BoardCentre } #break
    #case (3) object { TrainGear(3) translate YellowPeg - z*0.002 scale BoardScale translate BoardCentre } #break
  #end
#end
