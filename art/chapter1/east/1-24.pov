// The study inside the east house: a writing desk in the middle, its wide drawer towards the eye; a chest of
// drawers on the left, shelves of books on the right, a window over the desk. DrawerOpen = 1 pulls the drawer out
// to show the panel of tiles and gems that lies in it; it is a patch over the shut drawer.
#include "kit.inc"
#include "townhouse.inc"

#ifndef (DrawerOpen) #declare DrawerOpen = 0; #end

RoomCamera(1.75, 40, 300)
Athena()

#declare Back = 5.5;
#declare Left = -2.8;
#declare Right = 3;
#declare Ceiling = 3.4;
#declare Beams = <0.25, 0.16, 0.09>;
// The study's own walls: a wash of pale ochre over a dado of olive green.
#declare StudyWash = <0.9, 0.82, 0.62>;
#declare StudyBand = <0.3, 0.36, 0.16>;

box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(PavingTint*0.85) }
object { Paving(Right - Left, -0.5, Back, PavingTint*0.95) translate x*(Left + Right)/2 }
// The back wall with its window, sunlit from outside; the side walls plain.
object {
  PlasterWall(Right - Left, Ceiling, StudyWash, StudyBand, union { Opening(2.4, 1.1, 1.0, 1.5) })
  translate <Left, 0, Back>
}
object { Block(<Left + 2.3, 1.4, Back - 0.12>, <Left + 3.6, 1.5, Back + 0.45>, StoneTint*1.05) }
box { <0, 0, -0.035>, <0.55, 1.0, 0> PaintedWood(DoorTint*1.15, <0.3, 0.2, 0.12>) rotate y*70 translate <Left + 2.4, 1.5, Back> }
box { <-0.55, 0, -0.035>, <0, 1.0, 0> PaintedWood(DoorTint*1.15, <0.3, 0.2, 0.12>) rotate -y*70 translate <Left + 3.5, 1.5, Back> }
box { <Left - 5, -1, Back + 9>, <Right + 5, 8, Back + 9.1> pigment { rgb <0.6, 0.75, 0.95> } finish { emission 1.1 diffuse 0 } }
box { <Left - 5, -0.2, Back + 0.5>, <Right + 5, 0, Back + 9> pigment { rgb <0.5, 0.45, 0.32> } }
object { OliveTree(2.5) translate <Left + 3, 0, Back + 3> }
object { PlasterWall(6.5, Ceiling, StudyWash*0.97, StudyBand, NoHoles) rotate -y*90 translate <Left, 0, -1> }
object { PlasterWall(6.5, Ceiling, StudyWash*0.97, StudyBand, NoHoles) rotate y*90 translate <Right, 0, Back> }
box { <Left, Ceiling, -1>, <Right, Ceiling + 0.2, Back + 0.5> BoardWood(Beams) }
#for (Z, 0, Back, 1.1) box { <Left, Ceiling - 0.25, Z>, <Right, Ceiling, Z + 0.22> BoardWood(Beams) } #end
object { Frieze(Right - Left, 0.3, 0.9) translate <Left, Ceiling - 0.6, Back - 0.01> }

// Daylight: the sun through the window, and the soft light of the open door behind the eye.
light_source { <Left + 3, 4, Back + 6> rgb <1, 0.92, 0.78>*2.2 SoftShadow(0.8) }
light_source { <0.3, 2.2, -0.8> rgb <0.85, 0.85, 0.85>*1.1 spotlight point_at <0, 0.6, 3> radius 50 falloff 80 SoftShadow(1) }
light_source { <-1.5, 2.8, 2> rgb <1, 0.95, 0.85>*0.35 shadowless }

// The desk: its drawer under the drawer's area (x 155 to 325, y 165 to 235), its front at 2.5 m.
#declare DeskWidth = 1.45;
#declare DeskDeep = 0.7;
#declare DeskHeight = 0.8;
#declare DeskAt = <0, 0, 2.5 + DeskDeep/2>;
#declare Out = DrawerOpen*0.5;
object { Desk(DeskWidth, DeskDeep, DeskHeight, Out) translate DeskAt }
// On the desk: an oil lamp, scrolls, a wax tablet and its stylus, an inkpot, a little bronze owl.
object { OilLamp() translate DeskAt + <-0.5, DeskHeight, 0.1> }
object { Scroll(0.34, 0.035) rotate y*15 translate DeskAt + <0.25, DeskHeight + 0.035, 0.05> }
object { Scroll(0.3, 0.03) rotate y*-10 translate DeskAt + <0.3, DeskHeight + 0.1, 0.1> }
box { <-0.13, 0, -0.09>, <0.13, 0.02, 0.09> Wood(<0.4, 0.26, 0.12>) rotate y*-8 translate DeskAt + <-0.08, DeskHeight, -0.08> }
box { <-0.11, 0, -0.07>, <0.11, 0.021, 0.07> pigment { rgb <0.2, 0.14, 0.06> } rotate y*-8 translate DeskAt + <-0.08, DeskHeight + 0.001, -0.08> }
cylinder { 0, y*0.06, 0.035 Clay(<0.1, 0.1, 0.12>) translate DeskAt + <0.05, DeskHeight, 0.2> }
object { Pot(0.2, ClayTint, 0.6) translate DeskAt + <-0.3, DeskHeight, 0.2> }
// A rug before the desk, a stool behind it.
object { FloorRug(2.6, 1.8, <0.55, 0.16, 0.1>) translate <0, 0, 2.95> }
object { Table(0.4, 0.4, 0.5) translate DeskAt + <0.1, 0, 0.75> }

