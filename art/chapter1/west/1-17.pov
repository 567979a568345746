// The living room of the west house: the doorway to the stairs on the left, two painted panels on the back
// wall over a couch, a wicker chair, a table of dishes on the left and a table of odds and ends on the right.
// Parted = 1 slides the panels apart onto the board of nine tiles in its niche; Solved = 1 clears the board
// away to show a little box with the carved piece of wood; Empty = 1 empties the box. Each is a patch at the
// panels over the room as it first is.
#include "kit.inc"
#include "house.inc"

#ifndef (Parted) #declare Parted = 0; #end
#ifndef (Solved) #declare Solved = 0; #end
#ifndef (Empty) #declare Empty = 0; #end

RoomCamera(1.6, 104, 330)
Athena()

#declare Back = 4.54;
#declare Side = 3.4;
#declare Ceiling = 3.2;
// The middle of the panels' place on the back wall, and the width of one panel.
#declare PanelsAt = <0.275, 1.1, Back>;
#declare PanelWidth = 0.65;

object { HouseFloor(-Side, Side, -1, Back) }
object { HouseWall(2 * Side, Ceiling, union { Opening(Side - 2.7, 1.27, 2.2, 0) box { <Side + PanelsAt.x - 0.23, 1.35, -0.01>, <Side + PanelsAt.x + 0.23, 1.95, 1> } }) translate <-Side, 0, Back> }
object { HouseWall(Back + 1, Ceiling, NoHoles) rotate -y*90 translate <-Side, 0, -1> }
object { HouseWall(Back + 1, Ceiling, union { Opening(2.2, 0.9, 1.1, 1.2) }) rotate y*90 translate <Side, 0, Back> }
object { BeamCeiling(-Side, Side, -1, Back + 0.1, Ceiling, 5) }
// The doorway's stone frame, and the stairway room beyond it with its stairs climbing to the left.
Block(<-2.85, 0, Back - 0.06>, <-2.7, 2.2, Back + 0.34>, StoneTint)
Block(<-1.43, 0, Back - 0.06>, <-1.28, 2.2, Back + 0.34>, StoneTint)
Block(<-2.9, 2.2, Back - 0.08>, <-1.23, 2.42, Back + 0.34>, StoneTint)
object { HouseFloor(-5, 1, Back + 0.3, Back + 4) }
object { HouseWall(6, Ceiling, NoHoles) translate <-5, 0, Back + 3.2> }
object { HouseStairs(12, 0.25, 0.26, 0.9) translate <-1.2, 0, Back + 3.2> }
box { <-5, Ceiling, Back + 0.3>, <1, Ceiling + 0.1, Back + 3.3> BoardWood(<0.3, 0.2, 0.12>) }
light_source { <-1.5, 2.6, Back + 1.5> rgb <1, 0.92, 0.78>*0.9 fade_distance 2 fade_power 2 SoftShadow(0.6) }

// Light: the sun through the window in the right wall, and the day coming in through the door behind the eye.
light_source { <Side + 4, 5, Back - 1.8> rgb <1, 0.92, 0.78>*1.6 spotlight point_at <0, 0, 2> radius 25 falloff 45 SoftShadow(0.8) }
light_source { <0.5, 2.4, -1.5> rgb <0.8, 0.84, 0.92>*1.1 spotlight point_at <0, 1, 4> radius 50 falloff 80 SoftShadow(1) }
box { <Side + 0.05, 1.2, Back - 2.3>, <Side + 0.3, 2.3, Back - 1.3> pigment { rgb <1.6, 1.55, 1.45> } finish { emission 1 diffuse 0 } no_shadow }

// The couch under the panels, a rug before it, the wicker chair to its left.
#declare CouchAt = OnGround(280, 255);
object { Rug(2.6, 1.8, <0.6, 0.22, 0.12>, <0.15, 0.2, 0.4>) translate <0, 0, CouchAt.z - 0.8> }
object { Couch(1.2, FurnitureTint, <0.28, 0.36, 0.62>) translate CouchAt }
object { WickerChair(WickerTint) rotate y*25 translate OnGround(182, 258) }

// Left, by the wall: a table full of small dishes, cups and a jug.
#declare LeftTable = <-2.45, 0, 3.35>;
object { Table(0.6, 1.1, 0.72) rotate y*90 translate LeftTable }
#for (I, 0, 7)
  #local P = LeftTable + <0.2*(rand(Dice) - 0.5), 0.72, 0.9*(rand(Dice) - 0.5)>;
  #if (mod(I, 3) = 0)
    object { Pot(0.16 + 0.08*rand(Dice), ClayTint*(0.9 + 0.3*rand(Dice)), 0.6) translate P }
  #else
    difference { cylinder { P, P + y*0.04, 0.07 } cylinder { P + y*0.01, P + y*0.05, 0.06 } Clay(<0.75, 0.55, 0.35>*(0.8 + 0.4*rand(Dice))) }
  #end
#end

// Right: a table with a lamp, a scroll, a bowl of figs and a folded cloth.
#declare RightTable = OnGround(400, 252);
object { Table(1.1, 0.6, 0.7) translate RightTable }
object { OilLamp() scale 1.6 translate RightTable + <-0.35, 0.7, 0> }
cylinder { RightTable + <-0.05, 0.735, -0.1>, RightTable + <0.3, 0.735, 0>, 0.035 pigment { rgb <0.88, 0.8, 0.6> } }
difference { sphere { RightTable + <0.35, 0.8, 0.05>, 0.12 } box { RightTable + <0, 0.8, -1>, RightTable + <1, 2, 1> } plane { -y, -0.701 - RightTable.y } Clay(<0.3, 0.32, 0.5>) }
#for (I, 0, 5) sphere { RightTable + <0.35 + 0.12*(rand(Dice) - 0.5), 0.79, 0.05 + 0.12*(rand(Dice) - 0.5)>, 0.035 pigment { rgb <0.35, 0.16, 0.25> } } #end
box { RightTable + <0.05, 0.7, 0.1>, RightTable + <0.3, 0.74, 0.28> Cloth(<0.75, 0.62, 0.2>) }

