// The north junction, at the head of the way up from the hub square: a small square of the upper city. Ahead,
// a gate of dressed stone opens on the street climbing to the east courtyard; on the left an arched passage
// leads into the painting room's corridor; on the right the market street turns off under its awnings. An owl
// stands on a tall column in the square, its landmark.
#include "kit.inc"
#include "townhouse.inc"

RoomCamera(1.6, 150, 300)
Athena()
Sky()
Sun()
Haze(400)

Ground(PavingTint)
object { Paving(16, 0, 30, PavingTint) }

// Ahead: the back of the square, its gate under the way ahead's area (x 185 to 295, y 80 to 230), 13 m off.
#declare Gate = 13;
object {
  union {
    object { PlasterWall(7, 6, WashTint, BandTint, NoHoles) translate x*-9.2 }
    object { PlasterWall(1.2, 6, WashTint, BandTint, NoHoles) translate x*2.2 }
    object { PlasterWall(2, 6, WashTint*0.95, BandTint, NoHoles) rotate -y*90 translate x*3.85 }
    object { Arch(3.4, 3.6, 0.6, StoneTint*1.1) translate <-1.7, 0, -0.1> }
    box { <-2.6, 3.6, -0.1>, <2.6, 6, 0.5> Plaster(WashTint*0.98, BandTint, 0.06, 0.42) }
    object { Frieze(12.6, 0.35, 0.9) translate <-9.2, 5.4, -0.12> }
    object { TiledRoof(12.8, 5, RoofTint) translate <-9.3, 6.1, 0> }
    object { Plaque("owl.png", 0.5) translate <0, 4.75, -0.14> }
  }
  translate z*Gate
}
// Through the gate, the street climbs in steps between sunlit houses towards the east quarter.
object { Stairs(3.4, 10, 0.16, 0.5, StoneTint) translate <-1.7, 0, Gate + 0.8> }
object { Paving(5, Gate + 6, Gate + 20, PavingTint) translate y*1.6 }
box { <-2.4, 0, Gate + 5.7>, <2.85, 1.6, Gate + 40> pigment { rgb PavingTint*0.5 } }
object { PlasterWall(10, 4, WashTint*1.03, BandTint, union { Opening(3, 1, 2, 0) }) rotate y*90 translate <-2.4, 1.6, Gate + 14> }
object { Door(1, 2, DoorTint, 0) rotate y*90 translate <-2.4, 1.6, Gate + 8> }
object { PlasterWall(10, 4.5, WashTint, BandTint, NoHoles) rotate -y*90 translate <2.85, 1.6, Gate + 4> }
object { PottedPlant(1.1, LeafTint*1.3) translate <1.9, 1.6, Gate + 7> }
object { Cypress(7) translate <1.2, 1.6, Gate + 22> }
object { OliveTree(4) translate <-0.5, 1.6, Gate + 18> }

// Left: the building of the corridor, turned towards the square, its arched passage under the passage's area
// (x 30 to 140, y 70 to 270); within, the corridor runs on into shade towards a lamp.
object {
  union {
    PlasterWall(5, 5.2, WashTint*0.98, BandTint, union { Opening(3, 1.8, 2.6, 0) })
    object { Arch(1.8, 2.6, 0.5, StoneTint*1.05) translate <3, 0, -0.05> }
    object { Frieze(5, 0.35, 0.9) translate <0, 4.6, -0.01> }
    object { TiledRoof(5.3, 5, RoofTint) translate <-0.15, 5.3, 0> }
    object { Vine(1.3, 4.2, LeafTint*1.2) translate <0.6, 0, 0> }
    object { PottedPlant(1, LeafTint*1.4) translate <2.3, 0, -0.4> }
    object { PottedPlant(0.8, <0.3, 0.42, 0.16>) translate <5.2, 0, -0.4> }
    difference { box { <2.9, -0.05, 0.3>, <4.9, 3.1, 7> } box { <3, 0, 0>, <4.8, 2.9, 6.9> } Whitewash(WashTint*0.8) }
    box { <3, 0, 0.3>, <4.8, 0.01, 6.9> WeatheredStone(PavingTint*0.7) }
    object { OilLamp() translate <4.5, 1.5, 3.5> }
    light_source { <3.9, 2.5, 3.5> rgb <1, 0.85, 0.6>*0.6 fade_distance 2 fade_power 2 }
    box { <3.4, 0, 6.8>, <4.4, 2.1, 6.9> PaintedWood(DoorTint, <0.3, 0.2, 0.12>) }
  }
  rotate y*-45 translate <-5.6, 0, 2.74>
}