// Left: the chest of many drawers, under its box (x 20 to 140, y 110 to 260), and a second one deeper in.
object { ChestOfDrawers(1.05, 1.1, 0.5, 4, 3) translate <-1.45, 0, 2.6> }
object { ChestOfDrawers(0.9, 1.5, 0.45, 5, 2) rotate -y*90 translate <Left + 0.02, 0, 4.6> }
object { Amphora(0.5, ClayTint) translate <-1.7, 1.14, 2.85> }
object { Basket(0.3, 0.16, WickerTint) translate <-1.2, 1.14, 2.8> }
object { Scroll(0.3, 0.03) translate <-1.25, 1.32, 2.8> }

// Right: shelves of books under their box (x 350 to 460, y 70 to 230), and a tall pile on the floor before them.
#declare Case = <1.2, 0, 3.3>;
object { Shelves(1.25, 0.3, 0.05, 1.4, 4) translate Case + z*0.3 }
#for (Row, 0, 3) object { BookRow(1.15, 0.3) translate Case + <0.05, 0.11 + Row*0.45, 0.3> } #end
#for (I, 0, 10)
  box { <-0.16, I*0.06, -0.12>, <0.16, I*0.06 + 0.055, 0.12>
    texture { pigment { rgb Leathers[int(rand(Dice)*6)]*(0.7 + 0.5*rand(Dice)) } finish { specular 0.1 } }
    rotate y*(20*rand(Dice) - 10) translate <1.05, 0, 2.7> }
#end
object { Sack(0.45, SackTint) translate <2.3, 0, 2.9> }
object { Herbs(0.4, <0.35, 0.42, 0.2>) translate <1.8, Ceiling - 0.25, 3.9> }
object { Herbs(0.35, <0.4, 0.38, 0.2>) translate <-1.4, Ceiling - 0.25, 4.2> }
object { Loom(1.2, 1.9, <0.55, 0.2, 0.12>) translate <-1.6, 0, Back - 0.02> }

// States come last: the drawer pulled out on what the drawer's puzzle shows close up: a red panel of eight
// picture tiles, most turned out of true, the chains of gems in their gold rings above and below, and the big
// blue button on the left.
#if (DrawerOpen)
  #local Low = DrawerLow(DeskWidth, DeskDeep, DeskHeight, Out) + DeskAt + y*0.12;
  #local High = DrawerHigh(DeskWidth, DeskDeep, DeskHeight, Out) + DeskAt + y*0.12;
  box { Low - y*0.02, <High.x, Low.y, High.z> BoardWood(<0.24, 0.13, 0.07>) }
  #local Middle = (Low + High)/2;
  box { Middle + <-0.21, 0, -0.105>, Middle + <0.21, 0.006, 0.105> pigment { rgb <0.5, 0.07, 0.08> } }
  // The tiles, the upper row sky over olive crowns, the lower row trees on brown earth; each turned by Turns.
  #local Turns = array[8] { 1, 0, 3, 2, 0, 1, 3, 2 };
  #for (Row, 0, 1) #for (Col, 0, 3)
    #local Cell = Middle + <-0.2 + Col*0.1 + 0.05, 0.007, 0.05 - Row*0.1>;
    box { <-0.046, 0, -0.046>, <0.046, 0.006, 0.046>
      texture {
        pigment { gradient z color_map { #if (Row = 0) [0.45 rgb <0.3, 0.5, 0.3>] [0.45 rgb <0.55, 0.75, 0.95>] #else [0.3 rgb <0.45, 0.3, 0.15>] [0.3 rgb <0.35, 0.55, 0.3>] [0.7 rgb <0.35, 0.55, 0.3>] [0.7 rgb <0.7, 0.82, 0.95>] #end }
          translate -z*0.5 scale 0.092 rotate y*90*Turns[Row*4 + Col] }
        finish { specular 0.2 }
      }
      translate Cell }
  #end #end
  // The gems: light, medium and dark, in gold rings, in chains of one to three above and below the tiles.
  #local Gems = array[3] { <0.92, 0.9, 0.82>, <0.9, 0.5, 0.1>, <0.35, 0.12, 0.5> };
  #local Chains = array[8] { 2, 2, 2, 1, 1, 2, 3, 3 };
  #for (Tile, 0, 7)
    #local Col = mod(Tile, 4);
    #local Side = (Tile < 4 ? 1 : -1);
    #for (Gem, 0, Chains[Tile] - 1)
      #local Spot = Middle + <-0.15 + Col*0.1 + (Side < 0 ? 1 : -1)*Gem*0.03, 0.006, Side*(0.135 + Gem*0.04)>;
      torus { 0.016, 0.004 Bronze(GoldTint) translate Spot }
      sphere { Spot + y*0.004, 0.012 texture { pigment { rgb Gems[mod(Tile + Gem, 3)] } finish { specular 0.8 roughness 0.005 reflection 0.15 } } }
    #end
  #end
  cylinder { Middle + <-0.34, 0, 0>, Middle + <-0.34, 0.02, 0>, 0.05 Bronze(GoldTint) }
  sphere { 0, 0.04 scale <1, 0.5, 1> translate Middle + <-0.34, 0.02, 0> texture { pigment { rgb <0.1, 0.3, 0.85> } finish { specular 0.9 roughness 0.005 reflection 0.2 } } }
#end
