// The corridor to the painting room: a high hall whose end wall holds, on the right, the tall double door of
// the painting room with its gilt lock, and on the left a barred window high in the side wall. DoorOpen = 1
// swings the door in on the painting room beyond; it is a patch over the right half of the shut door.
#include "kit.inc"
#include "townhouse.inc"

#ifndef (DoorOpen) #declare DoorOpen = 0; #end

RoomCamera(1.6, 160, 300)
Athena()

#declare Left = -1.2;
#declare Right = 3.2;
#declare End = 4.5;
#declare Ceiling = 4;
#declare Beams = <0.25, 0.16, 0.09>;
// The door's opening, under the right half of the screen: its middle at screen x 360.
#declare DoorMiddle = 120*End/300;
#declare DoorWidth = 1.6;
#declare DoorHeight = 2.6;

box { <Left, -0.1, -1>, <Right, 0, End> WeatheredStone(PavingTint*0.85) }
object { Paving(Right - Left, -0.5, End, PavingTint*0.95) translate x*(Left + Right)/2 }
object {
  PlasterWall(Right - Left, Ceiling, WashTint*0.95, BandTint, union { Opening(DoorMiddle - DoorWidth/2 - Left, DoorWidth, DoorHeight, 0) })
  translate <Left, 0, End>
}
// The left wall with its window high up, under the window's box (x 35 to 165, y 20 to 130).
object { PlasterWall(5.5, Ceiling, WashTint*0.9, BandTint, union { Opening(2.7, 1.4, 0.9, 1.85) }) rotate -y*90 translate <Left, 0, -1> }
#for (I, 1, 4) cylinder { <Left - 0.2, 1.85, 1.7 + I*0.28>, <Left - 0.2, 2.75, 1.7 + I*0.28>, 0.02 Iron(0.6) } #end
object { Block(<Left - 0.45, 1.75, 1.55>, <Left + 0.12, 1.85, 3.25>, StoneTint*1.05) }
box { <Left - 3, -1, -2>, <Left - 2.9, 8, 9> pigment { rgb <0.65, 0.78, 0.95> } finish { emission 1.1 diffuse 0 } }
object { OliveTree(3) translate <Left - 2, 0, 3> }
object { PlasterWall(5.5, Ceiling, WashTint*0.9, BandTint, NoHoles) rotate y*90 translate <Right, 0, End> }
box { <Left, Ceiling, -1>, <Right, Ceiling + 0.2, End + 0.5> BoardWood(Beams) }
#for (Z, -0.5, End, 1.1) box { <Left, Ceiling - 0.25, Z>, <Right, Ceiling, Z + 0.22> BoardWood(Beams) } #end
object { Frieze(Right - Left, 0.3, 0.9) translate <Left, 3.2, End - 0.01> }
object { Frieze(5.5, 0.3, 0.9) rotate y*90 translate <Right - 0.01, 3.2, End> }

light_source { <Left - 4, 5, 2.2> rgb <1, 0.92, 0.78>*2 SoftShadow(0.8) }
light_source { <1, 3, -0.8> rgb <0.85, 0.85, 0.85>*0.7 spotlight point_at <1.5, 1, End> radius 50 falloff 80 SoftShadow(1) }
light_source { <0, 3.5, 2> rgb <1, 0.95, 0.85>*0.3 shadowless }

// The door: two tall blue leaves with bronze studs in a frame of dressed stone, a gilt lock plate set with a
// blue stone between them, whose keyhole takes the special key. Open, they swing in on the painting room.
#declare Leaf = union {
  box { <0, 0, 0>, <DoorWidth/2, DoorHeight, 0.07> PaintedWood(DoorTint*1.2, <0.3, 0.2, 0.12>) }
  #for (Panel, 0, 1)
    difference {
      box { <0.1, 0.25 + Panel*1.2, -0.02>, <DoorWidth/2 - 0.1, 1.25 + Panel*1.2, 0.01> }
      box { <0.16, 0.31 + Panel*1.2, -0.1>, <DoorWidth/2 - 0.16, 1.19 + Panel*1.2, 0.1> }
      PaintedWood(DoorTint*0.9, <0.3, 0.2, 0.12>)
    }
  #end
  #for (Row, 0, 5) #for (C, 0, 1)
    sphere { <0.2 + C*(DoorWidth/2 - 0.4), 0.35 + Row*0.42, -0.01>, 0.02 Bronze(BronzeTint) }
  #end #end
};
#declare LockPlate = union {
  difference {
    superellipsoid { <0.3, 0.3> scale <0.09, 0.16, 0.015> }
    box { <-0.012, -0.09, -0.1>, <0.012, -0.03, 0.1> }
    cylinder { <0, -0.03, -0.1>, <0, -0.03, 0.1>, 0.02 }
    Bronze(GoldTint*0.9)
  }
  torus { 0.045, 0.008 rotate x*90 translate <0, 0.06, -0.012> Bronze(GoldTint*0.9) }
  sphere { <0, 0.06, -0.012>, 0.025 texture { pigment { rgb <0.05, 0.15, 0.6> } finish { specular 0.9 roughness 0.005 reflection 0.3 } } }
};
#declare Swing = DoorOpen*80;
union {
  object { Leaf rotate -y*Swing translate x*-DoorWidth/2 }
  object { Leaf scale <-1, 1, 1> rotate y*Swing translate x*DoorWidth/2 }
  translate <DoorMiddle, 0, End + 0.05>
}
#if (!DoorOpen) object { LockPlate translate <DoorMiddle, 1.25, End - 0.02> } #end
object { Block(<DoorMiddle - DoorWidth/2 - 0.3, 0, End - 0.14>, <DoorMiddle - DoorWidth/2, DoorHeight, End + 0.5>, StoneTint*1.05) }
object { Block(<DoorMiddle + DoorWidth/2, 0, End - 0.14>, <DoorMiddle + DoorWidth/2 + 0.3, DoorHeight, End + 0.5>, StoneTint*1.05) }
object { Block(<DoorMiddle - DoorWidth/2 - 0.42, DoorHeight, End - 0.18>, <DoorMiddle + DoorWidth/2 + 0.42, DoorHeight + 0.38, End + 0.5>, StoneTint*1.05) }
object { Plaque("owl.png", 0.32) translate <DoorMiddle, DoorHeight + 0.19, End - 0.19> }

// Beyond the door, the painting room.
#include "paintingroom.inc"
object { PaintingRoom(0) translate <DoorMiddle - 0.4 - 0.8, 0, End + 1.5> }

// The end wall's left part: a niche with a jar in it, a bench beneath; a pot of herbs and a jar in the
// corners; a torch by the door.
difference {
  box { <-0.5, 1.3, End - 0.05>, <0.4, 2.6, End + 0.3> }
  box { <-0.4, 1.4, End - 0.1>, <0.3, 2.5, End + 0.25> }
  Whitewash(WashTint)
}
object { StoneBench(1.4) translate <-0.05, 0, End - 0.3> }
object { Basket(0.4, 0.25, WickerTint) translate <-0.4, 0.46, End - 0.3> }
object { Amphora(0.5, ClayTint) translate <0, 1.4, End + 0.1> }
object { Torch() translate <DoorMiddle - DoorWidth/2 - 0.55, 2.1, End - 0.15> }
object { PottedPlant(1.1, LeafTint*1.4) translate <Right - 0.35, 0, End - 0.4> }
object { Amphora(0.8, ClayTint*0.9) translate <Left + 0.35, 0, End - 0.4> }
object { FloorRug(1.4, 4, <0.5, 0.18, 0.1>) translate <DoorMiddle - 0.2, 0, 2.2> }