// Round the room: an amphora, a tall plant, a shelf of scrolls by the right wall, a loom in the right corner.
object { Amphora(0.9, ClayTint) translate <-1.05, 0, Back - 0.35> }
object { PottedPlant(1.3, LeafTint*1.3) translate <2.6, 0, Back - 0.4> }
object { Shelves(1.1, 0.3, 2.2, 2.2, 1) translate <1.9, 0, Back - 0.01> }
#for (I, 0, 5) cylinder { <2.0 + I*0.16, 2.29, Back - 0.25>, <2.0 + I*0.16, 2.29, Back - 0.05>, 0.06 pigment { rgb <0.86, 0.78, 0.58>*(0.85 + 0.2*rand(Dice)) } } #end
object { Herbs(0.4, <0.35, 0.42, 0.2>) translate <-0.6, Ceiling - 0.22, Back - 0.5> }

// The panels' frame on the wall: a rail above and below that the panels run on.
box { PanelsAt + <-0.86, -0.09, -0.06>, PanelsAt + <0.86, -0.03, 0> WoodGrain(FurnitureTint, z*90) }
box { PanelsAt + <-0.86, 1.13, -0.06>, PanelsAt + <0.86, 1.19, 0> WoodGrain(FurnitureTint, z*90) }
// The niche behind them.
box { PanelsAt + <-0.23, 0.25, 0.1>, PanelsAt + <0.23, 0.85, 0.14> Whitewash(HouseWash*0.45) }
#for (X, -1, 1, 2) box { PanelsAt + <X*0.23 - 0.02, 0.25, -0.01>, PanelsAt + <X*0.23 + 0.02, 0.85, 0.14> Whitewash(HouseWash*0.55) } #end
box { PanelsAt + <-0.23, 0.83, -0.01>, PanelsAt + <0.23, 0.85, 0.14> Whitewash(HouseWash*0.5) }
box { PanelsAt + <-0.23, 0.23, -0.01>, PanelsAt + <0.23, 0.25, 0.14> WeatheredStone(StoneTint) }
light_source { PanelsAt + <0, 0.8, -0.4> rgb <1, 0.9, 0.75>*0.35 fade_distance 0.5 fade_power 2 shadowless }

// States come last.
#declare Shift = Parted*0.22;
object { Panel(PanelWidth, 1.1, "olive-panel.png") translate PanelsAt + <-PanelWidth - 0.01 - Shift, 0, -0.04> }
object { Panel(PanelWidth, 1.1, "owl-panel.png") translate PanelsAt + <0.01 + Shift, 0, -0.04> }
#if (!Solved)
  // The board of nine tiles in three rows: one stroke, two, three; a bronze knob where four tiles meet.
  union {
    box { <-0.21, -0.21, 0>, <0.21, 0.21, 0.04> WoodGrain(FurnitureTint*0.8, z*90) }
    #for (Line, 0, 2) #for (Place, 0, 2)
      union {
        superellipsoid { <0.2, 0.2> scale <0.062, 0.062, 0.02> Marble(<0.92, 0.88, 0.8>) }
        #for (Mark, 0, Line) box { <-0.009 + (Mark - Line/2)*0.026, -0.04, -0.024>, <0.009 + (Mark - Line/2)*0.026, 0.04, -0.018> pigment { rgb <0.12, 0.1, 0.08> } } #end
        translate <(Place - 1)*0.134, (1 - Line)*0.134, -0.02>
      }
    #end #end
    #for (X, -1, 1, 2) #for (Y, -1, 1, 2) sphere { <X*0.067, Y*0.067, -0.05>, 0.021 Bronze(BronzeTint*1.3) } #end #end
    translate PanelsAt + <0, 0.55, 0.06>
  }
#else
  // The box the board hid, open, and standing in it the carved piece of wood.
  union {
    difference { box { <-0.16, 0, -0.1>, <0.16, 0.1, 0.1> } box { <-0.14, 0.02, -0.08>, <0.14, 0.2, 0.08> } }
    WoodGrain(<0.4, 0.22, 0.1>, z*90)
    translate PanelsAt + <0, 0.25, -0.02>
  }
  #if (!Empty)
    union {
      difference {
        box { <-0.12, 0, -0.05>, <0.11, 0.045, 0.05> }
        #for (I, 0, 3) torus { 0.03 + I*0.012, 0.005 translate <-0.02, 0.046, 0> } #end
        prism { -1, 1, 4, <0.06, -0.06>, <0.12, -0.06>, <0.12, 0.06>, <0.09, 0.01> translate y*0.5 }
      }
      WoodGrain(<0.72, 0.52, 0.28>, z*90)
      scale 1.05
      rotate <-80, 0, 5>
      translate PanelsAt + <0.01, 0.29, 0>
    }
    light_source { PanelsAt + <0, 0.5, -0.3> rgb <1, 0.9, 0.7>*0.4 fade_distance 0.3 fade_power 2 shadowless }
  #end
#end
