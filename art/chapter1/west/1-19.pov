// The stairway room of the west house: the stairs climb along the back wall to the left and up through the
// ceiling to the bedroom; under them an empty pot and a sack of grain; a stool in the middle; a window and a
// shelf on the right, and a painted chest under a woven hanging.
#include "kit.inc"
#include "house.inc"

RoomCamera(1.6, 130, 330)
Athena()

#declare Back = 5;
#declare Side = 4;
#declare Ceiling = 3.2;

object { HouseFloor(-Side, Side, -1, Back) }
object { HouseWall(2*Side, Ceiling, union { Opening(Side + 2.3, 0.9, 1.0, 1.5) }) translate <-Side, 0, Back> }
object { HouseWall(Back + 1, Ceiling, NoHoles) rotate -y*90 translate <-Side, 0, -1> }
object { HouseWall(Back + 1, Ceiling, NoHoles) rotate y*90 translate <Side, 0, Back> }
// The ceiling, with the stairwell cut through it over the top of the flight.
difference {
  object { BeamCeiling(-Side, Side, -1, Back + 0.1, Ceiling, 6) }
  box { <-Side - 0.1, Ceiling - 0.5, Back - 1.1>, <-0.9, Ceiling + 0.5, Back + 0.2> }
}
// Up the stairwell: the bedroom's wall, lit.
box { <-Side, Ceiling, Back>, <0, Ceiling + 2.5, Back + 0.3> Whitewash(HouseWash) }
box { <-Side - 0.3, Ceiling, Back - 1.5>, <-Side, Ceiling + 2.5, Back + 0.3> Whitewash(HouseWash*0.9) }
box { <-Side, Ceiling + 2.4, Back - 1.5>, <-0.9, Ceiling + 2.6, Back + 0.2> BoardWood(<0.3, 0.2, 0.12>) }
light_source { <-1.5, Ceiling + 1.8, Back - 1.2> rgb <1, 0.94, 0.82>*1.1 SoftShadow(0.5) }

// The flight: from its foot near the middle of the back wall up to the left and through the ceiling.
object { HouseStairs(11, 0.3, 0.24, 1) translate <0.3, 0, Back> }

// Light: the sun through the window on the right, and the day from the living room behind the eye.
light_source { <Side - 1, 3, Back + 5> rgb <1, 0.92, 0.78>*1.4 spotlight point_at <0, 0, 2.5> radius 20 falloff 40 SoftShadow(0.8) }
light_source { <0.5, 2.4, -1.5> rgb <0.8, 0.84, 0.92>*1.2 spotlight point_at <0, 1, 4> radius 50 falloff 80 SoftShadow(1) }
object { Window(0.9, 1.0, DoorTint, 0.85) translate <2.3, 1.5, Back> }
box { <2.2, 1.4, Back + 0.6>, <3.3, 2.6, Back + 0.7> pigment { rgb <0.75, 0.85, 1.1> } finish { emission 1 diffuse 0 } no_shadow }

// Under the stairs: the empty pot lying on its side and the sack of grain.
#declare PotAt = OnGround(92, 266);
object { Pot(0.55, ClayTint, 0.2) rotate z*80 translate PotAt + <0.1, 0.25, 0> }
object { Sack(0.6, SackTint) translate OnGround(150, 264) }
#for (I, 0, 14) sphere { OnGround(170 + 30*rand(Dice), 266 + 6*rand(Dice)) + y*0.008, 0.008 pigment { rgb <0.8, 0.7, 0.4> } } #end

// The stool in the middle.
object { Stool(0.55) translate OnGround(318, 262) }

// On the right: a shelf by the window with a lamp and a jar, a broom in the corner.
object { Shelves(0.7, 0.3, 1.9, 1.9, 1) translate <1.55, 0, Back - 0.01> }
object { Amphora(0.35, ClayTint*1.1) translate <1.7, 1.96, Back - 0.15> }
object { OilLamp() scale 1.5 translate <2.05, 1.96, Back - 0.15> }
union {
  cylinder { 0, y*1.3, 0.02 Wood(<0.5, 0.38, 0.2>) }
  cone { 0, 0.12, -y*0.35, 0.2 scale <1, 1, 0.4> pigment { rgb <0.65, 0.55, 0.3> } translate y*0.35 }
  rotate z*-12 translate <Side - 0.3, 0, Back - 0.3>
}
object { PottedPlant(1.1, LeafTint*1.3) translate <3.5, 0, Back - 1.5> }
object { Rug(1.6, 1.1, <0.62, 0.3, 0.12>, <0.2, 0.28, 0.5>) translate OnGround(250, 292) }
// Against the back wall: a painted chest with a basket of wool on it, a woven hanging over it, a tall jar.
object { Chest(1.0, 0.75, 0.5, 2, <0.62, 0.42, 0.16>, 0) translate <1.0, 0, Back - 0.28> }
object { Basket(0.4, 0.2, WickerTint) translate <0.8, 0.79, Back - 0.3> }
#for (I, 0, 6) sphere { <0.8 + 0.12*(rand(Dice) - 0.5), 0.97, Back - 0.3 + 0.12*(rand(Dice) - 0.5)>, 0.06 Cloth(<0.9, 0.86, 0.78>) } #end
box {
  <0.45, 1.05, Back - 0.03>, <1.55, 2.05, Back - 0.01>
  texture {
    pigment { gradient y scale 1 translate y*0.05 color_map { [0 rgb <0.2, 0.28, 0.5>] [0.2 rgb <0.2, 0.28, 0.5>] [0.2 rgb <0.85, 0.78, 0.6>] [0.3 rgb <0.85, 0.78, 0.6>] [0.3 rgb <0.62, 0.22, 0.1>] [0.7 rgb <0.62, 0.22, 0.1>] [0.7 rgb <0.85, 0.78, 0.6>] [0.8 rgb <0.85, 0.78, 0.6>] [0.8 rgb <0.2, 0.28, 0.5>] [1 rgb <0.2, 0.28, 0.5>] } }
    normal { average normal_map { [1 gradient x 0.4 scale 0.01] [1 gradient y 0.4 scale 0.01] } }
    finish { diffuse 0.85 }
  }
}
cylinder { <0.4, 2.07, Back - 0.05>, <1.6, 2.07, Back - 0.05>, 0.02 Wood(FurnitureTint) }
object { Amphora(1.0, <0.7, 0.36, 0.14>) translate <1.9, 0, Back - 0.35> }
object { Herbs(0.4, <0.35, 0.42, 0.2>) translate <1.4, Ceiling - 0.22, Back - 1.5> }
