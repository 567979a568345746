// The door room off the entry square: a plastered room over a crimson dado, lit by a brazier and by the evening
// through the arch behind the eye. In its back wall the iron-bound door to the west hall, its bronze lock plate
// cut with a six-sided hole for a nut. Open = 1 shows the door swung in on the hall and its trophy.
#include "entry.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 150, 290)
Ares()
#include "hall.inc"

#declare Back = 5;
#declare Left = -3.4;
#declare Right = 3.6;
#declare High = 4.2;
#declare DoorLeft = -0.72;
#declare DoorWidth = 1.54;
#declare DoorHigh = 2.65;

box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(<0.7, 0.55, 0.45>) }
object { Paving(Right - Left, -1, Back, <0.66, 0.48, 0.38>) translate <(Left + Right)/2, 0.02, 0> }
object {
  PlasterWall(Right - Left, High, WashTint*1.1, BandTint, Opening(DoorLeft - Left, DoorWidth, DoorHigh, 0))
  translate <Left, 0, Back>
}
object { PlasterWall(Back + 1, High, WashTint*1.05, BandTint, NoHoles) rotate -y*90 translate <Left, 0, -1> }
object { PlasterWall(Back + 1, High, WashTint*1.05, BandTint, NoHoles) rotate y*90 translate <Right, 0, Back> }
object { BeamCeiling(Left, Right, -1, Back, High, 4) }

// The door: heavy planks under iron bands, in a frame of red stone, with the bronze lock plate.
union {
  object { Door(DoorWidth, DoorHigh, DoorTint, Open*0.9) }
  union {
    box { <-0.2, -0.24, -0.03>, <0.2, 0.24, 0> Bronze(BronzeTint*1.3) }
    prism { linear_spline -0.04, 0.01, 7, <0.1000, 0.0000>, <0.0500, 0.0866>, <-0.0500, 0.0866>, <-0.1000, 0.0000>, <-0.0500, -0.0866>, <0.0500, -0.0866>, <0.1000, -0.0000> rotate -x*90 pigment { rgb 0.01 } }
    #for (I, 0, 3) sphere { <(mod(I, 2) - 0.5)*0.32, (floor(I/2) - 0.5)*0.4, -0.03>, 0.018 Iron(0.5) } #end
    translate <DoorWidth*0.78, 1.1, -0.1>
    rotate y*Open*0.9*-95
  }
  translate <DoorLeft, 0, Back>
}
// Over the door, the room's own sign: a black shield with a crimson rim on two crossed spears.
union {
  object { RoundShield(0.32, <0.03, 0.02, 0.02>) }
  object { Spear(2.2) rotate z*55 translate <0.75, -0.1, 0.06> }
  object { Spear(2.2) rotate z*-55 translate <-0.75, -0.1, 0.06> }
  translate <DoorLeft + DoorWidth/2, DoorHigh + 0.36, Back - 0.1>
}

// The west hall beyond, seen through the door when it is open.
#if (Open)
  object { Hall translate <DoorLeft + DoorWidth/2 - HallDoorX, 0, Back + 0.45 + 1.5> }
  light_source { <DoorLeft + DoorWidth/2, 2.5, Back + 3> rgb <1, 0.72, 0.5>*0.9 fade_distance 3 fade_power 2 }
#end

// Left: the brazier that lights the room, as the square sees it through the arch; right, a rack of spears
// with a shield.
object { Brazier(0.9, 1) translate <Left + 1.5, 0, Back - 1.2> }
#for (I, 0, 5) object { Spear(2.5) rotate x*6 translate <Right - 0.15, 0, 1.8 + I*0.22> } #end
box { <Right - 0.25, 1.4, 1.6>, <Right, 1.48, 3.1> OldWood(<0.25, 0.15, 0.08>) }
object { RoundShield(0.5, Crimson) rotate y*90 translate <Right - 0.06, 1.9, 3.9> }
// The evening light from the arch behind the eye, on the left.
light_source { <-6, 3, -3> rgb <1, 0.62, 0.38>*1.6 spotlight point_at <0, 0, 4> radius 30 falloff 60 SoftShadow(1) }
light_source { <0.5, 3.2, 1> rgb <1, 0.85, 0.7>*0.25 shadowless }
// A crimson banner on the right of the door, and a stone bench under it.
object { Banner(1.1, 2.7, Crimson) translate <2.15, 3.75, Back - 0.06> }
object { StoneBench(1.8) translate <2.15, 0, Back - 0.45> }