// Right: the market street turning off behind the square, under the right side's area (x 340 to 480): stalls
// under striped awnings before a long sunlit wall, washing strung above them.
object { PlasterWall(14, 4.6, WashTint, BandTint, union { Opening(4.5, 1.2, 2.2, 0) Opening(9, 1.2, 2.2, 0) }) translate <3.4, 0, 15> }
object { Door(1.2, 2.2, DoorTint, 0.3) translate <7.9, 0, 15> }
object { Frieze(14, 0.3, 0.9) translate <3.4, 4, 14.99> }
object { TiledRoof(14, 5, RoofTint) translate <3.4, 4.7, 15> }
object { MarketStall(2.2, <0.8, 0.7, 0.5>, <0.2, 0.35, 0.62>) translate <5.6, 0, 14.95> }
object { MarketStall(2, <0.85, 0.8, 0.7>, <0.65, 0.2, 0.12>) translate <10.4, 0, 14.95> }
object { MarketStall(2.4, <0.8, 0.7, 0.5>, <0.25, 0.45, 0.3>) translate <13.4, 0, 14.95> }
object { Washing(<3.4, 3.6, 14.8>, <9, 3.8, 10>, 0.3, array[3] { <0.85, 0.82, 0.74>, <0.2, 0.35, 0.6>, <0.7, 0.3, 0.2> }) }

// The square's landmark: Athena's owl in stone, larger than the east house's, on a fluted column between the gate
// and the market street.
#declare Landmark = OnGround(318, 212);
object { Column(3.4, StoneTint*1.1) translate Landmark }
object { Block(<-0.5, 0, -0.5>, <0.5, 0.4, 0.5>, StoneTint) translate Landmark }
#include "easthouse.inc"
object { CarvedOwl scale 1.3 rotate -y*20 translate Landmark + y*3.4 }

// About the square: jars, a bench, weeds in the cracks, a pot of herbs by the left passage.
object { StoneBench(1.8) rotate y*80 translate <3.6, 0, 6> }
object { Amphora(0.9, ClayTint) translate <2.9, 0, 12.3> }
object { Amphora(0.7, ClayTint*0.9) translate <2.4, 0, 12.5> }
object { Basket(0.5, 0.35, WickerTint) translate <-1.2, 0, 4.6> }
// Goods spilled from the market: crates and baskets on the right, a planter of herbs on the left.
object { Crate(0.7, 0.5, 0.5) rotate y*15 translate OnGround(395, 232) }
object { GoodsBasket(0.45, <0.8, 0.45, 0.08>, 14) translate OnGround(395, 232) + y*0.5 }
object { Crate(0.6, 0.45, 0.45) rotate -y*10 translate OnGround(360, 225) }
object { Amphora(0.8, ClayTint) translate OnGround(425, 222) }
object { Block(<-0.7, 0, -0.3>, <0.7, 0.4, 0.3>, StoneTint) translate OnGround(178, 262) }
object { Crown(y*0.62, 0.3, 240, <0.3, 0.42, 0.16>) scale <2, 1, 0.8> translate OnGround(178, 262) }
#for (Flower, 0, 12) sphere { OnGround(178, 262) + <1.1*(rand(Dice) - 0.5), 0.62 + 0.2*rand(Dice), 0.4*(rand(Dice) - 0.5)>, 0.03 pigment { rgb <0.9, 0.85, 0.3> } } #end
object { Grass(<-6, 0, 9>, <6, 0, 12.7>, 60, LeafTint*1.3) }
object { Rubble(<1.8, 0, 3.5>, 0.6, 12, StoneTint) }
